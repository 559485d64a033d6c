#include "ModelosFirebase/TextoUnicode.h"

#include <gtest/gtest.h>

using namespace ralvenix;

namespace {

TEST(TextoUnicode, MinusculasPorBloque) {
    struct Caso {
        const char* texto;
        const char* esperado;
    };
    const Caso casos[] = {
        {"ABC xyz 123", "abc xyz 123"},
        {"ÀÉÎÕÜÑÇØÞ", "àéîõüñçøþ"},
        {"× ß ÷", "× ß ÷"},                       // no case
        {"ŁÓDŹ ŒUVRE ĞÜŞ", "łódź œuvre ğüş"},     // Latin Extended-A
        {"İ Ÿ ı", "i ÿ ı"},                        // the irregular ones
        {"ẞ ẠỆ", "ß ạệ"},                         // Latin Extended Additional
        {"ΑΛΦΑ Ά Ώ Σ", "αλφα ά ώ σ"},             // Greek
        {"ПШЕНИЦА Ёж Ї", "пшеница ёж ї"},          // Cyrillic
        {"漢字 😀", "漢字 😀"},
    };
    for (const auto& c : casos) EXPECT_EQ(minusculasUnicode(c.texto), c.esperado) << c.texto;
}

TEST(TextoUnicode, MinusculasDeLosDemasBloques) {
    struct Caso {
        const char* texto;
        const char* esperado;
    };
    const Caso casos[] = {
        {"ＡＢＣ ｘ", "ａｂｃ ｘ"},                 // full width
        {"ƁƉ Ǆ ǅ Ȁ Ƀ", "ɓɖ ǆ ǆ ȁ ƀ"},             // Latin Extended-B, title case too
        {"ԱՐՄԵՆԻԱ", "արմենիա"},                   // Armenian
        {"µ ſ ς", "µ ſ ς"},                       // small already: not folded into μ, s, σ
    };
    for (const auto& c : casos) EXPECT_EQ(minusculasUnicode(c.texto), c.esperado) << c.texto;
}

TEST(TextoUnicode, BytesInvalidosSeConservan) {
    struct Caso {
        std::string texto;
        std::string esperado;
    };
    const Caso casos[] = {
        {"\xFF" "A\xC3", "\xFF" "a\xC3"},             // stray and truncated
        {"\xC0\x81" "B", "\xC0\x81" "b"},             // overlong
        {"\xED\xA0\x80" "C", "\xED\xA0\x80" "c"},     // surrogate
        {"\xC3\x89", "\xC3\xA9"},                     // valid É
        {std::string("D\0E", 3), std::string("d\0e", 3)},
    };
    for (const auto& c : casos) EXPECT_EQ(minusculasUnicode(c.texto), c.esperado);
    EXPECT_EQ(recortarBlancosUnicode(" \xFF "), "\xFF");
    EXPECT_EQ(recortarBlancosUnicode("\xC2"), "\xC2");  // a lone lead byte of a no-break space
}

TEST(TextoUnicode, RecortarSoloLosExtremos) {
    EXPECT_EQ(recortarBlancosUnicode("\u0085\u1680 a \u200A b \u202F"), "a \u200A b");
    EXPECT_EQ(recortarBlancosUnicode("\u200B a"), "\u200B a");  // zero-width space is not white space
    EXPECT_EQ(recortarBlancosUnicode("\x0B\x0C\r\n"), "");
}

}  // namespace
