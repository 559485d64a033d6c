/*
 * Puts together the full list of schemas the database is opened with. Each one starts as the plain
 * schema of its typed collection, and the settings that concern accounts or the single session
 * record are added here, on a copy, so the typed collections know nothing of them.
 */
#include "servicios/baseDeDatos/esquemas/ColeccionesLocales.h"

#include "servicios/baseDeDatos/esquemas/ColeccionesClasicasYProductores.h"
#include "servicios/baseDeDatos/esquemas/EsquemaModeloAlimentoBase.h"
#include "servicios/baseDeDatos/esquemas/EsquemaModeloDieta.h"
#include "servicios/baseDeDatos/esquemas/EsquemaModeloRequerimiento.h"
#include "servicios/baseDeDatos/esquemas/EsquemaUserConfig.h"
#include "servicios/baseDeDatos/esquemas/EsquemaVersionEnNube.h"

namespace ralvenix {

namespace {

// An empty propiedadPropia means that no property tells own records from shared ones: the whole
// collection belongs to accounts.
plugins::EsquemaColeccion deCadaCuenta(plugins::EsquemaColeccion e, std::string propiedadPropia = "") {
    e.porCuenta = true;
    e.propiedadPropia = std::move(propiedadPropia);
    return e;
}

}  // namespace

std::vector<plugins::EsquemaColeccion> coleccionesLocales() {
    plugins::EsquemaColeccion sesion = coleccionUserConfig().esquema();
    // Ties the collection to the one id under which the session is kept.
    sesion.idRegistroUnico = UserConfig::kIdSesion;
    std::vector<plugins::EsquemaColeccion> colecciones{sesion};
    for (auto& e : esquemas::coleccionesClasicasYProductores())  // collections 2 to 13
        colecciones.push_back(deCadaCuenta(std::move(e)));
    // Added later: an older store file gains the table, empty, when it opens.
    colecciones.push_back(deCadaCuenta(esquemas::coleccionVersionEnNube().esquema()));
    // Own feeds and the shared catalogue live in one collection, so this property has to tell them
    // apart.
    colecciones.push_back(deCadaCuenta(coleccionModeloAlimentoBase().esquema(), "creacionUsuario"));
    // Not passed through deCadaCuenta, because the requirement sets are shared by all accounts.
    colecciones.push_back(coleccionModeloRequerimiento().esquema());
    colecciones.push_back(deCadaCuenta(coleccionModeloDieta().esquema()));
    return colecciones;
}

}  // namespace ralvenix
