// The pagers of the shared catalogues on an embedded backend: pages of 20, the prefix
// searches of each collection, a search typed while a page loads, answers that arrive
// after a reset, and a failing backend that recovers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "UI/WidgetBusquedaConLimitesSimple/FirestoreServiceAlimentos.h"
#include "UI/WidgetBusquedaConLimitesSimple/FirestoreServiceRequerimientos.h"
#include "apoyo/EsperarTarea.h"
#include "pantallas/NuevasPantallas/apoyo/CatalogoCompartidoDePrueba.h"
#include "pantallas/apoyo/DocumentosVigilados.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

class PaginadorTest : public ::testing::Test {
protected:
    PaginadorTest() : catalogo(e), vigilados(std::make_shared<DocumentosVigilados>(e.cliente.documentos)) {}

    void publicarAlimento(const std::string& id, const std::string& nombre, bool eliminado = false) {
        ModeloAlimentoBase a;
        a.nombre = nombre;
        a.tipos = {"heno"};
        a.eliminado = eliminado;
        a.fechaActualizacion = FechaHora::utc(2024, 6, 1);
        catalogo.publicarAlimento(id, a);
    }
    void publicarRequerimiento(const std::string& id, const std::string& nombre) {
        ModeloRequerimiento r;
        r.uid = id;
        r.nombre = nombre;
        catalogo.publicarRequerimiento(id, r);
    }
    // "Alimento 00" … in name order, with `borrados` more marked deleted among them.
    void publicarAlimentos(int cuantos, int borrados = 0) {
        char nombre[32];
        for (int i = 0; i < cuantos; ++i) {
            std::snprintf(nombre, sizeof nombre, "Alimento %02d", i);
            publicarAlimento("a" + std::to_string(i), nombre);
        }
        for (int i = 0; i < borrados; ++i) {
            std::snprintf(nombre, sizeof nombre, "Alimento %02d borrado", i);
            publicarAlimento("b" + std::to_string(i), nombre, true);
        }
    }
    std::shared_ptr<FirestoreServiceAlimentos> paginadorAlimentos() {
        return std::make_shared<FirestoreServiceAlimentos>(plugins::BaseDatosNube(vigilados));
    }
    template <class P>
    static std::vector<std::string> nombres(const P& p) {
        std::vector<std::string> r;
        for (const auto& i : p.items()) r.push_back(i.nombre);
        return r;
    }

    EntornoPantallas e;
    CatalogoCompartidoDePrueba catalogo;
    std::shared_ptr<DocumentosVigilados> vigilados;
};

TEST_F(PaginadorTest, PaginasDeVeinteSinLosBorrados) {
    publicarAlimentos(45, 5);
    auto p = paginadorAlimentos();
    std::vector<std::size_t> tamanos;
    std::vector<bool> mas;
    for (int i = 0; i < 3; ++i) {
        esperarTarea(p->fetchNext20());
        tamanos.push_back(p->items().size());
        mas.push_back(p->hayMas());
    }
    EXPECT_EQ(tamanos, (std::vector<std::size_t>{20, 40, 45}));
    EXPECT_EQ(mas, (std::vector<bool>{true, true, false}));
    const auto n = nombres(*p);
    EXPECT_EQ(n.front(), "Alimento 00");
    EXPECT_EQ(n.back(), "Alimento 44");
    EXPECT_TRUE(std::is_sorted(n.begin(), n.end()));
    EXPECT_EQ(p->items()[3].uid, "a3");  // the document id
    esperarTarea(p->fetchNext20());  // no more pages: nothing asked
    EXPECT_EQ(vigilados->consultas.size(), 3u);
}

TEST_F(PaginadorTest, VeinteJustasYLuegoUnaPaginaVacia) {
    publicarAlimentos(20);
    auto p = paginadorAlimentos();
    esperarTarea(p->fetchNext20());
    EXPECT_EQ(p->items().size(), 20u);
    EXPECT_TRUE(p->hayMas());
    esperarTarea(p->fetchNext20());
    EXPECT_EQ(p->items().size(), 20u);
    EXPECT_FALSE(p->hayMas());
}

