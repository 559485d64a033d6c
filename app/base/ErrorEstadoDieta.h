#pragma once
// A refused or failed edit of a diet: what() is the text the diet editor shows the user.

#include <stdexcept>

namespace ralvenix {

class ErrorEstadoDieta : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace ralvenix
