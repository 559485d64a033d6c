#pragma once
// How a record type or an embedded type declares, once, how it is stored: a table of its
// properties, each with its stored name, the field it comes from and the value it reads
// when a stored record lacks it. Generic code turns that table into the collection schema
// of the local database and converts records to and from their stored documents.
//
//   const EsquemaLocal<Corral>& esquemaCorral() {
//       static const EsquemaLocal<Corral> e{"Corral", {
//           campo("nombre", &Corral::nombre, ""),
//           campo("animales", &Corral::animales, kEnteroAusente),
//       }};
//       return e;
//   }
//
// Field types: std::string, bool, integers, double, FechaHora, std::optional of these,
// std::vector of texts, decimals and integers (ConversionLocal.h); enumerations through
// enumeracion(); embedded objects, optional ones and lists of them through objeto();
// values computed from the record, written but never read back, through derivado().

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "servicios/baseDeDatos/esquemas/ConversionLocal.h"

namespace ralvenix {

// How a record read back is first constructed, before its properties are set. Specialise
// it for a record without a default constructor.
template <class T>
struct RegistroNuevo {
    static T crear() { return T{}; }
};

template <class T>
struct PropiedadLocal {
    plugins::EsquemaPropiedad esquema;              // stored name, kind, absent value
    std::function<Valor(const T&)> escribir;
    std::function<void(T&, const Valor*)> leer;    // null pointer: the record lacks it; empty for derived values
};

template <class T>
class EsquemaLocal {
public:
    // `alLeer` runs on every record read back, after its properties are set (values that
    // read back differently, derived fields).
    EsquemaLocal(std::string nombre, std::vector<PropiedadLocal<T>> propiedades, std::function<void(T&)> alLeer = {})
        : datos_(std::make_shared<Datos>()) {
        auto esquema = std::make_shared<plugins::EsquemaObjeto>();
        esquema->nombre = std::move(nombre);
        for (const PropiedadLocal<T>& p : propiedades) esquema->propiedades.push_back(p.esquema);
        datos_->esquema = std::move(esquema);
        datos_->propiedades = std::move(propiedades);
        datos_->alLeer = std::move(alLeer);
    }

    const std::string& nombre() const { return datos_->esquema->nombre; }
    const std::shared_ptr<const plugins::EsquemaObjeto>& esquemaObjeto() const { return datos_->esquema; }

    Mapa escribir(const T& registro) const {
        Mapa m;
        escribirEn(registro, m);
        return m;
    }

    // Appends the properties in declaration order.
    void escribirEn(const T& registro, Mapa& m) const {
        for (const PropiedadLocal<T>& p : datos_->propiedades) m.poner(p.esquema.nombre, p.escribir(registro));
    }

    // Sets every declared property of `registro` from `m`; a value of another kind raises
    // ErrorBaseDatos naming the property.
    void leer(const Mapa& m, T& registro) const {
        // Stored documents keep the declaration order, after the id when they have one.
        const std::size_t desplazamiento = !m.empty() && m.begin()->first == plugins::kClaveId ? 1 : 0;
        for (std::size_t i = 0; i < datos_->propiedades.size(); ++i) {
            const PropiedadLocal<T>& p = datos_->propiedades[i];
            if (!p.leer) continue;
            const std::size_t pista = i + desplazamiento;
            const Valor* v = pista < m.size() && (m.begin() + pista)->first == p.esquema.nombre
                                 ? &(m.begin() + pista)->second
                                 : m.buscar(p.esquema.nombre);
            try {
                p.leer(registro, v);
            } catch (const std::exception& e) {
                throw plugins::ErrorBaseDatos(nombre() + "." + p.esquema.nombre + ": " + e.what());
            }
        }
        if (datos_->alLeer) datos_->alLeer(registro);
    }

