// Current-system diets and feeds in the local store, and the cloud pushes each write starts.
#include <gtest/gtest.h>

#include "servicios/baseDeDatos/AperturaCompartida.h"
#include "servicios/baseDeDatos/BaseDatosTemporal.h"
#include "servicios/baseDeDatos/esquemas/EsquemaModeloAlimentoBase.h"
#include "servicios/baseDeDatos/esquemas/EsquemaModeloDieta.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

using Subida = SincronizadorDatosUsuario::Subida;

// The tests compare two results of each operation: what the local store holds afterwards and which
// pushes were recorded in subidas().
class IsarServiceDietasAlimentosTest : public BaseDatosTemporal {
protected:
    // A date far in the past, so a record that was stamped on saving can be told from one that
    // kept its date.
    const FechaHora antigua = FechaHora::utc(2020, 1, 1);

    // The propio flag decides how a feed is treated: the user's own feeds are stamped and pushed,
    // catalogue feeds stay local with their date unchanged.
    ModeloAlimentoBase alimento(std::string uid, bool propio) {
        ModeloAlimentoBase a;
        a.uid = std::move(uid);
        a.nombre = "Alimento " + a.uid;
        a.creacionUsuario = propio;
        a.fechaActualizacion = antigua;
        return a;
    }
    // Saving fills in the id and the date on the object passed to it, so the helper returns its
    // own copy with those values set.
    ModeloAlimentoBase guardado(ModeloAlimentoBase a) {
        EXPECT_TRUE(esperarTarea(servicio().guardarAlimentoBase(a)));
        return a;
    }
    // The single line refers to feed a-1, which does not have to be stored for the diet to be
    // saved.
    static ModeloDieta dieta(std::string uid, std::string productor = "p-1",
                             EnumTipoGanado tipo = EnumTipoGanado::GanadoLechero) {
        ModeloDieta d;
        d.uid = std::move(uid);
        d.nombre = "Dieta " + d.uid;
        d.uidProductor = std::move(productor);
        d.tipoGanado = tipo;
        d.ingredientes = {std::make_shared<IngredienteDieta>(IngredienteDieta{"a-1", 12, 3.5, 10.2})};
        return d;
    }
    // For diets the result works the other way round from feeds: nullopt means success, and a text
    // is the error.
    ModeloDieta guardada(ModeloDieta d) {
        EXPECT_EQ(esperarTarea(servicio().guardarModeloDieta(d)), std::nullopt);
        return d;
    }
    std::vector<ModeloDieta> dietasDe(std::string productor, std::optional<EnumTipoGanado> tipo = std::nullopt) {
        return esperarTarea(servicio().obtenerModeloDietaPorproductorFiltro(std::move(productor), tipo));
    }
    // Only the uid matters to the feed lookups; the amounts are filler.
    static std::shared_ptr<IngredienteDieta> linea(std::string uid) {
        return std::make_shared<IngredienteDieta>(IngredienteDieta{std::move(uid), 1, 0, 0});
    }
};

// The limit is 60 million microseconds, that is one minute in either direction, which leaves room
// for a slow run.
bool reciente(const FechaHora& f) {
    return std::abs(f.microsegundosDesdeEpoca() - FechaHora::ahoraUtc().microsegundosDesdeEpoca()) < 60'000'000;
}

// ---- feeds ----

TEST_F(IsarServiceDietasAlimentosTest, GuardarUnAlimentoPropioLoSellaLoGuardaYEsperaSuSubida) {
    ModeloAlimentoBase a = alimento("a-1", true);
    ASSERT_TRUE(esperarTarea(servicio().guardarAlimentoBase(a)));
    EXPECT_NE(a.id, kIdAutomatico);
    EXPECT_TRUE(reciente(a.fechaActualizacion));
    EXPECT_TRUE(a.fechaActualizacion.esUtc());
    EXPECT_EQ(subidas(), (std::vector<Subida>{{"subirAlimento", "a-1"}}));
    // The object in memory holds the date in UTC, while the store gives it back in local time, so
    // it has to be converted before comparing.
    EXPECT_EQ(esperarTarea(servicio().obtenerAlimentoPorUid("a-1"))->fechaActualizacion, a.fechaActualizacion.aLocal());
}

