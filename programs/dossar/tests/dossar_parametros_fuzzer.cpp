// libFuzzer entry for the parameter file of the launch modes: any bytes either load whole or
// leave every parameter empty, without a crash or a sanitizer report. When its corpus folder is
// empty, the fuzzer starts from parameter files written as a calling module writes them.
#include "programs/dossar/dossar_parametros.h"
#include "programs/dossar/tests/parametros_escritos.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace {

void GravaSemente(const std::filesystem::path& pasta, const char* nome, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(pasta / nome, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                         static_cast<std::streamsize>(bytes.size()));
}

void GravaSementes(const std::filesystem::path& pasta) {
    std::error_code erro;
    if (!std::filesystem::is_directory(pasta, erro) || !std::filesystem::is_empty(pasta, erro)) return;
    dossar_testing::ArquivoParametros exemplo = dossar_testing::ParametrosDeExemplo();
    GravaSemente(pasta, "exemplo", dossar_testing::EscreveParametros(exemplo));
    const dossar_testing::ArquivoParametros vazio;
    GravaSemente(pasta, "vazio", dossar_testing::EscreveParametros(vazio));
    QD_DOC_CAMPO_PS campo{};
    campo.id = static_cast<QD_E_CAMPO_DOC>(5);
    auto* campos = static_cast<QD_DOC_CAMPO_PS*>(platform::CoTaskMemAlloc(sizeof campo));
    *campos = campo;
    exemplo.documento->pCampos = campos;
    exemplo.documento->nQtdCampos = 1;
    GravaSemente(pasta, "com-campo", dossar_testing::EscreveParametros(exemplo));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (int i = *argc - 1; i > 0; --i) {
        if ((*argv)[i][0] == '-') continue;
        GravaSementes((*argv)[i]);
        break;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CDossarParametros parametros;
    if (parametros.Carrega(std::span<const std::uint8_t>(data, size))) return 0;
    const bool vazio = parametros.eProcesso == QD_E_PROCESSO{} && parametros.origens.empty() &&
                       parametros.strTextoOrigem.IsEmpty() && parametros.chaveVinculo.lZTDMC == 0 &&
                       parametros.documento.GetPosicao() == 0 && parametros.documento->bsDescricao == nullptr &&
                       parametros.documento->lTipDoc == 0 && parametros.documento->pArquivo == nullptr;
    if (!vazio) std::abort();
    return 0;
}
