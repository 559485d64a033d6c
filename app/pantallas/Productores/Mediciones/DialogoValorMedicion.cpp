/*
 * Runs one edit from "Aceptar" to closing: the trimmed text goes to an asynchronous callback whose
 * answer decides whether the dialog closes.
 */
#include "pantallas/Productores/Mediciones/DialogoValorMedicion.h"

#include <QPointer>

#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {

DialogoValorMedicion::DialogoValorMedicion(const QString& titulo, const QString& texto, FabricaCampo campo,
                                           Aplicar aplicar)
    : DialogoFormulario(titulo), controlador_(texto), aplicar_(std::move(aplicar)) {
    agregarCampo(campo(controlador_));
    agregarAccionesEstandar();
}

void DialogoValorMedicion::alAceptar() {
    if (aplicando_) return;
    aplicando_ = true;
    iniciarSinEsperar(aplicarYCerrar(controlador_.texto().trimmed()));
}

QCoro::Task<> DialogoValorMedicion::aplicarYCerrar(QString texto) {
    QPointer<DialogoValorMedicion> vivo(this);
    // The coroutine holds its own copy, so the callback outlives a dialog destroyed during the
    // wait.
    Aplicar aplicar = aplicar_;
    const bool hecho = co_await aplicar(std::move(texto));
    // From here on members are touched, so a destroyed dialog ends the coroutine.
    if (!vivo) co_return;
    aplicando_ = false;
    if (hecho) cerrarCon(true);
}

}  // namespace ralvenix
