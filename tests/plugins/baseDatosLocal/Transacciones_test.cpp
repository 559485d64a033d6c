// Write transactions store all of their changes or none, asynchronous ones run in the order
// queued, and a synchronous one cannot begin while an asynchronous one is under way.
#include <gtest/gtest.h>

#include <future>
#include <stdexcept>

#include "apoyo/CarpetaTemporal.h"
#include "baseDatosLocal/FabricaBaseDatosSqlite.h"
#include "plugins/baseDatosLocal/EsquemasPrueba.h"

using namespace ralvenix::pruebas;

namespace {

class TransaccionesTest : public ::testing::Test {
protected:
    CarpetaTemporal carpeta;
    std::shared_ptr<IBaseDatos> bd = FabricaBaseDatosSqlite().abrir(carpeta.archivo("t.sqlite"), coleccionesPrueba());

    // Queues a transaction and gives what its end reports.
    std::future<std::exception_ptr> encolar(std::function<void(IEscritura&)> trabajo) {
        auto fin = std::make_shared<std::promise<std::exception_ptr>>();
        bd->escribirAsincrono(std::move(trabajo), [fin](std::exception_ptr e) { fin->set_value(e); });
        return fin->get_future();
    }
};

void ponerDos(IEscritura& e) {
    Mapa a = pienso("a", "A");
    e.poner("Pienso", a);
    Mapa g{{"nombre", "Granja"}};
    e.poner("Granja", g);
}

}  // namespace

TEST_F(TransaccionesTest, UnFalloEnMedioNoDejaNadaGuardado) {
    EXPECT_THROW(bd->escribir([](IEscritura& e) {
        ponerDos(e);
        throw std::runtime_error("fallo a mitad");
    }),
                 std::runtime_error);
    // A refused store in the middle ends the transaction the same way.
    EXPECT_THROW(bd->escribir([](IEscritura& e) {
        ponerDos(e);
        Mapa repetido = pienso("a", "otra vez");
        e.poner("Pienso", repetido);
    }),
                 ErrorUidDuplicado);
    EXPECT_EQ(bd->contar("Pienso"), 0);
    EXPECT_EQ(bd->contar("Granja"), 0);
}

TEST_F(TransaccionesTest, UnFalloAtrapadoDentroDejaGuardadoLoDemas) {
    bd->escribir([](IEscritura& e) {
        ponerDos(e);
        Mapa repetido = pienso("a", "otra vez");
        EXPECT_THROW(e.poner("Pienso", repetido), ErrorUidDuplicado);
    });
    EXPECT_EQ(bd->contar("Pienso"), 1);
    EXPECT_EQ(bd->contar("Granja"), 1);
}

TEST_F(TransaccionesTest, LasAsincronasCorrenUnaTrasOtraEnElOrdenEncoladoYFallanEnteras) {
    std::vector<std::future<std::exception_ptr>> fines;
    for (int i = 0; i < 5; ++i)
        fines.push_back(encolar([i](IEscritura& e) {
            Mapa g{{"nombre", std::to_string(i)}};
            e.poner("Granja", g);
            if (i == 3) throw std::runtime_error("la cuarta falla");
        }));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(fines[i].get() != nullptr, i == 3) << i;
    std::vector<std::string> nombres;
    for (const Mapa& g : bd->buscar("Granja", {})) nombres.push_back(g.buscar("nombre")->comoTexto());
    EXPECT_EQ(nombres, (std::vector<std::string>{"0", "1", "2", "4"}));
}

TEST_F(TransaccionesTest, UnaSincronaSeRechazaMientrasUnaAsincronaEstaEnCurso) {
    std::promise<void> soltar;
    std::shared_future<void> soltada = soltar.get_future().share();
    std::promise<void> empezada;
    auto fin = encolar([&, soltada](IEscritura& e) {
        empezada.set_value();
        soltada.wait();
        ponerDos(e);
    });
    empezada.get_future().wait();
    EXPECT_THROW(bd->escribir(ponerDos), ErrorBaseDatos);
    // Reads see only what is committed.
    EXPECT_EQ(bd->contar("Pienso"), 0);
    soltar.set_value();
    EXPECT_EQ(fin.get(), nullptr);
    EXPECT_EQ(bd->contar("Pienso"), 1);
    EXPECT_NO_THROW(bd->escribir([](IEscritura& e) { e.vaciar("Pienso"); }));
}

TEST_F(TransaccionesTest, NoSeAnidanNiSeEscribeFueraDeUnaTransaccion) {
    EXPECT_THROW(bd->escribir([this](IEscritura&) { bd->escribir(ponerDos); }), ErrorBaseDatos);
    auto fin = encolar([this](IEscritura&) { bd->escribir(ponerDos); });
    EXPECT_NE(fin.get(), nullptr);
    IEscritura* fuera = nullptr;
    bd->escribir([&](IEscritura& e) { fuera = &e; });
    EXPECT_THROW(ponerDos(*fuera), ErrorBaseDatos);
    EXPECT_EQ(bd->contar("Pienso"), 0);
}

TEST_F(TransaccionesTest, CerrarTerminaLasAsincronasPendientes) {
    auto fin = encolar(ponerDos);
    const std::string ruta = bd->ruta();
    bd.reset();
    EXPECT_EQ(fin.get(), nullptr);
    EXPECT_EQ(FabricaBaseDatosSqlite().abrir(ruta, coleccionesPrueba())->contar("Granja"), 1);
}
