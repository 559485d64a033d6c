#pragma once
// One simulated machine's local side on the real local database: a store of its own in a
// temporary documents folder, and the port through which its store service announces its
// saves to that machine's mirror.

#include <memory>
#include <string>

#include "apoyo/CarpetaTemporal.h"
#include "apoyo/EsperarTarea.h"
#include "baseDatosLocal/FabricaBaseDatosSqlite.h"
#include "servicios/baseDeDatos/AvisosDeEscritura.h"
#include "servicios/baseDeDatos/CuentaLocal.h"
#include "servicios/baseDeDatos/IsarService.h"
#include "servicios/baseDeDatos/esquemas/ColeccionesLocales.h"
#include "servicios/sincronizacion/AlmacenEspejoLocal.h"
#include "servicios/sincronizacion/EspejoNube.h"
#include "servicios/sincronizacion/AlmacenEspejoMemoria.h"

namespace ralvenix::pruebas {

// A local database of its own in a temporary documents folder (or in the documents folder
// `carpeta`, as another run of the program on the same machine opens it), opened with
// every collection, on `apertura` (the process's one or another).
struct BaseLocal {
    explicit BaseLocal(AperturaCompartida& a, std::string carpeta = {})
        : apertura(a), ruta(carpeta.empty() ? documentos.ruta().string() : std::move(carpeta)) {
        apertura.configurar({std::make_shared<plugins::FabricaBaseDatosSqlite>(), coleccionesLocales(),
                             [r = ruta] { return r; }});
        esperarTarea(servicio().openDB());
    }
    // Where the program keeps its writes for the cloud in that folder.
    std::string archivoPendientes() const { return ruta + "/" + AperturaCompartida::kCarpeta + "/espejoPendiente.json"; }
    IsarService servicio() { return IsarService(apertura); }
    // The session stored, and the store turned to the account's records, as a sign-in does.
    void iniciarSesion(const std::string& uid) {
        UserConfig sesion;
        sesion.id = UserConfig::kIdSesion;
        sesion.idFirebase = uid;
        esperarTarea(servicio().saveUserConfiguration(sesion));
        esperarTarea(usarCuentaLocal(esperarTarea(servicio().openDB()), uid));
    }

    CarpetaTemporal documentos;
    AperturaCompartida& apertura;
    std::string ruta;  // the documents folder
    std::shared_ptr<AlmacenEspejoLocal> local = std::make_shared<AlmacenEspejoLocal>(apertura);
};

// The other machine of a two-machine test: its client, its store in memory, its mirror and
// where that mirror announces what it changed.
struct EquipoEnMemoria {
    plugins::ClienteNube cliente;
    std::shared_ptr<AlmacenEspejoMemoria> local = std::make_shared<AlmacenEspejoMemoria>();
    std::shared_ptr<EspejoNube> espejo;
    CambiosDeRegistros avisos;
};

// What one machine's store service announces, handed to that machine's mirror as the
// process's port (SincronizadorDatosUsuario) hands it to the one mirror it installs; it
// counts what it hears.
class AvisosALaMaquina : public AvisosDeEscritura {
public:
    explicit AvisosALaMaquina(const std::shared_ptr<EspejoNube>& espejo) : espejo_(espejo) {}
    int oidos = 0;

    QCoro::Task<> guardado(std::string cuenta, RegistroEspejado registro, OrigenSubida origen,
                           std::optional<FechaHora> versionInicial) override {
        ++oidos;
        return espejo_->subir(std::move(cuenta), std::move(registro), origen, versionInicial);
    }
    QCoro::Task<> eliminado(std::string cuenta, std::string tipo, std::string uid) override {
        ++oidos;
        return espejo_->subirEliminacion(std::move(cuenta), std::move(tipo), std::move(uid));
    }
    void porCambiar(std::string cuenta, std::vector<CambioPorHacer> cambios) override {
        espejo_->porCambiar(cuenta, cambios);
    }
    void sesionCerrada() override { espejo_->detener(); }
    void cuentaEliminada(std::string cuenta) override { espejo_->descartarPendientesDe(cuenta); }

private:
    const std::shared_ptr<EspejoNube>& espejo_;  // the machine's, whichever it holds
};

}  // namespace ralvenix::pruebas
