/*
 * Builds the steps that the shared record copy runs for locations. The same search finds the
 * positions on both sides, and each location is read in full. Each is then stripped of its
 * accepted document types and stored as a new record. The two refusal texts are the boxes the copy
 * shows.
 */
#include "programs/locan/locan_copia.h"

#include "outside/pendora/qd_loc_arq.h"
#include "programs/common/copia_registros.h"

#include <cstring>

namespace {

// Every location, titles included.
platform::HRESULT TodasPosicoes(CConexaoGedSrv& conexao, CQDArrayPonteiros& achados) {
    QD_LOCARQ_FILTRO_PS filtro;
    std::memset(&filtro, 0, sizeof filtro);
    return conexao.BuscaPtrsLocArq(filtro, achados);
}

}  // namespace

platform::HRESULT LocanCopiaLocais(CConexaoGedSrv& origem, CConexaoGedSrv& destino) {
    const CopiaRegistrosPassos<CQDLocArq> passos{
        .buscaOrigem = TodasPosicoes,
        .buscaDestino = TodasPosicoes,
        .le = [](CConexaoGedSrv& conexao, std::uint32_t qtd, const std::uint32_t* posicoes,
                 CQDLocArq* locais) { return conexao.LeLocArqEx(qtd, posicoes, locais, 0); },
        // The accepted types are the source's own records, meaningless in the destination.
        .prepara = [](CQDLocArq& local) { local.SetTiposDocs({}); },
        .grava =
            [](CConexaoGedSrv& conexao, CQDLocArq& local) {
                // Position 0 asks GravaLocArq for a new record rather than a change to an existing
                // one; the position it writes back is not used.
                std::uint32_t posicao = 0;
                return conexao.GravaLocArq(&posicao, local);
            },
        .textoOrigemVazia = "A base de dados selecionada n\xE3o possui locais de arquivamento cadastrados.",
        .textoDestinoOcupado = "Esta base j\xE1 possui locais de arquivamento cadastrados."};
    return CopiaRegistros(origem, destino, passos);
}
