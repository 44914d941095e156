// The user-interface thread while one of its server calls waits: with the message filter
// installed it paints and animates the wait cursor, and holds input, timers and other messages
// until the call returns; a call held by a test server that answers only when the test lets it.
#include "framework/animation/zt_classe_animacao.h"
#include "framework/animation/zt_wnd_bmp_animate.h"
#include "framework/status/zt_status_bar.h"
#include "framework/status/zt_wait_cursor.h"
#include "platform/com/frame_reader.h"
#include "platform/com/socket_channel.h"
#include "platform/com/unix_socket.h"
#include "platform/com/wire.h"
#include "platform/ui/document/frame_wnd.h"
#include "util/com/zt_cria_instancia.h"
#include "util/com/zt_filtro_mensagens.h"

#include <QKeyEvent>
#include <QtTest>

#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace platform;
using namespace platform::ui;
using platform::com::Bytes;

namespace {

// Handled while the thread waits on a server: the window invalidates itself.
constexpr UINT kInvalida = WM_USER + 0x300;
// An ordinary posted message: held until the call returns.
constexpr UINT kComum = WM_USER + 0x301;
constexpr UINT_PTR kTimer = 1;
// What a held call waits for at most before its server answers anyway (the test has failed then).
constexpr auto kLimite = std::chrono::seconds(30);

// What the user-interface thread saw, told to the server thread.
class Sinais {
public:
    void Avisa() {
        const std::lock_guard lock(mutex_);
        cv_.notify_all();
    }
    // Waits until `condicao` holds; false when it did not within kLimite.
    bool Espera(const std::function<bool()>& condicao) {
        std::unique_lock lock(mutex_);
        return cv_.wait_for(lock, kLimite, condicao);
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
};

// A server at the other end of a socket pair that answers each request once `antesDeResponder`
// (run on the server's thread with the request's number, from 1) has returned.
class ServidorRetido {
public:
    explicit ServidorRetido(std::function<void(int)> antesDeResponder) : antesDeResponder_(std::move(antesDeResponder)) {
        int pares[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pares) != 0) return;
        conexao_ = std::make_unique<com::ClientConnection>(com::Descriptor(pares[0]));
        lado_ = com::Descriptor(pares[1]);
        thread_ = std::thread([this] { Serve(); });
    }
    ~ServidorRetido() {
        conexao_.reset();  // closes the client's end: the server's loop ends
        if (thread_.joinable()) thread_.join();
    }
    // One call through the connection; its HRESULT.
    HRESULT Chama() {
        HRESULT status = E_FAIL;
        Bytes resposta;
        const HRESULT hr = conexao_->Exchange(com::wire::Kind::Call, 1, 1, {}, &status, resposta);
        return FAILED(hr) ? hr : status;
    }

private:
    void Serve() {
        com::FrameReader leitor;
        Bytes corpo;
        for (int numero = 1; leitor.Receive(lado_.Get(), com::wire::kRequestHead, corpo) == com::ReadStatus::Done;
             ++numero) {
            antesDeResponder_(numero);
            if (!com::SendAll(lado_.Get(), com::wire::EncodeResponse(S_OK, {}))) return;
        }
    }

    std::function<void(int)> antesDeResponder_;
    std::unique_ptr<com::ClientConnection> conexao_;
    com::Descriptor lado_;
    std::thread thread_;
};

class BarraComAnimacao final : public CZTStatusBar {
public:
    [[nodiscard]] CWndBmpAnimate* Animacao() const { return m_pAnimacao.get(); }
};

// A window that counts its paints and keeps, in order, the input, timers and messages it got.
class JanelaSonda final : public Wnd {
public:
    std::atomic<int> pinturas{0};
    std::vector<std::string> recebidos;
    std::function<void()> aoTimer;

protected:
    void OnPaint(Canvas&) override {
        ++pinturas;
        if (sinais) sinais->Avisa();
    }
    void OnTimer(UINT_PTR) override {
        KillTimer(kTimer);
        recebidos.emplace_back("timer");
        if (aoTimer) aoTimer();
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kInvalida) {
            Invalidate();
            return 0;
        }
        if (message == kComum) {
            recebidos.emplace_back("mensagem");
            return 0;
        }
        return Wnd::WindowProc(message, wParam, lParam);
    }

public:
    Sinais* sinais = nullptr;
};

// Keeps the keys a widget receives and counts the distinct frames an animation window paints.
class Observador final : public QObject {
public:
    Observador(JanelaSonda& janela, CWndBmpAnimate& animacao, Sinais& sinais)
        : janela_(janela), animacao_(animacao), sinais_(sinais) {
        janela.GetWidget()->installEventFilter(this);
        animacao.GetWidget()->installEventFilter(this);
    }
    std::atomic<int> quadrosPintados{0};

    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (alvo == janela_.GetWidget() && evento->type() == QEvent::KeyPress) {
            janela_.recebidos.push_back("tecla " + static_cast<QKeyEvent*>(evento)->text().toStdString());
            return true;
        }
        if (alvo == animacao_.GetWidget() && evento->type() == QEvent::Paint) {
            const int quadro = animacao_.GetQuadroAtual();
            if (quadro != ultimo_) ++quadrosPintados;
            ultimo_ = quadro;
            sinais_.Avisa();
        }
        return false;
    }

private:
    JanelaSonda& janela_;
    CWndBmpAnimate& animacao_;
    Sinais& sinais_;
    int ultimo_ = -2;
};

