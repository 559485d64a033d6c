#pragma once
// Prints to the console what differs between the local copy of a shared feed or
// requirement set and the newer version waiting to be applied. Diagnostics only.

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "ModelosFirebase/ModeloRequerimiento.h"

namespace ralvenix {

class DebugCambios {
public:
    // The new version first, the local (old) one second.
    static void imprimirAlimento(const ModeloAlimentoBase& nuevo, const ModeloAlimentoBase& viejo);
    static void imprimirRequerimiento(const ModeloRequerimiento& nuevo, const ModeloRequerimiento& viejo);
};

}  // namespace ralvenix
