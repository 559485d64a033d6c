/*
 * Tests the requirement set through its map form: the keys written, the copy, the defaults and the
 * errors. Unlike the feed record, a set can be read from an empty map, so a missing key gives a
 * default and a value of the wrong type raises an error that names its path. The unknown enum
 * names and the unreadable date tried here are exceptions to that and fall back without raising.
 * copia shows the marks of a trip through the map, so what the map does not carry is not copied.
 */
#include "ModelosFirebase/ModeloRequerimiento.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "ModelosFirebase/ComprobacionMapa_apoyo.h"
#include "ModelosFirebase/EjemplosRegistros_apoyo.h"
#include "ModelosFirebase/FormaMapa.h"

using namespace ralvenix;
using pruebas::claveDelError;
using pruebas::clavesDe;

namespace {

TEST(ModeloRequerimiento, MapaConSusClavesEnOrden) {
    Mapa mapa = pruebas::requerimientoEjemplo().toMap();
    EXPECT_EQ(clavesDe(mapa), (std::vector<std::string>{"uid", "nombre", "descripcion", "tipoModelo", "restricciones",
                                                      "fechaCreacion", "fechaActualizacion", "eliminado",
                                                      "creacionUsuario", "tipoGanado"}));
    EXPECT_EQ(*mapa.buscar("tipoModelo"), Valor("torvial"));
    EXPECT_EQ(*mapa.buscar("tipoGanado"), Valor("GanadoLechero"));
    // The example's date is given in UTC and must be stored as a timestamp of that same instant.
    EXPECT_EQ(mapa.buscar("fechaCreacion")->comoMarcaTiempo(),
              MarcaTiempo::desdeMicrosegundos(FechaHora::utc(2023, 1, 2, 3, 4, 5, 6).microsegundosDesdeEpoca()));
    const Lista& restricciones = mapa.buscar("restricciones")->comoLista();
    // Stops the test here if the count is wrong, before the first element is used below.
    ASSERT_EQ(restricciones.size(), 4u);
    // The keys for the four kinds of bound are written side by side, next to the condicion that
    // tells which kind applies.
    EXPECT_EQ(clavesDe(restricciones[0].comoMapa()),
              (std::vector<std::string>{"idNutriente", "condicion", "minimo", "maximo", "rango", "rangoLimite",
                                        "observaciones", "activo", "color", "usarEnSolver", "usoSolverConfigurado"}));
}

TEST(ModeloRequerimiento, CopiaPorElMapa) {
    ModeloRequerimiento original = pruebas::requerimientoEjemplo();
    ModeloRequerimiento copia = original.copia();
    // The local id is not in the map, so the copy gets the automatic id and not that of the
    // original.
    EXPECT_EQ(copia.id, kIdAutomatico);
    EXPECT_EQ(copia.uid, original.uid);
    EXPECT_EQ(copia.nombre, original.nombre);
    EXPECT_EQ(copia.descripcion, original.descripcion);
    EXPECT_EQ(copia.tipoModelo, original.tipoModelo);
    EXPECT_EQ(copia.tipoGanado, original.tipoGanado);
    EXPECT_EQ(copia.restricciones, original.restricciones);
    // Instants are compared because the copy's dates come back in another zone, as checked just
    // below.
    EXPECT_TRUE(copia.fechaCreacion.mismoInstante(original.fechaCreacion));
    EXPECT_TRUE(copia.fechaActualizacion.mismoInstante(original.fechaActualizacion));
    EXPECT_FALSE(copia.fechaCreacion.esUtc());  // timestamps read back as local times
    EXPECT_EQ(copia.eliminado, original.eliminado);
    EXPECT_EQ(copia.creacionUsuario, original.creacionUsuario);

    // Changing the copy's bounds leaves the original's alone.
    copia.restricciones[0].minimo->cantidad = 99;
    copia.restricciones[2].rango->cantidadMaxima.penalizacion.reset();
    copia.restricciones.pop_back();
    // Had the copy shared its bounds with the original, these would now read 99 and an empty
    // penalty.
    EXPECT_EQ(original.restricciones[0].minimo->cantidad, 16.0);
    EXPECT_EQ(original.restricciones[2].rango->cantidadMaxima.penalizacion, 1.0);
    EXPECT_EQ(original.restricciones.size(), 4u);
}

TEST(ModeloRequerimiento, SetVacioDefinidoEnTodosSusCampos) {
    // The placeholder the local store hands out for a missing set.
    ModeloRequerimiento vacio;
    EXPECT_EQ(vacio.id, kIdAutomatico);
    EXPECT_EQ(vacio.tipoModelo, EnumTipoModeloRestriccion::personalizado);
    // The default livestock type here is GanadoEngorda, whereas an empty ModeloDieta starts with
    // GanadoLechero.
    EXPECT_EQ(vacio.tipoGanado, EnumTipoGanado::GanadoEngorda);
    Mapa mapa = vacio.toMap();
    EXPECT_EQ(*mapa.buscar("tipoModelo"), Valor("personalizado"));
    EXPECT_EQ(*mapa.buscar("tipoGanado"), Valor("GanadoEngorda"));
    // No restrictions are written as an empty list, not as null.
    EXPECT_EQ(*mapa.buscar("restricciones"), Valor(Lista{}));
    ModeloRequerimiento leido = ModeloRequerimiento::fromMap(mapa);
    // Comparing the maps covers all the written keys at once, the dates included.
    EXPECT_EQ(leido.toMap(), mapa);
}

TEST(ModeloRequerimiento, LecturasConValoresPorDefecto) {
    struct Caso {
        const char* nombre;
        Mapa mapa;
        std::function<void(const ModeloRequerimiento&)> comprobar;
    };
    // Null reads like a missing key. Enum names must match exactly, so "Torvial" falls back to
    // personalizado. The number 2 is the position of Ovinos, but a map holds names and not
    // positions, so it falls back as well.
    const Caso casos[] = {
        {"mapa vacío", Mapa{},
         [](const auto& r) {
             EXPECT_EQ(r.uid, "");
             EXPECT_EQ(r.nombre, "");
             EXPECT_EQ(r.tipoModelo, EnumTipoModeloRestriccion::personalizado);
             EXPECT_EQ(r.tipoGanado, EnumTipoGanado::GanadoEngorda);
             EXPECT_TRUE(r.restricciones.empty());
             EXPECT_FALSE(r.eliminado);
             EXPECT_FALSE(r.creacionUsuario);
         }},
        {"nulos", Mapa{{"uid", nullptr}, {"restricciones", nullptr}, {"eliminado", nullptr}, {"tipoGanado", nullptr}},
         [](const auto& r) {
             EXPECT_EQ(r.uid, "");
             EXPECT_TRUE(r.restricciones.empty());
             EXPECT_EQ(r.tipoGanado, EnumTipoGanado::GanadoEngorda);
         }},
        {"nombres desconocidos", Mapa{{"tipoModelo", "Torvial"}, {"tipoGanado", 2}},
         [](const auto& r) {
             EXPECT_EQ(r.tipoModelo, EnumTipoModeloRestriccion::personalizado);
             EXPECT_EQ(r.tipoGanado, EnumTipoGanado::GanadoEngorda);
         }},
        {"nombres exactos", Mapa{{"tipoModelo", "torvial"}, {"tipoGanado", "Ovinos"}},
         [](const auto& r) {
             EXPECT_EQ(r.tipoModelo, EnumTipoModeloRestriccion::torvial);
             EXPECT_EQ(r.tipoGanado, EnumTipoGanado::Ovinos);
         }},
        {"fecha en texto local", Mapa{{"fechaCreacion", "2024-05-01 10:00:00.000"}},
         [](const auto& r) { EXPECT_EQ(r.fechaCreacion, FechaHora::local(2024, 5, 1, 10)); }},
        {"fecha ilegible", Mapa{{"fechaActualizacion", "ayer"}},
         [](const auto& r) {
             // An unreadable date is replaced by the current time. The clock is read again here,
             // so the check allows 60'000'000 microseconds, one minute, between the two readings.
             auto ahora = FechaHora::ahora().microsegundosDesdeEpoca();
             EXPECT_LE(std::abs(r.fechaActualizacion.microsegundosDesdeEpoca() - ahora), 60'000'000);
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ModeloRequerimiento r = ModeloRequerimiento::fromMap(c.mapa);
        // Holds for each case, since no map can supply the local id.
        EXPECT_EQ(r.id, kIdAutomatico);
        c.comprobar(r);
    }
}

TEST(ModeloRequerimiento, LecturasQueFallanNombranLaClave) {
    struct Caso {
        Mapa mapa;
        const char* clave;
    };
    // A null would pass for several of these keys, but a value of another type raises. The empty
    // map at index 0 is a valid restriction, so the errors point to index 1. In the last case
    // three keys are broken and descripcion is named, because it is read before restricciones and
    // creacionUsuario.
    const Caso casos[] = {
        {Mapa{{"uid", 1}}, "uid"},
        {Mapa{{"nombre", Lista{}}}, "nombre"},
        {Mapa{{"descripcion", false}}, "descripcion"},
        {Mapa{{"restricciones", Mapa{}}}, "restricciones"},
        {Mapa{{"restricciones", Lista{Mapa{}, "x"}}}, "restricciones[1]"},
        {Mapa{{"restricciones", Lista{Mapa{}, Mapa{{"minimo", Mapa{{"cantidad", "5"}}}}}}},
         "restricciones[1].minimo.cantidad"},
        {Mapa{{"eliminado", "no"}}, "eliminado"},
        {Mapa{{"creacionUsuario", 0}}, "creacionUsuario"},
        // The first broken key in reading order is the one reported.
        {Mapa{{"creacionUsuario", 0}, {"restricciones", 1}, {"descripcion", 1}}, "descripcion"},
    };
    for (const auto& c : casos) EXPECT_EQ(claveDelError([&] { ModeloRequerimiento::fromMap(c.mapa); }), c.clave);
}

TEST(ModeloRequerimiento, PrimeraRestriccionDeUnNutriente) {
    ModeloRequerimiento r;
    r.restricciones.resize(3);
    r.restricciones[0].idNutriente = 202;
    r.restricciones[1].idNutriente = 214;
    r.restricciones[2].idNutriente = 214;
    // Two restrictions share the nutrient 214 and the first one wins. The addresses are compared,
    // so the result must point into the set's own list and not at a copy; it stops being valid
    // when that list grows or is replaced.
    EXPECT_EQ(r.restriccionDe(214), &r.restricciones[1]);
    // A nutrient without a restriction gives a null pointer, which callers must check before using
    // the result.
    EXPECT_EQ(r.restriccionDe(1), nullptr);
}

}  // namespace
