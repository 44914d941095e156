// What the copy tests of the registration programs share: the test companies, a destination that
// forwards every call to a real session but fails the n-th store, the boxes' texts and the copy
// dialog's picture with its list open.
// QtTest suites, on the user-interface thread.
#pragma once

#include "framework/app/zt_kelvo_app_info.h"
#include "framework/application/zt_fc_acesso.h"
#include "outside/kelvo-admin/admin_verbos.h"
#include "outside/kelvo-admin/embedded_default.h"
#include "outside/pendora/conexao_ged_srv.h"
#include "platform/ui/tests/support/recorded_window_boxes.h"
#include "platform/ui/tests/support/screenshot.h"
#include "server/idl/method_table.h"
#include "server/idl/tests/support/recording_server.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace copia_testing {

// A failure with a system text (access denied), so that no message file is needed.
inline constexpr platform::HRESULT kFalhaGravacao = static_cast<platform::HRESULT>(0x80070005);

// A company of the test beside the demo one, with the demo's user (a supervisor or not) on
// branch 1, its data in `pasta`.
inline void CriaEmpresa(const char* empresa, const char* nome, const std::string& pasta, bool supervisor = true) {
    QCOMPARE(kelvo::admin::EditaEmpresa(empresa, {.nome = nome, .pastaDados = pasta}), std::string());
    QCOMPARE(kelvo::admin::EditaUsuario(empresa, kelvo::setup::kDemoUser,
                                        {.nome = kelvo::setup::kDemoUserName, .supervisor = supervisor, .filiais = std::vector<int>{1}}),
             std::string());
    QCOMPARE(kelvo::admin::EditaFilial(empresa, 1, {.nome = "Matriz"}), std::string());
}

// A connection of the demo's user to `empresa`, on the running session.
inline void Abre(CConexaoGedSrv& conexao, const char* empresa) {
    QCOMPARE(conexao.Inicializa(empresa, kelvo::setup::kDemoUser, ZTGetAppInfo()->GetNumeroSecao()), platform::S_OK);
}

// Forwards one call of the recording server to `real`, method by method.
template <std::uint32_t... I>
platform::HRESULT Repassa(IZTQD_Srv* real, std::uint32_t metodo, void* argumentos,
                          std::integer_sequence<std::uint32_t, I...>) {
    platform::HRESULT hr = platform::E_NOTIMPL;
    static_cast<void>(
        ((metodo == I + 1 ? (hr = std::apply([real](auto&... a) { return (real->*server::idl::MethodOf<I + 1>::kFunction)(a...); },
                                             *static_cast<typename server::idl::MethodOf<I + 1>::Arguments*>(argumentos)),
                             true)
                          : false) ||
         ...));
    return hr;
}

// Every call goes to `real`'s session, except the `enesima` call of method `metodoGrava`, which
// fails with kFalhaGravacao. Bind a connection to it with SetInterface, and unbind it before
// this object goes.
class DestinoFalhando {
public:
    DestinoFalhando(CConexaoGedSrv& real, std::uint32_t metodoGrava, int enesima) {
        servidor_.handler = [this, &real, metodoGrava, enesima](std::uint32_t metodo, void* argumentos) {
            if (metodo == metodoGrava && ++gravacoes_ == enesima) return kFalhaGravacao;
            return Repassa(real.GetInterface(), metodo, argumentos,
                           std::make_integer_sequence<std::uint32_t, server::idl::kMethodCount>{});
        };
    }
    [[nodiscard]] IZTQD_Srv* Interface() { return &servidor_; }

private:
    server::idl::testing::RecordingServer servidor_;
    int gravacoes_ = 0;
};

// The dialog's picture with its combo's list open over it: the list is a window of its own,
// which a picture of the dialog alone leaves out.
inline void SalvaComListaAberta(QWidget& dialogo, const char* programa) {
    auto* combo = dialogo.findChild<QComboBox*>();
    QVERIFY(combo);
    combo->showPopup();
    QWidget* lista = combo->view()->window();
    const QPixmap fundo = dialogo.grab();
    const QPixmap aberta = lista->grab();
    const QPoint onde = dialogo.mapFromGlobal(lista->mapToGlobal(QPoint(0, 0)));
    // A margin below the list, so that its frame shows whole.
    QPixmap quadro(fundo.width(), std::max(fundo.height(), onde.y() + aberta.height() + 8));
    quadro.fill(dialogo.palette().color(QPalette::Window));
    QPainter pintor(&quadro);
    pintor.drawPixmap(0, 0, fundo);
    pintor.drawPixmap(onde, aberta);
    pintor.end();
    combo->hidePopup();
    QLabel imagem;
    imagem.setPixmap(quadro);
    QVERIFY(kelvo::testing::SaveScreenshot(imagem, programa, "copy", quadro.size()));
}

// The texts of the boxes shown, in order.
inline std::vector<std::string> Textos(const kelvo::testing::RecordedBoxes& caixas) {
    std::vector<std::string> textos;
    for (const auto& caixa : caixas.boxes) textos.push_back(caixa.text);
    return textos;
}

}  // namespace copia_testing
