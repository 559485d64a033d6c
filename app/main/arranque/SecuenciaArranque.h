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
    std::function<QCoro::Task<RespuestaVersion>()> pedirVersion;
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
};

// Raises when the cloud project cannot be initialised or the session record cannot be
// read or created: start-up stops there.
QCoro::Task<ResultadoArranque> arrancar(PuertosArranque puertos);

}  // namespace ralvenix
