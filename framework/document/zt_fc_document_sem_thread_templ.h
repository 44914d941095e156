// CZTFCDocumentSemThreadTempl<TDoc, TRegistro, TDados>: a document tied to one record cache that
// saves its current record synchronously, without a saving thread.
//
// TDoc is a framework document with OnResultadoGravacao (which takes the result block, tells the
// views with hint 3 and may throw); TRegistro a CZTRegistroClasse<DWORD, TDados> subclass, the
// record source; TDados a client-library data class with GetPosicao. The current record is a
// CZTFCDadosClasseTempl<TDados>. User-interface thread.
#pragma once

#include "framework/data/zt_fc_dados.h"
#include "framework/data/zt_fc_status_gravacao.h"
#include "framework/status/zt_status_bar_envio.h"
#include "framework/view/zt_fc_blocos.h"
#include "platform/ui/app/wait_cursor.h"

#include <memory>

template <class TDoc, class TRegistro, class TDados>
class CZTFCDocumentSemThreadTempl : public TDoc {
    using THolder = CZTFCDadosClasseTempl<TDados>;

public:
    CZTFCDocumentSemThreadTempl() { this->SetRegistroAtual(new THolder); }

    // Saves the current record now and hands the result to OnResultadoGravacao; the wait cursor
    // ends and the save indicator goes back to idle on every path, also when either throws.
    void GravaAtual() {
        const platform::ui::WaitCursor espera;
        IndicadorOcupado indicador;
        const ZTFC_STATUS_GRAVACAO status = GravaRegistro(this->GetRegistroAtual());
        auto bloco = std::make_unique<ZTFC_BLOCO_GRAVADO>();
        bloco->lStatus = status.lStatus;
        bloco->lSubCodigo = status.lSubCodigo;
        bloco->pExtra = status.pExtra;
        bloco->pRegistro = this->GetRegistroAtual() ? this->GetRegistroAtual()->Clone() : nullptr;
        indicador.Libera();
        this->OnResultadoGravacao(bloco.release());
    }

    // The synchronous save of the current record.
    void GravaSelecao() override { GravaAtual(); }

    // The record source's value of list item `indice`.
    [[nodiscard]] const void* GetRegistro(int indice) override { return m_registros.GetRegistro(indice); }
    // A copy of that value, kept apart from the cache's slots.
    [[nodiscard]] std::shared_ptr<const void> CopiaRegistro(int indice) override {
        const TDados* registro = m_registros.GetRegistro(indice);
        if (!registro) return nullptr;
        return std::make_shared<const TDados>(*registro);
    }

    // Keeps the record source in step with a saved holder: a record that existed is refreshed
    // in the cache, a new one joins the end of the list and the cache.
    void OnRegistroGravado(CZTFCDados* registro) override {
        TDoc::OnRegistroGravado(registro);
        const TDados* dados = THolder::GetDados(registro);
        const TDados* copia = THolder::GetCopia(registro);
        if (!dados) return;
        if (copia->GetPosicao() != 0) {
            m_registros.AtualizaRegistro(dados->GetPosicao(), *dados);
        } else {
            m_registros.AdicionaChave(dados->GetPosicao(), dados);
        }
    }

    // The program's save of `registro`; all zeros here.
    [[nodiscard]] virtual ZTFC_STATUS_GRAVACAO GravaRegistro(CZTFCDados* registro) {
        static_cast<void>(registro);
        return {};
    }

    [[nodiscard]] TRegistro& GetRegistros() { return m_registros; }

protected:
    TRegistro m_registros;

private:
    // The status bar's save indicator busy (2) from construction until Libera or the end of the
    // scope, whichever comes first; then idle (0).
    class IndicadorOcupado {
    public:
        IndicadorOcupado() { ZTSetIndicadorStatusBar(2); }
        ~IndicadorOcupado() { Libera(); }
        IndicadorOcupado(const IndicadorOcupado&) = delete;
        IndicadorOcupado& operator=(const IndicadorOcupado&) = delete;

        void Libera() {
            if (!m_bOcupado) return;
            m_bOcupado = false;
            ZTSetIndicadorStatusBar(0);
        }

    private:
        bool m_bOcupado = true;
    };
};
