#include "pantallas/NuevasPantallas/catalogos/SeguimientoAlimento.h"

#include <exception>

#include "SystemaAlerta/CierrePorEliminacion.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Marco/SeguidorRegistros.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "base/Consola.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix::catalogos {

SeguimientoAlimento::SeguimientoAlimento(QWidget* editor, std::string uid, QString mensajeEliminado, Editor acciones)
    : editor_(editor),
      uid_(std::move(uid)),
      mensaje_(std::move(mensajeEliminado)),
      acciones_(std::move(acciones)),
      seguidor_(std::make_unique<SeguidorRegistros>(std::vector<std::string>{}, nullptr, editor)) {
    seguidor_->seguirRegistro(
        "alimentos", uid_, [this] { iniciarSinEsperar(tomarVersionGuardada()); }, [this] { eliminado(); });
}

SeguimientoAlimento::~SeguimientoAlimento() = default;

void SeguimientoAlimento::eliminado() {
    if (eliminado_) return;
    eliminado_ = true;
    cerrarPorEliminacion(editor_, mensaje_);
}

void SeguimientoAlimento::terminarGuardado() {
    if (!pendiente_) return;
    pendiente_ = false;
    iniciarSinEsperar(tomarVersionGuardada());
}

QCoro::Task<> SeguimientoAlimento::tomarVersionGuardada() {
    if (acciones_.guardando()) {
        pendiente_ = true;  // the save's end takes it
        co_return;
    }
    // This object goes with its editor: alive as long as the editor is.
    GuardiaPantalla viva(editor_);
    std::optional<ModeloAlimentoBase> actual;
    try {
        IsarService isar = puertosPantallas().isar();
        actual = co_await isar.obtenerAlimentoPorUid(uid_);
    } catch (const std::exception& e) {
        escribirEnConsola(std::string("Error al seguir el alimento: ") + e.what());
        co_return;
    }
    if (!viva || eliminado_) co_return;
    const std::optional<FechaHora> version = acciones_.version();
    if (!version) co_return;
    if (!actual || actual->eliminado) {
        eliminado();
        co_return;
    }
    // A save began during the read: its end reads again.
    if (acciones_.guardando()) {
        pendiente_ = true;
        co_return;
    }
    if (actual->fechaActualizacion == *version) co_return;
    acciones_.tomar(std::move(*actual));
}

}  // namespace ralvenix::catalogos
