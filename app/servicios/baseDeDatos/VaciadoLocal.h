#pragma once
// The local wipe before a restore that replaces the local data: exactly what a backup of
// its format brings back, inside the caller's transaction. The current format brings the
// producers with their classic diets and farm records and the user's own classic feeds;
// the older one the classic diets of no producer and the own classic feeds. Anything else
// (a classic diet of no producer before a current-format restore, say) stays.

#include <string>
#include <vector>

#include "baseDatosLocal/IBaseDatosLocal.h"
#include "servicios/baseDeDatos/TiposEspejados.h"

namespace ralvenix {

// A wiped record that the cloud mirror follows: its cloud kind ("productores", …), its id
// and the record as it was.
struct RegistroVaciado {
    std::string tipo;
    std::string uid;
    RegistroEspejado registro;
};

// Gives the wiped records that have a cloud document.
std::vector<RegistroVaciado> vaciarLoQueTraeUnaCopia(plugins::IEscritura& e, bool formatoActual);
// The records with a cloud document that the wipe above would take, as the store holds them now.
std::vector<RegistroVaciado> registrosQueVaciaria(plugins::ILectura& l, bool formatoActual);
// Tells the mirror, before the wipe's write is queued, that these records are about to go
// (AvisosDeEscritura::porCambiar).
void anunciarPorVaciar(const std::string& cuenta, const std::vector<RegistroVaciado>& vaciados);

}  // namespace ralvenix
