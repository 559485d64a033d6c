#pragma once
// A fixture for the local store service: the database of a test process in a temporary
// documents folder, opened with every collection, and an empty push journal.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "apoyo/CarpetaTemporal.h"
#include "apoyo/EsperarTarea.h"
#include "apoyo/TerminarPendientes.h"
#include "baseDatosLocal/FabricaBaseDatosSqlite.h"
#include "servicios/baseDeDatos/AperturaCompartida.h"
#include "servicios/baseDeDatos/IsarService.h"
#include "servicios/baseDeDatos/esquemas/ColeccionesLocales.h"
#include "servicios/sincronizacion/SincronizadorDatosUsuario.h"

namespace ralvenix::pruebas {

class BaseDatosTemporal : public ::testing::Test {
protected:
    CarpetaTemporal temporal;
    std::string documentos = (temporal.ruta() / "usuario" / "Documentos").string();
    bool sinDocumentos = false;  // the documents folder cannot be found
    std::unique_ptr<AperturaCompartida> apertura;

    BaseDatosTemporal() { reabrirProceso(); }
    ~BaseDatosTemporal() override { esperarAperturas(); }
    void SetUp() override {
        SincronizadorDatosUsuario::atenderAlAlmacen();  // the store's pushes reach the journal
        SincronizadorDatosUsuario::registroDeSubidas().clear();
    }

    // As a new process would: nothing of the earlier opening is kept.
    void reabrirProceso() {
        esperarAperturas();
        apertura = std::make_unique<AperturaCompartida>();
        apertura->configurar({std::make_shared<plugins::FabricaBaseDatosSqlite>(), coleccionesLocales(), [this] {
                                  if (sinDocumentos) throw plugins::ErrorBaseDatos("no documents folder");
                                  return documentos;
                              }});
    }

    // Every construction starts an opening; they must end before their opening object goes.
    static void esperarAperturas() { terminarPendientes(); }

    IsarService servicio() { return IsarService(*apertura); }

    // The open database, for seeding and checking beside the service.
    std::shared_ptr<plugins::IBaseDatos> bd() { return esperarTarea(servicio().openDB()); }

    // Opens, then makes every later opening fail as a missing documents folder does.
    void romperApertura() {
        bd();
        sinDocumentos = true;
    }

    static std::vector<SincronizadorDatosUsuario::Subida>& subidas() {
        return SincronizadorDatosUsuario::registroDeSubidas();
    }
};

}  // namespace ralvenix::pruebas
