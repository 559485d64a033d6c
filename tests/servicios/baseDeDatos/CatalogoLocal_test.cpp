// The local catalogue through the real local database: a full download replaces the shared
// entries and keeps the user's own feeds; applied changes add, replace and remove by uid, a
// withdrawn feed staying as its mark, never over a newer entry; a repair stores what is
// missing here;
// the session record's dates follow their rules in the same transaction.
#include <gtest/gtest.h>

#include <algorithm>

#include "apoyo/CarpetaTemporal.h"
#include "baseDatosLocal/FabricaBaseDatosSqlite.h"
#include "servicios/baseDeDatos/CatalogoDePrueba.h"
#include "servicios/baseDeDatos/CatalogoLocal.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

struct SesionPrueba {
    std::int64_t id = kIdAutomatico;
    std::optional<FechaHora> fechaActualizacionAlimentos;
    std::optional<FechaHora> fechaActualizacionRequerimientos;
};

const ColeccionLocal<ModeloAlimentoBase>& alimentosPrueba() {
    static const ColeccionLocal<ModeloAlimentoBase> c{"ModeloAlimentoBase", &ModeloAlimentoBase::id, IndiceUid::unico, {
        campo("uid", &ModeloAlimentoBase::uid, ""),
        campo("nombre", &ModeloAlimentoBase::nombre, ""),
        campo("creacionUsuario", &ModeloAlimentoBase::creacionUsuario, false),
        campo("eliminado", &ModeloAlimentoBase::eliminado, false),
        campo("fechaActualizacion", &ModeloAlimentoBase::fechaActualizacion, FechaHora()),
    }};
    return c;
}

const ColeccionLocal<ModeloRequerimiento>& requerimientosPrueba() {
    static const ColeccionLocal<ModeloRequerimiento> c{"ModeloRequerimiento", &ModeloRequerimiento::id, IndiceUid::unico, {
        campo("uid", &ModeloRequerimiento::uid, ""),
        campo("nombre", &ModeloRequerimiento::nombre, ""),
        campo("eliminado", &ModeloRequerimiento::eliminado, false),
        campo("fechaActualizacion", &ModeloRequerimiento::fechaActualizacion, FechaHora()),
    }};
    return c;
}

const ColeccionLocal<SesionPrueba>& sesionPrueba() {
    static const ColeccionLocal<SesionPrueba> c{"UserConfig", &SesionPrueba::id, IndiceUid::sinIndice, {
        campo("fechaActualizacionAlimentos", &SesionPrueba::fechaActualizacionAlimentos, std::nullopt),
        campo("fechaActualizacionRequerimientos", &SesionPrueba::fechaActualizacionRequerimientos, std::nullopt),
    }};
    return c;
}

class CatalogoLocalTest : public ::testing::Test {
protected:
    CarpetaTemporal carpeta;
    std::shared_ptr<plugins::IBaseDatos> bd = plugins::FabricaBaseDatosSqlite().abrir(
        carpeta.archivo("default.sqlite"),
        {alimentosPrueba().esquema(), requerimientosPrueba().esquema(), sesionPrueba().esquema()});
    ColeccionesCatalogo<SesionPrueba> colecciones{alimentosPrueba(), requerimientosPrueba(), sesionPrueba()};

    void guardarSesion(std::optional<FechaHora> alimentos, std::optional<FechaHora> requerimientos) {
        SesionPrueba s{1, alimentos, requerimientos};
        bd->escribir([&](plugins::IEscritura& e) { sesionPrueba().poner(e, s); });
    }
    void guardar(std::vector<ModeloAlimentoBase> alimentos, std::vector<ModeloRequerimiento> requerimientos) {
        bd->escribir([&](plugins::IEscritura& e) {
            for (auto& a : alimentos) alimentosPrueba().poner(e, a);
            for (auto& r : requerimientos) requerimientosPrueba().poner(e, r);
        });
    }
    SesionPrueba sesion() { return *sesionPrueba().obtener(*bd, 1); }

    // "uid@id" of every stored feed, by uid; a mark ends in " eliminado".
    std::vector<std::string> alimentosGuardados() {
        std::vector<std::string> r;
        for (const auto& a : alimentosPrueba().buscar(*bd))
            r.push_back(a.uid + "@" + std::to_string(a.id) + (a.eliminado ? " eliminado" : ""));
        std::sort(r.begin(), r.end());
        return r;
    }
    std::vector<std::string> requerimientosGuardados() {
        std::vector<std::string> r;
        for (const auto& q : requerimientosPrueba().buscar(*bd)) r.push_back(q.uid);
        std::sort(r.begin(), r.end());
        return r;
    }
};

