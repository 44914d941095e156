#include "programs/dossar/dossar_parametros.h"

#include "platform/exception.h"
#include "platform/file/file.h"
#include "platform/win32_error.h"
#include "util/file/zt_archive.h"

#include <optional>

namespace {

// The whole file, or nothing when it cannot be opened or read. Its length at opening bounds
// the read; a file cut shorter meanwhile gives fewer bytes, which loading then refuses.
std::optional<std::vector<std::uint8_t>> LeArquivoInteiro(const char* caminho) {
    try {
        platform::File arquivo;
        if (!arquivo.Open(caminho, platform::File::modeRead | platform::File::shareDenyNone)) return std::nullopt;
        const std::uint64_t tamanho = arquivo.GetLength();
        if (tamanho > 0xFFFFFFFFu) return std::nullopt;
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(tamanho));
        std::size_t lidos = 0;
        while (lidos < bytes.size()) {
            const unsigned n = arquivo.Read(bytes.data() + lidos, static_cast<unsigned>(bytes.size() - lidos));
            if (n == 0) break;
            lidos += n;
        }
        bytes.resize(lidos);
        return bytes;
    } catch (const platform::FileException&) {
        return std::nullopt;
    }
}

}  // namespace

void CDossarParametros::Limpa() {
    eProcesso = QD_E_PROCESSO{};
    origens.clear();
    strTextoOrigem.Empty();
    chaveVinculo = REG_ZTDMC{};
    documento.Limpa();
}

bool CDossarParametros::Carrega(std::span<const std::uint8_t> bytes) {
    Limpa();
    CZTArchive ar(bytes);
    std::uint32_t processo = 0;
    std::uint32_t qtd = 0;
    // The process code and N are raw 32-bit values, not archive counts.
    bool lido = ar.Read(&processo, sizeof processo) && ar.Read(&qtd, sizeof qtd);
    // N × 8 in 64 bits, against the bytes left, before the array is sized.
    lido = lido && std::uint64_t{qtd} * sizeof(QD_ORIGEM_VINCULO_DOC_PS) <= ar.GetRestante();
    if (lido) {
        origens.resize(qtd);
        lido = ar.Read(origens.data(), origens.size() * sizeof(QD_ORIGEM_VINCULO_DOC_PS));
    }
    lido = lido && ar.ReadString(strTextoOrigem) && ar.Read(&chaveVinculo, sizeof chaveVinculo) && documento.Load(ar);
    if (!lido) {
        Limpa();
        return false;
    }
    eProcesso = static_cast<QD_E_PROCESSO>(processo);
    return true;
}

void CDossarParametros::CarregaArquivo(const char* caminho) {
    Limpa();
    const std::optional<std::vector<std::uint8_t>> bytes = LeArquivoInteiro(caminho);
    if (!bytes || Carrega(*bytes)) return;
    platform::FileException(platform::FileException::endOfFile, platform::ERROR_HANDLE_EOF, caminho).ReportError();
}
