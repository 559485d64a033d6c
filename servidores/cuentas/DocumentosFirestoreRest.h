#pragma once
// The cloud documents through the document database's REST API (v1, the default
// database), with the service's own credential, past the access rules; on the emulator in
// clear on the loopback. Values travel in the API's JSON form (integers as decimal text,
// timestamps in RFC 3339 with nanoseconds).

#include <memory>
#include <string>

#include "cuentas/CredencialAdmin.h"
#include "cuentas/DocumentosAdmin.h"

namespace ralvenix::cuentas {

class DocumentosFirestoreRest : public DocumentosAdmin {
public:
    // `emulador` "127.0.0.1:8080", or empty for the hosted service.
    DocumentosFirestoreRest(std::string projectId, std::string emulador, std::shared_ptr<CredencialAdmin> credencial);

    std::optional<Mapa> leer(const std::string& ruta) override;
    void establecer(const std::string& ruta, const Mapa& datos) override;
    void borrarArbol(const std::string& ruta) override;
    std::vector<std::pair<std::string, Mapa>> listar(const std::string& coleccion) override;

    // The API's JSON form of a document's fields, and back (for tests of the mapping).
    static Valor aCamposRest(const Mapa& datos);
    static Mapa desdeCamposRest(const Valor& campos);

private:
    Valor pedir(const std::string& metodo, const std::string& ruta, const std::string& cuerpo, bool ausenteEsNulo);
    // Ids of the documents in `coleccion`, also those that exist only as parents.
    std::vector<std::string> idsEn(const std::string& coleccion);

    std::string urlDocumentos_;
    std::shared_ptr<CredencialAdmin> credencial_;
};

}  // namespace ralvenix::cuentas
