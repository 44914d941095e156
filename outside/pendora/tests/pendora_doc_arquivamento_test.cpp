// CQDDoc's archive form: every field and list comes back as it was written, the bytes begin with
// the position and the record's fields in order, and bytes that do not hold a whole document
// (cut short, or a count or text longer than what is left) load nothing and leave the document
// empty.
#include "outside/pendora/qd_doc.h"

#include "platform/com/bstr.h"
#include "platform/com/task_allocator.h"
#include "util/file/zt_archive.h"

#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <vector>

namespace {

template <class T>
T* Lista(std::initializer_list<T> itens) {
    auto* lista = static_cast<T*>(platform::CoTaskMemAlloc(itens.size() * sizeof(T)));
    std::copy(itens.begin(), itens.end(), lista);
    return lista;
}

// A document with every list filled and a description with accents.
CQDDoc DocumentoCompleto() {
    CQDDoc doc;
    doc.SetPosicao(41);
    QD_DOC_PS& ps = doc.GetPS();
    ps.dwFlags = CQDDoc::kAcessoWeb;
    ps.lTipDoc = 7;
    ps.iNrLocalizacao = 1203;
    ps.iVersao = 3;
    ps.iDataEmissao = 9500;
    ps.iDataValidade = 27800;
    std::strcpy(ps.szOriginalFileName, "contrato-12.345.678-0001-95.pdf");
    ps.pUsuarios = Lista<std::uint16_t>({1, 4});
    ps.nQtdUsuarios = 2;
    QD_DOC_CAMPO_PS campo{};
    std::strcpy(reinterpret_cast<char*>(campo.BinaryData), "R$ 12.450,00");
    campo.id = static_cast<QD_E_CAMPO_DOC>(5);
    ps.pCampos = Lista<QD_DOC_CAMPO_PS>({campo, campo});
    ps.pCampos[1].id = static_cast<QD_E_CAMPO_DOC>(9);
    ps.nQtdCampos = 2;
    ps.pVinculos = Lista<QD_ORIGEM_VINCULO_DOC_PS>({{static_cast<QD_E_PROCESSO>(3), 77}});
    ps.nQtdVinculos = 1;
    ps.pArquivo = Lista<std::uint8_t>({'%', 'P', 'D', 'F', 0});
    ps.cbArquivo = 5;
    ps.bsDescricao = platform::SysAllocStringFromAnsi("Contrato de loca\xE7\xE3o, CPF 123.456.789-09");
    return doc;
}

std::vector<std::uint8_t> Arquiva(const CQDDoc& doc) {
    std::vector<std::uint8_t> bytes;
    CZTArchive ar(bytes);
    doc.Save(ar);
    return bytes;
}

template <class T>
std::span<const T> Itens(const T* lista, std::uint32_t qtd) {
    return {lista, lista ? qtd : 0};
}

TEST(CQDDocArquivamento, EveryFieldAndListComesBack) {
    const CQDDoc original = DocumentoCompleto();
    const std::vector<std::uint8_t> bytes = Arquiva(original);
    CZTArchive ar{std::span<const std::uint8_t>(bytes)};
    CQDDoc lido;
    ASSERT_TRUE(lido.Load(ar));
    EXPECT_EQ(ar.GetRestante(), 0u);
    EXPECT_EQ(lido.GetPosicao(), 41u);
    const QD_DOC_PS& a = original.GetPS();
    const QD_DOC_PS& b = lido.GetPS();
    EXPECT_EQ(b.lTipDoc, a.lTipDoc);
    EXPECT_EQ(b.iNrLocalizacao, a.iNrLocalizacao);
    EXPECT_EQ(b.iVersao, a.iVersao);
    EXPECT_EQ(b.iDataEmissao, a.iDataEmissao);
    EXPECT_EQ(b.iDataValidade, a.iDataValidade);
    EXPECT_STREQ(b.szOriginalFileName, a.szOriginalFileName);
    EXPECT_EQ(platform::AnsiFromBstr(b.bsDescricao), platform::AnsiFromBstr(a.bsDescricao));
    ASSERT_EQ(b.nQtdUsuarios, 2u);
    EXPECT_EQ(b.pUsuarios[1], 4);
    ASSERT_EQ(b.nQtdCampos, 2u);
    EXPECT_EQ(std::memcmp(b.pCampos, a.pCampos, 2 * sizeof(QD_DOC_CAMPO_PS)), 0);
    ASSERT_EQ(b.nQtdVinculos, 1u);
    EXPECT_EQ(b.pVinculos[0].lChave, 77u);
    ASSERT_EQ(b.cbArquivo, 5u);
    EXPECT_EQ(std::memcmp(b.pArquivo, a.pArquivo, 5), 0);
    EXPECT_TRUE(lido.GetAcessoWeb());
    EXPECT_FALSE(lido.IsNaoDigital());
    // Saved again, the loaded document gives the same bytes.
    EXPECT_EQ(Arquiva(lido), bytes);
}

// The form is the position, then the record's fields in order, each number little-endian.
TEST(CQDDocArquivamento, BeginsWithThePositionAndTheFieldsInOrder) {
    CQDDoc doc;
    doc.SetPosicao(0x01020304);
    doc->dwFlags = CQDDoc::kNaoDigital;
    doc->lTipDoc = 0x0A0B0C0D;
    const std::vector<std::uint8_t> bytes = Arquiva(doc);
    const std::vector<std::uint8_t> inicio{4, 3, 2, 1, 4, 0, 0, 0, 0x0D, 0x0C, 0x0B, 0x0A};
    ASSERT_GT(bytes.size(), inicio.size());
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 12), inicio);
    EXPECT_TRUE(doc.IsNaoDigital());
    EXPECT_FALSE(doc.GetAcessoWeb());
}

// A document cut anywhere loads nothing: no field read so far stays behind.
TEST(CQDDocArquivamento, EveryShortenedFormFailsAndLeavesTheDocumentEmpty) {
    const std::vector<std::uint8_t> bytes = Arquiva(DocumentoCompleto());
    for (std::size_t tamanho = 0; tamanho < bytes.size(); ++tamanho) {
        CZTArchive ar{std::span<const std::uint8_t>(bytes.data(), tamanho)};
        CQDDoc doc = DocumentoCompleto();
        EXPECT_FALSE(doc.Load(ar)) << tamanho;
        EXPECT_EQ(doc.GetPosicao(), 0u) << tamanho;
        EXPECT_EQ(doc->lTipDoc, 0u) << tamanho;
        EXPECT_EQ(doc->pUsuarios, nullptr) << tamanho;
        EXPECT_EQ(doc->bsDescricao, nullptr) << tamanho;
    }
}

// A list count far beyond the bytes that follow is refused before anything is allocated (a
// build with the address sanitizer aborts on the allocation such a count would ask for).
TEST(CQDDocArquivamento, ACountBeyondTheBytesLeftIsRefused) {
    std::vector<std::uint8_t> bytes = Arquiva(CQDDoc());
    // The users' count follows the position and the ten 32-bit fields before it.
    const std::size_t contagem = 4 + 40;
    ASSERT_EQ(bytes[contagem], 0);
    const std::uint8_t enorme[] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
    bytes.erase(bytes.begin() + contagem, bytes.begin() + contagem + 2);
    bytes.insert(bytes.begin() + contagem, std::begin(enorme), std::end(enorme));
    CZTArchive ar{std::span<const std::uint8_t>(bytes)};
    CQDDoc doc;
    EXPECT_FALSE(doc.Load(ar));
    EXPECT_EQ(doc->nQtdUsuarios, 0u);
}

}  // namespace
