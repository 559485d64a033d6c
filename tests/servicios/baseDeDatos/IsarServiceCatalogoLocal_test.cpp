// Reads of the local catalogue: usable feeds by name, requirement sets by uid and type.
#include <gtest/gtest.h>

#include "servicios/baseDeDatos/AperturaCompartida.h"
#include "servicios/baseDeDatos/BaseDatosTemporal.h"
#include "servicios/baseDeDatos/esquemas/EsquemaModeloRequerimiento.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

class IsarServiceCatalogoLocalTest : public BaseDatosTemporal {
protected:
    void guardarAlimento(std::string uid, std::string nombre, bool eliminado, bool propio = false) {
        ModeloAlimentoBase a;
        a.uid = std::move(uid);
        a.nombre = std::move(nombre);
        a.eliminado = eliminado;
        a.creacionUsuario = propio;
        ASSERT_TRUE(esperarTarea(servicio().guardarAlimentoBase(a)));
    }
    void guardarRequerimiento(std::string uid, EnumTipoGanado tipo) {
        ModeloRequerimiento r;
        r.uid = std::move(uid);
        r.tipoGanado = tipo;
        bd()->escribir([&](plugins::IEscritura& e) { coleccionModeloRequerimiento().poner(e, r); });
    }
    template <class T>
    static std::vector<std::string> uids(const std::vector<T>& registros) {
        std::vector<std::string> r;
        for (const T& x : registros) r.push_back(x.uid);
        return r;
    }
};

TEST_F(IsarServiceCatalogoLocalTest, LosAlimentosUsablesVanPorNombreSinLosEliminados) {
    guardarAlimento("a-1", "Sorgo", false);
    guardarAlimento("a-2", "Alfalfa", false, true);
    guardarAlimento("a-3", "Avena", true, true);
    guardarAlimento("a-4", "Maíz", false);
    EXPECT_EQ(uids(esperarTarea(servicio().cargarAlimentosBase())), (std::vector<std::string>{"a-2", "a-4", "a-1"}));
}

TEST_F(IsarServiceCatalogoLocalTest, UnFalloAlCargarAlimentosDaUnaListaVaciaConSuLinea) {
    romperApertura();
    testing::internal::CaptureStdout();
    EXPECT_TRUE(esperarTarea(servicio().cargarAlimentosBase()).empty());
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Error cargar alimentos base: " + AperturaCompartida::textoBaseDatosSinAbrir({}, "no documents folder") + "\n");
}

TEST_F(IsarServiceCatalogoLocalTest, LosRequerimientosPorIdPorTipoYPorUid) {
    guardarRequerimiento("r-1", EnumTipoGanado::Ovinos);
    guardarRequerimiento("r-2", EnumTipoGanado::GanadoLechero);
    guardarRequerimiento("r-3", EnumTipoGanado::Ovinos);
    EXPECT_EQ(uids(esperarTarea(servicio().cargarRequerimientosNuevos())), (std::vector<std::string>{"r-1", "r-2", "r-3"}));
    EXPECT_EQ(uids(esperarTarea(servicio().obtenerModeloRequerimientoPorTipo(EnumTipoGanado::Ovinos))),
              (std::vector<std::string>{"r-1", "r-3"}));
    EXPECT_EQ(esperarTarea(servicio().obtenerRequerimientoPorUid("r-2")).tipoGanado, EnumTipoGanado::GanadoLechero);
}

TEST_F(IsarServiceCatalogoLocalTest, UnUidSinRequerimientoDaUnoVacioQueNoSeGuarda) {
    const ModeloRequerimiento r = esperarTarea(servicio().obtenerRequerimientoPorUid("R-1"));
    EXPECT_EQ(r.uid, "");
    EXPECT_EQ(r.id, kIdAutomatico);
    EXPECT_TRUE(r.restricciones.empty());
    EXPECT_EQ(coleccionModeloRequerimiento().contar(*bd()), 0);
}

}  // namespace
