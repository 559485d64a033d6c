#pragma once
// A save refused because its record is no longer stored: deleted, here or on another
// machine, since the screen or state that saves it loaded it. What is still open on it must
// not bring it back.

#include <stdexcept>

namespace ralvenix {

class ErrorRegistroEliminado : public std::runtime_error {
public:
    ErrorRegistroEliminado() : std::runtime_error("el registro se eliminó en otro equipo") {}
};

}  // namespace ralvenix
