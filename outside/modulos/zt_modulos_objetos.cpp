// The stand-in objects: each answers its interface's query from the company's data.
#include "outside/modulos/zt_modulos_servidores.h"

#include "outside/modulos/zt_modulos_bases.h"
#include "outside/modulos/zt_modulos_dados.h"
#include "platform/com/bstr.h"
#include "platform/com/module_lock.h"
#include "platform/com/ref_counted.h"
#include "platform/com/task_allocator.h"
#include "util/key/zt_chave_mes_ano.h"
#include "util/key/zt_dmc.h"

#include <cstring>
#include <new>

namespace {

using platform::HRESULT;

// `itens` as a task-allocator array for an [out] record; E_OUTOFMEMORY when it cannot be had.
template <class T>
HRESULT CopiaParaChamador(const std::vector<T>& itens, std::uint32_t& qtd, T*& pItens) {
    // The outputs are reset first, so an empty result or a failed allocation always leaves count 0
    // and a null pointer.
    qtd = 0;
    pItens = nullptr;
    if (itens.empty()) return platform::S_OK;
    // The block belongs to the caller, who frees it with CoTaskMemFree. It is filled with a byte
    // copy, so T must be a plain record.
    auto* bloco = static_cast<T*>(platform::CoTaskMemAlloc(itens.size() * sizeof(T)));
    if (!bloco) return platform::E_OUTOFMEMORY;
    std::memcpy(static_cast<void*>(bloco), itens.data(), itens.size() * sizeof(T));
    // The count is set only once the block exists, so a count greater than 0 always comes with a
    // valid pointer.
    qtd = static_cast<std::uint32_t>(itens.size());
    pItens = bloco;
    return platform::S_OK;
}

// What every stand-in object is: one interface, the session's start, and the data it read.
template <class Derivada, class Interface>
class CZTModuloSubstituto : public platform::com::RefCounted<Derivada, Interface> {
public:
    // Only IUnknown and the class's one interface are answered, and both get the same pointer.
    HRESULT QueryInterface(const platform::IID& iid, void** object) override {
        auto* eu = static_cast<Interface*>(this);
        return platform::com::QueryInterfaceFrom({{platform::IID_IUnknown, eu}, {ZTClasseModulo<Interface>::kIid, eu}},
                                                 iid, object);
    }

