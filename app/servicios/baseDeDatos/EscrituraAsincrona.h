#pragma once
// An asynchronous write transaction as a QCoro task: it runs on the database's writer
// thread, after the ones queued before it, and the caller resumes on its own thread with
// what `trabajo` returned, or with its failure (and nothing stored). Once it has committed,
// the open screens hear which mirrored collections it changed (AnuncioDeEscrituras.h), before
// the caller resumes.

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

#include <qcoro/qcorotask.h>

#include "baseDatosLocal/IBaseDatosLocal.h"
#include "servicios/baseDeDatos/AnuncioDeEscrituras.h"
#include "servicios/baseDeDatos/EscrituraAnotada.h"
#include "servicios/herraminetas/EsperaDeOtroHilo.h"

namespace ralvenix {

template <class F>
auto escribirAsincrono(plugins::IBaseDatos& bd, F trabajo)
    -> QCoro::Task<std::invoke_result_t<F&, plugins::IEscritura&>> {
    using R = std::invoke_result_t<F&, plugins::IEscritura&>;
    // The end of the transaction comes back as one queued call on the caller's thread. The
    // result stays where the writer thread put it (it can be a whole backup): it is moved
    // out once, here.
    EsperaDeOtroHilo fin;
    // Filled on the writer thread, read here once the transaction has ended.
    auto escritas = std::make_shared<ColeccionesEscritas>();
    auto resultado = std::make_shared<std::conditional_t<std::is_void_v<R>, bool, std::optional<R>>>();
    bd.escribirAsincrono(
        [trabajo = std::move(trabajo), resultado, escritas](plugins::IEscritura& e) mutable {
            EscrituraAnotada anotada(e, *escritas);
            if constexpr (std::is_void_v<R>)
                trabajo(anotada);
            else
                resultado->emplace(trabajo(anotada));
        },
        [aviso = fin.aviso()](std::exception_ptr fallo) { aviso.terminar(std::move(fallo)); });
    co_await fin;
    anunciarEscrituras(*escritas);
    if constexpr (!std::is_void_v<R>) co_return std::move(**resultado);
}

}  // namespace ralvenix
