#pragma once
// How a record travels as a map, given as data: one row per key, in the order written
// and read, each row naming the record's field and the rule of its value (ReglasMapa.h).
// Every record of the classic and farm systems writes and reads its map through such a
// table, so the reading rules, the key order and the error that names the bad key live
// in one place.

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Valor.h"
#include "base/ErrorLecturaMapa.h"

namespace ralvenix {

template <class R>
struct CampoMapa {
    std::string clave;
    std::function<Valor(const R&)> escribir;
    // Receives the key's value, or nullptr when the map lacks the key.
    std::function<void(R&, const Valor*)> leer;
};

template <class R>
using TablaMapa = std::vector<CampoMapa<R>>;

// One row: the key, the field (possibly of a base of R) and the rule of its value.
template <class R, class C, class T, class Regla>
CampoMapa<R> campo(std::string clave, T C::*miembro, Regla regla) {
    static_assert(std::is_base_of_v<C, R>, "the field must belong to the record");
    return {std::move(clave), [miembro, regla](const R& r) { return regla.escribir(r.*miembro); },
            [miembro, regla](R& r, const Valor* v) { regla.leer(v, r.*miembro); }};
}

// Appends the rows of a table of a base of R (a part shared by several records).
template <class R, class B>
void anadirTabla(TablaMapa<R>& tabla, const TablaMapa<B>& parte) {
    static_assert(std::is_base_of_v<B, R>, "the part must be a base of the record");
    for (const auto& c : parte)
        tabla.push_back(
            {c.clave, [e = c.escribir](const R& r) { return e(r); }, [l = c.leer](R& r, const Valor* v) { l(r, v); }});
}

template <class R>
void escribirTabla(const R& registro, const TablaMapa<R>& tabla, Mapa& destino) {
    for (const auto& c : tabla) destino.poner(c.clave, c.escribir(registro));
}

template <class R>
Mapa escribirTabla(const R& registro, const TablaMapa<R>& tabla) {
    Mapa mapa;
    escribirTabla(registro, tabla, mapa);
    return mapa;
}

// Reads the keys in table order into the record and stops at the first bad value with
// an ErrorLecturaMapa naming its key; the keys before it are already set on the record.
template <class R>
void leerTabla(R& registro, const Mapa& origen, const TablaMapa<R>& tabla) {
    for (const auto& c : tabla) enClave(c.clave, [&] { c.leer(registro, origen.buscar(c.clave)); });
}

}  // namespace ralvenix
