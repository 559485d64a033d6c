#include "pantallas/CompartirDieta/EnlacesCompartir.h"

#include "pantallas/CompartirDieta/HojaCompartir.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EnlacesEditorDieta.h"

namespace ralvenix {
namespace {

// Each keeps its service alive in its own frame for the whole operation.
QCoro::Task<std::string> compartirDieta(ModeloDieta dieta) {
    ServicioContenidoCompartido servicio = servicioContenidoCompartido(nullptr);
    std::string codigo = co_await servicio.compartirDieta(std::move(dieta));
    co_return codigo;
}

QCoro::Task<std::string> compartirAlimento(ModeloAlimentoBase alimento) {
    ServicioContenidoCompartido servicio = servicioContenidoCompartido(nullptr);
    std::string codigo = co_await servicio.compartirAlimento(std::move(alimento));
    co_return codigo;
}

}  // namespace

void enlazarCompartir(EnlacesEditorDieta& enlaces) {
    enlaces.compartirDieta = compartirDieta;
    enlaces.compartirAlimento = compartirAlimento;
}

}  // namespace ralvenix