// A key press as the window system delivers it, made on the user-interface thread (its input
// device belongs there) and posted from anywhere.
std::unique_ptr<QKeyEvent> Tecla(Qt::Key tecla, const char* texto) {
    return std::make_unique<QKeyEvent>(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
}

}  // namespace

class ServerWaitTest : public QObject {
    Q_OBJECT

    FrameWnd* frame_ = nullptr;
    JanelaSonda* janela_ = nullptr;

private slots:
    void initTestCase() {
        ZTRegistraClasseAnimacao();
        ZTInstalaFiltroMensagens();
        HandleWhileWaitingOnServer(kInvalida);
    }
    void init() {
        frame_ = new FrameWnd;
        QVERIFY(frame_->LoadFrame(0));
        frame_->MoveWindow(0, 0, 900, 120);
        janela_ = new JanelaSonda;
        QVERIFY(janela_->Create(nullptr, 0, {0, 200, 200, 300}));
        janela_->ShowWindow(SW_SHOW);
        QVERIFY(QTest::qWaitForWindowExposed(janela_->GetWidget()));
    }
    void cleanup() {
        janela_->DestroyWindow();
        delete janela_;
        frame_->DestroyWindow();
    }

    // During a held call: a window invalidated then is painted, the wait cursor's animation moves
    // on, and keys, an ordinary message and a due timer reach nothing until the call returned;
    // then each arrives once, in order, and a call made by the timer runs after the first one.
    void paintsAndAnimatesWhileHoldingTheRest() {
        BarraComAnimacao barra;
        barra.SetPaineis(0xFF);
        QVERIFY(barra.Cria(frame_));
        frame_->ShowWindow(SW_SHOW);
        QVERIFY(QTest::qWaitForWindowExposed(frame_->GetWidget()));
        // Longer than the wait's slices: each new frame is one that the next paint shows.
        barra.Animacao()->SetPeriodo(40);

        Sinais sinais;
        janela_->sinais = &sinais;
        Observador observador(*janela_, *barra.Animacao(), sinais);
        const HWND janela = janela_->GetSafeHwnd();
        QWidget* alvo = janela_->GetWidget();
        auto teclaA = Tecla(Qt::Key_A, "a");
        auto teclaB = Tecla(Qt::Key_B, "b");
        std::atomic<bool> emChamada{false};
        std::atomic<int> pinturasAntes{0};
        std::atomic<int> quadrosAntes{0};
        std::atomic<bool> condicoesAtingidas{false};
        std::vector<std::string> ordem;

        ServidorRetido servidor([&](int numero) {
            if (numero != 1) return;  // the timer's call is answered at once
            QCoreApplication::postEvent(alvo, teclaA.release());
            PostMessage(janela, kComum);
            QCoreApplication::postEvent(alvo, teclaB.release());
            pinturasAntes = janela_->pinturas.load();
            quadrosAntes = observador.quadrosPintados.load();
            PostMessage(janela, kInvalida);
            condicoesAtingidas = sinais.Espera([&] {
                return janela_->pinturas > pinturasAntes && observador.quadrosPintados - quadrosAntes >= 5;
            });
        });

        janela_->aoTimer = [&] {
            ordem.emplace_back(emChamada ? "segunda dentro da primeira" : "segunda inicia");
            QCOMPARE(servidor.Chama(), S_OK);
            ordem.emplace_back("segunda termina");
        };
        CZTWaitCursor espera("Consultando", 0, -1);
        janela_->SetTimer(kTimer, 0);

        emChamada = true;
        const HRESULT hr = servidor.Chama();
        emChamada = false;
        ordem.emplace_back("primeira termina");
        QCOMPARE(hr, S_OK);
        QVERIFY2(condicoesAtingidas, "no paint or too few frames while the call was held");
        // Nothing held reached its handler while the call waited.
        QVERIFY(janela_->recebidos.empty());

        QTRY_COMPARE(ordem.size(), std::size_t{3});
        QCOMPARE(ordem, (std::vector<std::string>{"primeira termina", "segunda inicia", "segunda termina"}));
        QCoreApplication::processEvents();
        QCOMPARE(janela_->recebidos, (std::vector<std::string>{"tecla a", "mensagem", "tecla b", "timer"}));
        janela_->sinais = nullptr;
    }

    // The pauses between activation attempts are waits on the server too: a window invalidated
    // by the first attempt is painted before the second one.
    void activationPausesPaint() {
        int tentativas = 0;
        int pinturasNaPrimeira = 0;
        int pinturasNaSegunda = 0;
        ZTAmbienteAtivacao ambiente;
        ambiente.criaInstancia = [&](const CLSID&, IUnknown*, DWORD, COSERVERINFO*, DWORD, MULTI_QI*) {
            if (++tentativas == 1) {
                janela_->Invalidate();
                pinturasNaPrimeira = janela_->pinturas;
                return HR_RPC_S_SERVER_UNAVAILABLE;
            }
            pinturasNaSegunda = janela_->pinturas;
            return E_NOINTERFACE;
        };
        const ZTAmbienteAtivacao anterior = ZTDefineAmbienteAtivacao(ambiente);
        void* objeto = nullptr;
        const HRESULT hr = ZTCriaInstanciaServidor(CLSID{}, nullptr, CLSCTX_LOCAL_SERVER, IID{}, &objeto, ZT_CRIA_REPETE);
        ZTDefineAmbienteAtivacao(anterior);
        QCOMPARE(hr, E_NOINTERFACE);
        QCOMPARE(tentativas, 2);
        QVERIFY(pinturasNaSegunda > pinturasNaPrimeira);
    }
};

QTEST_MAIN(ServerWaitTest)
#include "server_wait_test.moc"
