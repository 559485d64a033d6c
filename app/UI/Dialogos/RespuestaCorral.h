#pragma once
// The answer of the add-pen dialogs: {"string": name, "int": number text} or
// {"string": name, "tipo": stage}.

#include <map>
#include <string>

namespace ralvenix {

using RespuestaCorral = std::map<std::string, std::string>;

// The text under `clave`; empty when the answer has none.
inline std::string valorRespuesta(const RespuestaCorral& respuesta, const std::string& clave) {
    const auto it = respuesta.find(clave);
    return it == respuesta.end() ? std::string() : it->second;
}

}  // namespace ralvenix