    // The second and third arguments are ignored. An empty or null name fails before any state
    // changes. Otherwise the started flag is cleared before loading, so a failed restart leaves
    // the object refusing queries rather than answering from the old data.
    HRESULT Inicializa(platform::BSTR bsEmpresa, std::uint16_t, std::int32_t) override {
        if (platform::SysStringLen(bsEmpresa) == 0) return platform::E_INVALIDARG;
        m_bIniciado = false;
        const HRESULT hr = ZTCarregaDadosModulos(platform::AnsiFromBstr(bsEmpresa).GetString(), m_dados);
        m_bIniciado = platform::SUCCEEDED(hr);
        return hr;
    }

protected:
    // The company's data, or null before a successful start.
    [[nodiscard]] const ZTDadosModulos* Dados() const { return m_bIniciado ? &m_dados : nullptr; }

private:
    // This member lives exactly as long as the object. Together with LockServer, it is what ties
    // the server process to its live objects.
    platform::com::ModuleReference m_referencia;
    ZTDadosModulos m_dados;
    // Stays false until a load succeeds; Dados() checks it, which makes every query return
    // E_UNEXPECTED before a start.
    bool m_bIniciado = false;
};

class CZTIntegracao final : public CZTModuloSubstituto<CZTIntegracao, IZTIntegracao> {
public:
    // Checks run in this order: a null out pointer gives E_POINTER, then a missing start gives
    // E_UNEXPECTED. On success the whole settings record read from the data is copied.
    HRESULT LeConfiguracao(ZT_INTEGRACAO_CONFIG_PS* pConfig) override {
        if (!pConfig) return platform::E_POINTER;
        if (!Dados()) return platform::E_UNEXPECTED;
        *pConfig = Dados()->configuracao;
        return platform::S_OK;
    }
};

class CZTFinIntegracao final : public CZTModuloSubstituto<CZTFinIntegracao, IZTFinIntegracao> {
public:
    // The out record is cleared before the start check, so after any return past the null check
    // the caller holds count 0 and a null array. A title matches only when both the origin kind
    // and the key agree; e.g. (2, 4097) finds two titles in file order, while (7, 4097) finds none
    // and still succeeds.
    HRESULT BuscaTitulosOrigem(std::uint32_t eProc, std::uint32_t lChave, ZT_ARRAY_TITULOS_PS* pTitulos) override {
        if (!pTitulos) return platform::E_POINTER;
        *pTitulos = {};
        if (!Dados()) return platform::E_UNEXPECTED;
        std::vector<ZT_TITULO_PS> achados;
        for (const ZTTituloOrigem& t : Dados()->titulos) {
            if (t.eProc == eProc && t.lChave == lChave) achados.push_back(t.titulo);
        }
        return CopiaParaChamador(achados, pTitulos->qtd, pTitulos->pTitulos);
    }
};

class CZTCtbIntegracao final : public CZTModuloSubstituto<CZTCtbIntegracao, IZTCtbIntegracao> {
public:
    // Only the batch numbers of the matching lots are returned, in file order.
    HRESULT BuscaLotesOrigem(std::uint32_t eProc, std::uint32_t lChave, QD_ARRAY_PONTEIROS_PS* pLotes) override {
        if (!pLotes) return platform::E_POINTER;
        *pLotes = {};
        if (!Dados()) return platform::E_UNEXPECTED;
        std::vector<std::uint32_t> achados;
        for (const ZTLoteOrigem& l : Dados()->lotes) {
            if (l.eProc == eProc && l.lChave == lChave) achados.push_back(l.lLote);
        }
        return CopiaParaChamador(achados, pLotes->qtd, pLotes->pPtrs);
    }
};

class CZTCtbLancamentos final : public CZTModuloSubstituto<CZTCtbLancamentos, IZTCtbLancamentos> {
public:
    // Entries are selected by batch number alone; e.g. batch 4 returns the one entry with origin
    // key 13.
    HRESULT LeLancamentosLote(std::uint32_t lLote, ZT_ARRAY_LANCAMENTOS_PS* pLancamentos) override {
        if (!pLancamentos) return platform::E_POINTER;
        *pLancamentos = {};
        if (!Dados()) return platform::E_UNEXPECTED;
        std::vector<ZT_LANCAMENTO_PS> achados;
        for (const ZTLancamentoLote& l : Dados()->lancamentos) {
            if (l.lLote == lLote) achados.push_back(l.lancamento);
        }
        return CopiaParaChamador(achados, pLancamentos->qtd, pLancamentos->pLancamentos);
    }
};

// The orders of `lista` whose origin is the month/key value that `dmc` describes (kind 2).
HRESULT PedidosDaOrigem(const std::vector<ZTPedidoOrigem>& lista, const REG_ZTDMC& dmc, ZT_ARRAY_PEDIDOS_PS* pPedidos) {
    // The month/key value is rebuilt from the period and key fields packed in the descriptor, so
    // it can be compared directly with each stored order's value.
    const std::uint32_t chaveMesAno =
        ZTMontaChaveMesAno(static_cast<std::uint16_t>(ZTDMCGetPeriodo(dmc.lZTDMC)), ZTDMCGetChave(dmc.lZTDMC));
    std::vector<ZT_PEDIDO_PS> achados;
    // Other descriptor kinds match nothing and succeed with an empty result rather than failing;
    // e.g. the year kind of the same key returns count 0.
    if (ZTDMCGetTipo(dmc.lZTDMC) == ZT_DMC_TIPO_MES) {
        for (const ZTPedidoOrigem& p : lista) {
            if (p.lChaveMesAno == chaveMesAno) achados.push_back(p.pedido);
        }
    }
    return CopiaParaChamador(achados, pPedidos->qtd, pPedidos->pPedidos);
}

class CZTCmpPedidos final : public CZTModuloSubstituto<CZTCmpPedidos, IZTCmpPedidos> {
public:
    // This method and CZTCmpContratos' method differ only in which list of the loaded data they
    // search.
    HRESULT BuscaPedidosOrigem(REG_ZTDMC dmc, ZT_ARRAY_PEDIDOS_PS* pPedidos) override {
        if (!pPedidos) return platform::E_POINTER;
        *pPedidos = {};
        if (!Dados()) return platform::E_UNEXPECTED;
        return PedidosDaOrigem(Dados()->pedidos, dmc, pPedidos);
    }
};

class CZTCmpContratos final : public CZTModuloSubstituto<CZTCmpContratos, IZTCmpContratos> {
public:
    HRESULT BuscaPedidosOrigem(REG_ZTDMC dmc, ZT_ARRAY_PEDIDOS_PS* pPedidos) override {
        if (!pPedidos) return platform::E_POINTER;
        *pPedidos = {};
        if (!Dados()) return platform::E_UNEXPECTED;
        return PedidosDaOrigem(Dados()->contratos, dmc, pPedidos);
    }
};

// The company databases: bound to no company, so it answers without a session start.
class CZTBasesDados final : public platform::com::RefCounted<CZTBasesDados, IZTBasesDados> {
public:
    // This class is not built on CZTModuloSubstituto. It has no Inicializa and reads no company
    // data, so no start is needed before its calls.
    HRESULT QueryInterface(const platform::IID& iid, void** object) override {
        return platform::com::QueryInterfaceFrom({{platform::IID_IUnknown, this}, {IID_IZTBasesDados, this}}, iid,
                                                 object);
    }
    HRESULT QtdBasesDados(platform::BSTR bsPrefixo, std::uint32_t* plQtd) override {
        if (!plQtd) return platform::E_POINTER;
        // Each count call reads the registry again and replaces the snapshot that LeBasesDados
        // later copies from.
        m_bases = ZTListaBasesDados(platform::AnsiFromBstr(bsPrefixo).GetString());
        m_bListadas = true;
        *plQtd = static_cast<std::uint32_t>(m_bases.size());
        return platform::S_OK;
    }
    HRESULT LeBasesDados(std::uint32_t qtd, ZT_BASE_DADOS_PS* pBases) override {
        // A null array is accepted only when zero entries are asked for.
        if (!pBases && qtd > 0) return platform::E_POINTER;
        // Entries can be read only after a count call, even if that count was 0.
        if (!m_bListadas) return platform::E_UNEXPECTED;
        // Exactly `qtd` slots are written, never more. Slots past the snapshot are zeroed; e.g. a
        // snapshot of 4 read with qtd 6 leaves the last two slots empty.
        for (std::uint32_t i = 0; i < qtd; ++i) pBases[i] = i < m_bases.size() ? m_bases[i] : ZT_BASE_DADOS_PS{};
        return platform::S_OK;
    }

private:
    platform::com::ModuleReference m_referencia;
    std::vector<ZT_BASE_DADOS_PS> m_bases;
    bool m_bListadas = false;
};

// The class object of the stand-in class `Objeto`.
template <class Objeto>
class CZTFabricaModulo final : public platform::com::RefCounted<CZTFabricaModulo<Objeto>, platform::IClassFactory> {
public:
    HRESULT QueryInterface(const platform::IID& iid, void** object) override {
        return platform::com::QueryInterfaceFrom({{platform::IID_IUnknown, this}, {platform::IID_IClassFactory, this}},
                                                 iid, object);
    }
    // The caller receives the object only through QueryInterface's reference. The Release drops
    // the reference this method held, so if the query fails, the new object is not kept.
    HRESULT CreateInstance(platform::IUnknown* outer, const platform::IID& iid, void** object) override {
        if (!object) return platform::E_POINTER;
        *object = nullptr;
        // Aggregation is refused; the out pointer has already been set to null.
        if (outer) return platform::CLASS_E_NOAGGREGATION;
        auto* objeto = new Objeto;
        const HRESULT hr = objeto->QueryInterface(iid, object);
        objeto->Release();
        return hr;
    }
    HRESULT LockServer(bool lock) override {
        // Locking and unlocking adjust the same module count that keeps the server running.
        lock ? platform::com::ModuleLock() : platform::com::ModuleUnlock();
        return platform::S_OK;
    }
};

template <class Objeto, class Interface>
HRESULT RegistraClasse(std::vector<platform::DWORD>& cookies) {
    // Once the class object is registered, the registration keeps it alive, so the creation
    // reference is released here whether or not registration succeeded.
    auto* fabrica = new CZTFabricaModulo<Objeto>;
    platform::DWORD cookie = 0;
    const HRESULT hr = platform::CoRegisterClassObject(ZTClasseModulo<Interface>::kClsid, fabrica,
                                                       platform::CLSCTX_LOCAL_SERVER, platform::REGCLS_MULTIPLEUSE, &cookie);
    fabrica->Release();
    // A cookie is recorded only on success, so revoking never touches an id that was not handed
    // out.
    if (platform::SUCCEEDED(hr)) cookies.push_back(cookie);
    return hr;
}

}  // namespace

