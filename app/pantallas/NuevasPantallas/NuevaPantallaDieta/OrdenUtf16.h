#pragma once
// Names ordered as the feed pickers order them: by their UTF-16 code units, so capitals
// come before small letters and characters beyond U+FFFF (surrogates) before U+E000–U+FFFF.
// Plain code; the key is made once per name and compared many times.

#include <string>
#include <string_view>

namespace ralvenix::editorDieta {

// The UTF-16 form of a UTF-8 text; a byte that is not valid UTF-8 counts as U+FFFD.
std::u16string claveUtf16(std::string_view texto);

bool menorUtf16(std::string_view a, std::string_view b);

}  // namespace ralvenix::editorDieta
