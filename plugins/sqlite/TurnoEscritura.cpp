#include "sqlite/TurnoEscritura.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace ralvenix::plugins {

TurnoEscritura::TurnoEscritura(const std::string& archivo) {
    descriptor_ = ::open(archivo.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor_ < 0)
        throw std::runtime_error("Cannot open the write turn \"" + archivo + "\": " + std::strerror(errno));
}

TurnoEscritura::~TurnoEscritura() {
    soltar();
    ::close(descriptor_);
}

// A lock of the open file itself (flock), not of the process: two connections of one
// process take turns too. The holder keeps it for microseconds when the write lock is free,
// so a short poll finds it free between two of its transactions.
bool TurnoEscritura::esperar(std::chrono::steady_clock::time_point limite) {
    using namespace std::chrono;
    auto pausa = microseconds(50);
    for (;;) {
        if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {
            tenido_ = true;
            return true;
        }
        if (errno != EWOULDBLOCK && errno != EINTR)
            throw std::runtime_error(std::string("Cannot take the write turn: ") + std::strerror(errno));
        if (steady_clock::now() >= limite) return false;
        std::this_thread::sleep_for(pausa);
        pausa = std::min(pausa * 2, duration_cast<microseconds>(milliseconds(2)));
    }
}

void TurnoEscritura::soltar() noexcept {
    if (!tenido_) return;
    ::flock(descriptor_, LOCK_UN);
    tenido_ = false;
}

}  // namespace ralvenix::plugins
