// CQDDocFiltro kept in the user's profile: the record in its wire form, walked from the one field
// table of QD_DOC_FILTRO_PS, with its type list and description beside it.
#include "outside/pendora/qd_doc_filtro.h"

#include "platform/com/bstr.h"
#include "platform/com/task_allocator.h"
#include "platform/registry/registry.h"
#include "util/text/zt_string.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using platform::idl::ArrayDesc;
using platform::idl::FieldDesc;
using Campos = platform::idl::RecordTraits<QD_DOC_FILTRO_PS>;
using Wire = platform::idl::wire::QD_DOC_FILTRO_PS;

// The three value names under the filter's key. A whole filter is all three, and loading fails
// unless every one of them is read.
constexpr char kRegistro[] = "Registro";
constexpr char kTipos[] = "TiposDoc";
constexpr char kDescricao[] = "Descricao";

// A null company gives an empty segment, and the user is written in decimal, so company "DEMO"
// with user 7 ends in "\DEMO\7".
std::string Chave(const char* szEmpresa, std::uint16_t iUsuario) {
    return std::string("Software\\Quorvel\\Kelvo GED\\Filtro\\") + (szEmpresa ? szEmpresa : "") + "\\" +
           std::to_string(iUsuario);
}

// The record's fixed fields into the wire form; every list and text slot stays empty.
Wire ParaWire(const QD_DOC_FILTRO_PS& ps) {
    // Zero-initialised, so every slot the loop skips is stored as zeros.
    Wire wire{};
    Campos::ForEachField([&](auto campo) {
        using Campo = decltype(campo);
        // Only fields that have a wire member are copied. Str fields are skipped, and the
        // description is stored as its own value.
        if constexpr (requires { Campo::kWire; }) {
            if constexpr (!std::is_same_v<typename Campo::FieldKind, platform::idl::Str>) {
                std::memcpy(&(wire.*Campo::kWire), &(ps.*Campo::kMemory), sizeof(wire.*Campo::kWire));
            }
        }
    });
    return wire;
}

// The wire form's fixed fields into `ps` (lists and texts null); each text field ends inside it.
void DeWire(const Wire& wire, QD_DOC_FILTRO_PS& ps) {
    Campos::ForEachField([&](auto campo) {
        using Campo = decltype(campo);
        if constexpr (requires { Campo::kWire; }) {
            using Kind = typename Campo::FieldKind;
            if constexpr (!std::is_same_v<Kind, platform::idl::Str>) {
                std::memcpy(&(ps.*Campo::kMemory), &(wire.*Campo::kWire), sizeof(wire.*Campo::kWire));
                // The last byte of a text field is forced to zero, so a stored name that fills the
                // field still ends inside the record's array.
                if constexpr (Kind::kIsText) (ps.*Campo::kMemory)[sizeof(ps.*Campo::kMemory) - 1] = '\0';
            }
        }
    });
}

// Value `nome` of `chave` whole; false when it is missing.
bool LeValor(platform::HKEY chave, const char* nome, std::vector<std::uint8_t>& bytes) {
    // Asks for the size only, then reads into a buffer of that size.
    platform::DWORD tamanho = 0;
    platform::DWORD tipo = 0;
    if (platform::Registry::QueryValue(chave, nome, &tipo, nullptr, &tamanho) != platform::ERROR_SUCCESS) return false;
    bytes.assign(tamanho, 0);
    // If the second read reports a different size, for example because the value changed in
    // between, the read counts as failed.
    return platform::Registry::QueryValue(chave, nome, &tipo, bytes.data(), &tamanho) == platform::ERROR_SUCCESS &&
           tamanho == bytes.size();
}

}  // namespace

