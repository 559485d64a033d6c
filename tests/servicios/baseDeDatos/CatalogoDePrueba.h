// Records of the shared catalogue for the tests of its download: a feed or a requirement set
// changed on a given day, so a test says only which record changed when.
#pragma once

#include <string>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "ModelosFirebase/ModeloRequerimiento.h"
#include "base/FechaHora.h"

namespace ralvenix::pruebas {

inline FechaHora diaDeCatalogo(int d) { return FechaHora::utc(2024, 3, d); }

inline ModeloAlimentoBase alimentoDeCatalogo(const std::string& uid, int diaCambio, bool eliminado = false, bool propio = false) {
    ModeloAlimentoBase a;
    a.uid = uid;
    a.nombre = "Alimento " + uid;
    a.fechaActualizacion = diaDeCatalogo(diaCambio);
    a.eliminado = eliminado;
    a.creacionUsuario = propio;
    return a;
}

inline ModeloRequerimiento requerimientoDeCatalogo(const std::string& uid, int diaCambio, bool eliminado = false) {
    ModeloRequerimiento r;
    r.uid = uid;
    r.nombre = "Req " + uid;
    r.fechaActualizacion = diaDeCatalogo(diaCambio);
    r.eliminado = eliminado;
    return r;
}

}  // namespace ralvenix::pruebas
