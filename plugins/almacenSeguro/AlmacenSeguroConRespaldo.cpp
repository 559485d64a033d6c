/*
 * Decides for each operation which of the two stores handles a secret. usaPreferido_ is the shared
 * state: empty until an operation has learnt the answer, true once the preferred store has
 * completed a call, false once it has raised ErrorLlavero. Comparing it with != false lets both
 * empty and true try the preferred store. Other exceptions pass through to the caller.
 */
#include "almacenSeguro/AlmacenSeguroConRespaldo.h"

#include "almacenSeguro/AlmacenSeguroLlavero.h"
#include "base/Consola.h"

namespace ralvenix::plugins {

void AlmacenSeguroConRespaldo::sinPreferido(const std::exception& motivo) {
    // Warns only on the change to false; operations already under way when another one failed add
    // no second warning.
    if (usaPreferido_ != false)
        escribirEnConsola(std::string("Almacén seguro: sin servicio de secretos (") + motivo.what() +
                              "); los secretos quedan en el archivo privado",
                          NivelConsola::aviso);
    usaPreferido_ = false;
}

QCoro::Task<std::optional<std::string>> AlmacenSeguroConRespaldo::leer(std::string clave) {
    // These copies live in the coroutine frame and hold the stores across suspensions;
    // usaPreferido_ still needs this object to outlive the task.
    auto preferido = preferido_;
    auto respaldo = respaldo_;
    std::optional<std::string> enArchivo = co_await respaldo->leer(clave);
    if (usaPreferido_ != false) {
        try {
            if (enArchivo) {
                // Written while no service answered, so newer than what the service may
                // hold: it moves into the service now.
                co_await preferido->escribir(clave, *enArchivo);
                usaPreferido_ = true;
                // Removed only after the service has taken the secret, so a failed move leaves it
                // in the file.
                co_await respaldo->borrar(clave);
                co_return enArchivo;
            }
            std::optional<std::string> guardado = co_await preferido->leer(clave);
            usaPreferido_ = true;
            co_return guardado;
        } catch (const ErrorLlavero& e) {
            sinPreferido(e);
        }
    }
    co_return enArchivo;
}

QCoro::Task<> AlmacenSeguroConRespaldo::escribir(std::string clave, std::string valor) {
    auto preferido = preferido_;
    auto respaldo = respaldo_;
    if (usaPreferido_ != false) {
        try {
            co_await preferido->escribir(clave, valor);
            usaPreferido_ = true;
            // An old copy in the file has to go: leer trusts the file first and would write that
            // value over the new one.
            co_await respaldo->borrar(clave);
            co_return;
        } catch (const ErrorLlavero& e) {
            sinPreferido(e);
        }
    }
    co_await respaldo->escribir(clave, valor);
}

QCoro::Task<> AlmacenSeguroConRespaldo::borrar(std::string clave) {
    auto preferido = preferido_;
    auto respaldo = respaldo_;
    if (usaPreferido_ != false) {
        try {
            co_await preferido->borrar(clave);
            usaPreferido_ = true;
        } catch (const ErrorLlavero& e) {
            sinPreferido(e);
        }
    }
    // Runs whether or not the service answered, because a copy left in the file would come back at
    // the next leer.
    co_await respaldo->borrar(clave);
}

}  // namespace ralvenix::plugins
