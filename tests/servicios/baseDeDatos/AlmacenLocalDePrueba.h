#pragma once
// A fixture with the process's database opened afresh in a temporary documents folder,
// with the classic, producer and farm-record collections plus stand-ins of the session
// record and the current-system diets, and an empty journal of cloud pushes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apoyo/CarpetaTemporal.h"
#include "apoyo/EsperarTarea.h"
#include "baseDatosLocal/FabricaBaseDatosSqlite.h"
#include "servicios/baseDeDatos/AperturaCompartida.h"
#include "servicios/baseDeDatos/IsarService.h"
#include "servicios/baseDeDatos/esquemas/ColeccionesClasicasYProductores.h"
#include "servicios/sincronizacion/SincronizadorDatosUsuario.h"

namespace pruebas {

using namespace ralvenix;
using ralvenix::pruebas::esperarTarea;
using Subida = SincronizadorDatosUsuario::Subida;

inline plugins::EsquemaColeccion esquemaSesionDePrueba() {
    using plugins::TipoPropiedad;
    plugins::EsquemaColeccion e;
    e.nombre = "UserConfig";
    e.propiedades = {
        {"isLogin", TipoPropiedad::booleano, false, nullptr},
        {"themeSelect", TipoPropiedad::booleano, false, nullptr},
        {"appUpdateRequered", TipoPropiedad::booleano, false, nullptr},
        {"appUpdated", TipoPropiedad::booleano, false, nullptr},
        {"databaseUpdated", TipoPropiedad::booleano, false, nullptr},
        {"databaseVersion", TipoPropiedad::entero, std::int64_t{0}, nullptr},
        {"fechaActualizacionAlimentos", TipoPropiedad::fechaHora, Valor(), nullptr},
        {"fechaActualizacionRequerimientos", TipoPropiedad::fechaHora, Valor(), nullptr},
    };
    for (const char* texto : {"name", "mail", "phone", "espInteres", "idFirebase", "status", "tipoUsuario"})
        e.propiedades.push_back({texto, TipoPropiedad::texto, "", nullptr});
    return e;
}

inline plugins::EsquemaColeccion esquemaDietaActualDePrueba() {
    plugins::EsquemaColeccion e;
    e.nombre = "ModeloDieta";
    e.propiedades = {{"uid", plugins::TipoPropiedad::texto, "", nullptr}};
    return e;
}

class AlmacenLocalDePrueba : public ::testing::Test {
protected:
    CarpetaTemporal documentos;
    std::shared_ptr<plugins::IBaseDatos> bd;

    void SetUp() override {
        abrir();
        SincronizadorDatosUsuario::registroDeSubidas().clear();
    }
    void TearDown() override { cerrar(); }

    void abrir() {
        std::vector<plugins::EsquemaColeccion> colecciones = esquemas::coleccionesClasicasYProductores();
        colecciones.push_back(esquemaSesionDePrueba());
        colecciones.push_back(esquemaDietaActualDePrueba());
        AperturaCompartida::delProceso() = AperturaCompartida();
        AperturaCompartida::delProceso().configurar({std::make_shared<plugins::FabricaBaseDatosSqlite>(), colecciones,
                                                     [this] { return documentos.ruta().string(); }});
        IsarService abre;
        bd = esperarTarea(AperturaCompartida::delProceso().baseDatos());
    }
    void cerrar() {
        bd.reset();
        AperturaCompartida::delProceso() = AperturaCompartida();
    }

    static std::vector<Subida> subidas() { return SincronizadorDatosUsuario::registroDeSubidas(); }

    template <class T>
    static T esperar(QCoro::Task<T> tarea) {
        return esperarTarea(std::move(tarea));
    }
};

}  // namespace pruebas
