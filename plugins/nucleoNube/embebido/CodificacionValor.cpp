#include "nucleoNube/embebido/CodificacionValor.h"

#include <cstdint>
#include <cstring>

#include "documentosNube/EvaluacionConsulta.h"
#include "comunNube/ErrorNube.h"

namespace ralvenix::plugins::embebido {
namespace {

// Scoped: the sort-key encoder beside it names its kinds alike.
enum class Etiqueta : unsigned char { nulo, falso, verdadero, entero, decimal, texto, instante, lista, mapa };

void ponerVarint(std::string& s, std::uint64_t n) {
    while (n >= 0x80) {
        s.push_back(static_cast<char>((n & 0x7f) | 0x80));
        n >>= 7;
    }
    s.push_back(static_cast<char>(n));
}

template <class T>
void ponerFijo(std::string& s, T v) {
    char b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    s.append(b, sizeof(T));
}

void ponerTexto(std::string& s, const std::string& t) {
    ponerVarint(s, t.size());
    s += t;
}

void ponerValor(std::string& s, const Valor& v);

void ponerMapa(std::string& s, const Mapa& m) {
    s.push_back(static_cast<char>(Etiqueta::mapa));
    ponerVarint(s, m.size());
    for (const auto& [k, x] : m) {
        ponerTexto(s, k);
        ponerValor(s, x);
    }
}

void ponerValor(std::string& s, const Valor& v) {
    switch (v.tipo()) {
        case Valor::Tipo::nulo:
        case Valor::Tipo::marcaTiempoServidor: s.push_back(static_cast<char>(Etiqueta::nulo)); break;
        case Valor::Tipo::booleano: s.push_back(static_cast<char>(v.comoBooleano() ? Etiqueta::verdadero : Etiqueta::falso)); break;
        case Valor::Tipo::entero:
            s.push_back(static_cast<char>(Etiqueta::entero));
            ponerFijo(s, v.comoEntero());
            break;
        case Valor::Tipo::decimal:
            s.push_back(static_cast<char>(Etiqueta::decimal));
            ponerFijo(s, v.comoDecimal());
            break;
        case Valor::Tipo::texto:
            s.push_back(static_cast<char>(Etiqueta::texto));
            ponerTexto(s, v.comoTexto());
            break;
        case Valor::Tipo::marcaTiempo:
        case Valor::Tipo::fechaHora: {
            const MarcaTiempo m = instanteDe(v);
            s.push_back(static_cast<char>(Etiqueta::instante));
            ponerFijo(s, m.segundos);
            ponerFijo(s, m.nanosegundos);
            break;
        }
        case Valor::Tipo::lista:
            s.push_back(static_cast<char>(Etiqueta::lista));
            ponerVarint(s, v.comoLista().size());
            for (const auto& x : v.comoLista()) ponerValor(s, x);
            break;
        case Valor::Tipo::mapa: ponerMapa(s, v.comoMapa()); break;
    }
}

class Lector {
public:
    explicit Lector(std::string_view b) : b_(b) {}

    Valor valor(int profundidad) {
        if (profundidad > 200) roto();
        switch (static_cast<Etiqueta>(byte())) {
            case Etiqueta::nulo: return Valor();
            case Etiqueta::falso: return Valor(false);
            case Etiqueta::verdadero: return Valor(true);
            case Etiqueta::entero: return Valor(fijo<std::int64_t>());
            case Etiqueta::decimal: return Valor(fijo<double>());
            case Etiqueta::texto: return Valor(cadena());
            case Etiqueta::instante: {
                MarcaTiempo m;
                m.segundos = fijo<std::int64_t>();
                m.nanosegundos = fijo<std::int32_t>();
                return Valor(m);
            }
            case Etiqueta::lista: {
                const std::uint64_t n = varint();
                if (n > b_.size()) roto();
                Lista l;
                l.reserve(n);
                for (std::uint64_t i = 0; i < n; ++i) l.push_back(valor(profundidad + 1));
                return Valor(std::move(l));
            }
            case Etiqueta::mapa: return Valor(mapaSin(profundidad));
            default: roto();
        }
    }

    Mapa mapaSin(int profundidad) {
        const std::uint64_t n = varint();
        if (n > b_.size()) roto();
        Mapa m;
        for (std::uint64_t i = 0; i < n; ++i) {
            std::string k = cadena();
            m.poner(std::move(k), valor(profundidad + 1));
        }
        return m;
    }

    unsigned char byte() {
        if (b_.empty()) roto();
        const auto c = static_cast<unsigned char>(b_.front());
        b_.remove_prefix(1);
        return c;
    }

    bool alFinal() const { return b_.empty(); }

private:
    [[noreturn]] static void roto() { throw ErrorNube(codigoNube::kInterno, "documento almacenado ilegible"); }

    std::uint64_t varint() {
        std::uint64_t n = 0;
        for (int desplazamiento = 0; desplazamiento < 64; desplazamiento += 7) {
            const unsigned char c = byte();
            n |= static_cast<std::uint64_t>(c & 0x7f) << desplazamiento;
            if (!(c & 0x80)) return n;
        }
        roto();
    }

    template <class T>
    T fijo() {
        if (b_.size() < sizeof(T)) roto();
        T v;
        std::memcpy(&v, b_.data(), sizeof(T));
        b_.remove_prefix(sizeof(T));
        return v;
    }

    std::string cadena() {
        const std::uint64_t n = varint();
        if (n > b_.size()) roto();
        std::string t(b_.substr(0, n));
        b_.remove_prefix(n);
        return t;
    }

    std::string_view b_;
};

}  // namespace

std::string codificar(const Mapa& datos) {
    std::string s;
    ponerMapa(s, datos);
    return s;
}

Mapa decodificar(std::string_view bytes) {
    Lector l(bytes);
    if (l.byte() != static_cast<unsigned char>(Etiqueta::mapa)) throw ErrorNube(codigoNube::kInterno, "documento almacenado ilegible");
    Mapa m = l.mapaSin(0);
    if (!l.alFinal()) throw ErrorNube(codigoNube::kInterno, "documento almacenado ilegible");
    return m;
}

}  // namespace ralvenix::plugins::embebido
