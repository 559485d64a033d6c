#pragma once
// Runs a task to its end from a test, processing events meanwhile. Use it instead of
// QCoro::waitFor, which never returns when the task finishes without ever suspending
// (it quits its event loop before starting it).

#include <QEventLoop>
#include <exception>
#include <optional>
#include <type_traits>

#include <qcoro/qcorotask.h>

namespace ralvenix::pruebas {

template <typename T>
T esperarTarea(QCoro::Task<T> tarea) {
    QEventLoop bucle;
    bool listo = false;
    std::exception_ptr error;
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> resultado{};
    auto envoltura = [&]() -> QCoro::Task<> {
        try {
            if constexpr (std::is_void_v<T>)
                co_await std::move(tarea);
            else
                resultado.emplace(co_await std::move(tarea));
        } catch (...) {
            error = std::current_exception();
        }
        listo = true;
        bucle.quit();
    };
    auto enCurso = envoltura();
    if (!listo) bucle.exec();
    if (error) std::rethrow_exception(error);
    if constexpr (!std::is_void_v<T>) return std::move(*resultado);
}

}  // namespace ralvenix::pruebas

// Tests call it unqualified.
using ralvenix::pruebas::esperarTarea;
