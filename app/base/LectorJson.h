#pragma once
// JSON text read a piece at a time. leerJson (Json.h) reads a whole text into one `Valor`;
// a reader that knows the document it expects walks it with the same pieces and turns
// each into its own record, without building the whole tree first. A failure raises
// ErrorFormato naming the position.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/FormasTexto.h"
#include "base/LimitesJson.h"
#include "base/Valor.h"

namespace ralvenix {

class LectorJson {
public:
    static constexpr int kProfundidadMaxima = 512;

    explicit LectorJson(std::string_view texto, LimitesJson limites = {}) : t_(texto), limites_(limites) {}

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

    // Reckons `bytes` more held by the values read; past LimitesJson::memoria, refuses.
    void gastar(std::size_t bytes);
    void gastarTexto(const std::string& s);
    [[noreturn]] void fallarLimite(ErrorLimiteJson::Limite limite, const std::string& que) const;
    // Where the value being read sits, spelt only when a limit is passed.
    std::string ruta() const;

    std::string_view t_;
    std::size_t i_ = 0;
    LimitesJson limites_;
    std::size_t memoria_ = 0;
    std::size_t valoresHastaMirarReloj_ = 0;
    // One step a level: the start of the key in the text, or the position in the list.
    struct Paso {
        bool esClave;
        std::size_t dato;
    };
    std::vector<Paso> ruta_;
    // The elements of the lists being read, deepest last: each list is built at its end
    // with exactly its size, so that no list holds room it does not use.
    std::vector<Valor> pila_;
};

}  // namespace ralvenix
