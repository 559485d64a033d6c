#pragma once
// The screens' data tables hold UTF-8 texts; these give them to the toolkit.

#include <QString>
#include <string>

namespace ralvenix {

inline QString textoUtf8(const char* texto) { return QString::fromUtf8(texto); }
inline QString textoUtf8(const std::string& texto) { return QString::fromStdString(texto); }

}  // namespace ralvenix
