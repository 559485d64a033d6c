#include "UI/Dialogos/DialogoUnValor.h"

#include <variant>

namespace ralvenix {

DialogoUnValor::DialogoUnValor(const QString& titulo, const QString& etiqueta, bool requerido,
                               ControladorTexto& controlador, FabricaCampo fabrica)
    : DialogoFormulario(titulo),
      controlador_(controlador),
      copia_(std::make_unique<ControladorTexto>(controlador.texto())) {
    agregarLineaEtiqueta(etiqueta, requerido);
    agregarCampo(fabrica(*copia_));
    agregarAccionesEstandar();
}

void DialogoUnValor::alAceptar() {
    controlador_.fijarTexto(copia_->texto().trimmed());
    cerrarCon(std::monostate{});
}

}  // namespace ralvenix
