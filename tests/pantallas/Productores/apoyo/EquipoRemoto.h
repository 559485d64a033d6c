#pragma once
// The other machine of the account in the screens' tests: its own client of the case's
// backend, a store and a mirror of its own; what its mirror announces stays on it. It edits the record it holds and saves it as its store does (from the version it
// holds), then pushes.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "apoyo/EsperarFinDelEspejo.h"
#include "apoyo/EsperarTarea.h"
#include "nucleoNube/ClienteNube.h"
#include "servicios/baseDeDatos/AvisosDeEscritura.h"
#include "servicios/sincronizacion/AlmacenEspejoMemoria.h"
#include "servicios/sincronizacion/EspejoNube.h"
#include "servicios/sincronizacion/MapasEspejo.h"

namespace ralvenix::pruebas {

struct EquipoRemoto {
    plugins::ClienteNube cliente;
    std::shared_ptr<AlmacenEspejoMemoria> local = std::make_shared<AlmacenEspejoMemoria>();
    std::shared_ptr<EspejoNube> espejo;
    CambiosDeRegistros avisos;
    std::string cuenta;

    void arrancar(plugins::ClienteNube suCliente, const std::string& uid) {
        cuenta = uid;
        cliente = std::move(suCliente);
        esperarTarea(cliente.autenticacion->iniciarSesion("ana@ejemplo.com", "Clave123"));
        local->usuario = uid;
        espejo = std::make_shared<EspejoNube>(
            local, cliente.baseDatos(),
            EspejoNube::Opciones{"", std::chrono::milliseconds(5), std::chrono::milliseconds(20), {}, &avisos});
        esperarTarea(espejo->iniciar(uid));
    }
    // The mirror announces to `avisos`: this machine goes once its mirror's work has ended.
    ~EquipoRemoto() {
        if (!espejo) return;
        espejo->detener();
        if (!esperarFinDelEspejo(espejo))
            ADD_FAILURE() << "the other machine's mirror kept working";
    }
    template <class R>
    std::optional<R> registro(const std::string& uid) const {
        for (const auto& r : local->template de<R>())
            if (espejo::uidDe(r) == uid) return r;
        return std::nullopt;
    }
    template <class R>
    void editar(const std::string& uid, const std::function<void(R&)>& cambia) {
        R r = *registro<R>(uid);
        cambia(r);
        const FechaHora versionInicial = sellarGuardado(r.fechaActualizacion);
        r = local->guardar(r);
        esperarTarea(espejo->subir(cuenta, r, OrigenSubida::edicion, versionInicial));
    }
    void eliminar(const std::string& tipo, const std::string& uid) {
        esperarTarea(espejo->subirEliminacion(cuenta, tipo, uid));
    }
};

}  // namespace ralvenix::pruebas
