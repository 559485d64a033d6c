#pragma once
// One account on two machines, on every backend of the cloud contract: this machine on the
// real local store, its mirror made by arrancar() over almacenAqui() and nubeAqui() (which a
// test may wrap), the other machine in memory. Both are signed in and started by SetUp.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "apoyo/TerminarPendientes.h"
#include "plugins/nube/ContratoNube_apoyo.h"
#include "servicios/sincronizacion/AlmacenEspejoMemoria.h"
#include "servicios/sincronizacion/MaquinaLocal.h"

namespace ralvenix::pruebas {

class EquipoRealYOtro : public plugins::pruebas::ContratoNube {
protected:
    void SetUp() override {
        ContratoNube::SetUp();
        if (IsSkipped()) return;
        cuenta = crearCuenta("ana");
        cliente = fabrica->cliente();
        esperarTarea(cliente.autenticacion->iniciarSesion(cuenta.correo, cuenta.contrasena));
        base.emplace(apertura);
        base->iniciarSesion(cuenta.uid);
        AvisosDeEscritura::registrar(std::make_shared<AvisosALaMaquina>(espejo));
        arrancar();
        esperarTarea(espejo->iniciar(cuenta.uid));

        otro.cliente = fabrica->clienteRemoto();
        esperarTarea(otro.cliente.autenticacion->iniciarSesion(cuenta.correo, cuenta.contrasena));
        otro.local->usuario = cuenta.uid;
        otro.espejo = std::make_shared<EspejoNube>(otro.local, plugins::BaseDatosNube(otro.cliente.documentos),
                                                   opciones(&otro.avisos));
        esperarTarea(otro.espejo->iniciar(cuenta.uid));
    }
    void TearDown() override {
        AvisosDeEscritura::registrar(nullptr);
        for (auto* e : {&espejo, &otro.espejo})
            if (*e) (*e)->detener();
        esperarLaNube([&] { return espejo.use_count() <= 1 && otro.espejo.use_count() <= 1; });
        terminarPendientes();
    }

    // What this machine's mirror reads and writes through.
    virtual std::shared_ptr<PuertoAlmacenEspejo> almacenAqui() { return base->local; }
    virtual std::shared_ptr<plugins::IDocumentosNube> nubeAqui() { return cliente.documentos; }

    // How this machine's mirror is made (its tray in memory, short retries).
    virtual EspejoNube::Opciones opcionesAqui() { return opciones(nullptr); }

    // This machine's mirror, made anew as a start of the program makes it.
    void arrancar() {
        espejo = std::make_shared<EspejoNube>(almacenAqui(), plugins::BaseDatosNube(nubeAqui()), opcionesAqui());
    }
    IsarService isar() { return base->servicio(); }

    // Short retries, so a cut or a held cloud is tried again at once.
    static EspejoNube::Opciones opciones(CambiosDeRegistros* cambios) {
        return {"", std::chrono::milliseconds(5), std::chrono::milliseconds(20), {}, cambios};
    }
    static bool esperarLaNube(const std::function<bool()>& condicion) {
        return esperarQue(condicion, std::chrono::seconds(30));
    }

    plugins::pruebas::Cuenta cuenta;
    plugins::ClienteNube cliente;
    AperturaCompartida apertura;
    std::optional<BaseLocal> base;
    std::shared_ptr<EspejoNube> espejo;
    EquipoEnMemoria otro;
};

}  // namespace ralvenix::pruebas