bool CQDDocFiltro::LoadFilterFromReg(const char* szEmpresa, std::uint16_t iUsuario) {
    // Cleared first, so every false return below leaves the filter empty rather than holding the
    // previous one.
    Limpa();
    platform::HKEY chave = nullptr;
    if (platform::Registry::OpenKey(platform::HKEY_CURRENT_USER, Chave(szEmpresa, iUsuario).c_str(), platform::KEY_READ,
                                    &chave) != platform::ERROR_SUCCESS) {
        return false;
    }
    std::vector<std::uint8_t> registro, tipos, descricao;
    const bool lidos = LeValor(chave, kRegistro, registro) && LeValor(chave, kTipos, tipos) &&
                       LeValor(chave, kDescricao, descricao);
    platform::Registry::CloseKey(chave);
    // The record must be exactly the size of the wire struct, and the type list must be whole
    // 32-bit entries. A 7-byte list gives 7 % 4 = 3 and is refused.
    if (!lidos || registro.size() != sizeof(Wire) || tipos.size() % sizeof(std::uint32_t) != 0) return false;
    Wire wire{};
    std::memcpy(&wire, registro.data(), sizeof wire);
    // A count of 2 with a 12-byte list gives 12 / 4 = 3 types, so the load is refused.
    if (wire.nQtdTipDoc != tipos.size() / sizeof(std::uint32_t)) return false;

    QD_DOC_FILTRO_PS& ps = GetPS();
    DeWire(wire, ps);
    if (!tipos.empty()) {
        ps.pTipDoc = static_cast<std::uint32_t*>(platform::CoTaskMemAlloc(tipos.size()));
        if (!ps.pTipDoc) {
            // Drops the fields DeWire already copied, so a failed allocation gives no half-loaded
            // filter.
            Limpa();
            return false;
        }
        std::memcpy(ps.pTipDoc, tipos.data(), tipos.size());
    }
    // Set only once the array exists, so the count never describes a missing list.
    ps.nQtdTipDoc = wire.nQtdTipDoc;
    // A text value ends with its terminating zero.
    const std::string texto(descricao.begin(), std::find(descricao.begin(), descricao.end(), std::uint8_t{0}));
    // An empty description leaves bsDescricao unset rather than holding an empty string.
    if (!texto.empty()) ps.bsDescricao = platform::SysAllocStringFromAnsi(texto);
    return true;
}

bool CQDDocFiltro::SaveFilterToReg(const char* szEmpresa, std::uint16_t iUsuario) const {
    // The old values go first, so a failed save never leaves the previous filter mixed with the
    // new one.
    DeleteFilterRegData(szEmpresa, iUsuario);
    platform::HKEY chave = nullptr;
    if (platform::Registry::CreateKey(platform::HKEY_CURRENT_USER, Chave(szEmpresa, iUsuario).c_str(), &chave) !=
        platform::ERROR_SUCCESS) {
        return false;
    }
    const QD_DOC_FILTRO_PS& ps = GetPS();
    Wire wire = ParaWire(ps);
    // A count with no array is stored as 0, which keeps the count check in LoadFilterFromReg true
    // for what was written.
    const std::uint32_t qtdTipos = ps.pTipDoc ? ps.nQtdTipDoc : 0;
    wire.nQtdTipDoc = qtdTipos;
    const std::string descricao(platform::AnsiFromBstr(ps.bsDescricao).view());
    // A REG_BINARY value may be empty; the type list is stored even then, so that a whole
    // filter is three values.
    const std::uint8_t nada = 0;
    const bool gravado =
        platform::Registry::SetValue(chave, kRegistro, platform::REG_BINARY, &wire, sizeof wire) == platform::ERROR_SUCCESS &&
        platform::Registry::SetValue(chave, kTipos, platform::REG_BINARY, qtdTipos ? static_cast<const void*>(ps.pTipDoc) : &nada,
                                     qtdTipos * sizeof(std::uint32_t)) == platform::ERROR_SUCCESS &&
        platform::Registry::SetValue(chave, kDescricao, platform::REG_SZ, descricao.c_str(),
                                     static_cast<platform::DWORD>(descricao.size() + 1)) == platform::ERROR_SUCCESS;
    platform::Registry::CloseKey(chave);
    // A partial write is removed too, so the key holds all three values or none.
    if (!gravado) DeleteFilterRegData(szEmpresa, iUsuario);
    return gravado;
}

void CQDDocFiltro::DeleteFilterRegData(const char* szEmpresa, std::uint16_t iUsuario) {
    platform::HKEY chave = nullptr;
    if (platform::Registry::OpenKey(platform::HKEY_CURRENT_USER, Chave(szEmpresa, iUsuario).c_str(), platform::KEY_ALL_ACCESS,
                                    &chave) != platform::ERROR_SUCCESS) {
        return;
    }
    // Each value is removed on its own and errors are ignored, so a missing value does not stop
    // the others. The key itself stays.
    for (const char* nome : {kRegistro, kTipos, kDescricao}) static_cast<void>(platform::Registry::DeleteValue(chave, nome));
    platform::Registry::CloseKey(chave);
}
