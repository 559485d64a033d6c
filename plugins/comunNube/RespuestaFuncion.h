#pragma once
// An account function's answer: the HTTP status (200: done) and the body, which on a
// refusal is the text the program shows as it is.

#include <string>

namespace ralvenix::plugins {

struct RespuestaFuncion {
    int estado = 0;
    std::string cuerpo;
};

}  // namespace ralvenix::plugins
