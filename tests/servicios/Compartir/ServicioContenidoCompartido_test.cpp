// Publishing and importing by share code: a temporary local store and three accounts on an
// embedded backend.
#include <gtest/gtest.h>

#include <deque>

#include "servicios/Compartir/CuentasDeChat.h"
#include "servicios/Compartir/servicio_contenido_compartido.h"
#include "servicios/baseDeDatos/BaseDatosTemporal.h"

namespace ralvenix {
namespace {

using namespace compartido;
using pruebas::esperarTarea;

constexpr std::int64_t kDiaCompartido = 24LL * 3600 * 1'000'000;

class ServicioContenidoCompartidoTest : public pruebas::BaseDatosTemporal {
protected:
    pruebas::CuentasDeChat c;
    std::vector<std::pair<std::string, std::string>> hojas;  // text and subject of each share sheet
    std::deque<std::uint32_t> palabras;                        // injected random words, when any
    compartido::NuevoUid nuevoUid;

    ServicioContenidoCompartido servicio(const pruebas::CuentaDeChat& quien) {
        return servicio(quien.cliente);
    }
    ServicioContenidoCompartido servicio(const plugins::ClienteNube& cliente) {
        ServicioContenidoCompartido::Puertos p;
        p.nube = cliente.baseDatos();
        p.autenticacion = cliente.autenticacion;
        p.apertura = apertura.get();
        p.hoja = [this](std::string texto, std::string asunto) -> QCoro::Task<> {
            hojas.emplace_back(std::move(texto), std::move(asunto));
            co_return;
        };
        if (!palabras.empty())
            p.aleatorio = [this] {
                const std::uint32_t w = palabras.front();
                palabras.pop_front();
                return w;
            };
        p.nuevoUid = nuevoUid;
        p.relojMicros = [this] { return FechaHora::ahoraUtc().microsegundosDesdeEpoca() + c.adelanto; };
        return ServicioContenidoCompartido(std::move(p));
    }

    ModeloAlimentoBase alimento(const std::string& uid, bool propio, std::vector<std::string> receta = {}) {
        ModeloAlimentoBase a;
        a.uid = uid;
        a.nombre = "Alimento " + uid;
        a.creacionUsuario = propio;
        for (const auto& r : receta) a.ingredientesConcentrado.push_back({r, 50, 1});
        if (!receta.empty()) a.convertirEnConcentrado();
        EXPECT_TRUE(esperarTarea(IsarService(*apertura).guardarAlimentoBase(a)));
        return a;
    }

    // A user concentrate c1 (c2 and the base b1), c2 (the user feed u3), and a base
    // concentrate b2 holding the user feed u4.
    ModeloDieta dietaConRecetas(const std::string& uidRequerimiento = "") {
        alimento("u3", true);
        alimento("u4", true);
        alimento("b1", false);
        alimento("c2", true, {"u3"});
        alimento("c1", true, {"c2", "b1"});
        alimento("b2", false, {"u4"});
        ModeloDieta d;
        d.uid = "d1";
        d.nombre = "Vacas";
        d.uidRequerimiento = uidRequerimiento;
        d.numeroDeAnimales = 40;
        for (const char* uid : {"c1", "b2", "b1"})
            d.ingredientes.push_back(std::make_shared<IngredienteDieta>(IngredienteDieta{uid, 5, 2, 0}));
        return d;
    }

    static std::string mensajeDe(QCoro::Task<> tarea) {
        try {
            esperarTarea(std::move(tarea));
        } catch (const ErrorContenidoCompartido& e) {
            return e.mensaje();
        }
        return "";
    }
    template <class T>
    static QCoro::Task<> sinValor(QCoro::Task<T> t) {
        co_await std::move(t);
    }

