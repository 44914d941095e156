#include "outside/pendora/ui/qd_visualiza_doc.h"

#include "outside/pendora/ui/qd_mensagem.h"
#include "platform/system/desktop_opener.h"

namespace {

// "The file %s could not be opened": the opener is missing or did not start.
constexpr int kMensagemNaoAbriu = 30;
constexpr platform::UINT kAviso = 0x30;

}  // namespace

bool QDVisualizaDoc(platform::ui::Wnd* janela, const CZTString& caminho) {
    if (caminho.IsEmpty()) return false;
    if (platform::OpenWithDesktop(caminho) == platform::ERROR_SUCCESS) return true;
    QDMensagemFmt(janela, kMensagemNaoAbriu, kAviso, caminho.GetString());
    return false;
}