// Registration stops at the first failure. The cookies already added stay in `cookies`, and the
// caller must pass them to ZTRevogaClassesModulos.
platform::HRESULT ZTRegistraClassesModulos(std::vector<platform::DWORD>& cookies) {
    using Registro = HRESULT (*)(std::vector<platform::DWORD>&);
    constexpr Registro kRegistros[] = {
        &RegistraClasse<CZTIntegracao, IZTIntegracao>,         &RegistraClasse<CZTFinIntegracao, IZTFinIntegracao>,
        &RegistraClasse<CZTCtbIntegracao, IZTCtbIntegracao>,   &RegistraClasse<CZTCtbLancamentos, IZTCtbLancamentos>,
        &RegistraClasse<CZTCmpPedidos, IZTCmpPedidos>,         &RegistraClasse<CZTCmpContratos, IZTCmpContratos>,
        &RegistraClasse<CZTBasesDados, IZTBasesDados>,
    };
    for (const Registro registra : kRegistros) {
        if (const HRESULT hr = registra(cookies); platform::FAILED(hr)) return hr;
    }
    return platform::S_OK;
}

// Revocation errors are ignored. Clearing the vector makes a second call do nothing.
void ZTRevogaClassesModulos(std::vector<platform::DWORD>& cookies) {
    for (const platform::DWORD cookie : cookies) (void)platform::CoRevokeClassObject(cookie);
    cookies.clear();
}