TEST_F(CatalogoLocalTest, LaDescargaCompletaReemplazaLoCompartidoYConservaLosAlimentosPropios) {
    guardarSesion(diaDeCatalogo(20), diaDeCatalogo(1));
    guardar({alimentoDeCatalogo("viejo", 1), alimentoDeCatalogo("propio", 2, false, true), alimentoDeCatalogo("a", 1)}, {requerimientoDeCatalogo("rv", 1)});

    bd->escribir([&](plugins::IEscritura& e) {
        reemplazarCatalogo(e, colecciones, {alimentoDeCatalogo("a", 3), alimentoDeCatalogo("retirado", 9, true), alimentoDeCatalogo("b", 4)},
                           {requerimientoDeCatalogo("r1", 5)});
    });

    // The own feed and the one downloaded again keep their local ids; the withdrawn one and
    // the one the catalogue no longer has stay as marks.
    EXPECT_EQ(alimentosGuardados(), (std::vector<std::string>{"a@3", "b@5", "propio@2", "retirado@4 eliminado",
                                                              "viejo@1 eliminado"}));
    EXPECT_EQ(requerimientosGuardados(), std::vector<std::string>{"r1"});
    // The withdrawn entry's date counts; the feed date moves back.
    EXPECT_EQ(sesion().fechaActualizacionAlimentos->microsegundosDesdeEpoca(), diaDeCatalogo(9).microsegundosDesdeEpoca());
    EXPECT_EQ(sesion().fechaActualizacionRequerimientos->microsegundosDesdeEpoca(), diaDeCatalogo(5).microsegundosDesdeEpoca());
}

TEST_F(CatalogoLocalTest, UnaColeccionVaciaEnLaDescargaQuitaEseTipoYNoTocaSuFecha) {
    guardarSesion(diaDeCatalogo(7), diaDeCatalogo(7));
    guardar({alimentoDeCatalogo("a", 1)}, {requerimientoDeCatalogo("r", 1)});
    bd->escribir([&](plugins::IEscritura& e) { reemplazarCatalogo(e, colecciones, {}, {}); });
    EXPECT_EQ(alimentosGuardados(), std::vector<std::string>{"a@1 eliminado"});
    EXPECT_TRUE(requerimientosGuardados().empty());
    EXPECT_EQ(sesion().fechaActualizacionAlimentos->microsegundosDesdeEpoca(), diaDeCatalogo(7).microsegundosDesdeEpoca());
}

TEST_F(CatalogoLocalTest, SinRegistroDeSesionLaDescargaSoloReemplazaElCatalogo) {
    bd->escribir([&](plugins::IEscritura& e) { reemplazarCatalogo(e, colecciones, {alimentoDeCatalogo("a", 1)}, {}); });
    EXPECT_EQ(alimentosGuardados().size(), 1u);
    EXPECT_EQ(sesionPrueba().contar(*bd), 0);
}

TEST_F(CatalogoLocalTest, LosCambiosAgreganReemplazanYQuitanPorUidYLaFechaSoloSube) {
    guardarSesion(diaDeCatalogo(10), std::nullopt);
    guardar({alimentoDeCatalogo("a", 1), alimentoDeCatalogo("b", 1), alimentoDeCatalogo("propio", 1, false, true)}, {});

    struct Caso {
        const char* nombre;
        std::vector<ModeloAlimentoBase> alimentos;
        std::vector<ModeloRequerimiento> requerimientos;
        std::vector<std::string> esperados;
        int diaAlimentos;
        std::optional<int> diaRequerimientos;
    };
    const std::vector<Caso> casos = {
        {"dos listas vacías", {}, {}, {"a@1", "b@2", "propio@3"}, 10, std::nullopt},
        {"uno existente y uno nuevo, más antiguos", {alimentoDeCatalogo("a", 4), alimentoDeCatalogo("c", 5)}, {},
         {"a@1", "b@2", "c@4", "propio@3"}, 10, std::nullopt},
        {"retirado con y sin copia local", {alimentoDeCatalogo("b", 12, true), alimentoDeCatalogo("nunca", 11, true)},
         {requerimientoDeCatalogo("r", 3)}, {"a@1", "b@2 eliminado", "c@4", "nunca@5 eliminado", "propio@3"}, 12, 3},
    };
    for (const Caso& caso : casos) {
        bd->escribir([&](plugins::IEscritura& e) {
            aplicarCambiosCatalogo(e, colecciones, caso.alimentos, caso.requerimientos);
        });
        EXPECT_EQ(alimentosGuardados(), caso.esperados) << caso.nombre;
        EXPECT_EQ(sesion().fechaActualizacionAlimentos->microsegundosDesdeEpoca(),
                  diaDeCatalogo(caso.diaAlimentos).microsegundosDesdeEpoca())
            << caso.nombre;
        EXPECT_EQ(sesion().fechaActualizacionRequerimientos.has_value(), caso.diaRequerimientos.has_value())
            << caso.nombre;
    }
}

