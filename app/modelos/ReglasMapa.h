#pragma once
// The rules by which one field's value is written into a map and read back, for the
// rows of a TablaMapa. Each rule has `escribir(field) -> Valor` and
// `leer(const Valor* or nullptr when the key is absent, field&)`; a reader raises
// ErrorTipoValor for a value of the wrong kind and ErrorFormato for a text that does not
// parse, which the table turns into an ErrorLecturaMapa naming the key.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/FechaHora.h"
#include "base/FormasTexto.h"
#include "base/Valor.h"
#include "base/ErrorLecturaMapa.h"

namespace ralvenix::reglas {

// The value under a key, an absent key reading as null.
const Valor& oNulo(const Valor* v);

// A list position as a key path step: "[3]".
std::string claveIndice(std::size_t i);

// The elements of a list, each read by `leerUno(const Valor&)`; an error names the
// element's position ("[3]"). A value that is not a list is a type error.
template <class X, class F>
std::vector<X> leerLista(const Valor& lista, F&& leerUno) {
    const Lista& elementos = lista.comoLista();
    std::vector<X> leidos;
    leidos.reserve(elementos.size());
    for (std::size_t i = 0; i < elementos.size(); ++i)
        leidos.push_back(enClave(claveIndice(i), [&] { return leerUno(elementos[i]); }));
    return leidos;
}

// Any value as its text: null and an absent key give the text "null". An absent
// optional text is written as `siAusente`.
struct TextoDeCualquierValor {
    Valor siAusente = Valor("null");

    Valor escribir(const std::string& t) const { return Valor(t); }
    Valor escribir(const std::optional<std::string>& t) const { return t ? Valor(*t) : siAusente; }
    template <class T>
    void leer(const Valor* v, T& destino) const {
        destino = oNulo(v).aTexto();
    }
};

// Text, required: an absent key, null or another kind is a type error.
struct Texto {
    Valor escribir(const std::string& t) const { return Valor(t); }
    void leer(const Valor* v, std::string& destino) const { destino = oNulo(v).comoTexto(); }
};

// Text or none: null and an absent key give none, another kind is a type error. None
// is written as `siAusente`.
struct TextoOpcional {
    Valor siAusente;

    Valor escribir(const std::optional<std::string>& t) const { return t ? Valor(*t) : siAusente; }
    void leer(const Valor* v, std::optional<std::string>& destino) const;
};

// Text that null and an absent key leave empty; another kind is a type error.
struct TextoOVacio {
    Valor escribir(const std::string& t) const { return Valor(t); }
    void leer(const Valor* v, std::string& destino) const;
};

// A decimal as number text, read back from text (required) by the strict parse. An
// absent optional decimal is written as the text `siAusente`; with `leeAusente` that
// same text, and null, read back as none, so that such a record survives its own map.
struct DecimalEnTexto {
    std::string siAusente = "null";
    bool leeAusente = false;

    Valor escribir(double x) const { return Valor(textoNumero(x)); }
    Valor escribir(const std::optional<double>& x) const { return Valor(x ? textoNumero(*x) : siAusente); }
    void leer(const Valor* v, double& destino) const { destino = parseDecimalEstricto(oNulo(v).comoTexto()); }
    void leer(const Valor* v, std::optional<double>& destino) const;
};

// An integer as decimal digits, read back from text (required) by the strict parse.
struct EnteroEnTexto {
    std::string siAusente = "null";

    Valor escribir(std::int64_t x) const { return Valor(std::to_string(x)); }
    Valor escribir(const std::optional<std::int64_t>& x) const { return Valor(x ? std::to_string(*x) : siAusente); }
    template <class T>
    void leer(const Valor* v, T& destino) const {
        destino = parseEnteroEstricto(oNulo(v).comoTexto());
    }
};

// A date as date text. Read from text (a value of another kind is a type error), or,
// with `soloTexto` false, from any value's text (then a format error).
struct FechaEnTexto {
    std::string siAusente = "null";
    bool soloTexto = true;

    Valor escribir(const std::optional<FechaHora>& f) const { return Valor(f ? textoFecha(*f) : siAusente); }
    void leer(const Valor* v, std::optional<FechaHora>& destino) const;
};

// A boolean whose value's text must be exactly "true" or "false", so both the texts and
// the boolean values pass; anything else is the format error "Invalid boolean". Written
// as that text, or with `comoTexto` false as the boolean itself (false when absent).
struct BooleanoEnTexto {
    bool comoTexto = true;

    Valor escribir(bool b) const { return comoTexto ? Valor(b ? "true" : "false") : Valor(b); }
    Valor escribir(const std::optional<bool>& b) const { return escribir(b.value_or(false)); }
    template <class T>
    void leer(const Valor* v, T& destino) const {
        destino = leerBooleano(v);
    }
    static bool leerBooleano(const Valor* v);
};

// An integer number, or null for none (an absent key too); another kind is a type error.
struct EnteroONulo {
    Valor escribir(const std::optional<std::int64_t>& x) const { return x ? Valor(*x) : Valor(); }
    void leer(const Valor* v, std::optional<std::int64_t>& destino) const;
};

// A list of texts, required; every element must be text.
struct ListaDeTextos {
    Valor escribir(const std::vector<std::string>& textos) const;
    void leer(const Valor* v, std::vector<std::string>& destino) const;
};

// A list of integer numbers, written as null when none; reading requires the list.
struct ListaDeEnteros {
    Valor escribir(const std::optional<std::vector<std::int64_t>>& enteros) const;
    void leer(const Valor* v, std::optional<std::vector<std::int64_t>>& destino) const;
};

// A list of nested records, each written by its `toMap` and read into a newly
// constructed record by its `fromMap`; reading requires the list (none writes []).
template <class Fila>
struct ListaDeRegistros {
    Valor escribir(const std::vector<Fila>& filas) const {
        Lista lista;
        lista.reserve(filas.size());
        for (const auto& f : filas) lista.emplace_back(f.toMap());
        return Valor(std::move(lista));
    }
    Valor escribir(const std::optional<std::vector<Fila>>& filas) const {
        return filas ? escribir(*filas) : Valor(Lista{});
    }
    template <class T>
    void leer(const Valor* v, T& destino) const {
        destino = leerLista<Fila>(oNulo(v), [](const Valor& e) {
            Fila fila;
            fila.fromMap(e.comoMapa());
            return fila;
        });
    }
};

// An absent key gives `porDefecto`; a present one follows `regla`.
template <class Regla, class D>
struct SiFalta {
    Regla regla;
    D porDefecto;

    template <class T>
    Valor escribir(const T& x) const {
        return regla.escribir(x);
    }
    template <class T>
    void leer(const Valor* v, T& destino) const {
        if (v)
            regla.leer(v, destino);
        else
            destino = porDefecto;
    }
};

}  // namespace ralvenix::reglas
