/*
 * Races a task against a timer for one QPromise, whose future the caller awaits. correrTarea and
 * the timer share a CarreraTiempo, and whichever comes first sets `terminada` and finishes the
 * promise. The timer needs a running Qt event loop.
 */
#pragma once
// Waits for a task at most a given time. When the time runs out first, the caller resumes
// with ErrorNube("deadline-exceeded") and the task's later result is dropped.

#include <QPromise>
#include <QTimer>
#include <chrono>
#include <exception>
#include <memory>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>

#include "comunNube/ErrorNube.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {

namespace detalle {

template <class T>
struct CarreraTiempo {
    QPromise<T> promesa;
    bool terminada = false;

    void fallar(std::exception_ptr e) {
        if (terminada) return;
        terminada = true;
        promesa.setException(e);
        promesa.finish();
    }
};

template <class T>
QCoro::Task<> correrTarea(QCoro::Task<T> tarea, std::shared_ptr<CarreraTiempo<T>> carrera) {
    try {
        T resultado = co_await std::move(tarea);
        // With a limit of 15000 ms and a result at 16000, the timer has already finished the
        // promise. The task is not cancelled, only its result ignored.
        if (carrera->terminada) co_return;
        carrera->terminada = true;
        carrera->promesa.addResult(std::move(resultado));
        carrera->promesa.finish();
    } catch (...) {
        carrera->fallar(std::current_exception());
    }
}

}  // namespace detalle

template <class T>
QCoro::Task<T> conLimiteDeTiempo(QCoro::Task<T> tarea, std::chrono::milliseconds limite) {
    auto carrera = std::make_shared<detalle::CarreraTiempo<T>>();
    carrera->promesa.start();
    QFuture<T> futuro = carrera->promesa.future();
    iniciarSinEsperar(detalle::correrTarea(std::move(tarea), carrera));
    // The timer is not stopped when the task wins: it keeps `carrera` alive until `limite` passes,
    // then fallar finds `terminada` set and returns.
    QTimer::singleShot(limite, [carrera] {
        carrera->fallar(std::make_exception_ptr(
            plugins::ErrorNube(plugins::codigoNube::kPlazoVencido, "tiempo de espera agotado")));
    });
    T resultado = co_await futuro;
    co_return resultado;
}

}  // namespace ralvenix
