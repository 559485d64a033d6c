#pragma once
// An asynchronous write transaction as a QCoro task: it runs on the database's writer
// thread, after the ones queued before it, and the caller resumes on its own thread with
// what `trabajo` returned, or with its failure (and nothing stored). Once it has committed,
// the open screens hear which mirrored collections it changed (AnuncioDeEscrituras.h), before
// the caller resumes.

#include <QPromise>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>

#include "baseDatosLocal/IBaseDatosLocal.h"
#include "servicios/baseDeDatos/AnuncioDeEscrituras.h"
#include "servicios/baseDeDatos/EscrituraAnotada.h"

namespace ralvenix {

template <class F>
auto escribirAsincrono(plugins::IBaseDatos& bd, F trabajo)
    -> QCoro::Task<std::invoke_result_t<F&, plugins::IEscritura&>> {
    using R = std::invoke_result_t<F&, plugins::IEscritura&>;
    // The future only signals the end: a result handed through it would be copied on the
    // caller's thread (QFuture::result copies), and a result can be a whole backup.
    auto promesa = std::make_shared<QPromise<void>>();
    promesa->start();
    QFuture<void> futuro = promesa->future();
    // Filled on the writer thread, read here once the future has finished.
    auto escritas = std::make_shared<ColeccionesEscritas>();
    if constexpr (std::is_void_v<R>) {
        bd.escribirAsincrono(
            [trabajo = std::move(trabajo), escritas](plugins::IEscritura& e) mutable {
                EscrituraAnotada anotada(e, *escritas);
                trabajo(anotada);
            },
            [promesa](std::exception_ptr fallo) {
                if (fallo) promesa->setException(fallo);
                promesa->finish();
            });
        co_await futuro;
        anunciarEscrituras(*escritas);
    } else {
        auto resultado = std::make_shared<std::optional<R>>();
        bd.escribirAsincrono(
            [trabajo = std::move(trabajo), resultado, escritas](plugins::IEscritura& e) mutable {
                EscrituraAnotada anotada(e, *escritas);
                resultado->emplace(trabajo(anotada));
            },
            [promesa](std::exception_ptr fallo) {
                if (fallo) promesa->setException(fallo);
                promesa->finish();
            });
        co_await futuro;
        anunciarEscrituras(*escritas);
        co_return std::move(**resultado);
    }
}

}  // namespace ralvenix
