// Reads of the local copy of the shared catalogue (feeds and requirement sets).
#include <iostream>

#include "servicios/baseDeDatos/IsarService.h"
#include "servicios/baseDeDatos/esquemas/EsquemaModeloAlimentoBase.h"
#include "servicios/baseDeDatos/esquemas/EsquemaModeloRequerimiento.h"

namespace ralvenix {

QCoro::Task<std::vector<ModeloAlimentoBase>> IsarService::cargarAlimentosBase() {
    std::string fallo;
    try {
        auto bd = co_await db();
        co_return coleccionModeloAlimentoBase().buscar(*bd, {{{"eliminado", Valor(false)}}, "nombre"});
    } catch (const std::exception& e) {
        fallo = e.what();
    }
    std::cout << "Error cargar alimentos base: " << fallo << std::endl;
    co_return std::vector<ModeloAlimentoBase>{};
}

QCoro::Task<std::vector<ModeloRequerimiento>> IsarService::cargarRequerimientosNuevos() {
    auto bd = co_await db();
    co_return coleccionModeloRequerimiento().buscar(*bd);
}

QCoro::Task<ModeloRequerimiento> IsarService::obtenerRequerimientoPorUid(std::string uid) {
    auto bd = co_await db();
    std::optional<ModeloRequerimiento> guardado = coleccionModeloRequerimiento().obtenerPorUid(*bd, uid);
    co_return guardado ? std::move(*guardado) : ModeloRequerimiento{};
}

QCoro::Task<std::vector<ModeloRequerimiento>> IsarService::obtenerModeloRequerimientoPorTipo(EnumTipoGanado tipoGanado) {
    auto bd = co_await db();
    co_return coleccionModeloRequerimiento().buscar(*bd, {{{"tipoGanado", Valor(std::int64_t{posicion(tipoGanado)})}}, {}});
}

}  // namespace ralvenix
