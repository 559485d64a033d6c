#pragma once
// The document client of a hosted cloud project, over the service's gRPC API: reads,
// queries, commits (transactions with what they read), and live listeners (EscuchaGrpc).
// Every call goes with the identity token of its sign-in client. The signed-in account's
// own profile reads and listens as one document with its private part (PerfilAlojado.h).
// Used on one thread (the one with the event loop that made it).

#include <memory>

#include "autenticacion/IAutenticacion.h"
#include "documentosNube/IDocumentosNube.h"
#include "nucleoNube/alojado/GrpcCanal.h"

namespace ralvenix::plugins::alojado {

class DocumentosAlojados : public IDocumentosNube {
public:
    DocumentosAlojados(std::shared_ptr<CanalGrpc> canal, std::shared_ptr<IAutenticacion> autenticacion);
    ~DocumentosAlojados() override;

    std::string idAutomatico() override;
    QCoro::Task<InstantaneaDocumento> leer(std::string ruta) override;
    QCoro::Task<std::vector<InstantaneaDocumento>> consultar(Consulta consulta) override;
    QCoro::Task<> escribir(std::vector<Escritura> escrituras, std::vector<VersionLeida> lecturas) override;
    Suscripcion escucharDocumento(std::string ruta, AlCambiarDocumento alCambiar, AlFallarEscucha alFallar) override;
    Suscripcion escucharConsulta(Consulta consulta, AlCambiarConsulta alCambiar, AlFallarEscucha alFallar) override;
    Suscripcion escucharCambios(Consulta consulta, AlCambiarConsulta alCambiar, AlFallarEscucha alFallar) override;

private:
    std::shared_ptr<CanalGrpc> canal_;
    std::shared_ptr<IAutenticacion> autenticacion_;
};

}  // namespace ralvenix::plugins::alojado
