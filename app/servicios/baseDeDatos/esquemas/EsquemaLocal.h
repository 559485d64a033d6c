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
//
// A list of records read from the store is read straight from the stored text
// (leerDirecto, ILectorDocumento.h), without a map per record; the result is the one leer()
// gives on the map the usual reading makes.

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "baseDatosLocal/ILectorDocumento.h"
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
    // Lists of objects only: reads a value stored as a table straight into the record,
    // without a map per row; false, nothing read, when it is not stored as one.
    std::function<bool(T&, plugins::ILectorDocumento&)> leerTabla;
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
        m.reserve(m.size() + datos_->propiedades.size());  // grown once, not moved at every doubling
        for (const PropiedadLocal<T>& p : datos_->propiedades) m.poner(p.esquema.nombre, p.escribir(registro));
    }

    // Sets every declared property of `registro` from `m`; a value of another kind raises
    // ErrorBaseDatos naming the property.
    void leer(const Mapa& m, T& registro) const {
        // Stored documents keep the declaration order, after the id when they have one.
        const std::size_t desplazamiento = !m.empty() && m.begin()->first == plugins::kClaveId ? 1 : 0;
        leerCon(registro, [&](std::size_t i) {
            const std::string& clave = datos_->propiedades[i].esquema.nombre;
            const std::size_t pista = i + desplazamiento;
            return pista < m.size() && (m.begin() + pista)->first == clave ? &(m.begin() + pista)->second
                                                                           : m.buscar(clave);
        });
    }

    // The same, straight from the stored document the reader walks: each member as it
    // comes, then what the document lacks. Raises whatever does not plainly fit (a
    // property stored twice among them), for the usual reading to decide.
    void leerDirecto(plugins::ILectorDocumento& lector, T& registro) const {
        const std::vector<PropiedadLocal<T>>& propiedades = datos_->propiedades;
        std::vector<bool> leidas(propiedades.size());
        std::size_t siguiente = 0;
        while (const std::optional<std::string_view> clave = lector.siguienteClave()) {
            const std::size_t i = indice(*clave, siguiente);
            if (i == propiedades.size()) continue;  // not ours: the reader reads past it
            siguiente = i + 1;
            if (leidas[i]) throw plugins::ErrorBaseDatos(nombre() + "." + std::string(*clave) + ": stored twice");
            leidas[i] = true;
            const PropiedadLocal<T>& p = propiedades[i];
            if (!p.leer || (p.leerTabla && p.leerTabla(registro, lector))) continue;
            const Valor v = lector.valor();
            leerPropiedad(registro, p, &v);
        }
        for (std::size_t i = 0; i < propiedades.size(); ++i)
            if (!leidas[i] && propiedades[i].leer)
                leerPropiedad(registro, propiedades[i], lector.ausente(propiedades[i].esquema.nombre));
        if (datos_->alLeer) datos_->alLeer(registro);
    }

    // The rows of a table the reader has opened (ILectorDocumento::tabla, its keys
    // `claves`), each read as leer() reads a row's map and handed to `alLeerFila`.
    template <class AlLeerFila>
    void leerFilas(plugins::ILectorDocumento& lector, const std::vector<std::string>& claves,
                   AlLeerFila&& alLeerFila) const {
        const std::vector<PropiedadLocal<T>>& propiedades = datos_->propiedades;
        // Each property's column, or what the usual reading fills in when the rows lack it.
        std::vector<std::size_t> columna(propiedades.size(), claves.size());
        for (std::size_t k = 0; k < claves.size(); ++k) {
            const std::size_t i = indice(claves[k], 0);
            if (i == propiedades.size()) continue;
            if (columna[i] != claves.size()) throw plugins::ErrorBaseDatos(nombre() + "." + claves[k] + ": stored twice");
            columna[i] = k;
        }
        std::vector<const Valor*> ausentes(propiedades.size());
        for (std::size_t i = 0; i < propiedades.size(); ++i)
            if (columna[i] == claves.size()) ausentes[i] = lector.ausente(propiedades[i].esquema.nombre);
        std::vector<Valor> celdas(claves.size());
        while (lector.celda(celdas[0])) {
            for (std::size_t k = 1; k < claves.size(); ++k)
                if (!lector.celda(celdas[k])) throw plugins::ErrorBaseDatos(nombre() + ": incomplete stored row");
            T registro = RegistroNuevo<T>::crear();
            leerCon(registro, [&](std::size_t i) { return columna[i] < claves.size() ? &celdas[columna[i]] : ausentes[i]; });
            alLeerFila(std::move(registro));
        }
    }

    // A record is constructed (RegistroNuevo), then every property is set.
    T leer(const Mapa& m) const {
        T registro = RegistroNuevo<T>::crear();
        leer(m, registro);
        return registro;
    }

