/*
 * Turns documents into JSON text and back, using one-key "$" maps for values that plain JSON
 * cannot express and a compact table for lists of alike maps. Writing goes from escribirDocumento
 * through anexarMiembros and anexarGuardado, which call each other for nested values and append to
 * one string. Reading parses the whole text first, then leerEtiquetas walks the result in place
 * and replaces tagged maps through valorEtiquetado. The two directions must change together, since
 * each form written needs its case in the reader.
 */
#include "baseDatosLocal/FormatoDocumento.h"

#include <cmath>

#include "base/EscrituraJson.h"
#include "base/Json.h"
#include "baseDatosLocal/EsquemaColeccion.h"
#include "baseDatosLocal/ErrorBaseDatos.h"

namespace ralvenix::plugins {
namespace {

constexpr std::string_view kDecimal = "$decimal";
constexpr std::string_view kFechaHora = "$fechaHora";
constexpr std::string_view kMarcaTiempo = "$marcaTiempo";
constexpr std::string_view kMapa = "$mapa";
constexpr std::string_view kTabla = "$tabla";

// A lone key starting with "$" counts even when it is no known tag. anexarGuardado therefore
// writes the map {"$x": 1} as {"$mapa": {"$x": 1}}, which leerEtiquetas would otherwise reject as
// an unknown tag.
bool pareceEtiqueta(const Mapa& m) { return m.size() == 1 && m.begin()->first.starts_with('$'); }

// The stored form is written straight into the text: a tagged value is the one-key map
// {"<tag>": data}, exactly what writing the tagged map as JSON would give.
void anexarGuardado(std::string& s, const Valor& v);

void abrirEtiqueta(std::string& s, std::string_view etiqueta) {
    s += '{';
    anexarTextoJson(s, etiqueta);
    s += ':';
}

// Whether a list is two or more maps with the same keys in the same order.
bool esTabla(const Lista& lista) {
    // Maps without keys are refused because a table's row count comes from dividing its cells by
    // its keys. Key order counts since the keys are written once and rows are rebuilt in that
    // order.
    if (lista.size() < 2 || !lista[0].esMapa() || lista[0].comoMapa().empty()) return false;
    const Mapa& primera = lista[0].comoMapa();
    for (const Valor& fila : lista) {
        if (!fila.esMapa() || fila.comoMapa().size() != primera.size()) return false;
        auto clave = primera.begin();
        for (const auto& entrada : fila.comoMapa())
            if (entrada.first != (clave++)->first) return false;
    }
    return true;
}

// {"$tabla": [[keys...], [cells row by row...]]}
void anexarTabla(std::string& s, const Lista& filas) {
    // Needs a list that esTabla accepted: [{"a":1,"b":2},{"a":3,"b":4}] becomes
    // {"$tabla":[["a","b"],[1,2,3,4]]}, with nothing marking where a row ends.
    abrirEtiqueta(s, kTabla);
    s += "[[";
    bool primera = true;
    for (const auto& entrada : filas[0].comoMapa()) {
        if (!primera) s += ',';
        primera = false;
        anexarTextoJson(s, entrada.first);
    }
    s += "],[";
    primera = true;
    for (const Valor& fila : filas)
        for (const auto& entrada : fila.comoMapa()) {
            if (!primera) s += ',';
            primera = false;
            anexarGuardado(s, entrada.second);
        }
    s += "]]}";
}

// The map's members as a JSON object; `omitida`, when given, is a key left out.
void anexarMiembros(std::string& s, const Mapa& m, std::string_view omitida = {}) {
    s += '{';
    bool primero = true;
    for (const auto& [clave, valor] : m) {
        // Without the emptiness test, a member whose key is "" would equal the default `omitida`
        // and be lost.
        if (!omitida.empty() && clave == omitida) continue;
        if (!primero) s += ',';
        primero = false;
        anexarTextoJson(s, clave);
        s += ':';
        anexarGuardado(s, valor);
    }
    s += '}';
}

void anexarGuardado(std::string& s, const Valor& v) {
    switch (v.tipo()) {
        case Valor::Tipo::decimal: {
            const double d = v.comoDecimal();
            // Finite numbers leave the switch for anexarJson below; JSON has no number for NaN or
            // the infinities, so those become tagged text.
            if (std::isfinite(d)) break;
            abrirEtiqueta(s, kDecimal);
            anexarTextoJson(s, std::isnan(d) ? "NaN" : (d > 0 ? "Infinity" : "-Infinity"));
            s += '}';
            return;
        }
        case Valor::Tipo::fechaHora:
            abrirEtiqueta(s, kFechaHora);
            s += std::to_string(v.comoFechaHora().microsegundosDesdeEpoca());
            s += '}';
            return;
        case Valor::Tipo::marcaTiempo: {
            const MarcaTiempo m = v.comoMarcaTiempo();
            abrirEtiqueta(s, kMarcaTiempo);
            s += '[';
            s += std::to_string(m.segundos);
            s += ',';
            s += std::to_string(m.nanosegundos);
            s += "]}";
            return;
        }
        case Valor::Tipo::marcaTiempoServidor:
            throw ErrorBaseDatos("A pending server timestamp cannot be stored in the local database");
        case Valor::Tipo::lista: {
            const Lista& lista = v.comoLista();
            if (esTabla(lista)) {
                anexarTabla(s, lista);
                return;
            }
            s += '[';
            for (std::size_t k = 0; k < lista.size(); ++k) {
                if (k) s += ',';
                anexarGuardado(s, lista[k]);
            }
            s += ']';
            return;
        }
        case Valor::Tipo::mapa: {
            // A stored map that looks like a tag is wrapped in one, so that it reads back as itself.
            const bool ambiguo = pareceEtiqueta(v.comoMapa());
            if (ambiguo) abrirEtiqueta(s, kMapa);
            anexarMiembros(s, v.comoMapa());
            if (ambiguo) s += '}';
            return;
        }
        default: break;
    }
    anexarJson(s, v);
}

[[noreturn]] void etiquetaInvalida(std::string_view etiqueta) {
    throw ErrorBaseDatos("Stored document holds an invalid tagged value \"" + std::string(etiqueta) + "\"");
}

void desdeJsonMiembros(Mapa& m) {
    for (auto& entrada : m) leerEtiquetas(entrada.second);
}

Lista filasDeTabla(const Valor& claves, Valor& celdas) {
    // The tests are chained so that comoLista follows a successful esLista and an empty key list
    // never reaches the remainder. With 2 keys, 4 cells give 2 rows, while 5 cells raise the
    // error.
    bool valida = claves.esLista() && !claves.comoLista().empty() && celdas.esLista() &&
                  celdas.comoLista().size() % claves.comoLista().size() == 0;
    for (std::size_t i = 0; valida && i < claves.comoLista().size(); ++i) valida = claves.comoLista()[i].esTexto();
    if (!valida) etiquetaInvalida(kTabla);
    const Lista& nombres = claves.comoLista();
    Lista& valores = celdas.comoLista();
    Lista filas;
    filas.reserve(valores.size() / nombres.size());
    for (std::size_t i = 0; i < valores.size(); i += nombres.size()) {
        Mapa fila;
        fila.reserve(nombres.size());
        for (std::size_t k = 0; k < nombres.size(); ++k) {
            // A cell's own tags are resolved before it is moved into the row. The finished row is
            // not itself tested for a tag, so a row whose only key starts with "$" stays a map.
            leerEtiquetas(valores[i + k]);
            fila.poner(nombres[k].comoTexto(), std::move(valores[i + k]));
        }
        filas.push_back(Valor(std::move(fila)));
    }
    return filas;
}

}  // namespace

// May move the contents out of `dato`, so the caller must not use it afterwards. Each case tests
// the tag together with the shape of its data; an unknown tag and a known one with unfitting data
// both end at the error below.
Valor valorEtiquetado(std::string_view etiqueta, Valor& dato) {
    if (etiqueta == kDecimal && dato.esTexto()) {
        const std::string& t = dato.comoTexto();
        if (t != "NaN" && t != "Infinity" && t != "-Infinity") etiquetaInvalida(etiqueta);
        return Valor(t == "NaN" ? std::nan("") : (t == "Infinity" ? HUGE_VAL : -HUGE_VAL));
    }
    if (etiqueta == kFechaHora && dato.esEntero()) return Valor(FechaHora::desdeMicrosegundos(dato.comoEntero(), true));
    if (etiqueta == kMarcaTiempo && dato.esLista() && dato.comoLista().size() == 2 &&
        dato.comoLista()[0].esEntero() && dato.comoLista()[1].esEntero()) {
        const Lista& partes = dato.comoLista();
        return Valor(MarcaTiempo{partes[0].comoEntero(), static_cast<std::int32_t>(partes[1].comoEntero())});
    }
    if (etiqueta == kTabla && dato.esLista() && dato.comoLista().size() == 2)
        return Valor(filasDeTabla(dato.comoLista()[0], dato.comoLista()[1]));
    if (etiqueta == kMapa && dato.esMapa()) {
        // The map inside is the stored map itself: its own key is not a tag.
        Mapa interior = std::move(dato.comoMapa());
        desdeJsonMiembros(interior);
        return Valor(std::move(interior));
    }
    etiquetaInvalida(etiqueta);
}

namespace {

// Replaces a tagged map by the value it stands for.
void desetiquetar(Valor& v) {
    // Both names refer into v's own map, so the result is completed in `leido` before v is
    // overwritten.
    auto& [etiqueta, dato] = *v.comoMapa().begin();
    Valor leido = valorEtiquetado(etiqueta, dato);
    v = std::move(leido);
}

}  // namespace

// Must run once over a value: a map {"$x": 1} restored from its "$mapa" wrapping would be taken
// for a tag on a second pass.
void leerEtiquetas(Valor& v) {
    if (v.esLista()) {
        for (Valor& e : v.comoLista()) leerEtiquetas(e);
    } else if (v.esMapa()) {
        if (pareceEtiqueta(v.comoMapa()))
            desetiquetar(v);
        else
            desdeJsonMiembros(v.comoMapa());
    }
}

std::string escribirDocumento(const Mapa& documento) {
    std::string s;
    s.reserve(1024);
    // The id is left out at this level only; embedded maps are written without `omitida` and keep
    // a key "id".
    anexarMiembros(s, documento, kClaveId);
    return s;
}

Mapa leerDocumento(std::string_view texto) {
    Valor v;
    try {
        v = leerJson(texto);
    } catch (const ErrorFormato& e) {
        // Translated so that a caller such as filasEnBlanco handles bad JSON and bad tags with one
        // catch.
        throw ErrorBaseDatos(std::string("Stored document is not valid JSON: ") + e.what());
    }
    if (!v.esMapa()) throw ErrorBaseDatos("Stored document is not a map");
    // Only the members are read for tags, matching escribirDocumento, which does not wrap the
    // document itself even when its single key starts with "$".
    desdeJsonMiembros(v.comoMapa());
    return std::move(v.comoMapa());
}

}  // namespace ralvenix::plugins
