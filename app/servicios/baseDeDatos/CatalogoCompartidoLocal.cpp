#include "servicios/baseDeDatos/CatalogoCompartidoLocal.h"

#include "base/Consola.h"
#include "comunNube/ErrorNube.h"
#include "servicios/api/CatalogoDescargado.h"
#include "servicios/baseDeDatos/CatalogoLocal.h"
#include "servicios/baseDeDatos/EscrituraAsincrona.h"
#include "servicios/baseDeDatos/esquemas/EsquemaModeloAlimentoBase.h"
#include "servicios/baseDeDatos/esquemas/EsquemaModeloRequerimiento.h"
#include "servicios/baseDeDatos/esquemas/EsquemaUserConfig.h"
#include "servicios/herraminetas/Asincronia.h"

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

QCoro::Task<std::vector<ModeloAlimentoBase>> CatalogoCompartidoLocal::cargarAlimentosBase() {
    std::string fallo;
    try {
        auto bd = co_await apertura_->baseDatos();
        // Thousands of feeds take longer than a frame to read and decode: off the UI thread.
        auto leer = [bd] { return coleccionModeloAlimentoBase().buscar(*bd, {{{"eliminado", Valor(false)}}, "nombre"}); };
        auto alimentos = co_await fueraDelHilo(std::move(leer));
        co_return alimentos;
    } catch (const std::exception& e) {
        fallo = e.what();
    }
    escribirEnConsola("Error cargar alimentos base: " + fallo);
    co_return std::vector<ModeloAlimentoBase>{};
}

QCoro::Task<std::vector<ModeloRequerimiento>> CatalogoCompartidoLocal::cargarRequerimientosNuevos() {
    auto bd = co_await apertura_->baseDatos();
    co_return coleccionModeloRequerimiento().buscar(*bd);
}

QCoro::Task<ModeloRequerimiento> CatalogoCompartidoLocal::obtenerRequerimientoPorUid(std::string uid) {
    auto bd = co_await apertura_->baseDatos();
    std::optional<ModeloRequerimiento> guardado = coleccionModeloRequerimiento().obtenerPorUid(*bd, uid);
    co_return guardado ? std::move(*guardado) : ModeloRequerimiento{};
}

QCoro::Task<std::vector<ModeloRequerimiento>> CatalogoCompartidoLocal::obtenerModeloRequerimientoPorTipo(EnumTipoGanado tipoGanado) {
    auto bd = co_await apertura_->baseDatos();
    co_return coleccionModeloRequerimiento().buscar(*bd, {{{"tipoGanado", Valor(std::int64_t{posicion(tipoGanado)})}}, {}});
}

QCoro::Task<Mapa> CatalogoCompartidoLocal::TraerAlimentosYReq(std::chrono::milliseconds limite) {
    try {
        auto bd = co_await apertura_->baseDatos();
        CatalogoDescargado catalogo = co_await descargarCatalogoCompleto(limite);
        auto reemplazar = [catalogo = std::move(catalogo)](plugins::IEscritura& e) {
            reemplazarCatalogo(e, coleccionesCatalogo(), catalogo.alimentos, catalogo.requerimientos);
        };
        co_await escribirAsincrono(*bd, std::move(reemplazar));
        co_return resultadoDescarga(true);
    } catch (const plugins::ErrorNube& e) {
        if (e.codigo() != plugins::codigoNube::kPlazoVencido) escribirEnConsola(e.what());
    } catch (const std::exception& e) {
        escribirEnConsola(e.what());
    }
    co_return resultadoDescarga(false);
}

QCoro::Task<ModeloRespuestaProceso> CatalogoCompartidoLocal::actualizarAlimentosYReq(std::vector<ModeloAlimentoBase> alimentos,
                                                                        std::vector<ModeloRequerimiento> requerimientos) {
    std::string fallo;
    try {
        auto bd = co_await apertura_->baseDatos();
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

QCoro::Task<std::vector<std::string>> CatalogoCompartidoLocal::repararAlimentosCompartidos(
    std::vector<ModeloAlimentoBase> enCatalogo) {
    auto bd = co_await apertura_->baseDatos();
    auto reparar = [enCatalogo = std::move(enCatalogo)](plugins::IEscritura& e) {
        return repararCatalogo(e, coleccionModeloAlimentoBase(), enCatalogo);
    };
    auto reparados = co_await escribirAsincrono(*bd, std::move(reparar));
    co_return reparados;
}

}  // namespace ralvenix
