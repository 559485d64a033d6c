#include "servicios/dietaNueva/FormatoErrorSolver.h"

#include <cctype>
#include <cstddef>
#include <optional>
#include <string_view>

#include "ModelosFirebase/ReglasNumero.h"
#include "ModelosFirebase/TextoUnicode.h"
#include "base/FormasTexto.h"
#include "base/Json.h"

namespace ralvenix {
namespace {

constexpr std::size_t kItemsListados = 6;

// The text of a value: a text as it is, a number in number text, anything else as a
// dynamic language prints it. Absent or null gives nothing.
std::optional<std::string> textoDe(const Mapa& mapa, std::string_view clave) {
    const Valor* v = mapa.buscar(clave);
    if (!v || v->esNulo()) return std::nullopt;
    return v->aTexto();
}

// The trimmed text, or nothing when absent or blank.
std::optional<std::string> textoNoVacio(const Mapa& mapa, std::string_view clave) {
    auto texto = textoDe(mapa, clave);
    if (!texto) return std::nullopt;
    std::string recortado = recortarBlancosUnicode(*texto);
    if (recortado.empty()) return std::nullopt;
    return recortado;
}

const Lista* lista(const Mapa& mapa, std::string_view clave) {
    const Valor* v = mapa.buscar(clave);
    return v && v->esLista() ? &v->comoLista() : nullptr;
}

std::string nombreNutriente(const Valor& item) {
    if (!item.esMapa()) return item.aTexto();
    const Mapa& m = item.comoMapa();
    if (auto nombre = textoDe(m, "nombre")) return *nombre;
    if (auto id = textoDe(m, "idNutriente")) return *id;
    return "Nutriente sin identificar";
}

std::string lineaBloqueante(const Mapa& item) {
    auto nombre = textoDe(item, "nombre");
    std::string nombreMostrado =
        nombre ? *nombre : recortarBlancosUnicode("Nutriente " + textoDe(item, "idNutriente").value_or(""));
    std::string linea = nombreMostrado + ": " + textoDe(item, "tipo").value_or("Restricción dura");
    if (auto sentido = textoDe(item, "sentido")) linea += " (" + *sentido + ")";
    return linea;
}

// The items of a list of restrictions: the first six as "• " lines, then "• Y n más.",
// then the others as "◦ " lines, which the diagnosis card keeps folded behind that count.
// An item that is not an object gives no line but still takes its place.
std::string lineasDe(const Lista& items) {
    std::string texto;
    for (std::size_t k = 0; k < items.size() && k < kItemsListados; ++k)
        if (items[k].esMapa()) texto += "\n• " + lineaBloqueante(items[k].comoMapa());
    if (items.size() > kItemsListados) {
        texto += "\n• Y " + std::to_string(items.size() - kItemsListados) + " más.";
        for (std::size_t k = kItemsListados; k < items.size(); ++k)
            if (items[k].esMapa()) texto += "\n◦ " + lineaBloqueante(items[k].comoMapa());
    }
    return texto;
}

// The keys of the request a refusal may begin with.
constexpr std::string_view kClavesSolicitud[] = {"requerimiento", "alimentos", "kgTotales", "baseKgTotales"};

bool esCaracterDeClave(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The first key of the place a refusal names ("alimentos" of "alimentos[3].precio: …"),
// or nothing when the text does not begin with one: a key of the request followed by '.',
// '[' or ':', or any other key or path without blanks before ": ".
std::optional<std::string> claveDeLaRuta(const std::string& error) {
    std::size_t largo = 0;
    while (largo < error.size() && esCaracterDeClave(error[largo])) ++largo;
    if (largo == 0 || largo == error.size() || std::isdigit(static_cast<unsigned char>(error[0]))) return std::nullopt;
    const std::string clave = error.substr(0, largo);
    const char siguiente = error[largo];
    if (siguiente != '.' && siguiente != '[' && siguiente != ':') return std::nullopt;
    for (std::string_view conocida : kClavesSolicitud)
        if (clave == conocida) return clave;
    const std::size_t fin = error.find(": ");
    if (fin == std::string::npos || error.find(' ') < fin) return std::nullopt;
    return clave;
}

// The position n of "prefijo[n]" at the start of `texto`, counted from 1 for the user.
std::optional<std::string> posicionTras(const std::string& texto, std::string_view prefijo) {
    if (texto.compare(0, prefijo.size(), prefijo) != 0) return std::nullopt;
    std::size_t fin = prefijo.size();
    while (fin < texto.size() && fin - prefijo.size() < 9 && std::isdigit(static_cast<unsigned char>(texto[fin]))) ++fin;
    if (fin == prefijo.size() || fin == texto.size() || texto[fin] != ']') return std::nullopt;
    return std::to_string(std::stoul(texto.substr(prefijo.size(), fin - prefijo.size())) + 1);
}

// The optimiser names a value it refused by its place in the request
// ("alimentos[3].precio: debe ser …"), which says nothing to the user: such a refusal
// becomes a sentence on what was refused (the line or restriction by its number); any
// other failure text is kept.
std::string sinRutaDeClaves(const std::string& error) {
    const std::optional<std::string> clave = claveDeLaRuta(error);
    if (!clave) return error;
    if (*clave == "kgTotales") {
        const ReglaNumero& r = reglas::kObjetivoOptimizacion;
        return "el optimizador no aceptó la cantidad total; ingresa una cantidad de " + textoNumero(r.minimo) +
               " a " + textoConMiles(r.maximo, 0) + " kg.";
    }
    if (*clave == "baseKgTotales")
        return "el optimizador no aceptó la base de la cantidad total (base húmeda o materia seca).";
    if (*clave == "alimentos") {
        const auto linea = posicionTras(error, "alimentos[");
        return "el optimizador no aceptó los datos " + (linea ? "del alimento " + *linea : std::string("de un alimento")) +
               " de la dieta (sus valores nutricionales, su precio o su restricción de inclusión).";
    }
    if (*clave == "requerimiento") {
        if (const auto r = posicionTras(error, "requerimiento.restricciones["))
            return "el optimizador no aceptó la restricción " + *r + " del requerimiento.";
        return "el optimizador no aceptó el requerimiento de la dieta.";
    }
    return "el optimizador no aceptó los datos de la dieta.";
}

std::string diagnostico(const Mapa& diag, const Mapa& respuesta) {
    std::string texto = "No se encontró una dieta que cumpla con todas las restricciones duras.";

    if (const Lista* sinFuente = lista(diag, "nutrientesSinFuente"); sinFuente && !sinFuente->empty()) {
        texto += "\n\nNo hay alimentos fuente para: ";
        for (std::size_t k = 0; k < sinFuente->size(); ++k) {
            if (k) texto += ", ";
            texto += nombreNutriente((*sinFuente)[k]);
        }
        texto += ".";
    }

    // Only bounds whose removal alone unlocks the diet are called blocking; when there
    // are none, every hard bound applied is listed as what takes part, and no note says
    // that changing one of them is enough.
    if (const Lista* bloqueantes = lista(diag, "restriccionesBloqueantes"); bloqueantes && !bloqueantes->empty()) {
        texto += "\n\nRestricciones que bloquean la solución:" + lineasDe(*bloqueantes);
        if (bloqueantes->size() > 1)
            texto +=
                "\n\nNota: estas restricciones son alternativas para destrabar la dieta. No es necesario modificar "
                "todas; ajusta una, conserva las demás y vuelve a optimizar.";
    } else if (const Lista* activas = lista(diag, "restriccionesDurasActivas"); activas && !activas->empty()) {
        texto += "\n\nNingún cambio de una sola restricción destraba la dieta. Restricciones duras que intervienen:" +
                 lineasDe(*activas);
    }

    if (auto sugerencia = textoNoVacio(diag, "sugerencia")) texto += "\n\nSugerencia: " + *sugerencia;

    if (const Lista* noAplicadas = lista(respuesta, "restriccionesNoAplicadas"); noAplicadas && !noAplicadas->empty()) {
        texto += "\n\nRestricciones que el optimizador no aplicó:";
        for (const Valor& item : *noAplicadas) {
            texto += "\n• " + nombreNutriente(item);
            if (item.esMapa())
                if (auto motivo = textoNoVacio(item.comoMapa(), "motivo")) texto += ": " + *motivo;
        }
    }
    return texto;
}

}  // namespace

std::string formatearErrorSolver(int codigo, std::string_view cuerpo) {
    std::optional<Valor> leido;
    try {
        leido = leerJson(cuerpo);
    } catch (const std::exception&) {
    }
    if (!leido || !leido->esMapa())
        return "No se pudo obtener una solución del solver (HTTP " + std::to_string(codigo) + ").";
    const Mapa& respuesta = leido->comoMapa();

    auto estado = textoDe(respuesta, "status");
    bool inviable = estado && minusculasUnicode(*estado) == "infeasible";
    static const Mapa kVacio;
    const Valor* diag = respuesta.buscar("diagnostico");
    const Mapa& diagMapa = diag && diag->esMapa() ? diag->comoMapa() : kVacio;

    if (!inviable && diagMapa.empty()) {
        if (auto error = textoNoVacio(respuesta, "error"))
            return "El solver no pudo completar la optimización: " + sinRutaDeClaves(*error);
        return "El solver no pudo completar la optimización (HTTP " + std::to_string(codigo) + ").";
    }
    return diagnostico(diagMapa, respuesta);
}

}  // namespace ralvenix
