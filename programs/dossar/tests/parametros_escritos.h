// The parameter file as a calling module writes it, for the tests and the fuzzer's seeds: the
// raw process code and N, the origins, the origin text, the link key, then the document through
// CQDDoc::Save. Header-only; any thread.
#pragma once

#include "outside/pendora/qd_doc.h"
#include "server/idl/records.h"
#include "util/file/zt_archive.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dossar_testing {

struct ArquivoParametros {
    std::uint32_t processo = 0;
    std::vector<QD_ORIGEM_VINCULO_DOC_PS> origens;
    std::string texto;  // Windows-1252
    std::uint64_t chave = 0;
    CQDDoc documento;
};

inline std::vector<std::uint8_t> EscreveParametros(const ArquivoParametros& arquivo) {
    std::vector<std::uint8_t> bytes;
    CZTArchive ar(bytes);
    const auto qtd = static_cast<std::uint32_t>(arquivo.origens.size());
    ar.Write(&arquivo.processo, 4);
    ar.Write(&qtd, 4);
    ar.Write(arquivo.origens.data(), arquivo.origens.size() * sizeof(QD_ORIGEM_VINCULO_DOC_PS));
    ar.WriteString(CZTString(arquivo.texto.c_str()));
    ar.Write(&arquivo.chave, 8);
    arquivo.documento.Save(ar);
    return bytes;
}

// A parameter file with two origins, a text with a line feed and a document with a description.
inline ArquivoParametros ParametrosDeExemplo() {
    ArquivoParametros arquivo;
    arquivo.processo = 12;
    arquivo.origens = {{static_cast<QD_E_PROCESSO>(3), 0}, {static_cast<QD_E_PROCESSO>(7), 4411}};
    arquivo.texto = "NF 4411\nCNPJ 12.345.678/0001-95";
    arquivo.chave = 0x0000123400005678ull;
    arquivo.documento->lTipDoc = 2;
    arquivo.documento->iNrLocalizacao = 31;
    arquivo.documento->bsDescricao = platform::SysAllocStringFromAnsi("Nota fiscal de R$ 12.450,00");
    return arquivo;
}

}  // namespace dossar_testing