    // A record is constructed (RegistroNuevo), then every property is set.
    T leer(const Mapa& m) const {
        T registro = RegistroNuevo<T>::crear();
        leer(m, registro);
        return registro;
    }

private:
    struct Datos {
        std::shared_ptr<const plugins::EsquemaObjeto> esquema;
        std::vector<PropiedadLocal<T>> propiedades;
        std::function<void(T&)> alLeer;
    };
    std::shared_ptr<Datos> datos_;  // shared, so that embedding a schema copies it cheaply
};

template <class M>
inline constexpr bool kEsOpcional = false;
template <class M>
inline constexpr bool kEsOpcional<std::optional<M>> = true;

// A plain field. A record that lacks it, or holds null for a field that cannot be absent,
// reads `ausente`.
template <class T, class M>
PropiedadLocal<T> campo(std::string nombre, M T::*miembro, std::type_identity_t<M> ausente) {
    using C = ConversionLocal<M>;
    Valor almacenado = C::escribir(ausente);
    return {{std::move(nombre), C::tipo, std::move(almacenado), nullptr},
            [miembro](const T& r) { return C::escribir(r.*miembro); },
            [miembro, ausente](T& r, const Valor* v) {
                if (!v || (v->esNulo() && !kEsOpcional<M>))
                    r.*miembro = ausente;
                else
                    r.*miembro = C::leer(*v);
            }};
}

// An enumeration, stored as the position of its value in `valores` (the declared order).
// A position outside it reads `ausente`.
template <class T, class E>
PropiedadLocal<T> enumeracion(std::string nombre, E T::*miembro, std::vector<E> valores,
                              std::type_identity_t<E> ausente) {
    static_assert(std::is_enum_v<E>);
    auto posicion = [valores](E valor) -> std::int64_t {
        auto it = std::find(valores.begin(), valores.end(), valor);
        if (it == valores.end()) throw plugins::ErrorBaseDatos("value outside the declared enumeration");
        return it - valores.begin();
    };
    std::string donde = nombre;
    Valor almacenado = posicion(ausente);
    return {{std::move(nombre), TipoPropiedad::enumeracion, std::move(almacenado), nullptr},
            [miembro, posicion, donde](const T& r) {
                try {
                    return Valor(posicion(r.*miembro));
                } catch (const std::exception& e) {
                    throw plugins::ErrorBaseDatos(donde + ": " + e.what());
                }
            },
            [miembro, valores, ausente](T& r, const Valor* v) {
                const std::int64_t i = v && v->esEntero() ? v->comoEntero() : -1;
                r.*miembro = i >= 0 && i < static_cast<std::int64_t>(valores.size()) ? valores[i] : ausente;
            }};
}

// An embedded object (read as `ausente` when the record lacks it) ...
template <class T, class S>
PropiedadLocal<T> objeto(std::string nombre, S T::*miembro, const EsquemaLocal<S>& esquema, S ausente = S{}) {
    Valor almacenado = esquema.escribir(ausente);
    return {{std::move(nombre), TipoPropiedad::objeto, std::move(almacenado), esquema.esquemaObjeto()},
            [miembro, esquema](const T& r) { return Valor(esquema.escribir(r.*miembro)); },
            [miembro, esquema, ausente](T& r, const Valor* v) {
                r.*miembro = v && !v->esNulo() ? esquema.leer(v->comoMapa()) : ausente;
            }};
}

// ... an embedded object that may be absent (none when the record lacks it) ...
template <class T, class S>
PropiedadLocal<T> objeto(std::string nombre, std::optional<S> T::*miembro, const EsquemaLocal<S>& esquema) {
    return {{std::move(nombre), TipoPropiedad::objeto, Valor(), esquema.esquemaObjeto()},
            [miembro, esquema](const T& r) { return r.*miembro ? Valor(esquema.escribir(*(r.*miembro))) : Valor(); },
            [miembro, esquema](T& r, const Valor* v) {
                if (v && !v->esNulo())
                    r.*miembro = esquema.leer(v->comoMapa());
                else
                    r.*miembro = std::nullopt;
            }};
}

template <class S>
Valor escribirObjetos(const std::vector<S>& objetos, const EsquemaLocal<S>& esquema) {
    Lista l;
    l.reserve(objetos.size());
    for (const S& e : objetos) l.push_back(esquema.escribir(e));
    return Valor(std::move(l));
}

// An element stored as null reads as a newly constructed one.
template <class S>
std::vector<S> leerObjetos(const Valor& lista, const EsquemaLocal<S>& esquema) {
    std::vector<S> leidos;
    leidos.reserve(lista.comoLista().size());
    for (const Valor& e : lista.comoLista()) leidos.push_back(e.esNulo() ? S{} : esquema.leer(e.comoMapa()));
    return leidos;
}

// ... or a list of them (empty when the record lacks it; an element stored as null reads
// as a newly constructed one).
template <class T, class S>
PropiedadLocal<T> objeto(std::string nombre, std::vector<S> T::*miembro, const EsquemaLocal<S>& esquema) {
    return {{std::move(nombre), TipoPropiedad::listaObjetos, Lista{}, esquema.esquemaObjeto()},
            [miembro, esquema](const T& r) { return escribirObjetos(r.*miembro, esquema); },
            [miembro, esquema](T& r, const Valor* v) {
                r.*miembro = v && !v->esNulo() ? leerObjetos(*v, esquema) : std::vector<S>{};
            }};
}

// ... or a list of them that may be absent (none when the record lacks it or holds null).
template <class T, class S>
PropiedadLocal<T> objeto(std::string nombre, std::optional<std::vector<S>> T::*miembro, const EsquemaLocal<S>& esquema) {
    return {{std::move(nombre), TipoPropiedad::listaObjetos, Valor(), esquema.esquemaObjeto()},
            [miembro, esquema](const T& r) { return r.*miembro ? escribirObjetos(*(r.*miembro), esquema) : Valor(); },
            [miembro, esquema](T& r, const Valor* v) {
                if (v && !v->esNulo())
                    r.*miembro = leerObjetos(*v, esquema);
                else
                    r.*miembro = std::nullopt;
            }};
}

// ... or a list of shared ones (records whose elements are held by others too); each
// element read back is a new object.
template <class T, class S>
PropiedadLocal<T> objeto(std::string nombre, std::vector<std::shared_ptr<S>> T::*miembro, const EsquemaLocal<S>& esquema) {
    return {{std::move(nombre), TipoPropiedad::listaObjetos, Lista{}, esquema.esquemaObjeto()},
            [miembro, esquema](const T& r) {
                Lista l;
                l.reserve((r.*miembro).size());
                for (const std::shared_ptr<S>& e : r.*miembro) l.push_back(e ? Valor(esquema.escribir(*e)) : Valor());
                return Valor(std::move(l));
            },
            [miembro, esquema](T& r, const Valor* v) {
                std::vector<std::shared_ptr<S>> leidos;
                if (v && !v->esNulo()) {
                    leidos.reserve(v->comoLista().size());
                    for (const Valor& e : v->comoLista())
                        leidos.push_back(std::make_shared<S>(e.esNulo() ? S{} : esquema.leer(e.comoMapa())));
                }
                r.*miembro = std::move(leidos);
            }};
}

// A value computed from the record: stored on every write (filters may use it) and never
// read back. Give the record type explicitly: derivado<Pienso>("esConcentrado", &Pienso::esConcentrado, false).
template <class T, class F>
PropiedadLocal<T> derivado(std::string nombre, F calcular,
                           std::type_identity_t<std::remove_cvref_t<std::invoke_result_t<F, const T&>>> ausente) {
    using C = ConversionLocal<std::remove_cvref_t<std::invoke_result_t<F, const T&>>>;
    return {{std::move(nombre), C::tipo, C::escribir(ausente), nullptr},
            [calcular](const T& r) { return C::escribir(std::invoke(calcular, r)); },
            {}};
}

}  // namespace ralvenix
