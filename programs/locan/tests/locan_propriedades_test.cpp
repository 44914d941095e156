// The masks dialog over a stand-in server that records what is stored and re-coded: the
// opening, the commit of the edit at OK, the syntax and compatibility checks, group 0 kept as it
// is, and a store that fails halfway, whose earlier groups are re-coded at once.
#include "outside/pendora/conexao_ged_srv.h"
#include "platform/ui/app/win_app.h"
#include "platform/ui/box/next_dialog.h"
#include "platform/ui/control/edit.h"
#include "platform/ui/tests/support/recorded_window_boxes.h"
#include "platform/ui/tests/support/screenshot.h"
#include "programs/locan/locan_ids.h"
#include "programs/locan/locan_propriedades.h"
#include "programs/locan/locan_telas.h"
#include "server/idl/tests/support/recording_server.h"

#include <QtTest>

#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::ui;
using namespace locan;
using server::idl::MethodOf;
using server::idl::testing::RecordingServer;

namespace {

// A failure with a system text (access denied), so that the box needs no message file.
constexpr HRESULT kFalhaGravacao = MakeHResult(0x80070005);

// The masks file and the locations of a company, as far as the dialog sees them.
class MascarasFalsas {
public:
    std::array<std::string, 10> mascaras;
    std::map<std::uint32_t, std::vector<std::string>> codigos;  // by group
    std::vector<std::uint32_t> gravadas;                        // positions stored, in order
    std::vector<std::uint32_t> convertidas;                     // groups re-coded, in order
    std::uint32_t falhaNoGrupo = 0;                             // the store of this group fails (0: none)

    explicit MascarasFalsas(RecordingServer& servidor) {
        mascaras.fill("1.222.333");
        servidor.handler = [this](std::uint32_t metodo, void* argumentos) { return Atende(metodo, argumentos); };
    }

private:
    template <std::uint32_t N, class F>
    static HRESULT Chama(void* argumentos, F f) {
        return std::apply(f, *static_cast<typename MethodOf<N>::Arguments*>(argumentos));
    }

    HRESULT Atende(std::uint32_t metodo, void* argumentos) {
        switch (metodo) {
        case 11:
            return Chama<11>(argumentos, [this](std::uint32_t qtd, const std::uint32_t* pos, QD_LOCARQ_MSC_PS* saida) {
                for (std::uint32_t i = 0; i < qtd; ++i) {
                    saida[i].lPosicao = pos[i];
                    std::snprintf(saida[i].szCodigo, sizeof saida[i].szCodigo, "%s", mascaras.at(pos[i]).c_str());
                }
                return S_OK;
            });
        case 12:
            return Chama<12>(argumentos, [this](std::uint32_t* pPos, QD_LOCARQ_MSC_PS mascara) {
                if (*pPos == falhaNoGrupo) return kFalhaGravacao;
                gravadas.push_back(*pPos);
                mascaras.at(*pPos) = mascara.szCodigo;
                return S_OK;
            });
        case 13:
            return Chama<13>(argumentos, [this](const std::uint32_t* pPos) {
                convertidas.push_back(*pPos);
                return S_OK;
            });
        case 8:
            return Chama<8>(argumentos, [this](QD_LOCARQ_FILTRO_PS filtro, QD_ARRAY_PONTEIROS_PS* achados) {
                const auto& lista = codigos[filtro.lPosGrupo];
                achados->qtd = static_cast<std::uint32_t>(lista.size());
                achados->pPtrs = static_cast<std::uint32_t*>(CoTaskMemAlloc(lista.size() * sizeof(std::uint32_t) + 1));
                for (std::size_t i = 0; i < lista.size(); ++i) achados->pPtrs[i] = filtro.lPosGrupo * 100 + static_cast<std::uint32_t>(i);
                return S_OK;
            });
        case 6:
            return Chama<6>(argumentos, [this](std::uint32_t qtd, const std::uint32_t* pos, QD_LOCARQ_PS* saida, std::uint32_t) {
                for (std::uint32_t i = 0; i < qtd; ++i) {
                    const std::string& codigo = codigos[pos[i] / 100].at(pos[i] % 100);
                    std::snprintf(saida[i].szCodigo, sizeof saida[i].szCodigo, "%s", codigo.c_str());
                }
                return S_OK;
            });
        default:
            return E_UNEXPECTED;
        }
    }
};

std::string TextoDe(Wnd& dialogo, UINT id) {
    String texto;
    dialogo.GetDlgItem(id)->GetWindowText(texto);
    return texto.GetString();
}

// Moves to the row of group `grupo` as the user does: the edit loses the focus, the grid tells
// the dialog.
void VaiParaGrupo(CLocanPropriedades& dialogo, int grupo) {
    dialogo.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MASCARA, EN_KILLFOCUS));
    dialogo.GetGrid().GetGrid().SetCelulaAtual(static_cast<ROWCOL>(grupo) + 1, 1);
    dialogo.SendMessage(CZTBrowserWnd::WM_ZTBROWSER_LINHA, static_cast<WPARAM>(grupo) + 1);
}

