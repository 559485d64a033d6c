#pragma once
// The solver's time limit ran out before the request had its answer.

#include <stdexcept>

namespace ralvenix::optimizacion {

class ErrorTiempoAgotado : public std::runtime_error {
public:
    ErrorTiempoAgotado() : std::runtime_error("tiempo agotado") {}
};

}  // namespace ralvenix::optimizacion
