#pragma once
#include "modelos/userDieta.h"
#include "servicios/baseDeDatos/esquemas/ColeccionLocal.h"

namespace ralvenix::esquemas {

// Classic diets. Storing a diet without `fechaMod` raises ErrorCampoSinValor.
const ColeccionLocal<UserDieta>& coleccionUserDieta();

}  // namespace ralvenix::esquemas
