#pragma once
// The document client of an embedded backend: every request goes with the identity token
// of its sign-in client, as it would over the network. Used on one thread (the one with
// the event loop that started it); it shares the backend and the sign-in client.

#include <memory>

#include "autenticacion/IAutenticacion.h"
#include "documentosNube/IDocumentosNube.h"
#include "nucleoNube/embebido/BackendEmbebido.h"

namespace ralvenix::plugins::embebido {

class DocumentosEmbebidos : public IDocumentosNube {
public:
    DocumentosEmbebidos(std::shared_ptr<BackendEmbebido> backend, std::shared_ptr<IAutenticacion> autenticacion)
        : backend_(std::move(backend)), autenticacion_(std::move(autenticacion)) {}

    std::string idAutomatico() override;
    QCoro::Task<InstantaneaDocumento> leer(std::string ruta) override;
    QCoro::Task<std::vector<InstantaneaDocumento>> consultar(Consulta consulta) override;
    QCoro::Task<> escribir(std::vector<Escritura> escrituras, std::vector<VersionLeida> lecturas) override;
    Suscripcion escucharDocumento(std::string ruta, AlCambiarDocumento alCambiar, AlFallarEscucha alFallar) override;
    Suscripcion escucharConsulta(Consulta consulta, AlCambiarConsulta alCambiar, AlFallarEscucha alFallar) override;
    Suscripcion escucharCambios(Consulta consulta, AlCambiarConsulta alCambiar, AlFallarEscucha alFallar) override;

private:
    // Starts a listen once the identity token is at hand; the returned handle stops it
    // whether or not it has started by then.
    template <class Registrar>
    Suscripcion escuchar(Registrar registrar, AlFallarEscucha alFallar);
    Suscripcion escucharConsultaCon(Consulta consulta, AlCambiarConsulta alCambiar, AlFallarEscucha alFallar,
                                    EntregaEscucha entrega);

    std::shared_ptr<BackendEmbebido> backend_;
    std::shared_ptr<IAutenticacion> autenticacion_;
};

}  // namespace ralvenix::plugins::embebido
