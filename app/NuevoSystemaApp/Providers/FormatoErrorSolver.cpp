#include "NuevoSystemaApp/Providers/FormatoErrorSolver.h"

#include <cstddef>
#include <optional>

#include "ModelosFirebase/TextoUnicode.h"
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
    std::string linea = "\n• " + nombreMostrado + ": " + textoDe(item, "tipo").value_or("Restricción dura");
    if (auto sentido = textoDe(item, "sentido")) linea += " (" + *sentido + ")";
    return linea;
}

std::string diagnostico(const Mapa& diag) {
    std::string texto = "No se encontró una dieta que cumpla con todas las restricciones duras.";

    if (const Lista* sinFuente = lista(diag, "nutrientesSinFuente"); sinFuente && !sinFuente->empty()) {
        texto += "\n\nNo hay alimentos fuente para: ";
        for (std::size_t k = 0; k < sinFuente->size(); ++k) {
            if (k) texto += ", ";
            texto += nombreNutriente((*sinFuente)[k]);
        }
        texto += ".";
    }

    static const Lista kNinguna;
    const Lista* bloqueantes = lista(diag, "restriccionesBloqueantes");
    if (!bloqueantes || bloqueantes->empty()) bloqueantes = lista(diag, "restriccionesDurasActivas");
    if (!bloqueantes) bloqueantes = &kNinguna;
    if (!bloqueantes->empty()) {
        texto += "\n\nRestricciones que bloquean la solución:";
        // An item that is not an object gives no line but still takes one of the places.
        for (std::size_t k = 0; k < bloqueantes->size() && k < kItemsListados; ++k)
            if ((*bloqueantes)[k].esMapa()) texto += lineaBloqueante((*bloqueantes)[k].comoMapa());
    }
    if (bloqueantes->size() > kItemsListados)
        texto += "\n• Y " + std::to_string(bloqueantes->size() - kItemsListados) + " más.";
    if (bloqueantes->size() > 1)
        texto +=
            "\n\nNota: estas restricciones son alternativas para destrabar la dieta. No es necesario modificar "
            "todas; ajusta una, conserva las demás y vuelve a optimizar.";

    if (auto sugerencia = textoNoVacio(diag, "sugerencia")) texto += "\n\nSugerencia: " + *sugerencia;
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
            return "El solver no pudo completar la optimización: " + *error;
        return "El solver no pudo completar la optimización (HTTP " + std::to_string(codigo) + ").";
    }
    return diagnostico(diagMapa);
}

}  // namespace ralvenix
