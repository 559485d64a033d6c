#pragma once
// The program's version, which the app reads as the application version.

namespace ralvenix::host {

inline constexpr const char* kVersionPrograma = "2.0.2+74";

}  // namespace ralvenix::host
