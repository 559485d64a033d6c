#include "servicios/baseDeDatos/AperturaCompartida.h"

#include <QPromise>
#include <filesystem>

#include <qcoro/qcorofuture.h>

#include "base/Consola.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {
namespace {

using BaseDatos = std::shared_ptr<plugins::IBaseDatos>;

QCoro::Task<> completar(QCoro::Task<BaseDatos> tarea, std::shared_ptr<QPromise<BaseDatos>> promesa) {
    try {
        promesa->addResult(co_await std::move(tarea));
    } catch (...) {
        promesa->setException(std::current_exception());
    }
    promesa->finish();
}

// A task that many may wait on: its result, or its failure, goes to every waiter.
QFuture<BaseDatos> compartida(QCoro::Task<BaseDatos> tarea) {
    auto promesa = std::make_shared<QPromise<BaseDatos>>();
    promesa->start();
    QFuture<BaseDatos> futuro = promesa->future();
    (void)completar(std::move(tarea), std::move(promesa));
    return futuro;
}

}  // namespace

AperturaCompartida& AperturaCompartida::delProceso() {
    static AperturaCompartida apertura;
    return apertura;
}

void AperturaCompartida::abrir() { actual_ = compartida(abrirUnaVez()); }

QCoro::Task<BaseDatos> AperturaCompartida::baseDatos() const {
    if (!actual_) throw plugins::ErrorBaseDatos("The local database has not been opened");
    QFuture<BaseDatos> futuro = *actual_;
    BaseDatos bd = co_await futuro;
    co_return bd;
}

QCoro::Task<BaseDatos> AperturaCompartida::abrirUnaVez() {
    const Ajustes ajustes = ajustes_;
    if (!ajustes.fabrica) throw plugins::ErrorBaseDatos("The local database has no plug-in to open it");
    // Named: a lambda temporary inside co_await is copied bytewise, which its captured
    // std::function does not survive.
    auto buscarCarpeta = [buscar = ajustes.carpetaDocumentos] {
        const std::string c = buscar() + "/" + kCarpeta;
        std::filesystem::create_directories(c);
        return c;
    };
    const std::string carpeta = co_await fueraDelHilo(std::move(buscarCarpeta));
    if (abierta_) {
        escribirEnConsola(carpeta);
        co_return abierta_;
    }
    if (!primera_) {
        primera_ = std::make_shared<QFuture<BaseDatos>>(
            compartida(fueraDelHilo([ajustes, ruta = carpeta + "/" + kArchivo] {
                return ajustes.fabrica->abrir(ruta, ajustes.colecciones);
            })));
    }
    const auto esperada = primera_;
    try {
        BaseDatos bd = co_await *esperada;
        abierta_ = bd;
        co_return bd;
    } catch (...) {
        if (primera_ == esperada) primera_.reset();  // the next opening tries again
        throw;
    }
}

}  // namespace ralvenix
