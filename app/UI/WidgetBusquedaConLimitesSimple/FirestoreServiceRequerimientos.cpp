/*
 * Sets up the generic pager for the shared requirement sets; unlike the feeds, the search text
 * becomes the prefix without being normalised.
 */
#include "UI/WidgetBusquedaConLimitesSimple/FirestoreServiceRequerimientos.h"

#include "ModelosFirebase/TextoUnicode.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "servicios/api/NubePredeterminada.h"

namespace ralvenix {
namespace {

// The text as given (the callers trim it), unless nothing but blanks.
std::optional<std::string> prefijoTalCual(const std::string& busqueda) {
    // Trimming serves only for this test; the text returned keeps its blanks and capitals, so
    // "Vaca" matches "Vaca lechera" and "vaca" does not.
    if (recortarBlancosUnicode(busqueda).empty()) return std::nullopt;
    return busqueda;
}

}  // namespace

const ColeccionPaginada FirestoreServiceRequerimientos::kColeccion{"databaseRequerimientos", "nombre",
                                                                   prefijoTalCual};

FirestoreServiceRequerimientos::FirestoreServiceRequerimientos(plugins::BaseDatosNube db)
    : PaginadorNube(std::move(db), kColeccion) {}

// The port's database is used when one is set, otherwise the default one.
FirestoreServiceRequerimientos::FirestoreServiceRequerimientos()
    : FirestoreServiceRequerimientos(puertosPantallas().nube ? puertosPantallas().nube() : baseDatosNube()) {}

}  // namespace ralvenix
