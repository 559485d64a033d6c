#pragma once
// The command-line arguments the app's entry point receives.

#include <string>
#include <string_view>
#include <vector>

namespace ralvenix::host {

// True when `texto` is well-formed UTF-8: no stray or missing continuation bytes, no
// overlong forms, no surrogate code points, nothing above U+10FFFF.
bool esUtf8Valido(std::string_view texto);

// Every argument after the program path, as UTF-8 text. An argument that is not valid UTF-8
// becomes an empty text in its place, so the count and order stay as given.
std::vector<std::string> argumentosTrasPrograma(int argc, const char* const* argv);

}  // namespace ralvenix::host
