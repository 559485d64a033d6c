/*
 * Derives the routing headers from a database path and loads the certificate bundle as text.
 */
#include "comunNube/ConexionFirestore.h"

#include <fstream>
#include <sstream>

namespace ralvenix::plugins {

std::vector<std::pair<std::string, std::string>> cabecerasRutaFirestore(const std::string& baseDatos) {
    // The database as a routing parameter, URL-encoded.
    std::string codificada;
    // "projects/p/databases/(default)" becomes "projects%2Fp%2Fdatabases%2F%28default%29"; other
    // characters pass unchanged.
    for (char ch : baseDatos) {
        if (ch == '/') codificada += "%2F";
        else if (ch == '(') codificada += "%28";
        else if (ch == ')') codificada += "%29";
        else codificada += ch;
    }
    return {{"google-cloud-resource-prefix", baseDatos}, {"x-goog-request-params", "database=" + codificada}};
}

std::string raicesDelSistemaPem() {
    std::ifstream f("/etc/ssl/certs/ca-certificates.crt");
    std::stringstream s;
    // A file that did not open inserts nothing, leaving the result empty.
    s << f.rdbuf();
    return s.str();
}

}  // namespace ralvenix::plugins
