#pragma once
// The start-up sequence of the application logic, up to the choice of the first screen:
// the cloud project, the local database, the session record (created on the first start),
// the version check, and for a signed-in user the shared catalogue changes since the last
// start, which stay pending until the user applies them. What it reaches outside itself is
// injected, so every path runs in tests; the entry point wires the process's own.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <qcoro/qcorotask.h>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "ModelosFirebase/ModeloRequerimiento.h"
#include "main/arranque/VerificacionVersion.h"
#include "modelos/userConfig.h"

namespace ralvenix {

enum class PantallaInicial { menuScreen, pantalla_inicarSesion };

// The first screen for a session record's `status`.
PantallaInicial screensLogin(const std::string& status);

struct PuertosArranque {
    std::function<QCoro::Task<>()> inicializarNube;
    std::function<void()> abrirBaseDatos;  // starts the opening; not waited for
    std::function<QCoro::Task<std::optional<UserConfig>>()> getUserConfig;
    std::function<QCoro::Task<>(UserConfig)> createUserConfig;
    std::function<QCoro::Task<>(UserConfig&)> saveUserConfiguration;
    // The account the cloud's sign-in found deleted when it took up its kept session (none
    // when it found none, or could not ask); empty: never.
    std::function<std::optional<std::string>()> cuentaEliminada;
    // Removes that account's records and waiting writes from this machine and signs the
    // session record out; returns the record as stored then.
    std::function<QCoro::Task<UserConfig>(std::string uid)> soltarCuentaEliminada;
    std::function<QCoro::Task<RespuestaVersion>()> pedirVersion;
    // Why the cloud's data could not be reached once it was initialised (the program goes
    // on with this machine's data); empty: never.
    std::function<std::optional<std::string>()> sinNube;
    std::function<QCoro::Task<std::vector<ModeloAlimentoBase>>(FechaHora desde)> cargarAlimentosBase;
    std::function<QCoro::Task<std::vector<ModeloRequerimiento>>(FechaHora desde)> cargarRequerimientos;
    std::string versionInstalada;
    // Network steps end after this long, so an offline start still reaches its first screen.
    std::chrono::milliseconds limiteRed{15000};
};

struct ResultadoArranque {
    UserConfig sesion;  // the record handed to the session state
    std::vector<ModeloAlimentoBase> alimentosPendientes;
    std::vector<ModeloRequerimiento> requerimientosPendientes;
    PantallaInicial primeraPantalla = PantallaInicial::pantalla_inicarSesion;
    std::optional<std::string> avisoSinNube;  // told over the first screen
};

// Raises when the cloud project cannot be initialised or the session record cannot be
// read or created: start-up stops there. A stored session whose account the cloud no
// longer has (deleted while this machine's part was left undone) is cleared first, and the
// start goes to sign-in.
QCoro::Task<ResultadoArranque> arrancar(PuertosArranque puertos);

}  // namespace ralvenix
