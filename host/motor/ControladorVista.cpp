/*
 * Builds a view and the engine that runs an app in it, and tears both down in a fixed order. The
 * factory resolves the library path against the program's folder and loads the entry point before
 * it constructs the controller, so a failed load creates neither widget nor engine. The
 * constructor resolves the asset folder the same way and then queues the app's start.
 */
#include "motor/ControladorVista.h"

#include <QCoreApplication>

#include "base/Consola.h"
#include "motor/BibliotecaApp.h"

namespace ralvenix::host {

ControladorVista::ControladorVista(QSize tamano, const ProyectoMotor& proyecto, PuntoEntradaApp puntoEntrada,
                                   const QString& carpetaPrograma)
    : vista_(new QWidget) {
    vista_->resize(tamano);
    vista_->setFocusPolicy(Qt::StrongFocus);
    const QString recursos = rutaDesdePrograma(proyecto.carpetaRecursos, carpetaPrograma);
    motor_ = std::make_unique<Motor>(std::move(puntoEntrada), proyecto.argumentosPuntoEntrada,
                                     recursos.toStdString(), vista_.data());
    motor_->arrancar();
}

// A parent widget may already have deleted the view; the QPointer is then null and the delete does
// nothing.
ControladorVista::~ControladorVista() {
    // The app's widgets go before the engine whose plug-ins they may still use.
    delete vista_.data();
    motor_.reset();
}

void ControladorVista::forzarRedibujo() { motor_->programarCuadro(); }

std::unique_ptr<ControladorVista> crearControladorVista(QSize tamano, const ProyectoMotor& proyecto) {
    const QString carpetaPrograma = QCoreApplication::applicationDirPath();
    const CargaApp carga = cargarBibliotecaApp(rutaDesdePrograma(proyecto.bibliotecaApp, carpetaPrograma),
                                               proyecto.puntoEntrada);
    if (!carga.puntoEntrada) {
        escribirEnConsola("ralvenix: no se pudo cargar la aplicación: " + carga.error, NivelConsola::aviso);
        escribirEnConsola("Failed to create view controller.", NivelConsola::aviso);
        return nullptr;
    }
    return std::make_unique<ControladorVista>(tamano, proyecto, carga.puntoEntrada, carpetaPrograma);
}

}  // namespace ralvenix::host
