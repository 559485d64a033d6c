#pragma once
// The sign-in service's refusals as our error codes, for its clients (the program, the
// account service). Its REST answers name the reason in
// error.message ("INVALID_PASSWORD", "WEAK_PASSWORD : Password should be …"); the
// reason, not the status, decides the code.

#include <string>

#include "comunNube/ErrorNube.h"

namespace ralvenix::plugins {

// The error for an answer of status `estado` (not 2xx) with body `cuerpo`. A body that is
// not the service's error object still gives a code ("unavailable" for 5xx, "internal"
// otherwise); nothing of the body but the reason goes into the text.
ErrorNube errorIdentityToolkit(int estado, const std::string& cuerpo);

}  // namespace ralvenix::plugins
