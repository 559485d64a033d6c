/*
 * Maps requirement sets to the stored form as a tree of embedded schemas. A set holds
 * restrictions, a restriction holds simple bounds, a range or a range with hard limits, and those
 * are built from smaller schemas in turn. Each accessor calls the ones it embeds while building
 * its own static, so the leaves are ready first and the calls must never form a cycle. No schema
 * here has a hook, so values stay as their properties read them.
 */
#include "servicios/baseDeDatos/esquemas/EsquemaModeloRequerimiento.h"

#include <limits>

#include "servicios/baseDeDatos/esquemas/ValoresLocales.h"

namespace ralvenix {
namespace {

using esquemas::kNaN;

// Required amounts keep a stored NaN; optional penalties are stored as NaN when absent and
// read back absent (ConversionLocal).

const EsquemaLocal<ConfiguracionRestriccionSimple>& esquemaRestriccionSimple() {
    using S = ConfiguracionRestriccionSimple;
    // With penalizacion optional, a stored null goes to the conversion instead of being replaced
    // by the default. A tipoRestriccion that is missing or out of range reads dura.
    static const EsquemaLocal<S> e{"ConfiguracionRestriccionSimple",
                                   {
                                       campo("cantidad", &S::cantidad, kNaN),
                                       campo("penalizacion", &S::penalizacion, std::nullopt),
                                       enumeracion("tipoRestriccion", &S::tipoRestriccion,
                                                   esquemas::ordenDeclarado<EnumTipoRestriccion>(), EnumTipoRestriccion::dura),
                                   }};
    return e;
}

// Both bounds share one schema, and copying it into each property copies only a shared pointer.
// Nothing here checks that the minimum lies below the maximum.
const EsquemaLocal<ConfiguracionRango>& esquemaRango() {
    using R = ConfiguracionRango;
    static const EsquemaLocal<R> e{"ConfiguracionRango",
                                   {
                                       objeto("cantidadMaxima", &R::cantidadMaxima, esquemaRestriccionSimple()),
                                       objeto("cantidadMinima", &R::cantidadMinima, esquemaRestriccionSimple()),
                                   }};
    return e;
}

const EsquemaLocal<ConfiguracionOptimo>& esquemaOptimo() {
    using O = ConfiguracionOptimo;
    // Each side has its own penalty, so a deficit can be stored with one while the excess has
    // none.
    static const EsquemaLocal<O> e{"ConfiguracionOptimo",
                                   {
                                       campo("cantidadMaxima", &O::cantidadMaxima, kNaN),
                                       campo("cantidadMinima", &O::cantidadMinima, kNaN),
                                       campo("penalizacionDeficit", &O::penalizacionDeficit, std::nullopt),
                                       campo("penalizacionExceso", &O::penalizacionExceso, std::nullopt),
                                   }};
    return e;
}

const EsquemaLocal<ConfiguracionLimiteDuro>& esquemaLimiteDuro() {
    // The NaN applies when the object is stored without valor. When the whole object is missing,
    // the parent's objeto property decides what is read.
    static const EsquemaLocal<ConfiguracionLimiteDuro> e{"ConfiguracionLimiteDuro",
                                                         {campo("valor", &ConfiguracionLimiteDuro::valor, kNaN)}};
    return e;
}

const EsquemaLocal<ConfiguracionRangoLimite>& esquemaRangoLimite() {
    using L = ConfiguracionRangoLimite;
    // An error in a nested value gains a prefix at each level it passes through, so a bad valor is
    // reported with the limit that holds it.
    static const EsquemaLocal<L> e{"ConfiguracionRangoLimite",
                                   {
                                       objeto("limiteDuroMaximo", &L::limiteDuroMaximo, esquemaLimiteDuro()),
                                       objeto("limiteDuroMinimo", &L::limiteDuroMinimo, esquemaLimiteDuro()),
                                       objeto("optimo", &L::optimo, esquemaOptimo()),
                                   }};
    return e;
}

// Its flags read false when absent (a restriction stored before they existed), unlike
// a new restriction's.
const EsquemaLocal<RestriccionNutricional>& esquemaRestriccionNutricional() {
    using R = RestriccionNutricional;
    // The bounds are stored side by side whatever condicion says, and reading does not check that
    // the one it selects is present. A condicion that cannot be read becomes minimo, so such a
    // restriction then points at its minimo bound.
    static const EsquemaLocal<R> e{
        "RestriccionNutricional",
        {
            campo("activo", &R::activo, false),
            campo("color", &R::color, std::nullopt),
            enumeracion("condicion", &R::condicion, esquemas::ordenDeclarado<EnumCondicionRestriccion>(),
                        EnumCondicionRestriccion::minimo),
            campo("idNutriente", &R::idNutriente, kEnteroAusente),
            objeto("maximo", &R::maximo, esquemaRestriccionSimple()),
            objeto("minimo", &R::minimo, esquemaRestriccionSimple()),
            campo("observaciones", &R::observaciones, std::nullopt),
            objeto("rango", &R::rango, esquemaRango()),
            objeto("rangoLimite", &R::rangoLimite, esquemaRangoLimite()),
            campo("usarEnSolver", &R::usarEnSolver, false),
            campo("usoSolverConfigurado", &R::usoSolverConfigurado, false),
        }};
    return e;
}

}  // namespace

const ColeccionLocal<ModeloRequerimiento>& coleccionModeloRequerimiento() {
    using M = ModeloRequerimiento;
    // Both enumerations are stored as positions, so new values belong at the end of their declared
    // order. With three values, positions 0 to 2 are valid and a stored 3 reads the default given
    // here.
    static const ColeccionLocal<M> c{
        "ModeloRequerimiento",
        &M::id,
        IndiceUid::unico,
        {
            campo("creacionUsuario", &M::creacionUsuario, false),
            campo("descripcion", &M::descripcion, ""),
            campo("eliminado", &M::eliminado, false),
            campo("fechaActualizacion", &M::fechaActualizacion, esquemas::epocaLocal()),
            campo("fechaCreacion", &M::fechaCreacion, esquemas::epocaLocal()),
            campo("nombre", &M::nombre, ""),
            objeto("restricciones", &M::restricciones, esquemaRestriccionNutricional()),
            enumeracion("tipoGanado", &M::tipoGanado, esquemas::ordenDeclarado<EnumTipoGanado>(),
                        EnumTipoGanado::GanadoLechero),
            enumeracion("tipoModelo", &M::tipoModelo, esquemas::ordenDeclarado<EnumTipoModeloRestriccion>(),
                        EnumTipoModeloRestriccion::torvial),
            campo("uid", &M::uid, ""),
        }};
    return c;
}

}  // namespace ralvenix
