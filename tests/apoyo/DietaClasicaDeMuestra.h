#pragma once
// The classic diet the backup tests restore: one line of 4 kg of "Maíz" under the
// requirement copy "Vacas", changed on 5 March 2024 at 10:30, and its backup map.

#include <string>
#include <utility>

#include "base/FechaHora.h"
#include "modelos/Mensajes/copiaUserDieta.h"

namespace ralvenix::pruebas {

inline UserDietaResult dietaClasicaDeMuestra(std::string nombre) {
    UserDietaResult d{UserDieta{}, {}, RequerimentsDietas(kIdAutomatico)};
    d.dieta.nombre = std::move(nombre);
    d.dieta.fechaMod = FechaHora::local(2024, 3, 5, 10, 30);
    AlimentosDietas linea;
    linea.nombre = "Maíz";
    linea.BH_kg = 4;
    d.alimentos = {linea};
    d.requerimiento.nombre = "Vacas";
    return d;
}

inline Mapa mapaDeDietaClasica(const UserDietaResult& d) {
    return CopiaUserDieta::toCopyFirestore(d.dieta, d.alimentos, d.requerimiento);
}

}  // namespace ralvenix::pruebas
