#include "baseDatosLocal/FormatoDocumento.h"

#include <cmath>

#include "base/Json.h"
#include "baseDatosLocal/EsquemaColeccion.h"
#include "baseDatosLocal/ErrorBaseDatos.h"

namespace ralvenix::plugins {
namespace {

constexpr std::string_view kDecimal = "$decimal";
constexpr std::string_view kFechaHora = "$fechaHora";
constexpr std::string_view kMarcaTiempo = "$marcaTiempo";
constexpr std::string_view kMapa = "$mapa";

bool pareceEtiqueta(const Mapa& m) { return m.size() == 1 && m.begin()->first.starts_with('$'); }

Valor etiquetado(std::string_view etiqueta, Valor valor) {
    Mapa m;
    m.poner(std::string(etiqueta), std::move(valor));
    return Valor(std::move(m));
}

Valor paraJson(const Valor& v) {
    switch (v.tipo()) {
        case Valor::Tipo::decimal: {
            const double d = v.comoDecimal();
            if (std::isfinite(d)) return v;
            return etiquetado(kDecimal, std::isnan(d) ? "NaN" : (d > 0 ? "Infinity" : "-Infinity"));
        }
        case Valor::Tipo::fechaHora: return etiquetado(kFechaHora, v.comoFechaHora().microsegundosDesdeEpoca());
        case Valor::Tipo::marcaTiempo: {
            const MarcaTiempo m = v.comoMarcaTiempo();
            return etiquetado(kMarcaTiempo, Lista{Valor(m.segundos), Valor(m.nanosegundos)});
        }
        case Valor::Tipo::marcaTiempoServidor:
            throw ErrorBaseDatos("A pending server timestamp cannot be stored in the local database");
        case Valor::Tipo::lista: {
            Lista lista;
            lista.reserve(v.comoLista().size());
            for (const Valor& e : v.comoLista()) lista.push_back(paraJson(e));
            return Valor(std::move(lista));
        }
        case Valor::Tipo::mapa: {
            Mapa m;
            for (const auto& [clave, valor] : v.comoMapa()) m.poner(clave, paraJson(valor));
            const bool ambiguo = pareceEtiqueta(m);
            Valor resultado(std::move(m));
            return ambiguo ? etiquetado(kMapa, std::move(resultado)) : resultado;
        }
        default: return v;
    }
}

[[noreturn]] void etiquetaInvalida(std::string_view etiqueta) {
    throw ErrorBaseDatos("Stored document holds an invalid tagged value \"" + std::string(etiqueta) + "\"");
}

void desdeJson(Valor& v);

void desdeJsonMiembros(Mapa& m) {
    for (auto& entrada : m) desdeJson(entrada.second);
}

// Replaces a tagged map by the value it stands for.
void desetiquetar(Valor& v) {
    auto& [etiqueta, dato] = *v.comoMapa().begin();
    if (etiqueta == kDecimal && dato.esTexto()) {
        const std::string& t = dato.comoTexto();
        if (t != "NaN" && t != "Infinity" && t != "-Infinity") etiquetaInvalida(etiqueta);
        v = Valor(t == "NaN" ? std::nan("") : (t == "Infinity" ? HUGE_VAL : -HUGE_VAL));
    } else if (etiqueta == kFechaHora && dato.esEntero()) {
        v = Valor(FechaHora::desdeMicrosegundos(dato.comoEntero(), true));
    } else if (etiqueta == kMarcaTiempo && dato.esLista() && dato.comoLista().size() == 2 &&
               dato.comoLista()[0].esEntero() && dato.comoLista()[1].esEntero()) {
        const Lista& partes = dato.comoLista();
        v = Valor(MarcaTiempo{partes[0].comoEntero(), static_cast<std::int32_t>(partes[1].comoEntero())});
    } else if (etiqueta == kMapa && dato.esMapa()) {
        // The map inside is the stored map itself: its own key is not a tag.
        Mapa interior = std::move(dato.comoMapa());
        desdeJsonMiembros(interior);
        v = Valor(std::move(interior));
    } else {
        etiquetaInvalida(etiqueta);
    }
}

void desdeJson(Valor& v) {
    if (v.esLista()) {
        for (Valor& e : v.comoLista()) desdeJson(e);
    } else if (v.esMapa()) {
        if (pareceEtiqueta(v.comoMapa()))
            desetiquetar(v);
        else
            desdeJsonMiembros(v.comoMapa());
    }
}

}  // namespace

std::string escribirDocumento(const Mapa& documento) {
    Mapa m;
    for (const auto& [clave, valor] : documento)
        if (clave != kClaveId) m.poner(clave, paraJson(valor));
    return escribirJson(Valor(std::move(m)));
}

Mapa leerDocumento(std::string_view texto) {
    Valor v;
    try {
        v = leerJson(texto);
    } catch (const ErrorFormato& e) {
        throw ErrorBaseDatos(std::string("Stored document is not valid JSON: ") + e.what());
    }
    if (!v.esMapa()) throw ErrorBaseDatos("Stored document is not a map");
    desdeJsonMiembros(v.comoMapa());
    return std::move(v.comoMapa());
}

}  // namespace ralvenix::plugins
