// CDlgPropriedades: the module's properties of the open company, dialog 131 (command 32855).
//
// It reads the properties again on the program's connection when it opens (so that the counter
// of physical locations keeps the rule the server applies to what that connection last read),
// edits a working copy, and OK writes the copy through the app info. Numbers are read leniently
// (digits up to the first other character; none gives 0), but a port above 65535 is refused
// with the focus on it: a 16-bit field would store another port. A save the server refuses
// (the connection shows it) leaves the dialog open with what was typed. Without right (21,1) OK
// is disabled; only a supervisor switches encryption, and the first click on it warns once per
// opening that OK converts every stored document file. Button 1043 opens Mailora's SMTP settings
// dialog. User-interface thread.
#pragma once

#include "outside/editra/zt_arquivo_edit.h"
#include "outside/pendora/qd_propriedades.h"
#include "outside/pendora/ui/qd_dialog.h"

#include <cstdint>
#include <optional>

class CDlgPropriedades : public CQDDialog {
public:
    explicit CDlgPropriedades(platform::ui::Wnd* pParent = nullptr);

    [[nodiscard]] const CQDPropriedades& GetPropriedades() const { return m_propriedades; }

protected:
    platform::BOOL OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange* pDX) override;
    void OnOK() override;

private:
    void Preenche();
    // Reads the controls into the working copy; false (focus on the port) for a port above 65535.
    bool LeControles();
    void OnPropriedadesAlertaEmail();
    void OnCriptografia();
    // Mailora's SMTP settings, which it stores itself.
    void OnConfiguracoesSmtp();

    CZTArquivoEdit m_modeloEmail;
    CQDPropriedades m_propriedades;
    bool m_bAvisouCriptografia = false;
};

// The number at the start of `texto`: its leading decimal digits (blanks before them skipped), 0
// when there are none; a number of 2^32 or more answers 2^32, so that no caller sees it wrapped.
[[nodiscard]] std::uint64_t QDNumeroDoTexto(const char* texto);
