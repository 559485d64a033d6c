#pragma once
// The embedded backend's file opened off the caller's thread, and opened again later when
// it could not be: a file that another program keeps busy, or one that cannot be reached,
// leaves the program on its own data, as a hosted project out of reach does. Until the
// file opens, the client it gives (cliente()) refuses every call with "unavailable" and a
// Spanish sentence saying why; each call made while no opening is under way starts one,
// so the cloud mirror's retries open it again. Once open, the client forwards to the
// backend's own (ClienteEmbebido.h), its kept session taken up then.
//
// Used on one thread, the one with the event loop that made it; the opening itself runs
// on the thread pool.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QFuture>
#include <QPromise>

#include <qcoro/qcorotask.h>

#include "almacenSeguro/IAlmacenSeguro.h"
#include "nucleoNube/ClienteNube.h"
#include "nucleoNube/embebido/BackendEmbebido.h"

namespace ralvenix::plugins {

class AperturaEmbebida : public std::enable_shared_from_this<AperturaEmbebida> {
public:
    // `funciones`: the account functions when they are not the backend's (a service over
    // HTTP); null: the backend's. `textoFallo` turns the opening's reason into what is said.
    AperturaEmbebida(embebido::OpcionesBackend opciones, std::shared_ptr<IAlmacenSeguro> almacen,
                     std::shared_ptr<IFuncionesCuenta> funciones,
                     std::function<std::string(const std::string& motivo)> textoFallo);

    // Whether this machine's profile has used the backend file `archivo` (its session is
    // kept) or any backend file before (one opened, or a session taken up): a configured file
    // that is missing then is not created, the account's data being elsewhere.
    static QCoro::Task<bool> usadaAntes(std::shared_ptr<IAlmacenSeguro> almacen, std::string archivo);

    // Starts an opening unless the file is open or an opening is under way.
    void intentar();
    // Waits up to `limite` for the opening under way; true once the file is open.
    QCoro::Task<bool> esperar(std::chrono::milliseconds limite);

    bool abierta() const { return cliente_.has_value(); }
    // What is said while the file is not open: why the last opening failed, or, while the
    // first is still under way, that another program holds the file.
    std::string textoSinAbrir() const;
    // The backend's client once open (none before).
    const std::optional<ClienteNube>& abierto() const { return cliente_; }
    // The backend's client: at once when open; else the opening this call starts (when none
    // was under way) is awaited. Raises ErrorNube("unavailable") while the file is not open.
    QCoro::Task<ClienteNube> cliente();

    // The client that start-up binds: forwards to the backend's once open.
    ClienteNube clienteDiferido();

private:
    QCoro::Task<> completar(QFuture<std::shared_ptr<embebido::BackendEmbebido>> apertura,
                            std::shared_ptr<std::string> fallo, std::shared_ptr<QPromise<void>> hecho);

    embebido::OpcionesBackend opciones_;
    std::shared_ptr<IAlmacenSeguro> almacen_;
    std::shared_ptr<IFuncionesCuenta> funciones_;
    std::function<std::string(const std::string&)> textoFallo_;
    std::optional<ClienteNube> cliente_;
    std::optional<QFuture<void>> enCurso_;  // the opening under way, up to its client
    std::string motivo_;
};

}  // namespace ralvenix::plugins
