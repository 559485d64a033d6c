#pragma once
// Three accounts on one embedded backend whose clock a test can move: each with a client
// signed in as it, as each account's machine would have.

#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "almacenSeguro/AlmacenSeguroMemoria.h"
#include "apoyo/EsperarTarea.h"
#include "base/FechaHora.h"
#include "nucleoNube/ClienteEmbebido.h"

namespace ralvenix::pruebas {

struct CuentaDeChat {
    std::string uid, correo, nombre;
    plugins::ClienteNube cliente;
    plugins::BaseDatosNube db() const { return cliente.baseDatos(); }
};

class CuentasDeChat {
public:
    CuentasDeChat() {
        plugins::embebido::OpcionesBackend o;
        o.archivo = carpeta.filePath("nube.sqlite").toStdString();
        o.costeHash = plugins::embebido::CosteHash::minimo();
        o.reloj = [this] { return FechaHora::ahoraUtc().microsegundosDesdeEpoca() + adelanto; };
        backend = plugins::embebido::BackendEmbebido::abrir(o);
        jefa = cuenta("jefa@ejemplo.com", "Jefa");  // the first account is the super administrator
        ana = cuenta("ana@ejemplo.com", "Ana");
        beto = cuenta("beto@ejemplo.com", "Beto");
        carla = cuenta("carla@ejemplo.com", "Carla");
    }

    // A client of nobody signed in.
    plugins::ClienteNube anonimo() const {
        return esperarTarea(plugins::crearClienteEmbebido(backend, std::make_shared<plugins::AlmacenSeguroMemoria>()));
    }

    CuentaDeChat cuenta(const std::string& correo, const std::string& nombre) const {
        CuentaDeChat c{{}, correo, nombre, anonimo()};
        const auto r = esperarTarea(c.cliente.funcionesCuenta().createUser(correo, "clave-" + nombre, nombre, "555-0100", "Bovino"));
        if (r.estado != 200) throw std::runtime_error("no se creó la cuenta " + correo + ": " + r.cuerpo);
        c.uid = esperarTarea(c.cliente.autenticacion->iniciarSesion(correo, "clave-" + nombre)).uid;
        return c;
    }

    QTemporaryDir carpeta;
    std::int64_t adelanto = 0;  // microseconds the backend's clock runs ahead
    std::shared_ptr<plugins::embebido::BackendEmbebido> backend;
    CuentaDeChat jefa, ana, beto, carla;
};

}  // namespace ralvenix::pruebas
