#pragma once
// The account service's requests to other services (the sign-in service's keys and admin
// API, the token endpoint, the documents' REST API): one blocking exchange on the calling
// worker thread, HTTPS with the system's roots and the server's certificate checked, or
// plain HTTP (to an emulator on the loopback). No answer raises plugins::ErrorNube
// ("unavailable") whose text names the host only.

#include <chrono>
#include <map>
#include <string>

namespace ralvenix::cuentas {

struct RespuestaSaliente {
    int estado = 0;
    std::string cuerpo;
    std::map<std::string, std::string> cabeceras;  // names in lower case
};

struct PeticionSaliente {
    std::string metodo = "GET";  // GET, POST, PATCH, DELETE
    std::string url;
    std::map<std::string, std::string> cabeceras;
    std::string cuerpo;
    std::string tipo = "application/json";
    std::chrono::seconds espera{15};
};

RespuestaSaliente enviarSaliente(const PeticionSaliente& peticion);

// `texto` percent-encoded for a query or a form body (all but A-Z a-z 0-9 - _ . ~).
std::string codificarUrl(const std::string& texto);

}  // namespace ralvenix::cuentas
