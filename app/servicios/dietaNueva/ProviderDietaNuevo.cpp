#include "servicios/dietaNueva/ProviderDietaNuevo.h"

#include "calculoDieta/BalanceDieta.h"
#include "calculoDieta/ConsumoYEconomia.h"
#include "calculoDieta/ResumenConcentrado.h"

namespace ralvenix {

ProviderDietaNuevo::ProviderDietaNuevo(std::shared_ptr<ModeloDieta> dieta,
                                       std::shared_ptr<ModeloRequerimiento> requerimiento,
                                       std::shared_ptr<AlmacenDietaNuevo> almacen, GeneradorUidConcentrado generadorUid)
    : dieta_(std::move(dieta)),
      requerimiento_(std::move(requerimiento)),
      requerimientoOriginalCopia_(requerimiento_->copia()),
      almacen_(std::move(almacen)),
      generadorUid_(std::move(generadorUid)),
      guardias_(std::make_shared<GuardiaEdicion::Estado>()) {}

void ProviderDietaNuevo::mostrarMensaje(std::string texto) {
    mensajeError = MostrarError{std::move(texto)};
    notificar();
}

void ProviderDietaNuevo::calcularDieta() {
    calcularBalanceDieta(alimentos_, *this);
    calcularCms();
    calcularAnalisisEconomico();
    notificar();
}

void ProviderDietaNuevo::calcularCms() { ::ralvenix::calcularCms(*dieta_, *this); }

void ProviderDietaNuevo::calcularAnalisisEconomico() {
    ::ralvenix::calcularAnalisisEconomico(*dieta_, *this);
    notificar();
}

double ProviderDietaNuevo::obtenerValorNutriente(const ModeloAlimentoBase& alimento, std::int64_t id) {
    return ::ralvenix::obtenerValorNutriente(alimento, id);
}

bool ProviderDietaNuevo::actualizarResumenConcentrado(AlimentoCompuesto& entrada) {
    return ::ralvenix::actualizarResumenConcentrado(entrada);
}

AporteValance ProviderDietaNuevo::obtenerAporteBalance(std::int64_t id) const {
    return ::ralvenix::obtenerAporteBalance(balance, *requerimiento_, id);
}

bool ProviderDietaNuevo::obtenerActivoRestriccion(std::int64_t id) const {
    return ::ralvenix::obtenerActivoRestriccion(*requerimiento_, id);
}

}  // namespace ralvenix
