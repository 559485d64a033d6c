#pragma once
// Unicode-aware trimming and lower-casing of UTF-8 text, for the search key of feed names.
// Bytes that are not valid UTF-8 are kept as they are.

#include <string>
#include <string_view>

namespace ralvenix {

// Without leading and trailing Unicode white space (U+0009–U+000D, U+0020, U+0085,
// U+00A0, U+1680, U+2000–U+200A, U+2028, U+2029, U+202F, U+205F, U+3000, U+FEFF);
// inner white space stays as it is.
std::string recortarBlancosUnicode(std::string_view texto);

// Simple (one-to-one) lower-case mapping of every character that has one
// (base/MinusculaUnicode.h); every other character is kept.
std::string minusculasUnicode(std::string_view texto);

}  // namespace ralvenix
