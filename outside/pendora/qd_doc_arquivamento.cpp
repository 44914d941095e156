// CQDDoc's archive form (arquivamento: archiving), walked from the one field table of QD_DOC_PS
// so that a field added to the record is archived without a second list of fields.
#include "outside/pendora/qd_doc.h"

#include "platform/com/bstr.h"
#include "platform/com/task_allocator.h"
#include "platform/idl/value_codec.h"
#include "util/file/zt_archive.h"

#include <cstdint>
#include <type_traits>

namespace {

using platform::idl::ArrayDesc;
using platform::idl::FieldDesc;
using Campos = platform::idl::RecordTraits<QD_DOC_PS>;

// Writes a text field as an archive string converted from its BSTR, and any other field as its raw
// bytes.
template <class Kind, auto Membro, auto Wire>
void GravaCampo(CZTArchive& ar, const QD_DOC_PS& ps, FieldDesc<Kind, Membro, Wire>) {
    if constexpr (std::is_same_v<Kind, platform::idl::Str>) {
        ar.WriteString(CZTString(platform::AnsiFromBstr(ps.*Membro)));
    } else {
        ar.Write(&(ps.*Membro), sizeof(ps.*Membro));
    }
}

// A list is written as its count and then its bytes; a null list counts 0 whatever its count says.
// For example, three 8-byte elements give count 3 followed by 24 bytes.
template <class Elemento, auto Qtd, auto Lista, auto WireQtd, auto WireLista>
void GravaCampo(CZTArchive& ar, const QD_DOC_PS& ps, ArrayDesc<Elemento, Qtd, Lista, WireQtd, WireLista>) {
    static_assert(std::is_trivially_copyable_v<Elemento>);
    const std::uint32_t qtd = ps.*Lista ? ps.*Qtd : 0;
    ar.WriteCount(qtd);
    ar.Write(ps.*Lista, std::size_t{qtd} * sizeof(Elemento));
}

// An empty text leaves the BSTR null; a failed allocation fails the load.
template <class Kind, auto Membro, auto Wire>
bool LeCampo(CZTArchive& ar, QD_DOC_PS& ps, FieldDesc<Kind, Membro, Wire>) {
    if constexpr (std::is_same_v<Kind, platform::idl::Str>) {
        CZTString texto;
        if (!ar.ReadString(texto)) return false;
        if (texto.IsEmpty()) return true;
        ps.*Membro = platform::SysAllocStringFromAnsi(texto.view());
        return ps.*Membro != nullptr;
    } else {
        if (!ar.Read(&(ps.*Membro), sizeof(ps.*Membro))) return false;
        // A fixed text ends inside its field whatever the file held.
        if constexpr (Kind::kIsText) (ps.*Membro)[sizeof(ps.*Membro) - 1] = '\0';
        return true;
    }
}

template <class Elemento, auto Qtd, auto Lista, auto WireQtd, auto WireLista>
bool LeCampo(CZTArchive& ar, QD_DOC_PS& ps, ArrayDesc<Elemento, Qtd, Lista, WireQtd, WireLista>) {
    std::uint64_t qtd = 0;
    if (!ar.ReadCount(qtd)) return false;
    // The count is checked against the bytes left before any memory is taken for it.
    if (qtd > ar.GetRestante() / sizeof(Elemento)) return false;
    if (qtd == 0) return true;
    auto* lista = static_cast<Elemento*>(platform::CoTaskMemAlloc(static_cast<std::size_t>(qtd) * sizeof(Elemento)));
    if (!lista) return false;
    // The list is attached before its bytes are read, so Codec::Free releases it if that read
    // fails.
    ps.*Lista = lista;
    ps.*Qtd = static_cast<std::uint32_t>(qtd);
    return ar.Read(lista, static_cast<std::size_t>(qtd) * sizeof(Elemento));
}

}  // namespace

// Position first, then fields in table order; Load reads them back in the same order.
void CQDDoc::Save(CZTArchive& ar) const {
    const std::uint32_t posicao = GetPosicao();
    ar.Write(&posicao, sizeof posicao);
    Campos::ForEachField([&](auto campo) { GravaCampo(ar, GetPS(), campo); });
}

bool CQDDoc::Load(CZTArchive& ar) {
    // Cleared first, so a failed load leaves the document empty.
    Limpa();
    std::uint32_t posicao = 0;
    QD_DOC_PS ps{};
    bool lido = ar.Read(&posicao, sizeof posicao);
    // Once a field fails, lido stays false and the later fields are no longer read.
    Campos::ForEachField([&](auto campo) { lido = lido && LeCampo(ar, ps, campo); });
    if (!lido) {
        platform::idl::Codec<QD_DOC_PS>::Free(ps);
        return false;
    }
    // The record is taken over only when every field was read whole.
    TakeOwnership(ps);
    SetPosicao(posicao);
    return true;
}