    std::size_t alimentosLocales() { return esperarTarea(IsarService(*apertura).cargarAlimentosBase()).size(); }
    std::vector<ModeloDieta> dietasDe(const std::string& productor) {
        return esperarTarea(IsarService(*apertura).obtenerModeloDietaPorproductorFiltro(productor, std::nullopt));
    }
};

TEST_F(ServicioContenidoCompartidoTest, PublicarUnaDieta) {
    const ModeloDieta d = dietaConRecetas();
    const std::string codigo = esperarTarea(servicio(c.ana).compartirDieta(d));
    EXPECT_TRUE(plugins::esCodigoCompartido(codigo));
    ASSERT_EQ(hojas.size(), 1u);
    EXPECT_EQ(hojas[0], std::pair(textoCompartirDieta("Vacas", codigo), std::string(kAsuntoDieta)));
    const Mapa doc = esperarTarea(servicio(c.beto).obtener(codigo));
    EXPECT_EQ(doc.buscar("version")->comoEntero(), 1);
    EXPECT_EQ(doc.buscar("tipo")->comoTexto(), "dieta");
    EXPECT_EQ(doc.buscar("creadoPor")->comoTexto(), c.ana.uid);
    const std::int64_t vida = doc.buscar("expiraEn")->comoMarcaTiempo().microsegundos() -
                              doc.buscar("creadoEn")->comoMarcaTiempo().microsegundos();
    EXPECT_NEAR(static_cast<double>(vida), static_cast<double>(7 * kDiaCompartido), 60e6);
    EXPECT_EQ(*doc.buscar("dieta"), Valor(mapaDieta(d)));
    // The user feeds reached, depth first: a concentrate before its ingredients, through a
    // base concentrate too; base feeds stay out.
    std::vector<std::string> uids;
    for (const Valor& a : doc.buscar("alimentosUsuario")->comoLista()) uids.push_back(a.comoMapa().buscar("uid")->comoTexto());
    EXPECT_EQ(uids, (std::vector<std::string>{"c1", "c2", "u3", "u4"}));
}

TEST_F(ServicioContenidoCompartidoTest, PublicarUnAlimentoYSusNegativas) {
    const ModeloAlimentoBase propio = alimento("c2", true, {"u3"});
    alimento("u3", true);
    const std::string codigo = esperarTarea(servicio(c.ana).compartirAlimento(propio));
    EXPECT_EQ(hojas.back(), std::pair(textoCompartirAlimento("Alimento c2", codigo), std::string(kAsuntoAlimento)));
    const Mapa doc = esperarTarea(servicio(c.beto).obtener(codigo));
    EXPECT_EQ(doc.buscar("alimento")->comoMapa().buscar("uid")->comoTexto(), "c2");
    EXPECT_EQ(doc.buscar("alimentosUsuario")->comoLista().size(), 2u);
    EXPECT_EQ(mensajeDe(sinValor(servicio(c.ana).compartirAlimento(alimento("b1", false)))), kAlimentoBase);
    EXPECT_EQ(mensajeDe(sinValor(servicio(c.anonimo()).compartirAlimento(propio))), kInicieSesion);
    EXPECT_EQ(mensajeDe(sinValor(servicio(c.anonimo()).compartirDieta(ModeloDieta{}))), kInicieSesion);
    EXPECT_EQ(hojas.size(), 1u);
}

TEST_F(ServicioContenidoCompartidoTest, UnCodigoOcupadoSacaOtro) {
    // beto holds "AAAAAAAAAA"; ana's generator draws it first, then "BBBBBBBBBB".
    palabras = {0, 0, 0};
    esperarTarea(servicio(c.beto).compartirAlimento(alimento("u1", true)));
    palabras = {0, 0, 0, 0x01010101, 0x01010101, 0x01010101};
    EXPECT_EQ(esperarTarea(servicio(c.ana).compartirAlimento(alimento("u2", true))), "BBBBBBBBBB");
    // beto's share is still his.
    EXPECT_EQ(esperarTarea(servicio(c.carla).obtener("AAAAAAAAAA")).buscar("creadoPor")->comoTexto(), c.beto.uid);
}

TEST_F(ServicioContenidoCompartidoTest, LeerUnCodigo) {
    const std::string codigo = esperarTarea(servicio(c.ana).compartirAlimento(alimento("u1", true)));
    std::string tecleado = codigo;
    for (char& ch : tecleado) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(esperarTarea(servicio(c.beto).obtener("  " + tecleado + "\t")).buscar("tipo")->comoTexto(), "alimento");
    for (const char* otro : {"AB12-CD34", "", "   ", "A/B", "..", "ZZZZZZZZZZ"}) {
        SCOPED_TRACE(otro);
        EXPECT_EQ(mensajeDe(sinValor(servicio(c.beto).obtener(otro))), kNoExiste);
    }
    c.adelanto = 8 * kDiaCompartido;
    EXPECT_EQ(mensajeDe(sinValor(servicio(c.beto).obtener(codigo))), kExpirado);
}

TEST_F(ServicioContenidoCompartidoTest, ImportarUnaDietaDosVeces) {
    const std::string codigo = esperarTarea(servicio(c.ana).compartirDieta(dietaConRecetas("r1")));
    const Mapa doc = esperarTarea(servicio(c.beto).obtener(codigo));
    const std::size_t antes = alimentosLocales();
    EXPECT_EQ(mensajeDe(sinValor(servicio(c.beto).importarDieta("", doc, ""))), kSinProductor);
    EXPECT_EQ(mensajeDe(sinValor(servicio(c.beto).importarDieta("", doc, "p1"))), kFaltaRequerimiento);
    EXPECT_EQ(alimentosLocales(), antes);
    esperarTarea(IsarService(*apertura).actualizarAlimentosYReq({}, {[] {
                                                                     ModeloRequerimiento r;
                                                                     r.uid = "r1";
                                                                     r.nombre = "Lactancia";
                                                                     return r;
                                                                 }()}));
    subidas().clear();
    const ModeloDieta primera = esperarTarea(servicio(c.beto).importarDieta("", doc, "p1"));
    const ModeloDieta segunda = esperarTarea(servicio(c.beto).importarDieta(" Otra ", doc, "p1"));
    EXPECT_EQ(primera.nombre, "Vacas (importada)");
    EXPECT_EQ(segunda.nombre, "Otra");
    EXPECT_NE(primera.uid, segunda.uid);
    EXPECT_EQ(dietasDe("p1").size(), 2u);
    EXPECT_EQ(alimentosLocales(), antes + 8);  // two copies of the four user feeds
    // Lines: the user concentrate points at its copy; base feeds keep their uids.
    const auto copiaC1 = esperarTarea(IsarService(*apertura).obtenerAlimentoPorUid(primera.ingredientes[0]->uidAlimento));
    ASSERT_TRUE(copiaC1);
    EXPECT_NE(copiaC1->uid, "c1");
    EXPECT_TRUE(copiaC1->creacionUsuario);
    EXPECT_EQ(primera.ingredientes[1]->uidAlimento, "b2");
    EXPECT_EQ(primera.ingredientes[2]->uidAlimento, "b1");
    // Three deep: c1 → c2 → u3, each recipe pointing at the copies.
    const auto copiaC2 = esperarTarea(IsarService(*apertura).obtenerAlimentoPorUid(copiaC1->ingredientesConcentrado[0].uidAlimento));
    ASSERT_TRUE(copiaC2);
    EXPECT_EQ(copiaC2->nombre, "Alimento c2");
    EXPECT_EQ(copiaC1->ingredientesConcentrado[1].uidAlimento, "b1");
    const auto copiaU3 = esperarTarea(IsarService(*apertura).obtenerAlimentoPorUid(copiaC2->ingredientesConcentrado[0].uidAlimento));
    ASSERT_TRUE(copiaU3);
    EXPECT_NE(copiaU3->uid, "u3");
    // Each copy is handed to the mirror.
    EXPECT_EQ(subidas().size(), 10u);
}

// A diet with a feed the publisher deleted here (its record kept, marked) and one whose
// deletion came from another machine (a bare mark, no name): each travels as its mark and
// arrives as one, the line pointing at it; nothing arrives as a live feed without values.
TEST_F(ServicioContenidoCompartidoTest, UnAlimentoEliminadoViajaComoSuMarca) {
    const ModeloAlimentoBase silo = alimento("u5", true);
    ASSERT_TRUE(esperarTarea(IsarService(*apertura).eliminarAlimentoBase(silo)));
    ModeloAlimentoBase marca;
    marca.uid = "u6";
    marca.creacionUsuario = true;
    marca.eliminado = true;
    ASSERT_TRUE(esperarTarea(IsarService(*apertura).guardarAlimentoBase(marca)));
    alimento("u7", true);
    ModeloDieta d;
    d.uid = "d2";
    d.nombre = "Con eliminados";
    for (const char* uid : {"u5", "u6", "u7"})
        d.ingredientes.push_back(std::make_shared<IngredienteDieta>(IngredienteDieta{uid, 2, 1, 0}));
    const std::string codigo = esperarTarea(servicio(c.ana).compartirDieta(d));
    const Mapa doc = esperarTarea(servicio(c.beto).obtener(codigo));
    const std::size_t vivosAntes = alimentosLocales();
    const ModeloDieta copia = esperarTarea(servicio(c.beto).importarDieta("", doc, "p1"));
    ASSERT_EQ(copia.ingredientes.size(), 3u);
    EXPECT_EQ(alimentosLocales(), vivosAntes + 1);  // only u7's copy is live
    // u6's mark says nothing but its deletion: the importer, holding that mark here (one
    // store for both accounts), reads the line against it; the others are copies of their own.
    const struct {
        std::size_t linea;
        bool eliminado;
        const char* nombre;
        bool copia;
    } casos[] = {{0, true, "Alimento u5", true}, {1, true, "", false}, {2, false, "Alimento u7", true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linea);
        const std::string uid = copia.ingredientes[caso.linea]->uidAlimento;
        EXPECT_EQ(uid != d.ingredientes[caso.linea]->uidAlimento, caso.copia);
        const auto llegado = esperarTarea(IsarService(*apertura).obtenerAlimentoPorUid(uid));
        ASSERT_TRUE(llegado);
        EXPECT_EQ(llegado->eliminado, caso.eliminado);
        EXPECT_EQ(llegado->nombre, caso.nombre);
    }
}

// A diet line and a recipe line naming a feed the publisher holds nothing of: the code
// carries nothing of it (no mark: that would call it deleted), and the importer decides by
// what it holds. Its own live feed counts (also against an older code that carried a
// nameless mark); a shared catalogue feed it lacks reads as not downloaded; a feed of the
// publisher's account it can never get arrives as a nameless mark, deleted and removable, and
// one withdrawn from the shared catalogue as a mark of the catalogue's name; importing a code
// of its own account waits for the feed like any line, and says it is on its way.
TEST_F(ServicioContenidoCompartidoTest, UnAlimentoQueQuienCompartioNoTieneLoDecideQuienImporta) {
    const struct {
        const char* nombre;
        bool loTieneQuienImporta;
        bool enElCatalogo;
        bool retiradoDelCatalogo;
        bool mismaCuenta;
        bool marcaDeCodigoAnterior;
        bool mismoUid;                         // the lines keep the feed's uid
        std::optional<MotivoFaltante> motivo;  // what the import says of the diet's line
    } casos[] = {
        {"su propio alimento cuenta", true, false, false, false, false, true, std::nullopt},
        {"y ninguna marca de un código anterior lo tapa", true, false, false, false, true, true, std::nullopt},
        {"un alimento compartido sin descargar", false, true, false, false, false, true, MotivoFaltante::sinDescargar},
        {"uno retirado del catálogo compartido", false, true, true, false, false, false, MotivoFaltante::eliminado},
        {"uno de otra cuenta que nunca llegará", false, false, false, false, false, false, MotivoFaltante::eliminado},
        {"lo mismo desde un código anterior", false, false, false, false, true, false, MotivoFaltante::eliminado},
        {"un código de la misma cuenta lo espera", false, false, false, true, false, true, MotivoFaltante::porLlegar},
    };
    int n = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const std::string x = "x" + std::to_string(++n);
        alimento("c" + x, true, {x});
        ModeloDieta d;
        d.uid = "d" + x;
        d.nombre = "Sin alimento";
        for (const std::string& uid : {x, "c" + x})
            d.ingredientes.push_back(std::make_shared<IngredienteDieta>(IngredienteDieta{uid, 2, 1, 0}));
        const std::string codigo = esperarTarea(servicio(c.ana).compartirDieta(d));
        const auto& importa = caso.mismaCuenta ? c.ana : c.beto;
        Mapa doc = esperarTarea(servicio(importa).obtener(codigo));
        std::vector<std::string> llevados;
        for (const Valor& a : doc.buscar("alimentosUsuario")->comoLista())
            llevados.push_back(a.comoMapa().buscar("uid")->comoTexto());
        EXPECT_EQ(llevados, std::vector<std::string>{"c" + x});
        if (caso.marcaDeCodigoAnterior) {
            Lista lista = doc.buscar("alimentosUsuario")->comoLista();
            lista.emplace_back(marcaSinAlimento(x));
            doc.poner("alimentosUsuario", Valor(std::move(lista)));
        }
        if (caso.loTieneQuienImporta) {
            ModeloAlimentoBase base;
            base.uid = x;
            base.nombre = "Maíz rolado";
            base.componentesNutricionales = {{1, 88}};
            ASSERT_TRUE(esperarTarea(IsarService(*apertura).guardarAlimentoBase(base)));
        }
        if (caso.enElCatalogo)
            esperarTarea(c.jefa.cliente.baseDatos().documento("databaseAlimentos/" + x).establecer(
                {{"nombre", "Maíz rolado"}, {"eliminado", caso.retiradoDelCatalogo}}));

        const ModeloDieta copia = esperarTarea(servicio(importa).importarDieta("", doc, "p1"));
        ASSERT_EQ(copia.ingredientes.size(), 2u);
        const std::string uidLinea = copia.ingredientes[0]->uidAlimento;
        const auto receta = esperarTarea(IsarService(*apertura).obtenerAlimentoPorUid(copia.ingredientes[1]->uidAlimento));
        ASSERT_TRUE(receta);
        ASSERT_EQ(receta->ingredientesConcentrado.size(), 1u);
        EXPECT_EQ(receta->ingredientesConcentrado[0].uidAlimento, uidLinea);  // both lines name one feed
        EXPECT_EQ(uidLinea == x, caso.mismoUid);
        const auto guardado = esperarTarea(IsarService(*apertura).obtenerAlimentoPorUid(uidLinea));
        if (caso.loTieneQuienImporta) {
            ASSERT_TRUE(guardado);
            EXPECT_FALSE(guardado->eliminado);
            EXPECT_EQ(guardado->nombre, "Maíz rolado");
        }
        if (!caso.mismoUid) {
            ASSERT_TRUE(guardado);
            EXPECT_TRUE(guardado->eliminado);
            EXPECT_EQ(guardado->nombre, caso.retiradoDelCatalogo ? "Maíz rolado" : "");
        }
        std::vector<std::string> uids;
        for (const auto& l : copia.ingredientes) uids.push_back(l->uidAlimento);
        const auto sinAlimento = esperarTarea(servicio(importa).lineasSinAlimento(uids));
        if (!caso.motivo) {
            EXPECT_TRUE(sinAlimento.empty());
        } else {
            ASSERT_EQ(sinAlimento.size(), 1u);
            EXPECT_EQ(sinAlimento[0].linea, 0u);
            EXPECT_EQ(sinAlimento[0].motivo, *caso.motivo);
            EXPECT_EQ(sinAlimento[0].nombre, caso.retiradoDelCatalogo ? "Maíz rolado" : "");
        }
    }
}

TEST_F(ServicioContenidoCompartidoTest, UnFalloAMitadDeLaImportacionNoGuardaNada) {
    const std::string codigo = esperarTarea(servicio(c.ana).compartirDieta(dietaConRecetas()));
    const Mapa doc = esperarTarea(servicio(c.beto).obtener(codigo));
    const std::size_t antes = alimentosLocales();
    // The second copy draws a uid already stored: the store refuses it inside the transaction.
    auto n = std::make_shared<int>(0);
    nuevoUid = [n] { return ++*n == 2 ? std::string("u4") : "nuevo" + std::to_string(*n); };
    EXPECT_NE(mensajeDe(sinValor(servicio(c.beto).importarDieta("", doc, "p1"))), "");
    EXPECT_EQ(alimentosLocales(), antes);
    EXPECT_TRUE(dietasDe("p1").empty());
    EXPECT_FALSE(esperarTarea(IsarService(*apertura).obtenerAlimentoPorUid("nuevo1")));
}

TEST_F(ServicioContenidoCompartidoTest, ImportarUnAlimentoConNombre) {
    const std::string codigo = esperarTarea(servicio(c.ana).compartirAlimento(alimento("c2", true, {"u3"})));
    const Mapa doc = esperarTarea(servicio(c.beto).obtener(codigo));
    const ModeloAlimentoBase copia = esperarTarea(servicio(c.beto).importarAlimento(" Mi mezcla ", doc));
    EXPECT_EQ(copia.nombre, "Mi mezcla");
    EXPECT_NE(copia.uid, "c2");
    // u3 is held by nobody and is no shared feed: the code carries nothing of it and the
    // importer, of another account, stores a nameless mark, so the copy's recipe line shows
    // it deleted and can be taken out instead of waiting for it for ever.
    const std::string uidU3 = copia.ingredientesConcentrado[0].uidAlimento;
    EXPECT_NE(uidU3, "u3");
    const auto u3 = esperarTarea(IsarService(*apertura).obtenerAlimentoPorUid(uidU3));
    ASSERT_TRUE(u3);
    EXPECT_TRUE(u3->eliminado);
    EXPECT_EQ(u3->nombre, "");
    EXPECT_EQ(mensajeDe(sinValor(servicio(c.beto).importarAlimento("", Mapa{{"tipo", "dieta"}}))), kNoEsAlimento);
}

}  // namespace
}  // namespace ralvenix
