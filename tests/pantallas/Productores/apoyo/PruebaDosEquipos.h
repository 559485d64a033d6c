#pragma once
// The two-machine screen tests, each case on every backend of the cloud contract (skipped
// where the emulators do not run): one account on two machines sharing that backend. This
// machine has the screens, a store and a mirror, with producer "p1" open in its hub; the
// other (`otro`) a client, a store and a mirror of its own, and holds "p1" too.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "pantallas/Productores/Mediciones/PantallaMallas.h"
#include "pantallas/Productores/apoyo/BackendDelCaso.h"
#include "pantallas/Productores/apoyo/EquipoRemoto.h"
#include "pantallas/Productores/apoyo/PruebaMedicion.h"
#include "plugins/nube/ContratoNube_apoyo.h"

namespace ralvenix::pruebas {

class PruebaDosEquipos : protected BackendDelCaso,
                         public PruebaMedicion,
                         public ::testing::WithParamInterface<plugins::pruebas::HacerFabrica> {
protected:
    // What one machine sent reaches the other through the cloud's listeners: on the
    // emulators of a loaded machine that can take several seconds.
    static constexpr int kEsperaRemota = 30000;

    PruebaDosEquipos() : PruebaMedicion("p1", fabrica.get()) {
        if (!fabrica) return;
        otro.arrancar(entorno.e.clienteDeOtroEquipo(), entorno.uid);
        EXPECT_TRUE(esperarQue([&] { return otro.registro<Productor>("p1").has_value(); }, kEsperaRemota));
    }
    void SetUp() override {
        if (!fabrica)
            GTEST_SKIP() << GetParam().nombre << ": sin emuladores (RALVENIX_EMULADOR_DOCUMENTOS, "
                                                 "RALVENIX_EMULADOR_AUTENTICACION; scripts/emuladores.sh los arranca)";
    }

    // A three-sieve record of the producer stored here and known to the other machine,
    // open in its screen.
    PantallaMallas* abrirSeparador() {
        SeparadorDeParticulas3 r;
        r.mallaAlta = r.mallaMedia = r.mallaBaja = 0.0;
        r.mallaData = "TMR 2013";
        r.fecha = FechaHora::local(2025, 3, 7);
        r.corral = "Corral 1";
        r.noAnimales = 12;
        uidSeparador = guardarDelProductor(r).uid;
        EXPECT_TRUE(
            esperarQue([&] { return otro.registro<SeparadorDeParticulas3>(uidSeparador).has_value(); }, kEsperaRemota));
        return abrir<PantallaMallas>(2);
    }
    std::optional<SeparadorDeParticulas3> separadorLocal() {
        for (auto& r : esperarTarea(entorno.isar().getAllSeparadorDeParticulas3Productor(productor.id)))
            if (r.uid == uidSeparador) return r;
        return std::nullopt;
    }
    SeparadorDeParticulas3 separadorEnLaNube() {
        SeparadorDeParticulas3 r;
        r.fromMap(entorno.documentoNube("mediciones_separador3", uidSeparador).value_or(Mapa{}));
        return r;
    }

    EquipoRemoto otro;
    std::string uidSeparador;
};

}  // namespace ralvenix::pruebas
