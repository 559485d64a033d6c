#include "UI/WidgetBusquedaConLimitesSimple/ColeccionPaginada.h"

namespace ralvenix {
namespace {

// The last character of the private use area: every text that begins with a prefix sorts
// at or below the prefix followed by it.
constexpr const char* kFinDePrefijo = "\xef\xa3\xbf";

}  // namespace

plugins::ConsultaNube consultaPagina(const plugins::BaseDatosNube& db, const ColeccionPaginada& coleccion,
                                     const std::optional<std::string>& busqueda,
                                     const std::optional<plugins::InstantaneaDocumento>& cursor, std::size_t limite) {
    using plugins::Operador;
    plugins::ConsultaNube q = db.coleccion(coleccion.coleccion).donde("eliminado", Operador::igual, false);
    if (busqueda)
        if (const std::optional<std::string> prefijo = coleccion.prefijoDeBusqueda(*busqueda))
            q = q.donde(coleccion.campoOrden, Operador::mayorIgual, *prefijo)
                    .donde(coleccion.campoOrden, Operador::menorIgual, *prefijo + kFinDePrefijo);
    q = q.ordenarPor(coleccion.campoOrden).limitar(limite);
    if (cursor) q = q.empezarDespues(*cursor);
    return q;
}

}  // namespace ralvenix
