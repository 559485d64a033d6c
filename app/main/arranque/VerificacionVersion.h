#pragma once
// The version check start-up runs on the stored session record: while an update is
// required every start asks the account service's `getVersion`; otherwise every sixth
// start does (the record counts the starts down). Results are only stored in the record.

#include <functional>
#include <string>

#include <qcoro/qcorotask.h>

#include "modelos/userConfig.h"

namespace ralvenix {

struct RespuestaVersion {
    int estado = 0;
    std::string cuerpo;
};

struct PuertosVersion {
    std::function<QCoro::Task<RespuestaVersion>()> pedirVersion;    // may raise: no connection
    std::function<QCoro::Task<>(UserConfig&)> guardarSesion;        // saveUserConfiguration
    std::string versionInstalada;                                  // as the program reports it
};

// Runs both blocks of the check on `registro`. Any failure inside a block ends that block
// without its store; start-up goes on. Values a block had already changed stay in memory.
QCoro::Task<> verificarVersion(UserConfig& registro, PuertosVersion puertos);

}  // namespace ralvenix
