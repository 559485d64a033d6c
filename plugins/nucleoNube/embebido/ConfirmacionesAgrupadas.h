#pragma once
// Writes that reach the embedded backend while its thread is busy wait there together and
// are committed together: one commit for the group instead of one per write spares each
// write its share of the file's page writes. Each write still succeeds or fails alone (the
// backend runs each in a savepoint of the group's transaction) and each awaiting caller
// resumes with its own outcome. A write joins the waiting group only while nothing else was
// queued on the backend thread after it, so jobs still run in the order they came: a read
// queued after a write never runs before it.
//
// confirmar() may be called from any thread with an event loop, where the caller resumes;
// the groups run on the backend thread. Owned by the backend, declared before its thread
// (whose destruction waits for the queued groups).

#include <QFuture>
#include <QPromise>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include <qcoro/qcorotask.h>

#include "nucleoNube/embebido/HiloBackend.h"

namespace ralvenix::plugins::embebido {

class ConfirmacionesAgrupadas {
public:
    // One write of a group: its work inside the group's transaction, and its failure.
    struct Escritura {
        std::function<void()> trabajo;
        std::exception_ptr error;
    };
    // Runs a group on the backend thread, in order, setting the error of each write that
    // did not commit.
    using Confirmador = std::function<void(std::vector<Escritura>&)>;

    ConfirmacionesAgrupadas(HiloBackend& hilo, Confirmador confirmador)
        : hilo_(hilo), confirmador_(std::move(confirmador)) {}

    // Raises what the write's work raised, or why its group did not commit.
    QCoro::Task<> confirmar(std::function<void()> trabajo);

private:
    struct Grupo {
        std::vector<Escritura> escrituras;
        std::vector<std::shared_ptr<QPromise<std::exception_ptr>>> promesas;
        std::uint64_t turno = 0;  // the backend thread's queue count as its job was queued
    };
    void ejecutar(const std::shared_ptr<Grupo>& grupo);

    HiloBackend& hilo_;
    Confirmador confirmador_;
    std::mutex mutex_;
    std::shared_ptr<Grupo> abierto_;  // queued last and not started: later writes join it
};

}  // namespace ralvenix::plugins::embebido
