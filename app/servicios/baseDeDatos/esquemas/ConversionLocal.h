#pragma once
// How each C++ field type is held in a stored document: its property kind and its value
// both ways. Absent integers are stored as kEnteroAusente and absent decimals as NaN, and
// both read back as absent; dates are stored in UTC and read back as local time.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "base/IdLocal.h"
#include "base/Valor.h"
#include "baseDatosLocal/EsquemaColeccion.h"
#include "baseDatosLocal/ErrorBaseDatos.h"

namespace ralvenix {

using plugins::TipoPropiedad;

// Left undefined for a type the store cannot hold, so that declaring it fails to compile.
template <class M>
struct ConversionLocal;

template <>
struct ConversionLocal<std::string> {
    static constexpr TipoPropiedad tipo = TipoPropiedad::texto;
    static Valor escribir(const std::string& v) { return Valor(v); }
    static std::string leer(const Valor& v) { return v.comoTexto(); }
    static std::string elementoNulo() { return {}; }
};

template <>
struct ConversionLocal<bool> {
    static constexpr TipoPropiedad tipo = TipoPropiedad::booleano;
    static Valor escribir(bool v) { return Valor(v); }
    static bool leer(const Valor& v) { return v.comoBooleano(); }
};

template <std::integral I>
    requires(!std::same_as<I, bool>)
struct ConversionLocal<I> {
    static constexpr TipoPropiedad tipo = TipoPropiedad::entero;
    static Valor escribir(I v) { return Valor(static_cast<std::int64_t>(v)); }
    static I leer(const Valor& v) {
        const std::int64_t e = v.comoEntero();
        if (!std::in_range<I>(e)) throw plugins::ErrorBaseDatos("integer " + std::to_string(e) + " out of range");
        return static_cast<I>(e);
    }
    static I elementoNulo() { return static_cast<I>(kEnteroAusente); }
    static bool esAusente(I v) { return static_cast<std::int64_t>(v) == kEnteroAusente; }
    static Valor ausente() { return Valor(kEnteroAusente); }
};

template <>
struct ConversionLocal<double> {
    static constexpr TipoPropiedad tipo = TipoPropiedad::decimal;
    static Valor escribir(double v) { return Valor(v); }
    static double leer(const Valor& v) { return v.comoNumero(); }
    static double elementoNulo() { return std::numeric_limits<double>::quiet_NaN(); }
    static bool esAusente(double v) { return std::isnan(v); }
    static Valor ausente() { return Valor(std::numeric_limits<double>::quiet_NaN()); }
};

template <>
struct ConversionLocal<FechaHora> {
    static constexpr TipoPropiedad tipo = TipoPropiedad::fechaHora;
    static Valor escribir(const FechaHora& v) { return Valor(v.aUtc()); }
    static FechaHora leer(const Valor& v) { return v.comoFechaHora().aLocal(); }
};

// A map of any keys and values (a copy of a cloud document), kept as it is.
template <>
struct ConversionLocal<Mapa> {
    static constexpr TipoPropiedad tipo = TipoPropiedad::mapa;
    static Valor escribir(const Mapa& v) { return Valor(v); }
    static Mapa leer(const Valor& v) { return v.comoMapa(); }
};

// A field that may be absent: stored as null, or for numbers as their absent value.
template <class M>
struct ConversionLocal<std::optional<M>> {
    static constexpr TipoPropiedad tipo = ConversionLocal<M>::tipo;
    static constexpr bool conMarca = requires { ConversionLocal<M>::ausente(); };

    static Valor escribir(const std::optional<M>& v) {
        if (v) return ConversionLocal<M>::escribir(*v);
        if constexpr (conMarca) return ConversionLocal<M>::ausente();
        return Valor();
    }
    static std::optional<M> leer(const Valor& v) {
        if (v.esNulo()) return std::nullopt;
        M leido = ConversionLocal<M>::leer(v);
        if constexpr (conMarca)
            if (ConversionLocal<M>::esAusente(leido)) return std::nullopt;
        return leido;
    }
};

// Lists of texts, decimals and integers. An element stored as null reads as the empty text
// or the element's absent value.
template <class M>
struct ConversionLocal<std::vector<M>> {
    static constexpr TipoPropiedad tipo = [] {
        switch (ConversionLocal<M>::tipo) {
            case TipoPropiedad::texto: return TipoPropiedad::listaTextos;
            case TipoPropiedad::decimal: return TipoPropiedad::listaDecimales;
            default: return TipoPropiedad::listaEnteros;
        }
    }();
    static_assert(requires { ConversionLocal<M>::elementoNulo(); }, "only lists of texts, decimals and integers");

    static Valor escribir(const std::vector<M>& v) {
        Lista l;
        l.reserve(v.size());
        for (const M& e : v) l.push_back(ConversionLocal<M>::escribir(e));
        return Valor(std::move(l));
    }
    static std::vector<M> leer(const Valor& v) {
        std::vector<M> r;
        r.reserve(v.comoLista().size());
        for (const Valor& e : v.comoLista())
            r.push_back(e.esNulo() ? ConversionLocal<M>::elementoNulo() : ConversionLocal<M>::leer(e));
        return r;
    }
};

}  // namespace ralvenix
