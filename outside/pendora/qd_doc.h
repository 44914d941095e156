// CQDDoc (documento): a document with its users, field values, link origins, content
// and description, over the interface record QD_DOC_PS.
//
// Holds the record, its position and everything the record points to, with the ownership rules
// of CQDRegistroPS. Not shared between threads.
#pragma once

#include "outside/pendora/qd_registro_ps.h"
#include "platform/hresult.h"
#include "server/idl/records.h"
#include "util/text/zt_string.h"

class CZTArchive;

class CQDDoc : public CQDRegistroPS<QD_DOC_PS> {
public:
    // Bits of dwFlags: offered to web access (acesso web); a paper document, no content file
    // stored (não digital).
    static constexpr std::uint32_t kAcessoWeb = 0x1;
    static constexpr std::uint32_t kNaoDigital = 0x4;

    [[nodiscard]] bool GetAcessoWeb() const { return (GetPS().dwFlags & kAcessoWeb) != 0; }
    [[nodiscard]] bool IsNaoDigital() const { return (GetPS().dwFlags & kNaoDigital) != 0; }

    // The document's archive form, as other modules hand a document over in a file: its
    // position (32 bits), then every field of QD_DOC_PS in the record's order: numbers, fixed
    // texts and reserved bytes as their bytes, the description as an archive text, each list
    // as an archive count and its elements' bytes (a list not read counts 0).
    void Save(CZTArchive& ar) const;
    // Reads the archive form at the archive's position into this document, replacing what it
    // held. False when the bytes left do not hold a whole document (a count or length beyond
    // them included): the document is then empty and the archive's position is unspecified.
    [[nodiscard]] bool Load(CZTArchive& ar);

    // Writes the content bytes (cbArquivo from pArquivo; none makes an empty file) into the file
    // `caminho`, created, or emptied and replaced (a read-only one included), opened
    // exclusively. S_OK; E_INVALIDARG for a null or empty path; E_POINTER for a count without
    // bytes; otherwise 0x80070000 | the Win32 error of the file (0x80070020 while another open
    // holds it; E_ACCESSDENIED for a symbolic link in its place). A failed write leaves no file.
    // Who names the file removes it.
    [[nodiscard]] platform::HRESULT SaveToFile(const char* caminho) const;

    // Appends to `lista` the texts that the quick search looks through, each accent-folded
    // (ZTRetiraAcentos), because the search folds its own text and the word filter compares
    // letters as they are: the description, the original file name, the text of every field
    // value whose data type is text (QDGetCampoDataType), and the location number in decimal
    // when it is not 0. Empty texts and parts not read are left out; nothing is removed.
    void ToStringQS(CZTStringArray& lista) const;
};
