#pragma once
// Lets work started without waiting (thread-pool jobs and the coroutines they resume on
// this thread) run to its end, e.g. before the object it uses goes at the end of a test.

#include <QCoreApplication>
#include <QThreadPool>

namespace ralvenix::pruebas {

inline void terminarPendientes(int vueltas = 10) {
    for (int vuelta = 0; vuelta < vueltas; ++vuelta) {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

}  // namespace ralvenix::pruebas
