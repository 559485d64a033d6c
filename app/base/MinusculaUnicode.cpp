#include "base/MinusculaUnicode.h"

#include <unicode/uchar.h>

namespace ralvenix {

// The simple lower-case mapping, not case folding: folding also turns µ, ſ, ς and the
// Greek symbol letters into other letters and leaves İ as it is, which would change the
// search keys already stored under feed names.
char32_t minusculaUnicode(char32_t codigo) {
    return static_cast<char32_t>(u_tolower(static_cast<UChar32>(codigo)));
}

}  // namespace ralvenix
