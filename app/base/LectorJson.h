#pragma once
// JSON text read a piece at a time. leerJson (Json.h) reads a whole text into one `Valor`;
// a reader that knows the document it expects walks it with the same pieces and turns
// each into its own record, without building the whole tree first. A failure raises
// ErrorFormato naming the position.

#include <cstddef>
#include <string>
#include <string_view>

#include "base/FormasTexto.h"
#include "base/Valor.h"

namespace ralvenix {

class LectorJson {
public:
    static constexpr int kProfundidadMaxima = 512;

    explicit LectorJson(std::string_view texto) : t_(texto) {}

    // The whole text as one value, nothing after it but blanks.
    Valor documento();
    // The value at the current position, blanks before it skipped. `profundidad` is how
    // deep it sits in the document (0: the document itself), which bounds its nesting.
    Valor valor(int profundidad);

    // Skips blanks.
    void blancos() {
        while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\n' || t_[i_] == '\r')) ++i_;
    }
    // The character at the current position; '\0' at the end of the text.
    char ver() const { return i_ < t_.size() ? t_[i_] : '\0'; }
    // Takes `c`, which must be the character at the current position.
    void esperar(char c) {
        if (ver() != c) fallar(std::string("expected '") + c + "'");
        ++i_;
    }
    bool alFinal() const { return i_ == t_.size(); }
    std::size_t posicion() const { return i_; }
    void volverA(std::size_t posicion) { i_ = posicion; }

    // The JSON string at the current position, decoded.
    std::string texto();
    // The same, as a view into the JSON text when it holds no escapes, else decoded into
    // `copia` (the view then shows `copia`).
    std::string_view texto(std::string& copia);

    [[noreturn]] void fallar(const std::string& que) const;

private:
    Valor objeto(int profundidad);
    Valor arreglo(int profundidad);
    Valor numero();
    void palabra(std::string_view w);
    unsigned hex4();
    // Takes the opening quote and the part of the string up to its first escape.
    std::string_view tramoSinEscapes();
    // Decodes the rest of a string from its first escape, up to its closing quote.
    void restoConEscapes(std::string& s);

    std::string_view t_;
    std::size_t i_ = 0;
};

}  // namespace ralvenix
