#pragma once
// The error of every map reader: which key held the wrong value and why. Maps come from
// other accounts (chat, backups, the cloud), so a reader never trusts them; it stops at
// the first bad value and says where it was. It is a type error, so callers that catch
// ErrorTipoValor catch it too.

#include <stdexcept>
#include <string>
#include <string_view>

#include "base/Valor.h"

namespace ralvenix {

class ErrorLecturaMapa : public ErrorTipoValor {
public:
    enum class Causa {
        tipo,     // a value of the wrong kind (or missing where one is required)
        formato,  // a text that does not parse
    };

    // `clave` is the path of the key: "MS", "Alimentos[2].MS", "corrales[0].min".
    ErrorLecturaMapa(std::string clave, Causa causa, std::string detalle);
    ErrorLecturaMapa(std::string clave, std::string detalle)
        : ErrorLecturaMapa(std::move(clave), Causa::tipo, std::move(detalle)) {}

    const std::string& clave() const { return clave_; }
    Causa causa() const { return causa_; }
    const std::string& detalle() const { return detalle_; }

    // The same error seen from the map that holds this one under `contenedor`
    // (a key, or a list position such as "[2]").
    ErrorLecturaMapa dentroDe(std::string_view contenedor) const;

private:
    std::string clave_;
    Causa causa_;
    std::string detalle_;
};

// Rethrows the exception being handled as an ErrorLecturaMapa located at `clave`:
// value-kind errors become Causa::tipo, text-form errors Causa::formato, and a nested
// ErrorLecturaMapa gets `clave` in front of its path. Anything else passes unchanged.
[[noreturn]] void relanzarEnClave(std::string_view clave);

// Runs `leer` and locates any reading error it raises at `clave`.
template <class F>
decltype(auto) enClave(std::string_view clave, F&& leer) {
    try {
        return leer();
    } catch (...) {
        relanzarEnClave(clave);
    }
}

}  // namespace ralvenix
