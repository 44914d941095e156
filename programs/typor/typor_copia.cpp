/*
 * Fills the generic record-copy steps for document types and runs CopiaRegistros with them. Both
 * bases are searched with the same zeroed type filter, the destination with the no-access bit
 * added. Found types are read whole, stripped of their users, and stored one by one as new
 * records. The two texts are the messages for an empty source and a destination that already holds
 * types.
 */
#include "programs/typor/typor_copia.h"

#include "outside/pendora/qd_tip_doc.h"
#include "platform/com/task_allocator.h"
#include "programs/common/copia_registros.h"

#include <cstring>

namespace {

// The type search's bit that leaves the users' lists out: every stored type, whoever may see it.
constexpr std::uint32_t kFiltroSemAcesso = 0x20;

// Only the flags are set; every other filter field stays zero, so the search is not narrowed by
// code.
platform::HRESULT BuscaTipos(CConexaoGedSrv& conexao, CQDArrayPonteiros& achados, std::uint32_t dwFlags) {
    QD_TIPDOC_FILTRO_PS filtro;
    std::memset(&filtro, 0, sizeof filtro);
    filtro.dwFlags = dwFlags;
    return conexao.BuscaPtrsTipDoc(filtro, achados);
}

}  // namespace

platform::HRESULT TyporCopiaTipos(CConexaoGedSrv& origem, CConexaoGedSrv& destino) {
    const CopiaRegistrosPassos<CQDTipDoc> passos{
        .buscaOrigem = [](CConexaoGedSrv& conexao, CQDArrayPonteiros& achados) { return BuscaTipos(conexao, achados, 0); },
        .buscaDestino =
            [](CConexaoGedSrv& conexao, CQDArrayPonteiros& achados) {
                // The bit makes types restricted to other users count too, so a destination
                // holding only types this user cannot see still counts as occupied.
                return BuscaTipos(conexao, achados, kFiltroSemAcesso);
            },
        .le = [](CConexaoGedSrv& conexao, std::uint32_t qtd, const std::uint32_t* posicoes,
                 CQDTipDoc* tipos) { return conexao.LeTipDocEx(qtd, posicoes, tipos, 0); },
        .prepara =
            [](CQDTipDoc& tipo) {
                // The user list is freed and emptied before storing, because user codes belong to
                // the source company; the count is zeroed with the pointer so the two stay
                // consistent.
                platform::CoTaskMemFree(tipo->pUsuarios);
                tipo->pUsuarios = nullptr;
                tipo->nQtdUsuarios = 0;
            },
        .grava =
            [](CConexaoGedSrv& conexao, CQDTipDoc& tipo) {
                // Storing from position 0, which marks a type not yet stored in
                // CTyporDoc::GravaRegistro, so each copy is written as a new record in the
                // destination.
                std::uint32_t posicao = 0;
                return conexao.GravaTipDoc(&posicao, tipo);
            },
        .textoOrigemVazia = "A base de dados selecionada n\xE3o possui tipos de documentos digitais cadastrados.",
        .textoDestinoOcupado = "Esta base j\xE1 possui tipos de documentos digitais cadastrados."};
    // The order of searching, checking, reading and storing, and the messages shown, are those of
    // CopiaRegistros.
    return CopiaRegistros(origem, destino, passos);
}
