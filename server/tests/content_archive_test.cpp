/*
 * Checks that CZTArchive writes and reads counts and text lengths in the framework's escalating
 * encoding, and that CZTByteArray serialises as a count followed by its bytes. Each case is
 * written into a buffer, compared as hex, then read back from a span over the same bytes, which
 * must be used up exactly. The failure cases promise more bytes than are held: the read must fail,
 * leave its target unchanged and leave the position where it began.
 */
#include "server/content/zt_byte_array.h"
#include "util/file/zt_archive.h"

#include "content_test_support.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace {

using content_test::Bytes;
using content_test::FromHex;
using content_test::Hex;

struct ContagemCaso {
    std::uint64_t contagem;
    const char* hex;
};

// Little-endian: a count below 0xFFFF takes two bytes, 0xFFFF escapes to ffff plus a 32-bit value,
// and 0xFFFFFFFF escapes again to a 64-bit value, giving 14 bytes.
TEST(CZTArchive, CountsUseTheFrameworkEncoding) {
    const ContagemCaso casos[] = {
        {0, "0000"},
        {0x41, "4100"},
        {0xFFFE, "feff"},
        {0xFFFF, "ffffffff0000"},
        {0xFFFFFFFE, "fffffeffffff"},
        {0xFFFFFFFF, "ffffffffffffffffffff00000000"},
    };
    for (const ContagemCaso& caso : casos) {
        Bytes bytes;
        CZTArchive gravacao(bytes);
        gravacao.WriteCount(caso.contagem);
        EXPECT_EQ(Hex(bytes), caso.hex) << caso.contagem;

        CZTArchive leitura{std::span<const std::uint8_t>(bytes)};
        std::uint64_t lida = 0;
        ASSERT_TRUE(leitura.ReadCount(lida));
        EXPECT_EQ(lida, caso.contagem);
        EXPECT_EQ(leitura.GetRestante(), 0u);
    }
}

struct TextoCaso {
    size_t tamanho;
    const char* prefixo;
};

// A length below 255 takes one byte. 255 becomes ff, then 16-bit ff00. 0xFFFE, the UTF-16 mark,
// and 0x10000 both go to ff ffff plus a 32-bit length. Only the prefix is compared; the rest must
// be the 'x' bytes.
TEST(CZTArchive, TextsUseTheFrameworkLengthEncoding) {
    const TextoCaso casos[] = {
        {0, "00"}, {254, "fe"}, {255, "ffff00"}, {0xFFFD, "fffdff"}, {0xFFFE, "fffffffeff0000"}, {0x10000, "ffffff00000100"},
    };
    for (const TextoCaso& caso : casos) {
        const CZTString texto(std::string(caso.tamanho, 'x'));
        Bytes bytes;
        CZTArchive gravacao(bytes);
        gravacao.WriteString(texto);
        const std::string prefixo = caso.prefixo;
        ASSERT_EQ(bytes.size(), prefixo.size() / 2 + caso.tamanho);
        EXPECT_EQ(Hex(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(prefixo.size() / 2))), prefixo);

        CZTArchive leitura{std::span<const std::uint8_t>(bytes)};
        CZTString lido;
        ASSERT_TRUE(leitura.ReadString(lido)) << caso.tamanho;
        EXPECT_EQ(lido, texto);
    }
}

TEST(CZTArchive, Utf16TextsAreReadAsWindows1252) {
    // The mark 0xFF 0xFFFE, then a length of 2 characters: 'a' and U+00E7.
    const Bytes bytes = FromHex("fffeff026100e700");
    CZTArchive leitura{std::span<const std::uint8_t>(bytes)};
    CZTString lido;
    ASSERT_TRUE(leitura.ReadString(lido));
    // The UTF-16 units are narrowed to Windows-1252, so U+00E7 must equal the ANSI form of that
    // character.
    EXPECT_EQ(lido.str(), platform::AnsiFromUtf8("aç"));
}

// Guards against trusting a length that points beyond the bytes held.
TEST(CZTArchive, LengthsBeyondTheBytesLeftFailWithoutMoving) {
    // Each input ends too soon at a different layer. The first is a one-byte length of 5 over
    // three bytes. Others are a length cut inside its escape and a UTF-16 length of 10 over one
    // character.
    const char* truncados[] = {"0500616263", "ffff06000000", "ff", "fffe", "ffff0100", "fffefffffe", "fffeff0a6100"};
    for (const char* hex : truncados) {
        const Bytes bytes = FromHex(hex);
        CZTArchive leitura{std::span<const std::uint8_t>(bytes)};
        CZTString texto = "antes";
        EXPECT_FALSE(leitura.ReadString(texto)) << hex;
        EXPECT_EQ(texto, "antes");
        EXPECT_EQ(leitura.GetRestante(), bytes.size()) << hex;
    }
    const Bytes contagem = FromHex("ffff0100");
    CZTArchive leitura{std::span<const std::uint8_t>(contagem)};
    std::uint64_t lida = 7;
    EXPECT_FALSE(leitura.ReadCount(lida));
    EXPECT_EQ(lida, 7u);
    EXPECT_EQ(leitura.GetRestante(), contagem.size());
}

TEST(CZTByteArray, SerialisesCountThenBytes) {
    CZTByteArray array(Bytes{'A'});
    Bytes bytes;
    CZTArchive gravacao(bytes);
    ASSERT_TRUE(array.Serialize(gravacao));
    EXPECT_EQ(Hex(bytes), "010041");

    CZTByteArray lido;
    CZTArchive leitura{std::span<const std::uint8_t>(bytes)};
    ASSERT_TRUE(lido.Serialize(leitura));
    EXPECT_EQ(lido.Bytes(), Bytes{'A'});
}

// Guards against a count read from damaged bytes sizing the array beyond them.
TEST(CZTByteArray, CountLargerThanTheBytesLeftIsRefused) {
    // A count of 3 over two bytes, a 32-bit count of 0x01000000, a 64-bit count of 2^64 - 1, and
    // no bytes at all.
    const char* casos[] = {"0300ffff", "ffff00000001", "ffffffffffffffffffffffffffff7f00", ""};
    for (const char* hex : casos) {
        const Bytes bytes = FromHex(hex);
        CZTByteArray array(Bytes{1, 2});
        CZTArchive leitura{std::span<const std::uint8_t>(bytes)};
        EXPECT_FALSE(array.Serialize(leitura)) << hex;
        EXPECT_EQ(array.Bytes(), (Bytes{1, 2})) << hex;
    }
}

}  // namespace
