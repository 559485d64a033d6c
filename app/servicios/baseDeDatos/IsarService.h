#pragma once
// The program's one entry point to the local database. A call site constructs it, calls
// one operation and drops it; every operation first waits for the shared opening.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <qcoro/qcorotask.h>

#include "base/Valor.h"
#include "modelos/Mensajes/UserDietaResult.h"
#include "modelos/Productores/RegistrosDeCampo.h"
#include "modelos/Productores/productor.h"
#include "modelos/alimentos.h"
#include "modelos/alimentosDietas.h"
#include "modelos/requeriments.h"
#include "modelos/requerimentsDietas.h"
#include "modelos/userDieta.h"
#include "servicios/baseDeDatos/AperturaCompartida.h"

namespace ralvenix {

class IsarService {
public:
    IsarService() { AperturaCompartida::delProceso().abrir(); }

#include "servicios/baseDeDatos/IsarServiceClasicasProductores.inc"
};

}  // namespace ralvenix
