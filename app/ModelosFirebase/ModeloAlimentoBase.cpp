/*
 * Converts feeds and their concentrate recipes to and from maps, and edits the recipe lines.
 * fromMap checks the identity and texts strictly, falls back to defaults for flags and kind, and
 * delegates recipe lines and nutrient values to their own readers. toMap writes the same keys back
 * but first refreshes the search key, so it changes the record. The local `id` is in neither map,
 * and a feed that was read keeps kIdAutomatico.
 */
#include "ModelosFirebase/ModeloAlimentoBase.h"

#include <algorithm>
#include <cmath>

#include "ModelosFirebase/CambioTipos.h"
#include "ModelosFirebase/FormaMapa.h"
#include "ModelosFirebase/TextoUnicode.h"

namespace ralvenix {

// ---- IngredienteConcentrado ----

Mapa IngredienteConcentrado::toMap() const {
    return Mapa{{"uidAlimento", uidAlimento}, {"porcentajeBH", porcentajeBH}, {"costoKg", costoKg}};
}

IngredienteConcentrado IngredienteConcentrado::fromMap(const Mapa& mapa) {
    using namespace formaMapa;
    IngredienteConcentrado linea;
    linea.uidAlimento = textoODefecto(mapa, "uidAlimento");
    // Commas are not admitted here, so the text "12,5" reads as 0, not 12.5.
    linea.porcentajeBH = numeroLaxo(mapa, "porcentajeBH");
    linea.costoKg = numeroLaxo(mapa, "costoKg");
    return linea;
}

// ---- ModeloAlimentoBase ----

double ModeloAlimentoBase::totalPorcentajeConcentrado() const {
    // Adds the shares as stored, without rounding; an empty recipe gives 0.
    double total = 0.0;
    for (const auto& linea : ingredientesConcentrado) total += linea.porcentajeBH;
    return total;
}

// The tolerance absorbs small rounding: three lines of 33.3333 add up to 99.9999 and pass, while
// three of 33.33 add up to 99.99 and do not.
bool ModeloAlimentoBase::recetaConcentradoCompleta() const {
    // A NaN total fails the comparison and so gives false.
    return esConcentrado() && !ingredientesConcentrado.empty() &&
           std::abs(totalPorcentajeConcentrado() - 100) < 0.001;
}

void ModeloAlimentoBase::establecerIngredienteConcentrado(std::string_view uidAlimento) {
    // Checked before the conversion, so a refused uid leaves the kind of feed as it was. A feed
    // cannot be a line of its own recipe.
    if (uidAlimento.empty() || uidAlimento == uid) return;
    convertirEnConcentrado();
    auto existente = std::find_if(ingredientesConcentrado.begin(), ingredientesConcentrado.end(),
                                  [&](const IngredienteConcentrado& l) { return l.uidAlimento == uidAlimento; });
    if (existente != ingredientesConcentrado.end()) {
        // Only the share is reset; the line keeps its price. If several lines name the same feed,
        // just the first is changed.
        existente->porcentajeBH = 0;
        return;
    }
    std::vector<IngredienteConcentrado> receta = ingredientesConcentrado;
    receta.push_back(IngredienteConcentrado{std::string(uidAlimento), 0, 0});
    ingredientesConcentrado = std::move(receta);
}

void ModeloAlimentoBase::quitarIngredienteConcentrado(std::string_view uidAlimento) {
    // The new list is complete before it replaces the old one, so `uidAlimento` may be a view of a
    // uid held in one of the current lines.
    std::vector<IngredienteConcentrado> receta;
    for (const auto& linea : ingredientesConcentrado)
        if (linea.uidAlimento != uidAlimento) receta.push_back(linea);
    ingredientesConcentrado = std::move(receta);
}

Mapa ModeloAlimentoBase::toMap() {
    // Must run before the map is built, which copies the refreshed key.
    nombreMinusculas = normalizarNombre(nombre);
    Lista listaTipos(tipos.begin(), tipos.end());
    return Mapa{
        {"uid", uid},
        {"nombre", nombre},
        {"nombreMinusculas", nombreMinusculas},
        {"descripcion", descripcion},
        {"tipos", std::move(listaTipos)},
        {"creacionUsuario", creacionUsuario},
        {"eliminado", eliminado},
        {"tipoAlimento", nombreValor(tipoAlimento)},
        {"ingredientesConcentrado", formaMapa::listaDeMapas(ingredientesConcentrado)},
        {"usarPrecioManualConcentrado", usarPrecioManualConcentrado},
        {"precioManualConcentrado", precioManualConcentrado},
        {"fechaActualizacion", CambioTipos::dateToTimestamp(fechaActualizacion)},
        {"componentesNutricionales", formaMapa::listaDeMapas(componentesNutricionales)},
    };
}

// Leaves the record untouched, unlike toMap, so it can be called on a const feed.
Mapa ModeloAlimentoBase::toMapSolver() const {
    return Mapa{
        {"uid", uid},
        {"nombre", nombre},
        {"componentesNutricionales", formaMapa::listaDeMapas(componentesNutricionales)},
    };
}

ModeloAlimentoBase ModeloAlimentoBase::fromMap(const Mapa& mapa) {
    using namespace formaMapa;
    // Read in the order in which a broken map reports its first fault.
    ModeloAlimentoBase a;
    a.uid = textoRequerido(mapa, "uid");
    a.nombre = textoRequerido(mapa, "nombre");
    // A stored search key is taken as it is, even if it does not match the name. It is computed
    // only when missing or null, which needs `nombre` to have been read already.
    auto clave = textoOAusente(mapa, "nombreMinusculas");
    a.nombreMinusculas = clave ? std::move(*clave) : normalizarNombre(a.nombre);
    a.descripcion = textoRequerido(mapa, "descripcion");
    a.tipos = listaDeTextos(mapa, "tipos");
    a.creacionUsuario = booleanoODefecto(mapa, "creacionUsuario", false);
    // A missing date is passed on as a null value, so dynamicToDate decides both cases.
    const Valor* fecha = mapa.buscar("fechaActualizacion");
    a.fechaActualizacion = CambioTipos::dynamicToDate(fecha ? *fecha : Valor());
    a.eliminado = booleanoODefecto(mapa, "eliminado", false);
    // An unknown or non-text kind reads as a plain feed and raises nothing.
    a.tipoAlimento = enumODefecto(mapa, "tipoAlimento", EnumTipoAlimentoBase::alimento);
    a.ingredientesConcentrado =
        listaDeRegistros(mapa, "ingredientesConcentrado", &IngredienteConcentrado::fromMap, /*saltarNoMapas=*/true);
    a.usarPrecioManualConcentrado = booleanoODefecto(mapa, "usarPrecioManualConcentrado", false);
    a.precioManualConcentrado = numeroODefecto(mapa, "precioManualConcentrado", 0);
    // Elements that are not maps raise here, whereas in the recipe above they are skipped.
    a.componentesNutricionales = listaDeRegistros(mapa, "componentesNutricionales", &ValorComponenteNutricional::fromMap);
    return a;
}

std::string ModeloAlimentoBase::normalizarNombre(std::string_view nombre) {
    // "  Maíz Molido " becomes "maíz molido"; spaces between words are kept.
    return minusculasUnicode(recortarBlancosUnicode(nombre));
}

}  // namespace ralvenix
