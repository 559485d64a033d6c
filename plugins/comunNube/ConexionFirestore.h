#pragma once
// What every connection to the hosted document service needs, whoever opens it (the
// program's client, the account service): the routing headers each call carries (without
// the resource prefix the emulator ends a Listen) and the system's certificate authorities.

#include <string>
#include <utility>
#include <vector>

namespace ralvenix::plugins {

// (name, value) of the routing headers of a call to `baseDatos`
// ("projects/{id}/databases/(default)").
std::vector<std::pair<std::string, std::string>> cabecerasRutaFirestore(const std::string& baseDatos);

// The system's certificate authorities (Debian's bundle, PEM); empty where it cannot be
// read, which lets gRPC use its own.
std::string raicesDelSistemaPem();

}  // namespace ralvenix::plugins
