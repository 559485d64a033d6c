// The shared catalogue brought into the local database: the full download and the
// application of changed entries.
#include <iostream>

#include "nucleoNube/ErrorNube.h"
#include "servicios/api/CatalogoDescargado.h"
#include "servicios/baseDeDatos/CatalogoLocal.h"
#include "servicios/baseDeDatos/EscrituraAsincrona.h"
#include "servicios/baseDeDatos/IsarService.h"
#include "servicios/baseDeDatos/esquemas/EsquemaModeloAlimentoBase.h"
#include "servicios/baseDeDatos/esquemas/EsquemaModeloRequerimiento.h"
#include "servicios/baseDeDatos/esquemas/EsquemaUserConfig.h"

namespace ralvenix {
namespace {

ColeccionesCatalogo<UserConfig> coleccionesCatalogo() {
    return {coleccionModeloAlimentoBase(), coleccionModeloRequerimiento(), coleccionUserConfig()};
}

Mapa resultadoDescarga(bool reemplazado) {
    Mapa m;
    m.poner("bool", reemplazado);
    return m;
}

}  // namespace

QCoro::Task<Mapa> IsarService::TraerAlimentosYReq(std::chrono::milliseconds limite) {
    try {
        auto bd = co_await db();
        CatalogoDescargado catalogo = co_await descargarCatalogoCompleto(limite);
        auto reemplazar = [catalogo = std::move(catalogo)](plugins::IEscritura& e) {
            reemplazarCatalogo(e, coleccionesCatalogo(), catalogo.alimentos, catalogo.requerimientos);
        };
        co_await escribirAsincrono(*bd, std::move(reemplazar));
        co_return resultadoDescarga(true);
    } catch (const plugins::ErrorNube& e) {
        if (e.codigo() != plugins::codigoNube::kPlazoVencido) std::cout << e.what() << std::endl;
    } catch (const std::exception& e) {
        std::cout << e.what() << std::endl;
    }
    co_return resultadoDescarga(false);
}

QCoro::Task<ModeloRespuestaProceso> IsarService::actualizarAlimentosYReq(std::vector<ModeloAlimentoBase> alimentos,
                                                                        std::vector<ModeloRequerimiento> requerimientos) {
    std::string fallo;
    try {
        auto bd = co_await db();
        auto aplicar = [&alimentos, &requerimientos](plugins::IEscritura& e) {
            aplicarCambiosCatalogo(e, coleccionesCatalogo(), alimentos, requerimientos);
        };
        co_await escribirAsincrono(*bd, std::move(aplicar));
        co_return ModeloRespuestaProceso{1, "Datos actualizados correctamente", enumEstadoRespuesta::aceptada, "", {}};
    } catch (const std::exception& e) {
        fallo = e.what();
    }
    co_return ModeloRespuestaProceso{0, "Error al actualizar datos", enumEstadoRespuesta::error, fallo, {}};
}

}  // namespace ralvenix
