/*
 * Turns QtKeychain's signal-driven jobs into awaitable tasks. Each operation creates a job, sets
 * its key and hands it to correr, which lets the job's finished signal race a timer and returns
 * the outcome as a FinDeTrabajo. The operation then sorts that outcome: a missing entry is a
 * normal answer for leer and borrar, and other failures or a timeout become ErrorLlavero through
 * sinServicio.
 */
#include "almacenSeguro/AlmacenSeguroLlavero.h"

#include <QPromise>
#include <QTimer>
#include <functional>
#include <memory>

#include <qcoro/qcorofuture.h>
#include <qt6keychain/keychain.h>

namespace ralvenix::plugins {
namespace {

// The default value stands for a job that ran out of time. Its error is still NoError, so aTiempo
// must be checked along with error before anything counts as success.
struct FinDeTrabajo {
    bool aTiempo = false;
    QKeychain::Error error = QKeychain::NoError;
    QString mensaje;
    QByteArray datos;  // what a read found
};

// Starts `trabajo` (which deletes itself once finished, whenever that is) and gives how it
// ended, or that it had not ended within `limite`.
QCoro::Task<FinDeTrabajo> correr(QKeychain::Job* trabajo, std::chrono::milliseconds limite,
                                 std::function<QByteArray(QKeychain::Job*)> leido = {}) {
    // Shared by the signal handler and the timer, either of which may outlast this coroutine.
    auto promesa = std::make_shared<QPromise<FinDeTrabajo>>();
    promesa->start();
    auto terminar = [promesa, hecho = std::make_shared<bool>(false)](FinDeTrabajo fin) {
        // Only the first of the two gets through, as a second result must not reach a finished
        // promise. The timeout does not cancel the job, so a late write may still take effect
        // although its result is dropped here.
        if (*hecho) return;
        *hecho = true;
        promesa->addResult(std::move(fin));
        promesa->finish();
    };
    QObject::connect(trabajo, &QKeychain::Job::finished, trabajo, [terminar, leido](QKeychain::Job* j) {
        // The data is read inside the handler because the job deletes itself afterwards; after the
        // await only fin may be used.
        terminar({true, j->error(), j->errorString(), leido && j->error() == QKeychain::NoError ? leido(j) : QByteArray()});
    });
    // Tied to the job: once it has finished and gone, the timer goes with it.
    QTimer::singleShot(limite, trabajo, [terminar] { terminar({}); });
    trabajo->setAutoDelete(true);
    trabajo->start();
    QFuture<FinDeTrabajo> futuro = promesa->future();
    FinDeTrabajo fin = co_await futuro;
    co_return fin;
}

[[noreturn]] void sinServicio(const FinDeTrabajo& fin, std::chrono::milliseconds limite) {
    if (!fin.aTiempo)
        throw ErrorLlavero("el servicio de secretos no respondió en " + std::to_string(limite.count()) + " ms");
    throw ErrorLlavero("servicio de secretos: " + fin.mensaje.toStdString());
}

}  // namespace

QCoro::Task<std::optional<std::string>> AlmacenSeguroLlavero::leer(std::string clave) {
    auto* trabajo = new QKeychain::ReadPasswordJob(QString::fromStdString(servicio_));
    trabajo->setKey(QString::fromStdString(clave));
    auto datos = [](QKeychain::Job* j) { return static_cast<QKeychain::ReadPasswordJob*>(j)->binaryData(); };
    const FinDeTrabajo fin = co_await correr(trabajo, limite_, datos);
    if (fin.aTiempo && fin.error == QKeychain::EntryNotFound) co_return std::nullopt;
    if (!fin.aTiempo || fin.error != QKeychain::NoError) sinServicio(fin, limite_);
    // Built with an explicit size, so zero bytes inside a secret survive.
    co_return std::string(fin.datos.constData(), static_cast<std::size_t>(fin.datos.size()));
}

QCoro::Task<> AlmacenSeguroLlavero::escribir(std::string clave, std::string valor) {
    auto* trabajo = new QKeychain::WritePasswordJob(QString::fromStdString(servicio_));
    trabajo->setKey(QString::fromStdString(clave));
    trabajo->setBinaryData(QByteArray(valor.data(), static_cast<qsizetype>(valor.size())));
    const FinDeTrabajo fin = co_await correr(trabajo, limite_);
    if (!fin.aTiempo || fin.error != QKeychain::NoError) sinServicio(fin, limite_);
}

QCoro::Task<> AlmacenSeguroLlavero::borrar(std::string clave) {
    auto* trabajo = new QKeychain::DeletePasswordJob(QString::fromStdString(servicio_));
    trabajo->setKey(QString::fromStdString(clave));
    const FinDeTrabajo fin = co_await correr(trabajo, limite_);
    // Deleting a key that is not there counts as done, so borrar can be repeated.
    if (fin.aTiempo && (fin.error == QKeychain::NoError || fin.error == QKeychain::EntryNotFound)) co_return;
    sinServicio(fin, limite_);
}

}  // namespace ralvenix::plugins
