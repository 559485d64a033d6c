#pragma once
// What a JSON text read from a stranger may hold: past any of these bounds the reader
// refuses it as soon as the bound is passed, before the rest is read. Without them only
// the nesting is bounded.

#include <chrono>
#include <cstddef>
#include <limits>
#include <string>
#include <utility>

#include "base/FormasTexto.h"

namespace ralvenix {

struct LimitesJson {
    int profundidad = 512;
    std::size_t elementos = std::numeric_limits<std::size_t>::max();  // of one list or object
    // What the values read hold in memory, reckoned as they are read (the values, the
    // containers around them, the text that does not fit in place).
    std::size_t memoria = std::numeric_limits<std::size_t>::max();
    bool clavesRepetidas = true;  // false: an object that repeats a key is refused; true: the last one counts
    // When reading must have ended: checked as values are read, so that a text slow to
    // read is given up at this moment rather than after it.
    std::chrono::steady_clock::time_point plazo = std::chrono::steady_clock::time_point::max();
};

// A text refused for passing one of its LimitesJson: which one, and where, as a path
// ("alimentos[2].precio"; empty for the document itself).
class ErrorLimiteJson : public ErrorFormato {
public:
    enum class Limite { profundidad, elementos, memoria, claveRepetida, plazo };
    ErrorLimiteJson(Limite limite, std::string ruta, const std::string& texto)
        : ErrorFormato(texto), limite(limite), ruta(std::move(ruta)) {}

    Limite limite;
    std::string ruta;
};

// What a service answers a stranger whose text passed `limites`, in Spanish, naming the
// place as the services name keys ("alimentos[2]: admite como mucho 1000 elementos.").
std::string textoLimiteJson(const ErrorLimiteJson& error, const LimitesJson& limites);

}  // namespace ralvenix