private:
    // Sets every property that is read back from the value valorDe(its position) gives.
    template <class ValorDe>
    void leerCon(T& registro, ValorDe valorDe) const {
        for (std::size_t i = 0; i < datos_->propiedades.size(); ++i)
            if (datos_->propiedades[i].leer) leerPropiedad(registro, datos_->propiedades[i], valorDe(i));
        if (datos_->alLeer) datos_->alLeer(registro);
    }

    void leerPropiedad(T& registro, const PropiedadLocal<T>& p, const Valor* v) const {
        try {
            p.leer(registro, v);
        } catch (const std::exception& e) {
            throw plugins::ErrorBaseDatos(nombre() + "." + p.esquema.nombre + ": " + e.what());
        }
    }

    // The position of the property stored as `clave`, tried first at `pista`; past the
    // last when none is.
    std::size_t indice(std::string_view clave, std::size_t pista) const {
        const std::vector<PropiedadLocal<T>>& propiedades = datos_->propiedades;
        if (pista < propiedades.size() && propiedades[pista].esquema.nombre == clave) return pista;
        std::size_t i = 0;
        while (i < propiedades.size() && propiedades[i].esquema.nombre != clave) ++i;
        return i;
    }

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
            },
            {}};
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
            },
            {}};
}

// An embedded object (read as `ausente` when the record lacks it) ...
template <class T, class S>
PropiedadLocal<T> objeto(std::string nombre, S T::*miembro, const EsquemaLocal<S>& esquema, S ausente = S{}) {
    Valor almacenado = esquema.escribir(ausente);
    return {{std::move(nombre), TipoPropiedad::objeto, std::move(almacenado), esquema.esquemaObjeto()},
            [miembro, esquema](const T& r) { return Valor(esquema.escribir(r.*miembro)); },
            [miembro, esquema, ausente](T& r, const Valor* v) {
                r.*miembro = v && !v->esNulo() ? esquema.leer(v->comoMapa()) : ausente;
            },
            {}};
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
            },
            {}};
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

// A list of objects stored as a table, read straight into `leidos` (objects or shared
// ones); false, nothing read, when it is not stored as one.
template <class S, class E>
bool leerTablaDeObjetos(plugins::ILectorDocumento& lector, const EsquemaLocal<S>& esquema, std::vector<E>& leidos) {
    const std::vector<std::string>* claves = lector.tabla();
    if (!claves) return false;
    leidos.clear();
    esquema.leerFilas(lector, *claves, [&](S&& fila) {
        if constexpr (std::is_same_v<E, S>)
            leidos.push_back(std::move(fila));
        else
            leidos.push_back(std::make_shared<S>(std::move(fila)));
    });
    return true;
}

// ... or a list of them (empty when the record lacks it; an element stored as null reads
// as a newly constructed one).
template <class T, class S>
PropiedadLocal<T> objeto(std::string nombre, std::vector<S> T::*miembro, const EsquemaLocal<S>& esquema) {
    return {{std::move(nombre), TipoPropiedad::listaObjetos, Lista{}, esquema.esquemaObjeto()},
            [miembro, esquema](const T& r) { return escribirObjetos(r.*miembro, esquema); },
            [miembro, esquema](T& r, const Valor* v) {
                r.*miembro = v && !v->esNulo() ? leerObjetos(*v, esquema) : std::vector<S>{};
            },
            [miembro, esquema](T& r, plugins::ILectorDocumento& l) { return leerTablaDeObjetos(l, esquema, r.*miembro); }};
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
            },
            [miembro, esquema](T& r, plugins::ILectorDocumento& l) {
                std::vector<S> filas;
                if (!leerTablaDeObjetos(l, esquema, filas)) return false;
                r.*miembro = std::move(filas);
                return true;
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
            },
            [miembro, esquema](T& r, plugins::ILectorDocumento& l) { return leerTablaDeObjetos(l, esquema, r.*miembro); }};
}

// A value computed from the record: stored on every write (filters may use it) and never
// read back. Give the record type explicitly: derivado<Pienso>("esConcentrado", &Pienso::esConcentrado, false).
template <class T, class F>
PropiedadLocal<T> derivado(std::string nombre, F calcular,
                           std::type_identity_t<std::remove_cvref_t<std::invoke_result_t<F, const T&>>> ausente) {
    using C = ConversionLocal<std::remove_cvref_t<std::invoke_result_t<F, const T&>>>;
    return {{std::move(nombre), C::tipo, C::escribir(ausente), nullptr},
            [calcular](const T& r) { return C::escribir(std::invoke(calcular, r)); },
            {},
            {}};
}

}  // namespace ralvenix