TEST_F(PaginadorTest, BusquedaPorPrefijoDelNombreNormalizado) {
    publicarAlimento("m1", "Maíz molido");
    publicarAlimento("m2", "maíz rolado");
    publicarAlimento("m3", "Heno de maíz");
    publicarAlimento("m4", "Maiz sin acento");
    publicarAlimento("m5", "Maíz borrado", true);
    auto p = paginadorAlimentos();
    esperarTarea(p->fetchNext20(std::string(" MAÍZ ")));
    EXPECT_EQ(nombres(*p), (std::vector<std::string>{"Maíz molido", "maíz rolado"}));
    EXPECT_FALSE(p->hayMas());
    esperarTarea(p->fetchNext20(std::string("")));  // the empty search lists all again
    EXPECT_EQ(p->items().size(), 4u);
    esperarTarea(p->fetchNext20(std::string("trigo")));
    EXPECT_TRUE(p->items().empty());
    EXPECT_FALSE(p->hayMas());
}

TEST_F(PaginadorTest, BusquedaDeMasDeUnaPaginaSigueConSuCursor) {
    publicarAlimentos(25);
    publicarAlimento("x", "Ensilado");
    auto p = paginadorAlimentos();
    esperarTarea(p->fetchNext20(std::string("alimento")));
    esperarTarea(p->fetchNext20(p->busquedaActual()));
    EXPECT_EQ(p->items().size(), 25u);
    EXPECT_EQ(nombres(*p)[20], "Alimento 20");
}

TEST_F(PaginadorTest, LoTecleadoDuranteUnaCargaTerminaEnLaBusquedaTecleada) {
    publicarAlimentos(30);
    publicarAlimento("h", "Heno de avena");
    auto p = paginadorAlimentos();
    vigilados->retener = true;
    auto primera = p->fetchNext20();
    ASSERT_TRUE(p->ocupado());
    auto tecleo1 = p->fetchNext20(std::string("he"));
    auto tecleo2 = p->fetchNext20(std::string("heno"));  // the latest wins
    vigilados->retener = false;
    esperarTarea(std::move(primera));
    esperarTarea(std::move(tecleo1));
    esperarTarea(std::move(tecleo2));
    EXPECT_EQ(p->busquedaActual(), std::optional<std::string>("heno"));
    EXPECT_EQ(nombres(*p), std::vector<std::string>{"Heno de avena"});
    EXPECT_FALSE(p->ocupado());
}

TEST_F(PaginadorTest, UnaRespuestaTrasUnResetSeDescarta) {
    publicarAlimentos(5);
    auto p = paginadorAlimentos();
    vigilados->retener = true;
    auto carga = p->fetchNext20();
    p->reset();
    vigilados->retener = false;
    esperarTarea(std::move(carga));
    EXPECT_TRUE(p->items().empty());
    EXPECT_TRUE(p->hayMas());
    EXPECT_FALSE(p->ocupado());
    esperarTarea(p->fetchNext20());  // and the pager takes requests again
    EXPECT_EQ(p->items().size(), 5u);
}

TEST_F(PaginadorTest, UnFalloSeInformaYLaListaSeRecupera) {
    publicarAlimentos(25);
    auto p = paginadorAlimentos();
    esperarTarea(p->fetchNext20());
    vigilados->fallar = true;
    EXPECT_THROW(esperarTarea(p->fetchNext20()), plugins::ErrorNube);
    EXPECT_FALSE(p->ocupado());
    EXPECT_EQ(p->items().size(), 20u);  // what was fetched stays
    EXPECT_TRUE(p->hayMas());
    vigilados->fallar = false;
    esperarTarea(p->fetchNext20());
    EXPECT_EQ(p->items().size(), 25u);
}

TEST_F(PaginadorTest, RequerimientosPorPrefijoSensibleAMayusculas) {
    publicarRequerimiento("r1", "Vacas lecheras");
    publicarRequerimiento("r2", "vaquillas");
    publicarRequerimiento("r3", "Borregos");
    auto p = std::make_shared<FirestoreServiceRequerimientos>(plugins::BaseDatosNube(vigilados));
    const struct {
        const char* busqueda;
        std::vector<std::string> esperado;
    } casos[] = {
        {"Va", {"Vacas lecheras"}},
        {"va", {"vaquillas"}},
        {"   ", {"Borregos", "Vacas lecheras", "vaquillas"}},
        {"", {"Borregos", "Vacas lecheras", "vaquillas"}},
        {"Ovejas", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.busqueda);
        esperarTarea(p->fetchNext20(std::string(c.busqueda)));
        EXPECT_EQ(nombres(*p), c.esperado);
    }
    esperarTarea(p->fetchNext20(std::string("Va")));
    ASSERT_EQ(p->items().size(), 1u);
    EXPECT_EQ(p->items()[0].uid, "r1");
}

}  // namespace
