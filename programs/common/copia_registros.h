// The walk the registration programs' copies share: every record of another company database
// stored, in its order, as a new record of the open company, which must hold none. Each program
// gives its record kind's calls, what it empties in each copied record and its own texts.
// User-interface thread.
#pragma once

#include "outside/pendora/conexao_ged_srv.h"
#include "outside/pendora/qd_array_ponteiros.h"
#include "platform/ui/app/win_app.h"

#include <cstdint>
#include <functional>
#include <vector>

// The result of a copy refused with its message already shown.
inline constexpr platform::HRESULT kCopiaRecusada = 1;

template <class TRegistro>
struct CopiaRegistrosPassos {
    // The positions of the source's records, in their order, and of the destination's.
    std::function<platform::HRESULT(CConexaoGedSrv&, CQDArrayPonteiros&)> buscaOrigem;
    std::function<platform::HRESULT(CConexaoGedSrv&, CQDArrayPonteiros&)> buscaDestino;
    // Reads `qtd` records at the positions, with everything they point to.
    std::function<platform::HRESULT(CConexaoGedSrv&, std::uint32_t, const std::uint32_t*, TRegistro*)> le;
    // Empties what has no meaning in the destination (the walk resets the position).
    std::function<void(TRegistro&)> prepara;
    // Stores a record as a new one.
    std::function<platform::HRESULT(CConexaoGedSrv&, TRegistro&)> grava;
    const char* textoOrigemVazia;
    const char* textoDestinoOcupado;
};

// 0 when every record was copied; kCopiaRecusada after the box of an empty source or of a
// destination that already holds records (nothing written); otherwise the first failing status,
// the records stored before it staying stored.
template <class TRegistro>
[[nodiscard]] platform::HRESULT CopiaRegistros(CConexaoGedSrv& origem, CConexaoGedSrv& destino,
                                               const CopiaRegistrosPassos<TRegistro>& passos) {
    const auto vazio = [](const CQDArrayPonteiros& achados) { return achados->qtd == 0 || !achados->pPtrs; };
    CQDArrayPonteiros daOrigem;
    if (const platform::HRESULT hr = passos.buscaOrigem(origem, daOrigem); platform::FAILED(hr)) return hr;
    if (vazio(daOrigem)) {
        platform::ui::AfxMessageBox(passos.textoOrigemVazia);
        return kCopiaRecusada;
    }
    std::vector<TRegistro> registros(daOrigem->qtd);
    if (const platform::HRESULT hr = passos.le(origem, daOrigem->qtd, daOrigem->pPtrs, registros.data());
        platform::FAILED(hr)) {
        return hr;
    }
    CQDArrayPonteiros doDestino;
    if (const platform::HRESULT hr = passos.buscaDestino(destino, doDestino); platform::FAILED(hr)) return hr;
    if (!vazio(doDestino)) {
        platform::ui::AfxMessageBox(passos.textoDestinoOcupado);
        return kCopiaRecusada;
    }
    for (TRegistro& registro : registros) {
        passos.prepara(registro);
        registro.SetPosicao(0);
        if (const platform::HRESULT hr = passos.grava(destino, registro); platform::FAILED(hr)) return hr;
    }
    return platform::S_OK;
}

// Opens `origem` on the database `szOrigem` and `destino` on the open company, both for the
// running session's user and session number (a branch is never taken as a user). A connection
// that failed to open shows up as the copy's first failing call.
void AbreConexoesCopia(const char* szOrigem, CConexaoGedSrv& origem, CConexaoGedSrv& destino);

// Shows a copy's result: nothing more for a refused copy, `textoErro` for a failure, the success
// box otherwise. True after a success (the caller refreshes).
[[nodiscard]] bool MostraResultadoCopia(platform::HRESULT resultado, const char* textoErro);
