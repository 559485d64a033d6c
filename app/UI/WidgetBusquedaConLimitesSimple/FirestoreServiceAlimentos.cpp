/*
 * Sets up the generic pager for the shared feeds by giving it a collection, an order field and a
 * function that turns a search text into a prefix.
 */
#include "UI/WidgetBusquedaConLimitesSimple/FirestoreServiceAlimentos.h"

#include "UI/Puertos/PuertosPantallas.h"
#include "servicios/api/NubePredeterminada.h"

namespace ralvenix {
namespace {

std::optional<std::string> prefijoDeNombre(const std::string& busqueda) {
    std::string prefijo = ModeloAlimentoBase::normalizarNombre(busqueda);
    // With no prefix the query gets no bounds on the name and lists all entries.
    if (prefijo.empty()) return std::nullopt;
    return prefijo;
}

}  // namespace

const ColeccionPaginada FirestoreServiceAlimentos::kColeccion{"databaseAlimentos", "nombreMinusculas", prefijoDeNombre};

FirestoreServiceAlimentos::FirestoreServiceAlimentos(plugins::BaseDatosNube db)
    : PaginadorNube(std::move(db), kColeccion) {}

// A database supplied through the screens' ports takes precedence; the default one is asked for
// only when that port is unset.
FirestoreServiceAlimentos::FirestoreServiceAlimentos()
    : FirestoreServiceAlimentos(puertosPantallas().nube ? puertosPantallas().nube() : baseDatosNube()) {}

}  // namespace ralvenix
