#include "nucleoNube/embebido/DocumentosEmbebidos.h"

#include "documentosNube/RutaNube.h"
#include "nucleoNube/embebido/Aleatorio.h"

namespace ralvenix::plugins::embebido {
namespace {

struct EscuchaPendiente {
    bool cancelada = false;
    Suscripcion interna;
};

}  // namespace

std::string DocumentosEmbebidos::idAutomatico() { return idAlfanumerico(20); }

QCoro::Task<InstantaneaDocumento> DocumentosEmbebidos::leer(std::string ruta) {
    auto backend = backend_;
    std::string token = co_await autenticacion_->tokenIdentidad();
    auto resultado = co_await backend->leer(std::move(token), std::move(ruta));
    co_return resultado;
}

QCoro::Task<std::vector<InstantaneaDocumento>> DocumentosEmbebidos::consultar(Consulta consulta) {
    auto backend = backend_;
    std::string token = co_await autenticacion_->tokenIdentidad();
    auto resultado = co_await backend->consultar(std::move(token), std::move(consulta));
    co_return resultado;
}

QCoro::Task<> DocumentosEmbebidos::escribir(std::vector<Escritura> escrituras, std::vector<VersionLeida> lecturas) {
    auto backend = backend_;
    std::string token = co_await autenticacion_->tokenIdentidad();
    co_await backend->escribir(std::move(token), std::move(escrituras), std::move(lecturas));
}

template <class Registrar>
Suscripcion DocumentosEmbebidos::escuchar(Registrar registrar, AlFallarEscucha alFallar) {
    auto pendiente = std::make_shared<EscuchaPendiente>();
    auto arrancar = [](std::shared_ptr<IAutenticacion> autenticacion, std::shared_ptr<EscuchaPendiente> pendiente,
                       Registrar registrar, AlFallarEscucha alFallar) -> QCoro::Task<> {
        try {
            std::string token = co_await autenticacion->tokenIdentidad();
            if (!pendiente->cancelada) pendiente->interna = registrar(std::move(token));
        } catch (const ErrorNube& e) {
            if (!pendiente->cancelada && alFallar) alFallar(e);
        }
    };
    (void)arrancar(autenticacion_, pendiente, std::move(registrar), std::move(alFallar));
    return Suscripcion([pendiente] {
        pendiente->cancelada = true;
        pendiente->interna.cancelar();
    });
}

Suscripcion DocumentosEmbebidos::escucharDocumento(std::string ruta, AlCambiarDocumento alCambiar,
                                                   AlFallarEscucha alFallar) {
    rutaNube::exigirRuta(ruta, true);
    return escuchar(
        [backend = backend_, ruta, alCambiar, alFallar](std::string token) {
            return backend->escucharDocumento(std::move(token), ruta, alCambiar, alFallar);
        },
        alFallar);
}

Suscripcion DocumentosEmbebidos::escucharConsulta(Consulta consulta, AlCambiarConsulta alCambiar,
                                                  AlFallarEscucha alFallar) {
    return escucharConsultaCon(std::move(consulta), std::move(alCambiar), std::move(alFallar), EntregaEscucha::resultado);
}

Suscripcion DocumentosEmbebidos::escucharCambios(Consulta consulta, AlCambiarConsulta alCambiar,
                                                 AlFallarEscucha alFallar) {
    return escucharConsultaCon(std::move(consulta), std::move(alCambiar), std::move(alFallar), EntregaEscucha::cambios);
}

Suscripcion DocumentosEmbebidos::escucharConsultaCon(Consulta consulta, AlCambiarConsulta alCambiar,
                                                     AlFallarEscucha alFallar, EntregaEscucha entrega) {
    rutaNube::exigirRuta(consulta.coleccion, false);
    return escuchar(
        [backend = backend_, consulta, alCambiar, alFallar, entrega](std::string token) {
            return backend->escucharConsulta(std::move(token), consulta, alCambiar, alFallar, entrega);
        },
        alFallar);
}

}  // namespace ralvenix::plugins::embebido
