#pragma once
// The answer of the add-pen dialogs: {"string": name, "int": number text} or
// {"string": name, "tipo": stage}.

#include <map>
#include <string>

namespace ralvenix {

using RespuestaCorral = std::map<std::string, std::string>;

}  // namespace ralvenix
