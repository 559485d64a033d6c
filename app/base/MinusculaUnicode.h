#pragma once
// The one door to ICU in the program: the simple (one character to one character)
// lower-case mapping of the Unicode character database. Its interface is the standard
// library's, so the layers that use it stay standard-library only; ICU is linked privately
// to the base layer, and no other file includes its headers.

namespace ralvenix {

// The lower-case form of a code point, or the code point itself when it has none (no
// case, not a letter, not assigned). Every script ICU knows: full-width, Latin
// Extended-B and Armenian capitals as much as Latin ones.
char32_t minusculaUnicode(char32_t codigo);

}  // namespace ralvenix
