#include "base/Consola.h"

#include <iostream>
#include <mutex>

namespace ralvenix {
namespace {

std::mutex& cerrojo() {
    static std::mutex m;
    return m;
}

CapturaConsola* capturaActual = nullptr;  // guarded by cerrojo()

}  // namespace

void escribirEnConsola(std::string_view linea, NivelConsola nivel) {
    const std::lock_guard<std::mutex> bloqueo(cerrojo());
    if (capturaActual) {
        capturaActual->lineas_.emplace_back(linea);
        return;
    }
    std::ostream& salida = nivel == NivelConsola::aviso ? std::cerr : std::cout;
    salida << linea << std::endl;
}

CapturaConsola::CapturaConsola() {
    const std::lock_guard<std::mutex> bloqueo(cerrojo());
    anterior_ = capturaActual;
    capturaActual = this;
}

CapturaConsola::~CapturaConsola() {
    const std::lock_guard<std::mutex> bloqueo(cerrojo());
    if (capturaActual == this) capturaActual = anterior_;
}

std::vector<std::string> CapturaConsola::lineas() const {
    const std::lock_guard<std::mutex> bloqueo(cerrojo());
    return lineas_;
}

std::string CapturaConsola::texto() const {
    std::string todo;
    for (const std::string& l : lineas()) todo += l + "\n";
    return todo;
}

void CapturaConsola::vaciar() {
    const std::lock_guard<std::mutex> bloqueo(cerrojo());
    lineas_.clear();
}

}  // namespace ralvenix
