#pragma once
// An embedded cloud backend for service tests, kept behind plain types so a test can use it
// beside the local store's headers: an administrator seeds the shared catalogue, a user is
// signed in as the app's default cloud database.

#include <memory>
#include <string>

#include "base/Valor.h"

namespace ralvenix::pruebas {

class NubeEmbebida {
public:
    NubeEmbebida();
    ~NubeEmbebida();

    // Writes the document as an administrator ("databaseAlimentos/x", …).
    void escribirComoAdmin(const std::string& ruta, Mapa datos);
    // Binds the signed-in user's client as the default cloud database.
    void usarComoPredeterminada();
    // Binds the signed-in user's client, but every write fails with "unavailable".
    void usarSinEscrituras();
    // Binds a default cloud database whose reads never answer until liberar().
    void usarSinRespuesta();
    void liberar();

    const std::string& uidUsuario() const;
    // The account service renames the user (its profile document changes).
    void cambiarNombreUsuario(const std::string& nombre);

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};

}  // namespace ralvenix::pruebas