// Types `mascara` into the edit for the selected group; the edit keeps the focus.
void Digita(CLocanPropriedades& dialogo, const char* mascara) { dialogo.SetDlgItemText(IDC_MASCARA, mascara); }

void Ok(CLocanPropriedades& dialogo) { dialogo.SendMessage(WM_COMMAND, IDOK); }

}  // namespace

class LocanPropriedadesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WinApp> app_;
    std::unique_ptr<RecordingServer> servidor_;
    std::unique_ptr<MascarasFalsas> base_;
    std::unique_ptr<CConexaoGedSrv> conexao_;

    // Runs the dialog with `passos` done on it once shown; its result.
    INT_PTR Executa(std::function<void(CLocanPropriedades&)> passos) {
        CLocanPropriedades dialogo(*conexao_);
        OnNextDialog(IDD_PROPRIEDADES, [&](Wnd&) {
            passos(dialogo);
            // A dialog still open after the steps is closed, as the user's Cancel would.
            if (dialogo.IsWindowVisible()) dialogo.EndDialog(IDCANCEL);
        });
        return dialogo.DoModal();
    }

private slots:
    void initTestCase() {
        app_ = std::make_unique<WinApp>("LocanPropriedadesTeste");
        RegisterTelas(GetModuleHandle(nullptr));
    }
    void init() {
        servidor_ = std::make_unique<RecordingServer>();
        base_ = std::make_unique<MascarasFalsas>(*servidor_);
        conexao_ = std::make_unique<CConexaoGedSrv>();
        conexao_->SetInterface(servidor_.get());
    }
    void cleanup() {
        conexao_.reset();
        QCOMPARE(ClearDialogHooks(), 0);
    }

    // The ten masks are listed, group 1's row selected and its mask in the edit; group 0's row
    // shows its mask with the edit closed to typing.
    void opensWithTheTenMasksAndGroupOne() {
        base_->mascaras[1] = "1.22.333.4444";
        const INT_PTR resultado = Executa([](CLocanPropriedades& dialogo) {
            String titulo;
            dialogo.GetWindowText(titulo);
            QCOMPARE(std::string(titulo.GetString()), std::string("Propriedades"));
            QCOMPARE(dialogo.GetGrid().GetGrid().GetNumeroLinhas(), ROWCOL{10});
            QCOMPARE(dialogo.GetGrid().GetGrupoSelecionado(), 1);
            QCOMPARE(TextoDe(dialogo, IDC_MASCARA), std::string("1.22.333.4444"));
            QVERIFY(dialogo.GetDlgItem(IDC_MASCARA)->IsWindowEnabled());
            // Typing stops at 28 characters.
            auto* edit = dynamic_cast<Edit*>(dialogo.GetDlgItem(IDC_MASCARA));
            QVERIFY(edit);
            QCOMPARE(edit->GetLimitText(), 28U);
            QVERIFY(kelvo::testing::SaveScreenshot(*dialogo.GetWidget(), "locan", "masks", dialogo.GetWidget()->size()));
            VaiParaGrupo(dialogo, 0);
            QCOMPARE(TextoDe(dialogo, IDC_MASCARA), std::string("1.222.333"));
            QVERIFY(!dialogo.GetDlgItem(IDC_MASCARA)->IsWindowEnabled());
        });
        QCOMPARE(resultado, INT_PTR{IDCANCEL});
        QVERIFY(base_->gravadas.empty());
    }

    // A mask typed and confirmed with Enter (the edit never lost the focus) is the one stored;
    // only its group is re-coded; groups 1 to 9 are stored, group 0 never.
    void okCommitsTheEditAndConvertsOnlyTheChangedGroup() {
        kelvo::testing::RecordedWindowBoxes caixas;
        const INT_PTR resultado = Executa([](CLocanPropriedades& dialogo) {
            VaiParaGrupo(dialogo, 3);
            Digita(dialogo, "3.22.4444");
            Ok(dialogo);
        });
        QCOMPARE(resultado, INT_PTR{IDCANCEL});  // 3.22.4444 is no valid mask: level 1 is "3"
        QVERIFY(base_->gravadas.empty());
        QCOMPARE(caixas.boxes.size(), std::size_t{1});

        const INT_PTR aceito = Executa([](CLocanPropriedades& dialogo) {
            VaiParaGrupo(dialogo, 3);
            Digita(dialogo, "1.22.3333");
            Ok(dialogo);
        });
        QCOMPARE(aceito, INT_PTR{IDOK});
        QCOMPARE(base_->gravadas, (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        QCOMPARE(base_->mascaras[3], std::string("1.22.3333"));
        QCOMPARE(base_->convertidas, std::vector<std::uint32_t>{3});
    }

    // A mask that drops a non-zero digit of a stored code is refused before anything is stored.
    void shorteningALevelNeedsZerosInEveryStoredCode() {
        kelvo::testing::RecordedWindowBoxes caixas;
        base_->codigos[1] = {"1.001.001", "1.002"};
        QCOMPARE(Executa([](CLocanPropriedades& dialogo) {
                     Digita(dialogo, "1.22.333");
                     Ok(dialogo);
                 }),
                 INT_PTR{IDOK});
        QCOMPARE(base_->convertidas, std::vector<std::uint32_t>{1});

        base_->gravadas.clear();
        base_->mascaras[1] = "1.222.333";
        base_->codigos[1] = {"1.001.001", "1.101.001"};
        QCOMPARE(Executa([](CLocanPropriedades& dialogo) {
                     Digita(dialogo, "1.22.333");
                     Ok(dialogo);
                 }),
                 INT_PTR{IDCANCEL});
        QVERIFY(base_->gravadas.empty());
        QCOMPARE(caixas.boxes.size(), std::size_t{1});
        QCOMPARE(caixas.boxes[0].text, std::string("N\xEDvel j\xE1 cadastrado"));
        QCOMPARE(caixas.boxes[0].caption, std::string("Kelvo GED"));
    }

    // An invalid mask stops OK with its box; nothing is stored.
    void anInvalidMaskIsRefused() {
        kelvo::testing::RecordedWindowBoxes caixas;
        QCOMPARE(Executa([](CLocanPropriedades& dialogo) {
                     VaiParaGrupo(dialogo, 4);
                     Digita(dialogo, "1..22");
                     Ok(dialogo);
                 }),
                 INT_PTR{IDCANCEL});
        QVERIFY(base_->gravadas.empty());
        QCOMPARE(caixas.boxes.size(), std::size_t{1});
        QCOMPARE(caixas.boxes[0].text, std::string("M\xE1scara inv\xE1lida"));
    }

    // Group 0's mask cannot change: a change that reaches its row is refused at OK.
    void groupZerosMaskIsNeverChanged() {
        kelvo::testing::RecordedWindowBoxes caixas;
        QCOMPARE(Executa([](CLocanPropriedades& dialogo) {
                     dialogo.GetGrid().SetTextoMascara(0, "1.22");
                     VaiParaGrupo(dialogo, 0);
                     Ok(dialogo);
                 }),
                 INT_PTR{IDCANCEL});
        QVERIFY(base_->gravadas.empty());
        QCOMPARE(caixas.boxes.size(), std::size_t{1});
        QCOMPARE(caixas.boxes[0].text, std::string("A m\xE1scara do grupo 0 n\xE3o pode ser alterada."));
    }

    // With groups 2 and 7 changed, a store failing at group 5 leaves group 2 stored with its new
    // mask: it is re-coded at once (group 7 was never stored), one box shows (the connection's),
    // the dialog stays open, and a later OK re-codes only group 7.
    void aStoreFailingHalfwayConvertsTheGroupsAlreadyStored() {
        kelvo::testing::RecordedWindowBoxes caixas;
        base_->falhaNoGrupo = 5;
        bool aberto = false;
        QCOMPARE(Executa([&](CLocanPropriedades& dialogo) {
                     VaiParaGrupo(dialogo, 2);
                     Digita(dialogo, "1.2222.333");
                     VaiParaGrupo(dialogo, 7);
                     Digita(dialogo, "1.22");
                     Ok(dialogo);
                     aberto = dialogo.IsWindowVisible() != FALSE;
                     QCOMPARE(base_->convertidas, std::vector<std::uint32_t>{2});
                     base_->falhaNoGrupo = 0;
                     Ok(dialogo);
                 }),
                 INT_PTR{IDOK});
        QVERIFY(aberto);
        std::string textos;
        for (const auto& caixa : caixas.boxes) textos += caixa.text + " | ";
        QVERIFY2(caixas.boxes.size() == 1, textos.c_str());
        QCOMPARE(base_->convertidas, (std::vector<std::uint32_t>{2, 7}));
    }
};

QTEST_MAIN(LocanPropriedadesTest)
#include "locan_propriedades_test.moc"
