#pragma once
// The cloud documents published by the plug-in: forward to the default cloud client.

#include <memory>

#include "documentosNube/IDocumentosNube.h"
#include "comunNube/Vinculo.h"

namespace ralvenix::plugins {

// Before start-up binds a client, reads and writes fail with "failed-precondition" (in
// their task), and so do ids and listens (raised at once).
class DocumentosPredeterminados : public IDocumentosNube, public Vinculo<IDocumentosNube> {
public:
    std::string idAutomatico() override { return destino()->idAutomatico(); }
    QCoro::Task<InstantaneaDocumento> leer(std::string ruta) override {
        auto d = destino();
        auto r = co_await d->leer(std::move(ruta));
        co_return r;
    }
    QCoro::Task<std::vector<InstantaneaDocumento>> consultar(Consulta consulta) override {
        auto d = destino();
        auto r = co_await d->consultar(std::move(consulta));
        co_return r;
    }
    QCoro::Task<> escribir(std::vector<Escritura> escrituras, std::vector<VersionLeida> lecturas) override {
        auto d = destino();
        co_await d->escribir(std::move(escrituras), std::move(lecturas));
    }
    Suscripcion escucharDocumento(std::string ruta, AlCambiarDocumento alCambiar, AlFallarEscucha alFallar) override {
        return destino()->escucharDocumento(std::move(ruta), std::move(alCambiar), std::move(alFallar));
    }
    Suscripcion escucharConsulta(Consulta consulta, AlCambiarConsulta alCambiar, AlFallarEscucha alFallar) override {
        return destino()->escucharConsulta(std::move(consulta), std::move(alCambiar), std::move(alFallar));
    }
    Suscripcion escucharCambios(Consulta consulta, AlCambiarConsulta alCambiar, AlFallarEscucha alFallar) override {
        return destino()->escucharCambios(std::move(consulta), std::move(alCambiar), std::move(alFallar));
    }
};

// The one instance the plug-in publishes and start-up binds.
std::shared_ptr<DocumentosPredeterminados> documentosPredeterminados();

}  // namespace ralvenix::plugins
