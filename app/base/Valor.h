#pragma once
// The value of a map: what the cloud documents, the optimisation service's JSON, the
// backups and the chat messages are made of. Integers and decimals are different kinds
// (5 and 5.0 differ; readers rely on it) and maps keep their keys in insertion order.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/FechaHora.h"

namespace ralvenix {

class Valor;

// The cloud database's timestamp value: seconds and nanoseconds since 1970-01-01 UTC.
struct MarcaTiempo {
    std::int64_t segundos = 0;
    std::int32_t nanosegundos = 0;

    static MarcaTiempo desdeMicrosegundos(std::int64_t micros);
    std::int64_t microsegundos() const;  // truncated to the microsecond
    FechaHora aFechaHora() const;        // in UTC
    bool operator==(const MarcaTiempo&) const = default;
};

// Asked for by a field whose cloud value is set by the server at commit time.
struct MarcaTiempoServidor {
    bool operator==(const MarcaTiempoServidor&) const = default;
};

using Lista = std::vector<Valor>;

// A map with text keys that keeps insertion order. Most maps here are small (tens of
// keys), where a flat vector beats a tree both in speed and in keeping the order; past
// kIndiceDesde keys a hash index of positions finds a key in constant time, so that a
// map read from a stranger's JSON text with a hundred thousand keys costs no more per key;
// its hash is keyed per process (HashClave), so no chosen key set crowds one slot.
class Mapa {
public:
    using Entrada = std::pair<std::string, Valor>;
    static constexpr std::size_t kIndiceDesde = 16;

    Mapa() = default;
    Mapa(std::initializer_list<Entrada> entradas);

    // Sets a key: replaces the value in place when present, appends otherwise.
    Valor& poner(std::string clave, Valor valor);
    // Appends a key that is not there yet; false (and nothing changed) when it is.
    bool anadirNueva(std::string clave, Valor valor);
    Valor& operator[](std::string_view clave);  // appends null when absent

    const Valor* buscar(std::string_view clave) const;
    Valor* buscar(std::string_view clave);
    bool contiene(std::string_view clave) const { return buscar(clave) != nullptr; }
    bool quitar(std::string_view clave);

    std::size_t size() const { return entradas_.size(); }
    bool empty() const { return entradas_.empty(); }
    void reserve(std::size_t n) { entradas_.reserve(n); }
    // In insertion order. Iterating by reference may change values, never keys (the index
    // finds keys by their text), except in a map about to be dropped.
    auto begin() const { return entradas_.begin(); }
    auto end() const { return entradas_.end(); }
    auto begin() { return entradas_.begin(); }
    auto end() { return entradas_.end(); }

    bool operator==(const Mapa& otro) const;

private:
    static constexpr std::size_t kNoEsta = static_cast<std::size_t>(-1);
    std::size_t posicion(std::string_view clave) const;
    Valor& anadir(std::string clave, Valor valor);
    void indexar(std::size_t posicion);
    void reindexar();

    std::vector<Entrada> entradas_;
    // Open addressing: each slot holds an entry's position plus one, 0 when free; empty
    // while the map has kIndiceDesde keys or fewer. At most half full.
    std::vector<std::uint32_t> indice_;
};

// Raised by the typed accessors when a value is not of the asked kind.
class ErrorTipoValor : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Valor {
public:
    enum class Tipo { nulo, booleano, entero, decimal, texto, marcaTiempo, marcaTiempoServidor, fechaHora, lista, mapa };

    Valor() = default;
    Valor(std::nullptr_t) {}
    Valor(bool b) : dato_(b) {}
    Valor(int v) : dato_(static_cast<std::int64_t>(v)) {}
    Valor(long v) : dato_(static_cast<std::int64_t>(v)) {}
    Valor(long long v) : dato_(static_cast<std::int64_t>(v)) {}
    Valor(double v) : dato_(v) {}
    Valor(const char* t) : dato_(std::string(t)) {}
    Valor(std::string t) : dato_(std::move(t)) {}
    Valor(std::string_view t) : dato_(std::string(t)) {}
    Valor(MarcaTiempo m) : dato_(m) {}
    Valor(MarcaTiempoServidor m) : dato_(m) {}
    Valor(FechaHora f) : dato_(f) {}
    Valor(Lista l) : dato_(std::make_shared<Lista>(std::move(l))) {}
    Valor(Mapa m) : dato_(std::make_shared<Mapa>(std::move(m))) {}

    Valor(const Valor& otro);
    Valor& operator=(const Valor& otro);
    Valor(Valor&&) noexcept = default;
    Valor& operator=(Valor&&) noexcept = default;

    Tipo tipo() const { return static_cast<Tipo>(dato_.index()); }
    bool esNulo() const { return tipo() == Tipo::nulo; }
    bool esBooleano() const { return tipo() == Tipo::booleano; }
    bool esEntero() const { return tipo() == Tipo::entero; }
    bool esDecimal() const { return tipo() == Tipo::decimal; }
    bool esNumero() const { return esEntero() || esDecimal(); }
    bool esTexto() const { return tipo() == Tipo::texto; }
    bool esMarcaTiempo() const { return tipo() == Tipo::marcaTiempo; }
    bool esMarcaTiempoServidor() const { return tipo() == Tipo::marcaTiempoServidor; }
    bool esFechaHora() const { return tipo() == Tipo::fechaHora; }
    bool esLista() const { return tipo() == Tipo::lista; }
    bool esMapa() const { return tipo() == Tipo::mapa; }

    // Typed access; each raises ErrorTipoValor when the kind differs.
    bool comoBooleano() const;
    std::int64_t comoEntero() const;
    double comoDecimal() const;       // decimals only
    double comoNumero() const;        // an integer or a decimal, as a decimal
    const std::string& comoTexto() const;
    MarcaTiempo comoMarcaTiempo() const;
    FechaHora comoFechaHora() const;
    const Lista& comoLista() const;
    Lista& comoLista();
    const Mapa& comoMapa() const;
    Mapa& comoMapa();

    // The value's text the way a dynamic language prints it: "null", "true", number
    // text, the text itself, date text; lists and maps as JSON.
    std::string aTexto() const;

    static const char* nombreTipo(Tipo t);

    bool operator==(const Valor& otro) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, MarcaTiempo, MarcaTiempoServidor,
                 FechaHora, std::shared_ptr<Lista>, std::shared_ptr<Mapa>>
        dato_;
};

}  // namespace ralvenix
