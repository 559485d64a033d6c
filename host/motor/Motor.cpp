/*
 * Runs the app's entry point and paints its view, both from calls queued on Qt's event loop. Frame
 * requests collapse into one pending call, which paints only once the app has reported its first
 * screen and then runs the waiting callbacks. A frame that comes earlier is dropped but its
 * callbacks stay in the list; the app's report schedules the frame that serves them.
 */
#include "motor/Motor.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <exception>

#include "base/Consola.h"

namespace ralvenix::host {

Motor::Motor(PuntoEntradaApp puntoEntrada, std::vector<std::string> argumentos, std::string carpetaRecursos,
             QWidget* vista)
    : puntoEntrada_(std::move(puntoEntrada)),
      argumentos_(std::move(argumentos)),
      carpetaRecursos_(std::move(carpetaRecursos)),
      vista_(vista),
      alFallar_([](const std::string& error) {
          escribirEnConsola("ralvenix: la aplicación no pudo arrancar: " + error, NivelConsola::aviso);
          QCoreApplication::exit(1);
      }) {
    // The pointers borrow the strings' buffers, so argumentos_ must not change while the app may
    // read them.
    for (const auto& argumento : argumentos_) argv_.push_back(argumento.c_str());
}

void Motor::arrancar() {
    // With this object as context, Qt discards the queued call if the engine is destroyed first.
    QMetaObject::invokeMethod(this, [this] { ejecutarPuntoEntrada(); }, Qt::QueuedConnection);
}

plugins::RegistradorPlugin Motor::registradorPlugin(const std::string& identificador) {
    return plugins::RegistradorPlugin(plugins_, identificador);
}

void Motor::alSiguienteCuadro(std::function<void()> alDibujar) { alSiguienteCuadro_.push_back(std::move(alDibujar)); }

void Motor::programarCuadro() {
    if (cuadroPendiente_) return;
    cuadroPendiente_ = true;
    QMetaObject::invokeMethod(this, [this] { dibujarCuadro(); }, Qt::QueuedConnection);
}

void Motor::recargarFuentesSistema() {
    if (!vista_) return;
    auto widgets = vista_->findChildren<QWidget*>();
    // findChildren leaves out the view itself.
    widgets.prepend(vista_.data());
    for (QWidget* widget : widgets) {
        QEvent cambio(QEvent::FontChange);
        QCoreApplication::sendEvent(widget, &cambio);
    }
    programarCuadro();
}

void Motor::alFallarArranque(std::function<void(const std::string&)> alFallar) { alFallar_ = std::move(alFallar); }

void Motor::ejecutarPuntoEntrada() {
    ArranqueApp arranque;
    arranque.argc = static_cast<int>(argv_.size());
    arranque.argv = argv_.empty() ? nullptr : argv_.data();
    arranque.vista = vista_.data();
    arranque.plugins = &plugins_;
    arranque.carpetaRecursos = carpetaRecursos_.c_str();
    // The app may keep this callback; the QPointer makes a late call do nothing once the engine is
    // gone.
    arranque.primeraPantallaLista = [motor = QPointer<Motor>(this)] {
        if (motor) motor->marcarPrimeraPantalla();
    };
    // An exception must not cross Qt's event loop; the app reports its own failures.
    try {
        puntoEntrada_(arranque);
    } catch (const std::exception& e) {
        alFallar_(e.what());
    } catch (...) {
        alFallar_("error desconocido");
    }
}

void Motor::marcarPrimeraPantalla() {
    if (primeraPantallaLista_) return;
    primeraPantallaLista_ = true;
    programarCuadro();
}

void Motor::dibujarCuadro() {
    // Cleared first, so that a request made during painting or by a callback queues another frame.
    cuadroPendiente_ = false;
    if (!primeraPantallaLista_ || !vista_) return;
    // Painting the view off-screen works while the window is still hidden.
    QImage cuadro(vista_->size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    vista_->render(&cuadro);
    // The list is emptied before the loop: a callback that registers another one adds it for the
    // next frame and does not invalidate this iteration.
    auto esperan = std::exchange(alSiguienteCuadro_, {});
    for (auto& alDibujar : esperan) alDibujar();
}

}  // namespace ralvenix::host
