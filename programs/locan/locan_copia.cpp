#include "programs/locan/locan_copia.h"

#include "outside/pendora/qd_array_ponteiros.h"
#include "outside/pendora/qd_loc_arq.h"
#include "platform/ui/app/win_app.h"

#include <cstring>
#include <vector>

namespace {

// Every location, titles included.
platform::HRESULT TodasPosicoes(CConexaoGedSrv& conexao, CQDArrayPonteiros& achados) {
    QD_LOCARQ_FILTRO_PS filtro;
    std::memset(&filtro, 0, sizeof filtro);
    return conexao.BuscaPtrsLocArq(filtro, achados);
}

[[nodiscard]] bool Vazio(const CQDArrayPonteiros& achados) { return achados->qtd == 0 || !achados->pPtrs; }

}  // namespace

platform::HRESULT LocanCopiaLocais(CConexaoGedSrv& origem, CConexaoGedSrv& destino) {
    CQDArrayPonteiros daOrigem;
    if (const platform::HRESULT hr = TodasPosicoes(origem, daOrigem); platform::FAILED(hr)) return hr;
    if (Vazio(daOrigem)) {
        platform::ui::AfxMessageBox("A base de dados selecionada n\xE3o possui locais de arquivamento cadastrados.");
        return kLocanCopiaRecusada;
    }
    std::vector<CQDLocArq> locais(daOrigem->qtd);
    if (const platform::HRESULT hr = origem.LeLocArqEx(daOrigem->qtd, daOrigem->pPtrs, locais.data(), 0); platform::FAILED(hr)) {
        return hr;
    }
    CQDArrayPonteiros doDestino;
    if (const platform::HRESULT hr = TodasPosicoes(destino, doDestino); platform::FAILED(hr)) return hr;
    if (!Vazio(doDestino)) {
        platform::ui::AfxMessageBox("Esta base j\xE1 possui locais de arquivamento cadastrados.");
        return kLocanCopiaRecusada;
    }
    for (CQDLocArq& local : locais) {
        // The accepted types are the source's own records, meaningless in the destination.
        local.SetTiposDocs({});
        local.SetPosicao(0);
        std::uint32_t posicao = 0;
        if (const platform::HRESULT hr = destino.GravaLocArq(&posicao, local); platform::FAILED(hr)) return hr;
    }
    return platform::S_OK;
}
