/*
 * Every Load first drops the current picture, gathers bytes from a resource, a file or memory, and
 * hands them to Carrega, which keeps them only if they decode. The raw bytes are kept rather than
 * the image, and Mostra decodes them again each time it shows them, so a picture loaded before the
 * take-over can still be drawn afterwards. Failures go through Falha, which records the error and
 * returns FALSE. Only a successful load resets the error to ERROR_SUCCESS.
 */
#include "programs/main/picture_ctrl.h"

#include "platform/text/codepage.h"
#include "platform/ui/resource/resources.h"

#include <QFile>
#include <QLabel>
#include <QPixmap>

#include <optional>
#include <utility>

namespace {

// The Win32 number of a resource type that the program does not carry.
constexpr platform::Win32Error kErroRecursoInexistente = 1813;  // ERROR_RESOURCE_TYPE_NOT_FOUND

QPixmap Decodifica(const std::vector<unsigned char>& dados) {
    QPixmap figura;
    figura.loadFromData(dados.data(), static_cast<uint>(dados.size()));
    return figura;
}

}  // namespace

platform::BOOL CPictureCtrl::Load(platform::UINT nID, const char* szTipo) {
    FreeData();
    std::optional<std::vector<unsigned char>> dados = platform::ui::LoadRawResource(nID, szTipo);
    if (!dados) return Falha(kErroRecursoInexistente);
    return Carrega(std::move(*dados));
}

platform::BOOL CPictureCtrl::Load(const char* szCaminho) {
    FreeData();
    // A null path becomes an empty name, which fails to open and so reports ERROR_FILE_NOT_FOUND.
    QFile arquivo(QString::fromStdString(platform::Utf8FromAnsi(szCaminho ? szCaminho : "")));
    if (!arquivo.open(QIODevice::ReadOnly)) return Falha(platform::ERROR_FILE_NOT_FOUND);
    const QByteArray bytes = arquivo.readAll();
    return Carrega(std::vector<unsigned char>(bytes.begin(), bytes.end()));
}

platform::BOOL CPictureCtrl::Load(const unsigned char* pDados, std::size_t nTamanho) {
    FreeData();
    if (!pDados) return Falha(platform::ERROR_INVALID_DATA);
    // With a non-null pointer and a size of 0, the bytes are empty, fail to decode and give
    // ERROR_INVALID_DATA.
    return Carrega(std::vector<unsigned char>(pDados, pDados + nTamanho));
}

void CPictureCtrl::FreeData() {
    m_bCarregado = false;
    m_dados.clear();
    Mostra();
}

platform::BOOL CPictureCtrl::Carrega(std::vector<unsigned char> dados) {
    // Bytes no reader can decode would paint nothing: refused as no picture at all.
    if (Decodifica(dados).isNull()) return Falha(platform::ERROR_INVALID_DATA);
    m_dados = std::move(dados);
    m_bCarregado = true;
    m_dwUltimoErro = platform::ERROR_SUCCESS;
    Mostra();
    return platform::TRUE;
}

platform::BOOL CPictureCtrl::Falha(platform::Win32Error erro) {
    m_dwUltimoErro = erro;
    return platform::FALSE;
}

void CPictureCtrl::OnTakeOver(platform::ui::Wnd& previous) {
    Static::OnTakeOver(previous);
    Mostra();
}

void CPictureCtrl::Mostra() {
    // Before the take-over the window may not be a label, and then nothing is shown; OnTakeOver
    // calls this again.
    auto* rotulo = qobject_cast<QLabel*>(GetWidget());
    if (!rotulo) return;
    rotulo->setScaledContents(true);
    if (m_bCarregado) {
        rotulo->setPixmap(Decodifica(m_dados));
    } else {
        rotulo->clear();
    }
    rotulo->repaint();
}