TEST_F(IsarServiceDietasAlimentosTest, GuardarUnAlimentoDelCatalogoConservaSuFechaYNoSubeNada) {
    ModeloAlimentoBase a = guardado(alimento("a-1", false));
    EXPECT_EQ(a.fechaActualizacion, antigua);
    EXPECT_TRUE(subidas().empty());
}

TEST_F(IsarServiceDietasAlimentosTest, GuardarUnUidYaGuardadoLoActualizaYUnoNuevoAgrega) {
    const ModeloAlimentoBase primero = guardado(alimento("a-1", false));
    ModeloAlimentoBase otraCopia = alimento("a-1", false);  // no id: found by uid
    otraCopia.nombre = "Maíz rolado";
    ASSERT_TRUE(esperarTarea(servicio().guardarAlimentoBase(otraCopia)));
    EXPECT_EQ(otraCopia.id, primero.id);
    const ModeloAlimentoBase nuevo = guardado(alimento("a-2", false));
    EXPECT_NE(nuevo.id, primero.id);
    // Three saves leave two records, because the second save was recognised by its uid.
    EXPECT_EQ(coleccionModeloAlimentoBase().contar(*bd()), 2);
    EXPECT_EQ(esperarTarea(servicio().obtenerAlimentoPorUid("a-1"))->nombre, "Maíz rolado");
}

TEST_F(IsarServiceDietasAlimentosTest, UnFalloAlGuardarUnAlimentoDaFalsoConSuLinea) {
    romperApertura();
    ModeloAlimentoBase a = alimento("a-1", true);
    // Capturing has to start before the call, since the expected error line is printed while the
    // call runs.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(esperarTarea(servicio().guardarAlimentoBase(a)));
    // The caller receives only false, so the printed line is the one place where the cause
    // appears.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error guardar alimento: " + AperturaCompartida::textoBaseDatosSinAbrir({}, "no documents folder") + "\n");
    EXPECT_TRUE(subidas().empty());
}

TEST_F(IsarServiceDietasAlimentosTest, EliminarUnAlimentoPropioLoMarcaYMarcaSuCopiaEnLaNube) {
    guardado(alimento("a-1", true));
    subidas().clear();
    // The argument claims to be a catalogue feed while the stored one is the user's own. A
    // deletion that trusted the argument would not mark the cloud copy.
    ModeloAlimentoBase argumento = alimento("a-1", false);  // the stored record decides
    ASSERT_TRUE(esperarTarea(servicio().eliminarAlimentoBase(argumento)));
    const auto marcado = esperarTarea(servicio().obtenerAlimentoPorUid("a-1"));
    ASSERT_TRUE(marcado);  // still stored, still found by uid
    EXPECT_TRUE(marcado->eliminado);
    EXPECT_TRUE(reciente(marcado->fechaActualizacion));
    EXPECT_EQ(subidas(), (std::vector<Subida>{{"subirEliminacion:alimentos", "a-1"}}));
    // Diets may still refer to a deleted feed, so looking up their lines must return it, flagged
    // as deleted.
    EXPECT_EQ(esperarTarea(servicio().obtenerAllAlimentosDeDieta({linea("a-1")})).at(0).eliminado, true);
}

TEST_F(IsarServiceDietasAlimentosTest, EliminarUnAlimentoDelCatalogoSoloLoMarcaEnLocal) {
    guardado(alimento("a-1", false));
    // The opposite mismatch: the argument claims an own feed, the store has a catalogue one, and
    // nothing may be pushed.
    ASSERT_TRUE(esperarTarea(servicio().eliminarAlimentoBase(alimento("a-1", true))));
    EXPECT_TRUE(esperarTarea(servicio().obtenerAlimentoPorUid("a-1"))->eliminado);
    EXPECT_TRUE(subidas().empty());
}

