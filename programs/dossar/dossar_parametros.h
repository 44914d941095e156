// CDossarParametros: what a calling module hands Dossar in its parameter file when it starts it
// in one of the launch modes (parâmetros: parameters), and the loading of that file.
//
// The file is the framework archive's form (util/file/zt_archive.h), little-endian: the process
// code and N, each a raw 32-bit value; N origins of 8 bytes (process, key); the origin text as an
// archive text; the 8-byte link key, raw; then the parameter document in CQDDoc's archive form.
// Loading checks N × 8 and every length against the bytes left before taking memory for them,
// and either fills every parameter or leaves every one empty. Value object; one thread.
#pragma once

#include "outside/pendora/qd_doc.h"
#include "server/idl/records.h"
#include "util/text/zt_string.h"

#include <cstdint>
#include <span>
#include <vector>

class CDossarParametros {
public:
    // The calling module's process (processo), its origins (origens), free text (texto de
    // origem), the key of the link to add (chave do vínculo) and the document it hands over.
    QD_E_PROCESSO eProcesso{};
    std::vector<QD_ORIGEM_VINCULO_DOC_PS> origens;
    CZTString strTextoOrigem;
    REG_ZTDMC chaveVinculo{};
    CQDDoc documento;

    // Empties every parameter.
    void Limpa();
    // Loads a whole parameter file held in `bytes`; false, every parameter empty, when the bytes
    // end before the last field or a count or length reaches beyond them. Bytes after the
    // document are left unread.
    [[nodiscard]] bool Carrega(std::span<const std::uint8_t> bytes);
    // Reads the file `caminho` whole and loads it. A file that cannot be opened or read leaves
    // every parameter empty and says nothing; one that does not hold a whole parameter file is
    // reported once, as a file read past its end is (platform::FileException endOfFile with the
    // file's name, ReportError), and leaves every parameter empty.
    void CarregaArquivo(const char* caminho);
};
