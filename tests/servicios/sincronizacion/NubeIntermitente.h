#pragma once
// A cloud connection that can be cut: while `caida`, every read and write fails with
// "unavailable" as the real client does without a network; listens pass through.

#include <memory>

#include "documentosNube/IDocumentosNube.h"

namespace ralvenix::pruebas {

class NubeIntermitente : public plugins::IDocumentosNube {
public:
    explicit NubeIntermitente(std::shared_ptr<plugins::IDocumentosNube> real) : real_(std::move(real)) {}

    bool caida = false;

    std::string idAutomatico() override { return real_->idAutomatico(); }
    QCoro::Task<plugins::InstantaneaDocumento> leer(std::string ruta) override {
        comprobar();
        return real_->leer(std::move(ruta));
    }
    QCoro::Task<std::vector<plugins::InstantaneaDocumento>> consultar(plugins::Consulta consulta) override {
        comprobar();
        return real_->consultar(std::move(consulta));
    }
    QCoro::Task<> escribir(std::vector<plugins::Escritura> e, std::vector<plugins::VersionLeida> l) override {
        comprobar();
        return real_->escribir(std::move(e), std::move(l));
    }
    plugins::Suscripcion escucharDocumento(std::string r, plugins::AlCambiarDocumento c,
                                           plugins::AlFallarEscucha f) override {
        return real_->escucharDocumento(std::move(r), std::move(c), std::move(f));
    }
    plugins::Suscripcion escucharConsulta(plugins::Consulta q, plugins::AlCambiarConsulta c,
                                          plugins::AlFallarEscucha f) override {
        return real_->escucharConsulta(std::move(q), std::move(c), std::move(f));
    }

private:
    void comprobar() const {
        if (caida) throw plugins::ErrorNube(plugins::codigoNube::kNoDisponible, "sin conexión");
    }

    std::shared_ptr<plugins::IDocumentosNube> real_;
};

}  // namespace ralvenix::pruebas
