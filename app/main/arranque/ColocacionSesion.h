#pragma once
// The session state that start-up places at the root of the screens, for the whole run.

#include <memory>

#include "main/arranque/SecuenciaArranque.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix {

// A new session state takes the pending catalogue changes, then the session record start-up
// chose (which starts the cloud mirror without waiting), then, when that record holds a
// cloud user id, listens to the user's profile document.
std::unique_ptr<ProviderSystem> colocarSesion(ResultadoArranque resultado, PuertosSesion puertos);

}  // namespace ralvenix
