#include "servicios/baseDeDatos/AperturaCompartida.h"

#include <QPromise>
#include <filesystem>
#include <system_error>

#include <qcoro/qcorofuture.h>

#include "base/Consola.h"
#include "baseDatosLocal/ErrorBaseDatos.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {
namespace {

using BaseDatos = std::shared_ptr<plugins::IBaseDatos>;

// Why the folder could not be made, in the user's words (the system's own are English).
std::string motivoCarpeta(const std::error_code& e, const std::string& carpeta) {
    if (e == std::errc::permission_denied || e == std::errc::operation_not_permitted)
        return "no hay permiso para crear la carpeta \"" + carpeta + "\"";
    if (e == std::errc::read_only_file_system) return "el disco es de solo lectura";
    if (e == std::errc::no_space_on_device) return "el disco está lleno";
    if (e == std::errc::file_exists || e == std::errc::not_a_directory)
        return "en la ruta de la carpeta \"" + carpeta + "\" hay un archivo en lugar de una carpeta";
    return "el sistema no dejó crear la carpeta \"" + carpeta + "\" (error " + std::to_string(e.value()) + ")";
}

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

std::string AperturaCompartida::textoBaseDatosSinAbrir(const std::string& archivo, const std::string& motivo) {
    if (archivo.empty())
        return "No se pudo abrir la base de datos local: " + motivo +
               ". Ralvenix guarda los datos de este equipo en la carpeta \"" + kCarpeta +
               "\" de su carpeta de documentos. Compruebe que su usuario tenga una carpeta de documentos en la que "
               "pueda escribir y vuelva a abrir Ralvenix.";
    return "No se pudo abrir la base de datos local \"" + archivo + "\": " + motivo +
           ". En ese archivo guarda Ralvenix los datos de este equipo. Compruebe que su carpeta exista, que pueda "
           "escribir en ella y que el disco tenga espacio libre, y vuelva a abrir Ralvenix.";
}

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
        std::string documentos;
        try {
            documentos = buscar();
        } catch (const std::exception& fallo) {
            throw plugins::ErrorBaseDatos(textoBaseDatosSinAbrir({}, fallo.what()));
        }
        const std::string c = documentos + "/" + kCarpeta;
        std::error_code e;
        std::filesystem::create_directories(c, e);
        if (e) throw plugins::ErrorBaseDatos(textoBaseDatosSinAbrir(c + "/" + kArchivo, motivoCarpeta(e, c)));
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
                try {
                    return ajustes.fabrica->abrir(ruta, ajustes.colecciones);
                } catch (const plugins::ErrorAperturaBaseDatos& fallo) {
                    throw plugins::ErrorBaseDatos(textoBaseDatosSinAbrir(fallo.ruta(), fallo.motivo()));
                }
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