TEST_F(IsarServiceDietasAlimentosTest, EliminarUnAlimentoNoGuardadoNoEscribeNadaYDaVerdadero) {
    // Having nothing to delete counts as success, and no deletion mark goes out for the unknown
    // uid.
    EXPECT_TRUE(esperarTarea(servicio().eliminarAlimentoBase(alimento("a-9", true))));
    EXPECT_EQ(coleccionModeloAlimentoBase().contar(*bd()), 0);
    EXPECT_TRUE(subidas().empty());
}

TEST_F(IsarServiceDietasAlimentosTest, UnFalloAlEliminarUnAlimentoDaFalsoConSuLinea) {
    romperApertura();
    testing::internal::CaptureStdout();
    EXPECT_FALSE(esperarTarea(servicio().eliminarAlimentoBase(alimento("a-1", true))));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error eliminar alimento: " + AperturaCompartida::textoBaseDatosSinAbrir({}, "no documents folder") + "\n");
}

TEST_F(IsarServiceDietasAlimentosTest, LosAlimentosDeUnaDietaSiguenElOrdenDeLasLineas) {
    guardado(alimento("a-1", false));
    guardado(alimento("a-2", true));
    // Four lines give three feeds: the unknown uid is skipped without an error, and a-2 comes back
    // twice because two lines use it.
    const auto alimentos =
        esperarTarea(servicio().obtenerAllAlimentosDeDieta({linea("a-2"), linea("falta"), linea("a-1"), linea("a-2")}));
    std::vector<std::string> uids;
    for (const auto& a : alimentos) uids.push_back(a.uid);
    EXPECT_EQ(uids, (std::vector<std::string>{"a-2", "a-1", "a-2"}));
}

TEST_F(IsarServiceDietasAlimentosTest, ElUidSeBuscaDistinguiendoMayusculas) {
    guardado(alimento("a-1", false));
    EXPECT_EQ(esperarTarea(servicio().obtenerAlimentoPorUid("A-1")), std::nullopt);
}

// ---- diets ----

TEST_F(IsarServiceDietasAlimentosTest, GuardarUnaDietaLaSellaLaGuardaYLaSubeSinEsperar) {
    ModeloDieta d = dieta("d-1");
    d.fechaActualizacion = antigua;
    ASSERT_EQ(esperarTarea(servicio().guardarModeloDieta(d)), std::nullopt);
    EXPECT_TRUE(reciente(d.fechaActualizacion));
    EXPECT_EQ(subidas(), (std::vector<Subida>{{"subirDieta", "d-1"}}));
    const auto leidas = dietasDe("p-1");
    ASSERT_EQ(leidas.size(), 1u);
    EXPECT_EQ(leidas[0].id, d.id);
    // The lines are held through shared pointers, so both sides are dereferenced to compare the
    // contents and not the addresses.
    EXPECT_EQ(*leidas[0].ingredientes[0], *d.ingredientes[0]);
}

TEST_F(IsarServiceDietasAlimentosTest, GuardarUnaDietaConUnUidGuardadoLaReemplaza) {
    const ModeloDieta primera = guardada(dieta("d-1"));
    // Has no local id, so the match with the stored diet must come from the uid; the id checked
    // below stays the first one's.
    ModeloDieta otraCopia = dieta("d-1");
    otraCopia.nombre = "Renombrada";
    guardada(otraCopia);
    const auto leidas = dietasDe("p-1");
    ASSERT_EQ(leidas.size(), 1u);
    EXPECT_EQ(leidas[0].id, primera.id);
    EXPECT_EQ(leidas[0].nombre, "Renombrada");
}

