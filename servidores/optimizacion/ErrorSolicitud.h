#pragma once
// A request the optimiser cannot work on; the text names the key, feed or nutrient and
// is what the answer's "error" carries.

#include <stdexcept>

namespace ralvenix::optimizacion {

class ErrorSolicitud : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace ralvenix::optimizacion
