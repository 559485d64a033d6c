/*
 * Maps diets and their ingredient lines to the stored form. The line schema is built during the
 * first call to coleccionModeloDieta, because the collection's table embeds it, and both then last
 * for the rest of the program. Reading fills each diet from its table, with no hook at the end,
 * while each line read from a stored object goes through its own hook.
 */
#include "servicios/baseDeDatos/esquemas/EsquemaModeloDieta.h"

#include "servicios/baseDeDatos/esquemas/ValoresLocales.h"

namespace ralvenix {
namespace {

using esquemas::kNaN;
using esquemas::sinNaN;

// A line's numbers read 0.0 when missing and pass through sinNaN when stored, unlike the diet's
// own figures. A list element stored as null is built as a plain IngredienteDieta, so this hook
// does not run for it.
const EsquemaLocal<IngredienteDieta>& esquemaIngredienteDieta() {
    static const EsquemaLocal<IngredienteDieta> e{"IngredienteDieta",
                                                  {
                                                      campo("costoKg", &IngredienteDieta::costoKg, 0.0),
                                                      campo("kgBH", &IngredienteDieta::kgBH, 0.0),
                                                      campo("materiaSecaAlimento", &IngredienteDieta::materiaSecaAlimento, 0.0),
                                                      campo("uidAlimento", &IngredienteDieta::uidAlimento, ""),
                                                  },
                                                  [](IngredienteDieta& l) {
                                                      sinNaN(l.costoKg);
                                                      sinNaN(l.kgBH);
                                                      sinNaN(l.materiaSecaAlimento);
                                                  }};
    return e;
}

}  // namespace

const ColeccionLocal<ModeloDieta>& coleccionModeloDieta() {
    using D = ModeloDieta;
    // Decimals here default to NaN, not 0.0, so a missing figure stays distinct from a stored
    // zero, and code that sums them must expect NaN. Table order is also write order, which
    // EsquemaLocal::leer uses as a hint: grasa, at position 6, is tried at entry 7 when the id
    // comes first, then searched for by name. Reordering therefore costs speed, not data, but
    // renaming a stored name makes older records read the default.
    static const ColeccionLocal<D> c{
        "ModeloDieta",
        &D::id,
        IndiceUid::unico,
        {
            campo("descripcion", &D::descripcion, ""),
            campo("diasEnFase", &D::diasEnFase, kEnteroAusente),
            campo("eliminado", &D::eliminado, false),
            campo("fechaActualizacion", &D::fechaActualizacion, esquemas::epocaLocal()),
            campo("fechaCreacion", &D::fechaCreacion, esquemas::epocaLocal()),
            campo("gdpEsperado", &D::gdpEsperado, kNaN),
            campo("grasa", &D::grasa, kNaN),
            objeto("ingredientes", &D::ingredientes, esquemaIngredienteDieta()),
            campo("lactosa", &D::lactosa, kNaN),
            campo("mermaCompra", &D::mermaCompra, kNaN),
            campo("mermaVenta", &D::mermaVenta, kNaN),
            campo("nombre", &D::nombre, ""),
            campo("numeroDeAnimales", &D::numeroDeAnimales, kEnteroAusente),
            campo("observaciones", &D::observaciones, ""),
            campo("pesoVivo", &D::pesoVivo, kNaN),
            campo("pesoVivoDeEntrada", &D::pesoVivoDeEntrada, kNaN),
            campo("precioCompraKg", &D::precioCompraKg, kNaN),
            campo("precioDeVenta", &D::precioDeVenta, kNaN),
            campo("precioLeche", &D::precioLeche, kNaN),
            campo("promedioLitrosAnimalLeche", &D::promedioLitrosAnimalLeche, kNaN),
            campo("prot", &D::prot, kNaN),
            enumeracion("tipoGanado", &D::tipoGanado, esquemas::ordenDeclarado<EnumTipoGanado>(),
                        EnumTipoGanado::GanadoLechero),
            campo("ubicacion", &D::ubicacion, ""),
            campo("uid", &D::uid, ""),
            campo("uidProductor", &D::uidProductor, ""),
            campo("uidRequerimiento", &D::uidRequerimiento, ""),
        }};
    return c;
}

}  // namespace ralvenix