TEST_F(IsarServiceDietasAlimentosTest, ActualizarGuardaConElIdPropioYUnUidRepetidoDaElTextoDeError) {
    ModeloDieta d = guardada(dieta("d-1"));
    d.nombre = "Cambiada";
    // d carries the id it got when saved, and the update writes to that record.
    ASSERT_EQ(esperarTarea(servicio().actualizarModeloDieta(d)), std::nullopt);
    EXPECT_EQ(dietasDe("p-1").at(0).nombre, "Cambiada");

    subidas().clear();
    ModeloDieta repetida = dieta("d-1");  // no id: stored as a second record with the same uid
    // Unlike guardarModeloDieta, the update does not look for a stored diet with the same uid.
    // Without an id it tries to add a record, and the repeated uid makes the write fail.
    const auto error = esperarTarea(servicio().actualizarModeloDieta(repetida));
    ASSERT_TRUE(error);
    // rfind with position 0 tests for a prefix only; the rest of the text comes from the failure
    // itself.
    EXPECT_EQ(error->rfind("Error al actualizar la dieta: ", 0), 0u) << *error;
    EXPECT_TRUE(subidas().empty());  // no push after a failed write
    EXPECT_EQ(coleccionModeloDieta().contar(*bd()), 1);
}

TEST_F(IsarServiceDietasAlimentosTest, UnaBaseDeDatosQueNoAbreDaElTextoDeErrorAlGuardarUnaDieta) {
    romperApertura();
    ModeloDieta d = dieta("d-1");
    // A failed save uses the same "actualizar" wording as a failed update.
    EXPECT_EQ(esperarTarea(servicio().guardarModeloDieta(d)), "Error al actualizar la dieta: " + AperturaCompartida::textoBaseDatosSinAbrir({}, "no documents folder"));
    EXPECT_TRUE(subidas().empty());
}

TEST_F(IsarServiceDietasAlimentosTest, EliminarUnaDietaLaQuitaYMarcaSuCopiaEnLaNube) {
    const ModeloDieta d = guardada(dieta("d-1"));
    subidas().clear();
    esperarTarea(servicio().eliminarModeloDieta(d));
    EXPECT_TRUE(dietasDe("p-1").empty());
    EXPECT_EQ(subidas(), (std::vector<Subida>{{"subirEliminacion:dietas", "d-1"}}));
}

TEST_F(IsarServiceDietasAlimentosTest, EliminarUnaDietaNoGuardadaMarcaIgualSuUidEnLaNube) {
    const ModeloDieta otra = guardada(dieta("d-1"));
    subidas().clear();
    // The store never had d-9, but the cloud might, so its uid is still marked there. The stored
    // d-1 must not be affected.
    esperarTarea(servicio().eliminarModeloDieta(dieta("d-9")));
    EXPECT_EQ(dietasDe("p-1").size(), 1u);
    EXPECT_EQ(subidas(), (std::vector<Subida>{{"subirEliminacion:dietas", "d-9"}}));
}

TEST_F(IsarServiceDietasAlimentosTest, EliminarUnaDietaConLaBaseRotaLanzaElError) {
    romperApertura();
    // Deleting a diet returns nothing to carry an error, so the failure reaches the caller as an
    // exception, and no mark is pushed for a deletion that did not happen.
    EXPECT_THROW(esperarTarea(servicio().eliminarModeloDieta(dieta("d-1"))), plugins::ErrorBaseDatos);
    EXPECT_TRUE(subidas().empty());
}

// Pairs the name of the original with the name its copy should get.
struct CasoNombreCopia {
    std::string nombre;
    std::string copia;
};

