#pragma once
// A cloud port in front of a real one for tests: it notes every query and write, and on
// demand holds queries or writes back until released, or fails them as an unreachable
// backend would.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <qcoro/qcorotimer.h>

#include "comunNube/ErrorNube.h"
#include "documentosNube/IDocumentosNube.h"

namespace ralvenix::pruebas {

class DocumentosVigilados : public plugins::IDocumentosNube {
public:
    explicit DocumentosVigilados(std::shared_ptr<plugins::IDocumentosNube> real) : real_(std::move(real)) {}

    std::vector<plugins::Consulta> consultas;  // every query asked, in order
    std::vector<std::string> lecturas;         // every document read by path, in order
    bool retener = false;                      // queries wait while set
    bool fallar = false;                       // queries fail ("unavailable") while set
    int escriturasPedidas = 0;                 // writes (commits) asked
    bool retenerEscrituras = false;            // writes wait while set
    bool fallarEscrituras = false;             // writes fail ("unavailable") while set

    std::string idAutomatico() override { return real_->idAutomatico(); }
    QCoro::Task<plugins::InstantaneaDocumento> leer(std::string ruta) override {
        lecturas.push_back(ruta);
        auto real = real_;
        auto d = co_await real->leer(std::move(ruta));
        co_return d;
    }
    QCoro::Task<std::vector<plugins::InstantaneaDocumento>> consultar(plugins::Consulta consulta) override {
        consultas.push_back(consulta);
        auto real = real_;
        while (retener) co_await QCoro::sleepFor(std::chrono::milliseconds(2));
        if (fallar) throw plugins::ErrorNube(plugins::codigoNube::kNoDisponible, "sin red");
        auto r = co_await real->consultar(std::move(consulta));
        co_return r;
    }
    QCoro::Task<> escribir(std::vector<plugins::Escritura> escrituras, std::vector<plugins::VersionLeida> lecturas) override {
        ++escriturasPedidas;
        auto real = real_;
        while (retenerEscrituras) co_await QCoro::sleepFor(std::chrono::milliseconds(2));
        if (fallarEscrituras) throw plugins::ErrorNube(plugins::codigoNube::kNoDisponible, "sin red");
        co_await real->escribir(std::move(escrituras), std::move(lecturas));
    }
    plugins::Suscripcion escucharDocumento(std::string ruta, plugins::AlCambiarDocumento alCambiar,
                                           plugins::AlFallarEscucha alFallar) override {
        return real_->escucharDocumento(std::move(ruta), std::move(alCambiar), std::move(alFallar));
    }
    plugins::Suscripcion escucharConsulta(plugins::Consulta consulta, plugins::AlCambiarConsulta alCambiar,
                                          plugins::AlFallarEscucha alFallar) override {
        return real_->escucharConsulta(std::move(consulta), std::move(alCambiar), std::move(alFallar));
    }

private:
    std::shared_ptr<plugins::IDocumentosNube> real_;
};

}  // namespace ralvenix::pruebas
