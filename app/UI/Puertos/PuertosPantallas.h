#pragma once
// What the screens reach outside themselves, in one place: the session state, the classic
// diet state, the local store, the sign-in service, the account functions, the cloud
// database, the address launcher, the deployment settings, and the one screen a screen
// opens without including it. Start-up fills the process's ports once; tests fill them
// with an embedded backend's client and a temporary store. UI thread only.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "autenticacion/IAutenticacion.h"
#include "base/AjustesDespliegue.h"
#include "compartir/ICompartir.h"
#include "documentosNube/BaseDatosNube.h"
#include "impresion/IImpresion.h"
#include "lanzadorUrl/ILanzadorUrl.h"
#include "modelos/Mensajes/UserDietaResult.h"
#include "nucleoNube/funcionesCuenta/IFuncionesCuenta.h"
#include "servicios/baseDeDatos/AperturaCompartida.h"
#include "servicios/baseDeDatos/IsarService.h"

class QWidget;

namespace ralvenix {

class ProviderDieta;
class ProviderSystem;

// Time limits of the sign-in steps; tests shorten them.
struct LimitesInicioSesion {
    std::chrono::milliseconds inicioSesion{10000};
    std::chrono::milliseconds perfil{5000};
    std::chrono::milliseconds catalogo{15000};
};

struct PuertosPantallas {
    ProviderSystem* sistema = nullptr;  // owned by start-up (or the test); outlives the screens
    std::shared_ptr<ProviderDieta> dietaClasica;  // the one classic diet state
    AperturaCompartida* apertura = &AperturaCompartida::delProceso();
    std::shared_ptr<plugins::IAutenticacion> autenticacion;
    std::shared_ptr<plugins::IFuncionesCuenta> funciones;
    std::function<plugins::BaseDatosNube()> nube;
    std::shared_ptr<plugins::ILanzadorUrl> lanzador;
    std::shared_ptr<plugins::IImpresion> impresion;  // the report viewers' printing
    std::shared_ptr<plugins::ICompartir> compartir;
    AjustesDespliegue ajustes;
    LimitesInicioSesion limites;
    // Applies the pending shared catalogue changes; empty: IsarService's. Tests inject one
    // that fails.
    std::function<QCoro::Task<ModeloRespuestaProceso>(std::vector<ModeloAlimentoBase>, std::vector<ModeloRequerimiento>)>
        actualizarCatalogo;
    // The classic editor of a diet received in a chat, opened over `contexto`'s screen with
    // the diet held in the classic diet state. The chat's "Abrir" reaches it here because
    // that editor includes the chat (its "Comparitir dieta" sends through a chat), so the
    // chat cannot include it. Start-up fills it (mostrarPrimeraPantalla); the chat says it
    // cannot open the diet, and writes a console line, when it is empty.
    std::function<void(QWidget* contexto, UserDietaResult dieta, std::string idChat, std::string destinatarioId)>
        abrirDietaRecibida;

    // Built per call: the local store is used one operation at a time.
    IsarService isar() const { return IsarService(*apertura); }
    plugins::FuncionesCuenta funcionesCuenta() const { return plugins::FuncionesCuenta(funciones, autenticacion); }
    // Without a cloud project the embedded backend serves on this machine.
    bool backendEmbebido() const { return !ajustes.proyectoNube.has_value(); }
};

// The ports of this process; empty until start-up (or a test) sets them.
PuertosPantallas& puertosPantallas();
void fijarPuertosPantallas(PuertosPantallas puertos);

// The session state of the ports; raises std::logic_error when none is set.
ProviderSystem& sistemaPantallas();
// Completes once the local store works for the account of the session record (at once
// without a session state): right after a sign-in the store may still be turning to it, and
// a list's first read of the account's records before that finds another account's, or none.
QCoro::Task<> esperarCuentaDeLaSesion();
// The classic diet state of the ports; raises std::logic_error when none is set.
ProviderDieta& dietaClasicaPantallas();
// The dark theme flag of the session record (false while there is no session state).
bool temaOscuroActual();

}  // namespace ralvenix
