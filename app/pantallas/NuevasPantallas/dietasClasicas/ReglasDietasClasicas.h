#pragma once
// The classic diet list's plain rules: the title a diet row shows, and the small ready-made
// dairy diet "Crear prueba" stores.

#include <string>

#include "modelos/Mensajes/UserDietaResult.h"

namespace ralvenix {

// The row's title: the stored name, or "Dieta sin nombre" when it holds only blanks.
std::string tituloDietaClasica(const UserDieta& dieta);

// "Dieta clásica de prueba": a dairy diet of no producer for 600 kg and 30 litres, with the
// requirement copy "Requerimiento de prueba" and one line "Alimento de prueba" of 20 kg as
// fed at 35 % dry matter and 2.5 a kg; changed now.
UserDietaResult dietaClasicaDePrueba();

}  // namespace ralvenix
