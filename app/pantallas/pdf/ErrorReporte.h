#pragma once
// A report that could not be made: the logo unreadable, a block that fits on no page, the
// PDF writer failing. what() is the reason for the user.

#include <stdexcept>

namespace ralvenix::reporte {

class ErrorReporte : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace ralvenix::reporte