TEST_F(IsarServiceDietasAlimentosTest, DuplicarUnaDietaGuardaYSubeUnaCopiaIndependiente) {
    const std::vector<CasoNombreCopia> casos = {
        {"  Lecheras alta  ", "Lecheras alta (copia)"},
        {"", "Dieta (copia)"},
        {" \t ", "Dieta (copia)"},
    };
    for (const CasoNombreCopia& caso : casos) {
        // The position in the list, 0 to 2, gives each original its own uid. Equal uids would make
        // each save replace the previous diet. The subtraction works because caso is a reference
        // into casos.
        ModeloDieta original = dieta("d-" + std::to_string(&caso - casos.data()));
        original.nombre = caso.nombre;
        original.uidRequerimiento = "r-1";
        original.pesoVivo = 600;
        original = guardada(original);
        subidas().clear();

        ModeloDieta copia = esperarTarea(servicio().duplicarModeloDieta(original));
        // Surrounding blanks are trimmed before " (copia)" is added. A name that is empty or made
        // only of blanks falls back to "Dieta".
        EXPECT_EQ(copia.nombre, caso.copia);
        EXPECT_NE(copia.id, original.id);
        // The copy gets a new uid of 20 characters. With the original's uid, saving it would
        // overwrite the original.
        EXPECT_EQ(copia.uid.size(), 20u);
        EXPECT_NE(copia.uid, original.uid);
        EXPECT_EQ(copia.uidProductor, original.uidProductor);
        EXPECT_EQ(copia.uidRequerimiento, "r-1");
        EXPECT_EQ(copia.pesoVivo, 600);
        EXPECT_FALSE(copia.eliminado);
        EXPECT_TRUE(reciente(copia.fechaCreacion));
        EXPECT_EQ(subidas(), (std::vector<Subida>{{"subirDieta", copia.uid}}));

        // Copying the diet object alone would copy just the shared pointers, and this change would
        // then reach the original as well. Its weight must still be 12.
        copia.ingredientes[0]->kgBH = 99;  // the copy's lines are its own
        EXPECT_EQ(original.ingredientes[0]->kgBH, 12);
    }
}

TEST_F(IsarServiceDietasAlimentosTest, DuplicarParaOtroProductorDaLaCopiaAEse) {
    const ModeloDieta original = guardada(dieta("d-1", "p-1"));
    // The optional second argument names the new owner; without it the copy stays with the
    // original's producer.
    const ModeloDieta copia = esperarTarea(servicio().duplicarModeloDieta(original, "p-2"));
    EXPECT_EQ(copia.uidProductor, "p-2");
    EXPECT_EQ(dietasDe("p-2").size(), 1u);
    EXPECT_EQ(dietasDe("p-1").size(), 1u);
}

TEST_F(IsarServiceDietasAlimentosTest, DuplicarConLaBaseRotaLanzaElTextoYNoGuardaNada) {
    const ModeloDieta original = guardada(dieta("d-1"));
    romperApertura();
    // Saving reports a failure as a text, but duplicating returns the copy itself, so the same
    // text has to arrive as an exception.
    try {
        esperarTarea(servicio().duplicarModeloDieta(original));
        FAIL() << "sin error";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "Error al actualizar la dieta: " + AperturaCompartida::textoBaseDatosSinAbrir({}, "no documents folder"));
    }
    // Lets the store open again. The read that follows shows that an earlier failure to open is
    // not permanent, and that the original is the only diet stored.
    sinDocumentos = false;
    EXPECT_EQ(dietasDe("p-1").size(), 1u);
}

TEST_F(IsarServiceDietasAlimentosTest, LasDietasDeUnProductorPorTipoYEnOrdenDeId) {
    // Producers and types are interleaved, so neither filter could pass by returning a contiguous
    // run of records.
    guardada(dieta("d-1", "p-1", EnumTipoGanado::Ovinos));
    guardada(dieta("d-2", "p-2", EnumTipoGanado::Ovinos));
    guardada(dieta("d-3", "p-1", EnumTipoGanado::GanadoEngorda));
    guardada(dieta("d-4", "p-1", EnumTipoGanado::Ovinos));
    auto uids = [](const std::vector<ModeloDieta>& ds) {
        std::vector<std::string> r;
        for (const auto& d : ds) r.push_back(d.uid);
        return r;
    };
    EXPECT_EQ(uids(dietasDe("p-1")), (std::vector<std::string>{"d-1", "d-3", "d-4"}));
    EXPECT_EQ(uids(dietasDe("p-1", EnumTipoGanado::Ovinos)), (std::vector<std::string>{"d-1", "d-4"}));
    // The producer's uid is matched exactly, upper and lower case included.
    EXPECT_TRUE(dietasDe("P-1").empty());
}

}  // namespace
