#pragma once
// The nine kinds of record that the cloud mirror keeps, written once: the batches, the
// listings of the local side, the reconciliation, the listeners and the pushes all derive
// from this list. Its order is the order in which the listeners start.

#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "ModelosFirebase/ModeloDieta.h"
#include "modelos/Productores/RegistrosDeCampo.h"
#include "modelos/Productores/productor.h"

namespace ralvenix {

// Names a kind where no record is at hand (an overload's tag, a step for each kind).
template <class R>
struct Clase {
    using Tipo = R;
};

template <class... R>
struct ListaDeTipos {
    static constexpr std::size_t cuantos = sizeof...(R);

    // A tuple or a variant of P<kind> over the kinds, in order.
    template <template <class> class P>
    using Tupla = std::tuple<P<R>...>;
    template <template <class> class P>
    using Variante = std::variant<P<R>...>;

    // The kind's place in the list.
    template <class X>
    static constexpr std::size_t indice() {
        std::size_t i = 0, encontrado = cuantos;
        ((std::is_same_v<X, R> ? (void)(encontrado = i) : (void)0, ++i), ...);
        return encontrado;
    }

    // Calls f(Clase<kind>{}) for each kind, in order.
    template <class F>
    static void paraCada(F&& f) {
        (f(Clase<R>{}), ...);
    }

    // f(Clase<kind>{}) for the kind at `posicion`; every call of f must return the same type.
    template <class F>
    static auto enPosicion(std::size_t posicion, F&& f) {
        using Resultado = decltype(f(Clase<std::tuple_element_t<0, std::tuple<R...>>>{}));
        Resultado r{};
        std::size_t i = 0;
        ((i++ == posicion ? (void)(r = f(Clase<R>{})) : (void)0), ...);
        return r;
    }
};

using TiposEspejados = ListaDeTipos<ModeloDieta, Productor, ModeloAlimentoBase, SeparadorDeParticulas3,
                                    SeparadorDeParticulas4, Rumia, ScoreHeces, AnalisisDeDigestion, CondicionCorporal>;

template <class R>
inline constexpr std::size_t kPosicionEspejada = TiposEspejados::indice<R>();

template <class R>
concept Espejado = kPosicionEspejada<R> < TiposEspejados::cuantos;

// One record of any mirrored kind.
using RegistroEspejado = TiposEspejados::Variante<std::type_identity_t>;

namespace espejo {

// The record's cloud document id (a producer without one: empty).
inline std::string uidDe(const Productor& p) { return p.uid.value_or(""); }
template <class R>
std::string uidDe(const R& r) {
    return r.uid;
}

// The records by cloud id (the first one holding each id), and the one holding `uid`.
template <class R>
std::unordered_map<std::string, const R*> porUid(const std::vector<R>& registros) {
    std::unordered_map<std::string, const R*> indice;
    for (const R& r : registros) indice.emplace(uidDe(r), &r);
    return indice;
}
template <class R>
const R* buscado(const std::unordered_map<std::string, const R*>& indice, const std::string& uid) {
    auto it = indice.find(uid);
    return it == indice.end() ? nullptr : it->second;
}

}  // namespace espejo
}  // namespace ralvenix
