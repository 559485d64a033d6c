/*
 * Maps feeds, with their nutrient values and recipe lines, to their stored form. The first call to
 * coleccionModeloAlimentoBase builds the two embedded schemas and then the collection, which later
 * calls reuse. On reading, a property that is missing takes the value listed beside it, and a
 * recipe line's own hook runs before the feed's.
 */
#include "servicios/baseDeDatos/esquemas/EsquemaModeloAlimentoBase.h"

#include "servicios/baseDeDatos/esquemas/ValoresLocales.h"

namespace ralvenix {
namespace {

using esquemas::kNaN;
using esquemas::sinNaN;

// The 0.0 covers only a number that is missing or null. A stored NaN counts as a value, so the
// hook handles it once the properties are set.
const EsquemaLocal<IngredienteConcentrado>& esquemaIngredienteConcentrado() {
    static const EsquemaLocal<IngredienteConcentrado> e{
        "IngredienteConcentrado",
        {
            campo("costoKg", &IngredienteConcentrado::costoKg, 0.0),
            campo("porcentajeBH", &IngredienteConcentrado::porcentajeBH, 0.0),
            campo("uidAlimento", &IngredienteConcentrado::uidAlimento, ""),
        },
        [](IngredienteConcentrado& i) {
            sinNaN(i.costoKg);
            sinNaN(i.porcentajeBH);
        }};
    return e;
}

// A nutrient value keeps a stored NaN: it means "not analysed".
const EsquemaLocal<ValorComponenteNutricional>& esquemaValorComponenteNutricional() {
    static const EsquemaLocal<ValorComponenteNutricional> e{
        "ValorComponenteNutricional",
        {
            campo("idComponente", &ValorComponenteNutricional::idComponente, kEnteroAusente),
            campo("valor", &ValorComponenteNutricional::valor, kNaN),
        }};
    return e;
}

}  // namespace

const ColeccionLocal<ModeloAlimentoBase>& coleccionModeloAlimentoBase() {
    using A = ModeloAlimentoBase;
    // The derivado properties are computed again on each write and skipped on read, so a change in
    // their calculation reaches a stored record only when it is next written. zTipoAlimento is
    // stored as a position in the declared order: moving an enumerator changes what stored numbers
    // mean, and a position past the end reads alimento.
    static const ColeccionLocal<A> c{
        "ModeloAlimentoBase",
        &A::id,
        IndiceUid::unico,
        {
            objeto("componentesNutricionales", &A::componentesNutricionales, esquemaValorComponenteNutricional()),
            campo("creacionUsuario", &A::creacionUsuario, false),
            campo("descripcion", &A::descripcion, ""),
            campo("eliminado", &A::eliminado, false),
            derivado<A>("esConcentrado", &A::esConcentrado, false),
            campo("fechaActualizacion", &A::fechaActualizacion, esquemas::epocaLocal()),
            campo("nombre", &A::nombre, ""),
            campo("precioManualConcentrado", &A::precioManualConcentrado, 0.0),
            derivado<A>("recetaConcentradoCompleta", &A::recetaConcentradoCompleta, false),
            campo("tipos", &A::tipos, {}),
            derivado<A>("totalPorcentajeConcentrado", &A::totalPorcentajeConcentrado, kNaN),
            campo("uid", &A::uid, ""),
            campo("usarPrecioManualConcentrado", &A::usarPrecioManualConcentrado, false),
            // Stored under these names, so they sort last.
            objeto("zIngredientesConcentrado", &A::ingredientesConcentrado, esquemaIngredienteConcentrado()),
            enumeracion("zTipoAlimento", &A::tipoAlimento, esquemas::ordenDeclarado<EnumTipoAlimentoBase>(),
                        EnumTipoAlimentoBase::alimento),
        },
        [](A& a) { sinNaN(a.precioManualConcentrado); }};
    return c;
}

}  // namespace ralvenix
