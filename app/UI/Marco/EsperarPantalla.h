#pragma once
// A screen opened on top whose answer is awaited: `crear` makes the screen and hands it the
// function it calls once with its answer (screens call it when they go). Completes with
// that answer. UI thread only.
//
//   const bool guardado = co_await abrirYEsperar<bool>(this, [&](auto responder) {
//       return std::make_unique<Editor>(..., std::move(responder));
//   });

#include <QFuture>
#include <QPromise>
#include <functional>
#include <memory>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>

#include "UI/Marco/Marco.h"

namespace ralvenix {

template <class T, class Crear>
QCoro::Task<T> abrirYEsperar(QWidget* contexto, Crear crear) {
    auto promesa = std::make_shared<QPromise<T>>();
    promesa->start();
    QFuture<T> futuro = promesa->future();
    std::function<void(T)> responder = [promesa](T respuesta) {
        promesa->addResult(std::move(respuesta));
        promesa->finish();
    };
    abrirEncima(contexto, crear(std::move(responder)));
    T resultado = co_await futuro;
    co_return resultado;
}

}  // namespace ralvenix
