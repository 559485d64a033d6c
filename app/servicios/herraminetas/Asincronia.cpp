#include "servicios/herraminetas/Asincronia.h"

#include "base/Consola.h"

namespace ralvenix {
namespace {

QCoro::Task<> vigilar(QCoro::Task<> tarea, AlFallar alFallar) {
    try {
        co_await std::move(tarea);
    } catch (const std::exception& e) {
        alFallar(e.what());
    } catch (...) {
        alFallar("error desconocido");
    }
}

}  // namespace

void registrarFalloEnConsola(const std::string& mensaje) { escribirEnConsola("ERROR: " + mensaje); }

void iniciarSinEsperar(QCoro::Task<> tarea, AlFallar alFallar) {
    // QCoro tasks start at once; dropping the returned task lets the coroutine finish on
    // its own and free itself.
    (void)vigilar(std::move(tarea), std::move(alFallar));
}

}  // namespace ralvenix
