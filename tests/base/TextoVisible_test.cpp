// A stranger's text as an error shows it: what would not be seen, or would cut the
// message, escaped; everything else as it is.
#include "base/TextoVisible.h"

#include <gtest/gtest.h>

#include <string>

namespace ralvenix {
namespace {

TEST(TextoVisible, EscapaLoQueNoSeVeSinCortarNada) {
    const struct {
        std::string texto, visible;
    } casos[] = {
        {"kgTotales", "kgTotales"},
        {std::string("kgTotales\0", 10), "kgTotales\\u0000"},
        {std::string("a\0b\x01" "c", 5), "a\\u0000b\\u0001c"},
        {"línea\nsalto\ttab\r", "línea\\nsalto\\ttab\\r"},
        {"barra\\u0000", "barra\\\\u0000"},  // a backslash of the text's own is doubled
        {"\x7f", "\\u007f"},
        {"\xc2\x85" "fin", "\\u0085fin"},  // C1 control (next line)
        {"ñandú — ok", "ñandú — ok"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.visible);
        EXPECT_EQ(textoVisible(c.texto), c.visible);
    }
}

}  // namespace
}  // namespace ralvenix