// Changes fetched at start and applied after a later download: an entry older than the
// one stored is not written over it (the dates still only move forward), an equal or newer
// one is.
TEST_F(CatalogoLocalTest, UnaEntradaMasAntiguaQueLaGuardadaNoSeEscribeEncima) {
    guardarSesion(diaDeCatalogo(10), diaDeCatalogo(10));
    ModeloAlimentoBase nuevo = alimentoDeCatalogo("a", 9);
    nuevo.nombre = "descargado";
    guardar({nuevo, alimentoDeCatalogo("retirado", 9, true)}, {requerimientoDeCatalogo("r", 9)});
    ModeloAlimentoBase viejo = alimentoDeCatalogo("a", 5);
    viejo.nombre = "pendiente";
    ModeloRequerimiento reqViejo = requerimientoDeCatalogo("r", 5);
    reqViejo.nombre = "pendiente";
    bd->escribir([&](plugins::IEscritura& e) {
        aplicarCambiosCatalogo(e, colecciones, {viejo, alimentoDeCatalogo("retirado", 4)},
                               {reqViejo, requerimientoDeCatalogo("nuevo", 11)});
    });
    EXPECT_EQ(alimentosPrueba().obtenerPorUid(*bd, "a")->nombre, "descargado");
    EXPECT_EQ(alimentosGuardados(), (std::vector<std::string>{"a@1", "retirado@2 eliminado"}));
    EXPECT_EQ(requerimientosPrueba().obtenerPorUid(*bd, "r")->nombre, "Req r");
    EXPECT_EQ(requerimientosGuardados(), (std::vector<std::string>{"nuevo", "r"}));

    ModeloAlimentoBase igual = alimentoDeCatalogo("a", 9);
    igual.nombre = "otra vez";
    bd->escribir([&](plugins::IEscritura& e) { aplicarCambiosCatalogo(e, colecciones, {igual}, {}); });
    EXPECT_EQ(alimentosPrueba().obtenerPorUid(*bd, "a")->nombre, "otra vez");
}

// What the catalogue holds that changes since the date cannot bring: stored only where the
// store holds nothing of it, a withdrawal also over an older live record; the dates stay.
TEST_F(CatalogoLocalTest, LaReparacionGuardaSoloLoQueFaltaAqui) {
    guardarSesion(diaDeCatalogo(20), diaDeCatalogo(20));
    guardar({alimentoDeCatalogo("vivo", 1), alimentoDeCatalogo("marcado", 1, true), alimentoDeCatalogo("vivoNuevo", 8),
             alimentoDeCatalogo("retiradoVivo", 1), alimentoDeCatalogo("propio", 1, false, true)},
            {});
    std::vector<std::string> reparados;
    bd->escribir([&](plugins::IEscritura& e) {
        reparados = repararCatalogo(e, alimentosPrueba(),
                                    {alimentoDeCatalogo("perdido", 2, true),       // withdrawn, no mark here
                                     alimentoDeCatalogo("marcado", 3, true),       // its mark is here
                                     alimentoDeCatalogo("retiradoVivo", 5, true),  // withdrawn after the live one held
                                     alimentoDeCatalogo("vivoNuevo", 6, true),     // withdrawn before the one held
                                     alimentoDeCatalogo("vivo", 7),                // held
                                     alimentoDeCatalogo("faltante", 2)});          // live, not here
    });
    EXPECT_EQ(reparados, (std::vector<std::string>{"perdido", "retiradoVivo", "faltante"}));
    EXPECT_EQ(alimentosGuardados(),
              (std::vector<std::string>{"faltante@7", "marcado@2 eliminado", "perdido@6 eliminado", "propio@5",
                                        "retiradoVivo@4 eliminado", "vivo@1", "vivoNuevo@3"}));
    EXPECT_EQ(alimentosPrueba().obtenerPorUid(*bd, "vivo")->fechaActualizacion.microsegundosDesdeEpoca(),
              diaDeCatalogo(1).microsegundosDesdeEpoca());
    EXPECT_EQ(sesion().fechaActualizacionAlimentos->microsegundosDesdeEpoca(), diaDeCatalogo(20).microsegundosDesdeEpoca());
}

TEST_F(CatalogoLocalTest, UnFalloDentroDeLaTransaccionNoCambiaNada) {
    guardarSesion(diaDeCatalogo(2), diaDeCatalogo(2));
    guardar({alimentoDeCatalogo("a", 1)}, {requerimientoDeCatalogo("r", 1)});
    EXPECT_ANY_THROW(bd->escribir([&](plugins::IEscritura& e) {
        reemplazarCatalogo(e, colecciones, {alimentoDeCatalogo("z", 9)}, {});
        throw std::runtime_error("fallo");
    }));
    EXPECT_EQ(alimentosGuardados(), std::vector<std::string>{"a@1"});
    EXPECT_EQ(sesion().fechaActualizacionAlimentos->microsegundosDesdeEpoca(), diaDeCatalogo(2).microsegundosDesdeEpoca());
}

}  // namespace
