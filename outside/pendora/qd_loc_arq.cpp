/*
 * Turns an archive location's record into one log line of labelled fields, and replaces its
 * accepted document types with a copy the record holds. In the log, the type list is one mark per
 * entry rather than the codes themselves. SetTiposDocs builds the new array before touching the
 * old one.
 */
#include "outside/pendora/qd_loc_arq.h"

#include "outside/pendora/qd_texto_log.h"
#include "platform/com/task_allocator.h"

#include <cstring>
#include <new>

namespace {

using namespace pendora::detail;

// One mark per accepted type, in list order.
CZTString MarcasTipDocs(const QD_LOCARQ_PS& ps) {
    CZTString lista;
    // A null array gives no marks, even when the count is nonzero.
    if (!ps.pPtrsTipDocs) return lista;
    const char marca[] = {kMarcaTipDocLog, '\0'};
    for (std::uint32_t i = 0; i < ps.nQtdTipDocs; ++i) lista.Acrescenta(", ", marca);
    return lista;
}

}  // namespace

CZTString CQDLocArq::ToStringLog() const {
    const QD_LOCARQ_PS& ps = GetPS();
    CZTString texto;
    AcrescentaCampoLog(texto, "Código", TextoDoCampoLog(ps.szCodigo));
    AcrescentaCampoLog(texto, "Descrição", TextoDoCampoLog(ps.szDescricao));
    AcrescentaCampoLog(texto, "Tipo", TextoGrupoLog(ps.dwFlags));
    AcrescentaCampoLog(texto, "Quantidade máxima", CZTString::Formata("%u", ps.nQtdMaximaDocs));
    AcrescentaCampoLog(texto, "Disponível", CZTString::Formata("%d", ps.nQtdDisponivel));
    AcrescentaCampoLog(texto, "Tipos de documento", MarcasTipDocs(ps));
    return texto;
}

void CQDLocArq::SetTiposDocs(const std::vector<std::uint32_t>& tipos) {
    std::uint32_t* novos = nullptr;
    if (!tipos.empty()) {
        novos = static_cast<std::uint32_t*>(platform::CoTaskMemAlloc(tipos.size() * sizeof(std::uint32_t)));
        if (!novos) throw std::bad_alloc();
        std::memcpy(novos, tipos.data(), tipos.size() * sizeof(std::uint32_t));
    }
    // The old list is freed only after the copy succeeded, so a bad_alloc above leaves it intact.
    platform::CoTaskMemFree(GetPS().pPtrsTipDocs);
    GetPS().pPtrsTipDocs = novos;
    GetPS().nQtdTipDocs = static_cast<std::uint32_t>(tipos.size());
}
