/*
 * Fills a field combo with the seven free-field kinds, then each other field that at least one of
 * the stored processes offers, and keeps the name edit enabled only while a free field is chosen.
 * SetProcessos stores the processes, reads the chosen value, rebuilds the list through
 * QdInicializa and chooses that value again. SetCampo maps a free id to its kind's entry, because
 * each free kind is listed once, under the first id of its block.
 */
#include "outside/pendora/ui/qd_combo_campos.h"

#include "outside/pendora/qd_campo_livre.h"
#include "outside/pendora/qd_descricao_campo.h"
#include "outside/pendora/qd_processo_ztdmc.h"
#include "outside/pendora/qd_processos_campo.h"

#include <algorithm>

namespace {

// One free-field kind: the id its entry carries and the text it shows.
struct TipoLivre {
    QD_E_CAMPO_DOC primeiro;
    const char* nome;
};

// The seven free-field kinds, by the first id of their block (Windows-1252).
constexpr TipoLivre kTiposLivres[] = {
    {QD_CAMPO_LIVRE_DMA_0, "Data livre"},
    {QD_CAMPO_LIVRE_MA_0, "M\xEAs/ano livre"},
    {QD_CAMPO_LIVRE_TEXTO_0, "Texto livre"},
    {QD_CAMPO_LIVRE_V0_0, "N\xFAmero livre"},
    {QD_CAMPO_LIVRE_V2_0, "Valor livre (2 decimais)"},
    {QD_CAMPO_LIVRE_V4_0, "Valor livre (4 decimais)"},
    {QD_CAMPO_LIVRE_V8_0, "Valor livre (8 decimais)"},
};

}  // namespace

void CQDComboCampos::QdInicializa() {
    ResetContent();
    for (const TipoLivre& tipo : kTiposLivres) AdicionaValor(tipo.nome, tipo.primeiro);
    // Only ids from QD_CAMPO_CLIFOR_CODIGO upward are tested here; each is listed only when a
    // stored process offers it.
    for (int campo = QD_CAMPO_CLIFOR_CODIGO; campo < QD_CAMPO_COUNT; ++campo) {
        const auto eCampo = static_cast<QD_E_CAMPO_DOC>(campo);
        if (OferecidoPelosProcessos(eCampo)) AdicionaValor(QDGetDescricaoCampo(eCampo), eCampo);
    }
    AtualizaEditNome();
}

void CQDComboCampos::SetEditNomeCampo(platform::ui::Wnd* pEdit) {
    m_pEditNome = pEdit;
    AtualizaEditNome();
}

void CQDComboCampos::SetProcessos(std::span<const QD_E_PROCESSO> processos) {
    m_processos.clear();
    // Processes are stored as QDSimplifyProcesso returns them, and OferecidoPelosProcessos
    // compares against these stored values.
    for (QD_E_PROCESSO processo : processos) m_processos.push_back(QDSimplifyProcesso(processo));
    QD_E_CAMPO_DOC escolhido{};
    // Read before QdInicializa, whose ResetContent drops the selection; if the field is no longer
    // listed, SetValor selects nothing.
    const bool haEscolhido = GetValor(escolhido);
    QdInicializa();
    if (haEscolhido) SetCampo(escolhido);
}

void CQDComboCampos::SetCampo(QD_E_CAMPO_DOC eCampo) {
    // For example, free id 17 becomes 12, its block's first id; a field that is not free stays as
    // it is.
    SetValor(QDAlteraCampoParaPrimeiroLivre(eCampo));
    AtualizaEditNome();
}

void CQDComboCampos::AtualizaEditNome() {
    // Without an edit, or before its window exists, there is nothing to enable.
    if (!m_pEditNome || !m_pEditNome->GetSafeHwnd()) return;
    QD_E_CAMPO_DOC campo{};
    const bool livre = GetValor(campo) && QDEhCampoLivre(campo);
    m_pEditNome->EnableWindow(livre ? platform::TRUE : platform::FALSE);
}

bool CQDComboCampos::OferecidoPelosProcessos(QD_E_CAMPO_DOC eCampo) const {
    // False when no process offering the field is stored, and always false while m_processos is
    // empty.
    return std::ranges::any_of(QDGetProcessosFromCampo(eCampo), [this](QD_E_PROCESSO processo) {
        return std::ranges::find(m_processos, processo) != m_processos.end();
    });
}
