#pragma once
// A cloud where no document exists and nothing happens: reads and queries find nothing,
// writes succeed, listens never fire. Tests derive from it to make one call behave otherwise.

#include <string>
#include <vector>

#include "documentosNube/IDocumentosNube.h"

namespace ralvenix::pruebas {

class DocumentosInertes : public plugins::IDocumentosNube {
public:
    std::string idAutomatico() override { return "id"; }
    QCoro::Task<plugins::InstantaneaDocumento> leer(std::string) override { co_return plugins::InstantaneaDocumento{}; }
    QCoro::Task<std::vector<plugins::InstantaneaDocumento>> consultar(plugins::Consulta) override {
        co_return std::vector<plugins::InstantaneaDocumento>{};
    }
    QCoro::Task<> escribir(std::vector<plugins::Escritura>, std::vector<plugins::VersionLeida>) override { co_return; }
    plugins::Suscripcion escucharDocumento(std::string, plugins::AlCambiarDocumento,
                                           plugins::AlFallarEscucha) override {
        return {};
    }
    plugins::Suscripcion escucharConsulta(plugins::Consulta, plugins::AlCambiarConsulta,
                                          plugins::AlFallarEscucha) override {
        return {};
    }
};

}  // namespace ralvenix::pruebas
