#include "base/LectorJson.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "base/TextoVisible.h"
#include "base/Utf8.h"

namespace ralvenix {

Valor LectorJson::documento() {
    Valor v = valor(0);
    blancos();
    if (i_ != t_.size()) fallar("unexpected text after the value");
    return v;
}

void LectorJson::fallar(const std::string& que) const {
    throw ErrorFormato("Invalid JSON at offset " + std::to_string(i_) + ": " + que);
}

void LectorJson::palabra(std::string_view w) {
    if (t_.substr(i_, w.size()) != w) fallar("unknown literal");
    i_ += w.size();
}

void LectorJson::fallarLimite(ErrorLimiteJson::Limite limite, const std::string& que) const {
    throw ErrorLimiteJson(limite, ruta(), "Invalid JSON at offset " + std::to_string(i_) + ": " + que);
}

std::string LectorJson::ruta() const {
    std::string r;
    for (const Paso& p : ruta_) {
        if (!p.esClave) {
            r += "[" + std::to_string(p.dato) + "]";
            continue;
        }
        LectorJson clave(t_);
        clave.volverA(p.dato);
        if (!r.empty()) r += '.';
        r += textoVisible(clave.texto());
    }
    return r;
}

namespace {
// What a list or map costs beside its elements: the shared block that holds it (its
// counter and the object) and, once it has elements, the block of its vector, each with
// the allocator's own word or two.
constexpr std::size_t kBloque = 16;
constexpr std::size_t kLista = kBloque + 16 + sizeof(Lista);
constexpr std::size_t kMapa = kBloque + 16 + sizeof(Mapa);
// A text longer than this lives in a block of its own.
constexpr std::size_t kTextoEnSitio = 15;

std::size_t potenciaDeDos(std::size_t n) {
    std::size_t p = 1;
    while (p < n) p *= 2;
    return p;
}
}  // namespace

void LectorJson::gastar(std::size_t bytes) {
    memoria_ += bytes;
    if (memoria_ > limites_.memoria)
        fallarLimite(ErrorLimiteJson::Limite::memoria,
                     "its values would take more than " + std::to_string(limites_.memoria) + " bytes");
}

void LectorJson::gastarTexto(const std::string& s) {
    if (s.size() > kTextoEnSitio) gastar(kBloque + s.capacity() + 1);
}

namespace {
// Values read between two looks at the clock: a look costs about as much as reading a
// few values, and a thousand values take well under a millisecond.
constexpr std::size_t kValoresPorMirada = 1024;
}  // namespace

Valor LectorJson::valor(int profundidad) {
    if (profundidad > kProfundidadMaxima) fallar("nesting too deep");
    if (valoresHastaMirarReloj_-- == 0) {
        valoresHastaMirarReloj_ = kValoresPorMirada;
        if (limites_.plazo != std::chrono::steady_clock::time_point::max() && std::chrono::steady_clock::now() >= limites_.plazo)
            fallarLimite(ErrorLimiteJson::Limite::plazo, "out of time");
    }
    if (profundidad > limites_.profundidad) fallarLimite(ErrorLimiteJson::Limite::profundidad, "nesting too deep");
    gastar(sizeof(Valor));
    blancos();
    switch (ver()) {
        case '{': return objeto(profundidad);
        case '[': return arreglo(profundidad);
        case '"': {
            std::string s = texto();
            gastarTexto(s);
            return Valor(std::move(s));
        }
        case 't': palabra("true"); return Valor(true);
        case 'f': palabra("false"); return Valor(false);
        case 'n': palabra("null"); return Valor();
        default: return numero();
    }
}

Valor LectorJson::objeto(int profundidad) {
    esperar('{');
    gastar(kMapa);
    Mapa m;
    blancos();
    if (ver() == '}') {
        ++i_;
        return Valor(std::move(m));
    }
    while (true) {
        blancos();
        if (ver() != '"') fallar("expected a key");
        if (m.size() == limites_.elementos)
            fallarLimite(ErrorLimiteJson::Limite::elementos,
                         "more than " + std::to_string(limites_.elementos) + " keys in an object");
        ruta_.push_back({true, i_});
        std::string clave = texto();
        if (!limites_.clavesRepetidas && m.contiene(clave))
            fallarLimite(ErrorLimiteJson::Limite::claveRepetida, "repeated key");
        gastar(sizeof(Mapa::Entrada) - sizeof(Valor));
        gastarTexto(clave);
        blancos();
        esperar(':');
        if (limites_.clavesRepetidas)
            m.poner(std::move(clave), valor(profundidad + 1));
        else
            m.anadirNueva(std::move(clave), valor(profundidad + 1));
        ruta_.pop_back();
        blancos();
        if (ver() == ',') {
            ++i_;
            continue;
        }
        esperar('}');
        // The room its vector grew to, and its index once it has one.
        gastar((potenciaDeDos(m.size()) - m.size()) * sizeof(Mapa::Entrada) + kBloque);
        if (m.size() > Mapa::kIndiceDesde) gastar(kBloque + 4 * std::max<std::size_t>(64, potenciaDeDos(2 * m.size())));
        return Valor(std::move(m));
    }
}

Valor LectorJson::arreglo(int profundidad) {
    esperar('[');
    gastar(kLista);
    blancos();
    if (ver() == ']') {
        ++i_;
        return Valor(Lista{});
    }
    const std::size_t base = pila_.size();
    while (true) {
        ruta_.push_back({false, pila_.size() - base});
        if (pila_.size() - base == limites_.elementos) {
            ruta_.pop_back();  // the list is named, not its element past the limit
            fallarLimite(ErrorLimiteJson::Limite::elementos,
                         "more than " + std::to_string(limites_.elementos) + " elements in a list");
        }
        Valor v = valor(profundidad + 1);
        ruta_.pop_back();
        pila_.push_back(std::move(v));
        blancos();
        if (ver() == ',') {
            ++i_;
            continue;
        }
        esperar(']');
        gastar(kBloque);
        const auto desde = pila_.begin() + static_cast<std::ptrdiff_t>(base);
        Lista l(std::make_move_iterator(desde), std::make_move_iterator(pila_.end()));
        pila_.erase(desde, pila_.end());
        return Valor(std::move(l));
    }
}

unsigned LectorJson::hex4() {
    if (i_ + 4 > t_.size()) fallar("short \\u escape");
    unsigned v = 0;
    auto r = std::from_chars(t_.data() + i_, t_.data() + i_ + 4, v, 16);
    if (r.ptr != t_.data() + i_ + 4) fallar("bad \\u escape");
    i_ += 4;
    return v;
}

std::string_view LectorJson::tramoSinEscapes() {
    esperar('"');
    // Most texts (keys, names) have no escapes: taken whole up to their closing quote.
    std::size_t fin = i_;
    while (fin < t_.size() && t_[fin] != '"' && t_[fin] != '\\' && static_cast<unsigned char>(t_[fin]) >= 0x20) ++fin;
    std::string_view tramo = t_.substr(i_, fin - i_);
    i_ = fin;
    return tramo;
}

std::string LectorJson::texto() {
    std::string s(tramoSinEscapes());
    restoConEscapes(s);
    return s;
}

std::string_view LectorJson::texto(std::string& copia) {
    const std::string_view tramo = tramoSinEscapes();
    if (ver() == '"') {
        ++i_;
        return tramo;
    }
    copia.assign(tramo);
    restoConEscapes(copia);
    return copia;
}

void LectorJson::restoConEscapes(std::string& s) {
    while (true) {
        if (i_ >= t_.size()) fallar("unterminated string");
        char c = t_[i_++];
        if (c == '"') return;
        if (static_cast<unsigned char>(c) < 0x20) fallar("control character in string");
        if (c != '\\') {
            s += c;
            continue;
        }
        char e = ver();
        ++i_;
        switch (e) {
            case '"': s += '"'; break;
            case '\\': s += '\\'; break;
            case '/': s += '/'; break;
            case 'b': s += '\b'; break;
            case 'f': s += '\f'; break;
            case 'n': s += '\n'; break;
            case 'r': s += '\r'; break;
            case 't': s += '\t'; break;
            case 'u': {
                unsigned cp = hex4();
                if (cp >= 0xD800 && cp < 0xDC00 && t_.substr(i_, 2) == "\\u") {
                    std::size_t antes = i_;
                    i_ += 2;
                    unsigned bajo = hex4();
                    if (bajo >= 0xDC00 && bajo < 0xE000)
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (bajo - 0xDC00);
                    else
                        i_ = antes;
                }
                anadirUtf8(s, static_cast<char32_t>(cp));
                break;
            }
            default: fallar("bad escape");
        }
    }
}

Valor LectorJson::numero() {
    std::size_t inicio = i_;
    bool decimal = false;
    if (ver() == '-') ++i_;
    if (ver() == '0') {
        ++i_;
    } else if (ver() >= '1' && ver() <= '9') {
        while (ver() >= '0' && ver() <= '9') ++i_;
    } else {
        fallar("unexpected character");
    }
    if (ver() == '.') {
        decimal = true;
        ++i_;
        if (!(ver() >= '0' && ver() <= '9')) fallar("digits expected after '.'");
        while (ver() >= '0' && ver() <= '9') ++i_;
    }
    if (ver() == 'e' || ver() == 'E') {
        decimal = true;
        ++i_;
        if (ver() == '+' || ver() == '-') ++i_;
        if (!(ver() >= '0' && ver() <= '9')) fallar("digits expected in exponent");
        while (ver() >= '0' && ver() <= '9') ++i_;
    }
    std::string_view n = t_.substr(inicio, i_ - inicio);
    if (!decimal) {
        std::int64_t entero = 0;
        auto r = std::from_chars(n.data(), n.data() + n.size(), entero);
        if (r.ec == std::errc()) return Valor(entero);
        // Integers past 64 bits read as decimals, as other JSON readers do.
    }
    // The text has the form of a number already: the library reads it, correctly
    // rounded; out of range, the strict reader's answer (infinity or zero).
    double leido = 0;
    auto r = std::from_chars(n.data(), n.data() + n.size(), leido);
    if (r.ec == std::errc() && r.ptr == n.data() + n.size()) return Valor(leido);
    return Valor(parseDecimalEstricto(n));
}

}  // namespace ralvenix
