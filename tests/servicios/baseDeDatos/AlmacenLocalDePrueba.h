#pragma once
// A fixture with the process's database opened afresh in a temporary documents folder,
// with every collection, and an empty journal of cloud pushes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apoyo/CarpetaTemporal.h"
#include "apoyo/EsperarTarea.h"
#include "baseDatosLocal/FabricaBaseDatosSqlite.h"
#include "servicios/baseDeDatos/AperturaCompartida.h"
#include "servicios/baseDeDatos/IsarService.h"
#include "servicios/baseDeDatos/esquemas/ColeccionesLocales.h"
#include "servicios/sincronizacion/SincronizadorDatosUsuario.h"

namespace ralvenix::pruebas {

using namespace ralvenix;
using ralvenix::pruebas::esperarTarea;
using Subida = SincronizadorDatosUsuario::Subida;

class AlmacenLocalDePrueba : public ::testing::Test {
protected:
    CarpetaTemporal documentos;
    std::shared_ptr<plugins::IBaseDatos> bd;

    void SetUp() override {
        abrir();
        SincronizadorDatosUsuario::atenderAlAlmacen();  // the store's pushes reach the journal
        SincronizadorDatosUsuario::registroDeSubidas().clear();
    }
    void TearDown() override { cerrar(); }

    void abrir() {
        const std::vector<plugins::EsquemaColeccion> colecciones = coleccionesLocales();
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

}  // namespace ralvenix::pruebas
