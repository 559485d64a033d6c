#pragma once
// The cloud documents as the account service reaches them: with administrator rights,
// past the access rules (the profiles are written by the service alone). Refusals and
// failures raise plugins::ErrorNube. Called from the server's worker threads:
// implementations are thread-safe.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Valor.h"

namespace ralvenix::cuentas {

class DocumentosAdmin {
public:
    virtual ~DocumentosAdmin() = default;
    virtual std::optional<Mapa> leer(const std::string& ruta) = 0;
    // The document becomes exactly `datos`.
    virtual void establecer(const std::string& ruta, const Mapa& datos) = 0;
    // Removes the document and every document below it.
    virtual void borrarArbol(const std::string& ruta) = 0;
    // The documents of a collection: (id, fields).
    virtual std::vector<std::pair<std::string, Mapa>> listar(const std::string& coleccion) = 0;
};

}  // namespace ralvenix::cuentas
