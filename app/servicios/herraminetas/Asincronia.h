#pragma once
// Asynchronous work on the one UI thread. An operation is a QCoro::Task coroutine, so it
// reads in the order of its steps: `co_await` where it waits, iniciarSinEsperar() where
// it starts something without waiting. Blocking work (files, libcurl) goes through
// fueraDelHilo(), which runs it on the thread pool and resumes on the UI thread.

#include <QtConcurrent/QtConcurrentRun>
#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>
#include <qcoro/qcorotimer.h>

namespace ralvenix {

using AlFallar = std::function<void(const std::string& mensaje)>;

// Prints a failure of a task that nobody waits for as a console line.
void registrarFalloEnConsola(const std::string& mensaje);

// Starts `tarea` without waiting for it. A failure it raises is handed to `alFallar`
// (by default a console line); it never escapes and never ends the program.
void iniciarSinEsperar(QCoro::Task<> tarea, AlFallar alFallar = registrarFalloEnConsola);

// Runs `trabajo` off the UI thread and resumes the caller on the UI thread with its
// result; an exception it raises is raised again in the caller.
template <typename F>
auto fueraDelHilo(F trabajo) -> QCoro::Task<std::invoke_result_t<F>> {
    using T = std::invoke_result_t<F>;
    std::exception_ptr error;
    if constexpr (std::is_void_v<T>) {
        co_await QtConcurrent::run([&] {
            try {
                trabajo();
            } catch (...) {
                error = std::current_exception();
            }
        });
        if (error) std::rethrow_exception(error);
    } else {
        std::optional<T> resultado;
        co_await QtConcurrent::run([&] {
            try {
                resultado.emplace(trabajo());
            } catch (...) {
                error = std::current_exception();
            }
        });
        if (error) std::rethrow_exception(error);
        co_return std::move(*resultado);
    }
}

// Waits without blocking the UI thread.
inline QCoro::Task<> esperarDurante(std::chrono::milliseconds tiempo) { co_await QCoro::sleepFor(tiempo); }

}  // namespace ralvenix
