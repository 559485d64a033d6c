#pragma once
// Waits for a task in a test and gives its result or raises its failure. QCoro::waitFor
// alone never returns from a task that fails (QCoro 0.8 quits its loop only on success).

#include <exception>
#include <optional>
#include <type_traits>

#include <qcoro/qcorotask.h>

template <class T>
T esperarTarea(QCoro::Task<T> tarea) {
    std::exception_ptr fallo;
    if constexpr (std::is_void_v<T>) {
        auto atrapada = [](QCoro::Task<T> t, std::exception_ptr& f) -> QCoro::Task<> {
            try {
                co_await std::move(t);
            } catch (...) {
                f = std::current_exception();
            }
        };
        QCoro::waitFor(atrapada(std::move(tarea), fallo));
        if (fallo) std::rethrow_exception(fallo);
    } else {
        auto atrapada = [](QCoro::Task<T> t, std::exception_ptr& f) -> QCoro::Task<std::optional<T>> {
            try {
                co_return co_await std::move(t);
            } catch (...) {
                f = std::current_exception();
                co_return std::nullopt;
            }
        };
        std::optional<T> resultado = QCoro::waitFor(atrapada(std::move(tarea), fallo));
        if (fallo) std::rethrow_exception(fallo);
        return std::move(*resultado);
    }
}
