// CPictureCtrl: a static control that shows one picture (PNG, JPEG, BMP ...) stretched over its
// whole client area. It keeps the loaded bytes and decodes them with the window layer's image
// reader; nothing loaded, it shows the static's own background.
//
// A load first drops the picture shown; a load that fails leaves the control empty, returns
// FALSE and records a Win32 error number (GetUltimoErro). The control may be loaded before it
// takes over its window from a dialog template (DDX_Control); the picture shows once it has.
// User-interface thread.
#pragma once

#include "platform/ui/control/static.h"
#include "platform/win32_error.h"

#include <cstddef>
#include <vector>

class CPictureCtrl : public platform::ui::Static {
public:
    // The raw resource `nID` of `szTipo` (the form passes 135 and "PNG") from the program's
    // resources. ERROR_RESOURCE_TYPE_NOT_FOUND when missing.
    platform::BOOL Load(platform::UINT nID, const char* szTipo);
    // The whole file at `szCaminho`. ERROR_FILE_NOT_FOUND when it cannot be read.
    platform::BOOL Load(const char* szCaminho);
    // `nTamanho` bytes at `pDados`. ERROR_INVALID_DATA when they are no picture.
    platform::BOOL Load(const unsigned char* pDados, std::size_t nTamanho);
    // Drops the picture; the control shows its background.
    void FreeData();

    [[nodiscard]] bool IsCarregado() const { return m_bCarregado; }
    [[nodiscard]] platform::Win32Error GetUltimoErro() const { return m_dwUltimoErro; }

protected:
    // The picture loaded before the take-over shows in the new window.
    void OnTakeOver(platform::ui::Wnd& previous) override;

private:
    platform::BOOL Carrega(std::vector<unsigned char> dados);
    platform::BOOL Falha(platform::Win32Error erro);
    // Hands the picture (or none) to the window and repaints it at once.
    void Mostra();

    std::vector<unsigned char> m_dados;
    bool m_bCarregado = false;
    platform::Win32Error m_dwUltimoErro = platform::ERROR_SUCCESS;
};
