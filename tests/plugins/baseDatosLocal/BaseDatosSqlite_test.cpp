// The store operations on a database in a temporary folder.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>

#include "apoyo/CarpetaTemporal.h"
#include "baseDatosLocal/FabricaBaseDatosSqlite.h"
#include "plugins/baseDatosLocal/EsquemasPrueba.h"

using namespace ralvenix::pruebas;

namespace {

// The members depend on their order: the path needs the folder and the database needs the path.
// They are destroyed in reverse, so the fixture lets go of the database before its folder goes.
class BaseDatosSqliteTest : public ::testing::Test {
protected:
    CarpetaTemporal carpeta;
    std::string ruta = carpeta.archivo("default.sqlite");
    std::shared_ptr<IBaseDatos> bd = FabricaBaseDatosSqlite().abrir(ruta, coleccionesPrueba());

    // Stores one document in a write transaction of its own. The document is taken by value, so
    // the id that poner writes into it stays in the copy and the caller gets it as the result.
    // What poner throws comes out through escribir, which the refusal tests count on.
    std::int64_t guardar(const std::string& coleccion, Mapa documento) {
        std::int64_t id = 0;
        bd->escribir([&](IEscritura& e) { id = e.poner(coleccion, documento); });
        return id;
    }

    // Keeps the order of the documents, so one comparison checks both which were found and how
    // they were sorted. Each document must have a "nombre": the lookup is dereferenced unchecked.
    std::vector<std::string> nombres(const std::vector<Mapa>& documentos) {
        std::vector<std::string> n;
        for (const Mapa& d : documentos) n.push_back(d.buscar("nombre")->aTexto());
        return n;
    }

    // A row that SQLite holds but the program cannot read.
    void sembrarRoto(const std::string& coleccion, std::int64_t id) {
        // A second connection straight to the file, past the checks that poner makes. An ASSERT
        // that fails here leaves only this helper, not the test that called it.
        sqlite3* crudo = nullptr;
        ASSERT_EQ(sqlite3_open(ruta.c_str(), &crudo), SQLITE_OK);
        sqlite3_stmt* s = nullptr;
        const std::string sql = "INSERT INTO \"" + coleccion + "\" (id, documento) VALUES (?, '{roto')";
        ASSERT_EQ(sqlite3_prepare_v2(crudo, sql.c_str(), -1, &s, nullptr), SQLITE_OK);
        sqlite3_bind_int64(s, 1, id);
        EXPECT_EQ(sqlite3_step(s), SQLITE_DONE);
        // The statement goes before the connection: sqlite3_close refuses to close while one is
        // still open.
        sqlite3_finalize(s);
        sqlite3_close(crudo);
    }
};

}  // namespace

TEST_F(BaseDatosSqliteTest, PrimeraAperturaCreaElArchivoConLasColeccionesVacias) {
    EXPECT_TRUE(std::filesystem::exists(ruta));
    // Nothing has been written yet, so the collections come from the opening alone. An empty one
    // answers with zero, an empty list or no document, whereas an unknown one is an error.
    for (const char* c : {"Pienso", "Granja"}) {
        EXPECT_EQ(bd->contar(c), 0);
        EXPECT_TRUE(bd->buscar(c, {}).empty());
        EXPECT_FALSE(bd->buscarPrimero(c, {}));
    }
}

TEST_F(BaseDatosSqliteTest, PonerAsignaElSiguienteIdYLoDevuelveEnElDocumento) {
    Mapa a = pienso("a", "Alfalfa");
    // Both documents are stored in one transaction, and the second already gets the id after the
    // first. "a" is captured by reference, so the id written into it is still there after the
    // transaction.
    bd->escribir([&](IEscritura& e) {
        EXPECT_EQ(e.poner("Pienso", a), 1);
        Mapa b = pienso("b", "Maíz");
        EXPECT_EQ(e.poner("Pienso", b), 2);
        EXPECT_EQ(*b.buscar("id"), Valor(2));
    });
    EXPECT_EQ(*a.buscar("id"), Valor(1));
    // Stored again with its id: replaced, not added.
    a.poner("nombre", "Alfalfa henificada");
    // "a" now carries id 1, so this goes to the same row: the answer is 1 again and the count
    // stays at 2.
    EXPECT_EQ(guardar("Pienso", a), 1);
    EXPECT_EQ(bd->contar("Pienso"), 2);
    EXPECT_EQ(*bd->obtener("Pienso", 1)->buscar("nombre"), Valor("Alfalfa henificada"));
    // A document without "id" is new as well; an explicit id is kept.
    EXPECT_EQ(guardar("Granja", Mapa{{"nombre", "La Loma"}}), 1);
    EXPECT_EQ(guardar("Granja", Mapa{{"id", 40}, {"nombre", "El Alto"}}), 40);
    // kIdAutomatico counts as having no id. The next one follows the highest in the collection,
    // 40, and not the number of documents, which would give 3. Ids are counted per collection: the
    // first farm got 1 although two feeds were already stored.
    EXPECT_EQ(guardar("Granja", Mapa{{"id", kIdAutomatico}}), 41);
}

TEST_F(BaseDatosSqliteTest, ObtenerDevuelveElDocumentoCompletoConSuIdPrimero) {
    // Values that are easily lost on the way to disk and back: NaN, infinity, a date with its
    // smallest part set, and a list of embedded objects.
    Mapa guardado{{"id", kIdAutomatico},
                  {"uid", "u1"},
                  {"nombre", "Soya"},
                  {"precio", std::nan("")},
                  {"fecha", FechaHora::utc(2024, 5, 1, 10, 0, 0, 7)},
                  {"tipos", Lista{Valor("proteico")}},
                  {"valores", Lista{Valor(Mapa{{"idComponente", 3}, {"valor", HUGE_VAL}})}}};
    const std::int64_t id = guardar("Pienso", guardado);
    std::optional<Mapa> leido = bd->obtener("Pienso", id);
    ASSERT_TRUE(leido);
    EXPECT_EQ(leido->begin()->first, "id");
    EXPECT_EQ(*leido->buscar("id"), Valor(id));
    // NaN is not equal to itself, so it needs isnan; infinity can be compared directly, as in the
    // embedded object below.
    EXPECT_TRUE(std::isnan(leido->buscar("precio")->comoDecimal()));
    EXPECT_EQ(*leido->buscar("fecha"), Valor(FechaHora::utc(2024, 5, 1, 10, 0, 0, 7)));
    EXPECT_EQ(leido->buscar("valores")->comoLista()[0].comoMapa(), (Mapa{{"idComponente", 3}, {"valor", HUGE_VAL}}));
    // An id that nobody holds gives no document rather than an error.
    EXPECT_FALSE(bd->obtener("Pienso", id + 1));
}

TEST_F(BaseDatosSqliteTest, EliminarYVaciar) {
    guardar("Pienso", pienso("a", "A"));
    guardar("Pienso", pienso("b", "B"));
    guardar("Pienso", pienso("c", "C"));
    // The second removal runs in the same transaction and already sees the first, so it finds
    // nothing and says so.
    bd->escribir([](IEscritura& e) {
        EXPECT_TRUE(e.eliminar("Pienso", 2));
        EXPECT_FALSE(e.eliminar("Pienso", 2));
    });
    EXPECT_EQ(nombres(bd->buscar("Pienso", {})), (std::vector<std::string>{"A", "C"}));
    // The result is the number of documents removed: two, since one of the three had already gone.
    bd->escribir([](IEscritura& e) { EXPECT_EQ(e.vaciar("Pienso"), 2); });
    EXPECT_EQ(bd->contar("Pienso"), 0);
    // The uid of a deleted record is free again.
    EXPECT_NO_THROW(guardar("Pienso", pienso("a", "A otra vez")));
}

TEST_F(BaseDatosSqliteTest, FiltrosDeIgualdadYOrdenPorTexto) {
    guardar("Pienso", pienso("1", "Sorgo", false, 0));
    guardar("Pienso", pienso("2", "avena", true, 1));
    guardar("Pienso", pienso("3", "Cebada", false, 1));
    guardar("Pienso", pienso("4", "Avena", false, 0));
    // This one has neither "eliminado" nor "tipo". The filter on eliminado = false must still find
    // it, by the value the schema gives to an absent property.
    guardar("Pienso", Mapa{{"uid", "5"}, {"nombre", "Trigo"}, {"orden", 7}});
    struct Caso {
        const char* que;
        ConsultaLocal consulta;
        std::vector<std::string> esperados;
    };
    // Without an order the documents come by id. Texts sort by their bytes, capitals before small
    // letters, so "avena" comes after "Trigo". Several filters must all hold: type 1 gives "avena"
    // and "Cebada", and adding eliminado = false leaves "Cebada".
    const Caso casos[] = {
        {"todos por id", {}, {"Sorgo", "avena", "Cebada", "Avena", "Trigo"}},
        {"por nombre", {{}, "nombre"}, {"Avena", "Cebada", "Sorgo", "Trigo", "avena"}},
        {"booleano", {{{"eliminado", false}}, "nombre"}, {"Avena", "Cebada", "Sorgo", "Trigo"}},
        {"enumeración", {{{"tipo", 1}}, ""}, {"avena", "Cebada"}},
        {"y de varios", {{{"tipo", 1}, {"eliminado", false}}, ""}, {"Cebada"}},
        {"texto exacto", {{{"nombre", "avena"}}, ""}, {"avena"}},
        {"entero", {{{"orden", 7}}, ""}, {"Trigo"}},
        {"uid", {{{"uid", "3"}}, ""}, {"Cebada"}},
        {"ninguno", {{{"nombre", "Centeno"}}, ""}, {}},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(nombres(bd->buscar("Pienso", c.consulta)), c.esperados) << c.que;
        // The single search must agree with the head of the full list, order included, and be
        // empty exactly when the list is. The ASSERT comes first because front() on an empty list
        // is undefined.
        std::optional<Mapa> primero = bd->buscarPrimero("Pienso", c.consulta);
        ASSERT_EQ(primero.has_value(), !c.esperados.empty()) << c.que;
        if (primero) {
            EXPECT_EQ(primero->buscar("nombre")->aTexto(), c.esperados.front()) << c.que;
        }
    }
}

TEST_F(BaseDatosSqliteTest, UnTextoAusenteSeFiltraComoNuloYVaPrimeroAlOrdenar) {
    guardar("Granja", Mapa{{"nombre", "Zarza"}});
    guardar("Granja", Mapa{{"nombre", Valor()}});
    guardar("Granja", Mapa{{"uid", "sin nombre"}});
    guardar("Granja", Mapa{{"nombre", "Alamo"}});
    std::vector<std::int64_t> ids;
    for (const Mapa& g : bd->buscar("Granja", {{}, "nombre"})) ids.push_back(g.buscar("id")->comoEntero());
    // A null name (2) and a missing one (3) count as the same and come before the texts, in id
    // order between themselves; then "Alamo" (4) and "Zarza" (1).
    EXPECT_EQ(ids, (std::vector<std::int64_t>{2, 3, 4, 1}));
    EXPECT_EQ(bd->buscar("Granja", {{{"nombre", Valor()}}, ""}).size(), 2u);
    EXPECT_EQ(*bd->buscarPrimero("Granja", {{}, "nombre"})->buscar("id"), Valor(2));
}

TEST_F(BaseDatosSqliteTest, UnaListaLargaLlegaEnteraYEnOrden) {
    constexpr int kCuantas = 700;  // enough to be read on several threads
    bd->escribir([](IEscritura& e) {
        for (int i = 0; i < kCuantas; ++i) {
            // 37 and 700 share no factor, so the 700 names are all different and out of step with
            // the ids: i = 1 gives "n37" and i = 19 gives "n3" (703 % 700). Every seventh feed is
            // marked as deleted, 100 in all, which leaves 600 for the filtered search.
            Mapa p = pienso("u" + std::to_string(i), "n" + std::to_string((i * 37) % kCuantas), i % 7 == 0);
            p.poner("valores", Lista{Valor(Mapa{{"idComponente", i}, {"valor", 0.5}}),
                                     Valor(Mapa{{"idComponente", i + 1}, {"valor", std::nan("")}})});
            e.poner("Pienso", p);
        }
    });
    std::vector<Mapa> porId = bd->buscar("Pienso", {});
    ASSERT_EQ(porId.size(), static_cast<std::size_t>(kCuantas));
    // Ids start at 1 in a new collection, so position i must hold id i + 1; a block of results put
    // back in the wrong place would show here.
    for (int i = 0; i < kCuantas; ++i) EXPECT_EQ(*porId[i].buscar("id"), Valor(i + 1));
    std::vector<std::string> esperados;
    for (int i = 0; i < kCuantas; ++i)
        if (i % 7 != 0) esperados.push_back("n" + std::to_string((i * 37) % kCuantas));
    // Sorting std::string compares bytes, as the store does: "n10" comes before "n2".
    std::sort(esperados.begin(), esperados.end());
    EXPECT_EQ(nombres(bd->buscar("Pienso", {{{"eliminado", false}}, "nombre"})), esperados);
}

TEST_F(BaseDatosSqliteTest, LeerEnParaleloDaCadaDocumentoEnSuPuesto) {
    constexpr int kCuantas = 700;
    bd->escribir([](IEscritura& e) {
        for (int i = 0; i < kCuantas; ++i) {
            Mapa p = pienso("u" + std::to_string(i), "n" + std::to_string((i * 37) % kCuantas), i % 7 == 0);
            e.poner("Pienso", p);
        }
    });
    // The whole collection by id, then the 600 not deleted by name: the position handed over must
    // follow the query's own order, not the id.
    for (const ConsultaLocal& consulta : {ConsultaLocal{}, ConsultaLocal{{{"eliminado", false}}, "nombre"}}) {
        std::vector<Mapa> enParalelo;
        std::size_t contados = 0;
        // The first callback must run before any document arrives, since it makes the slots that
        // the second one fills. Each document goes to its own index, so callbacks on different
        // threads touch different elements and need no lock, as long as nothing resizes the vector
        // meanwhile.
        bd->recorrerEnParalelo(
            "Pienso", consulta,
            [&](std::size_t n) {
                contados = n;
                enParalelo.resize(n);
            },
            [&](std::size_t i, Mapa&& d) { enParalelo[i] = std::move(d); });
        EXPECT_EQ(contados, enParalelo.size());
        EXPECT_EQ(enParalelo, bd->buscar("Pienso", consulta)) << consulta.ordenarPor;
    }
}

TEST_F(BaseDatosSqliteTest, LeerEnParaleloUnDocumentoIlegibleDaSuError) {
    bd->escribir([](IEscritura& e) {
        for (int i = 0; i < 300; ++i) {
            Mapa g{{"uid", "g" + std::to_string(i)}};
            e.poner("Granja", g);
        }
    });
    // The broken row has the highest id, after 300 readable ones. Its error must reach the caller
    // even though the rest can be read, and must name the collection and the id.
    sembrarRoto("Granja", 1000);
    try {
        bd->recorrerEnParalelo("Granja", {}, [](std::size_t) {}, [](std::size_t, Mapa&&) {});
        FAIL() << "read a broken document";
    } catch (const ErrorBaseDatos& e) {
        EXPECT_NE(std::string(e.what()).find("Granja 1000"), std::string::npos) << e.what();
    }
}

TEST_F(BaseDatosSqliteTest, ConsultasMalFormadasDanUnErrorClaro) {
    const ConsultaLocal casos[] = {
        {{{"color", "rojo"}}, ""},         // no such property
        {{{"precio", 1.5}}, ""},           // decimals do not filter
        {{{"valores", Lista{}}}, ""},      // neither do lists
        {{{"eliminado", "no"}}, ""},       // a text for a boolean
        {{{"tipo", 1.0}}, ""},             // a decimal for an enumeration
        {{}, "orden"},                     // only texts sort
        {{}, "desconocida"},
    };
    // The collection is empty, so the refusal has to come from checking the query against the
    // schema, not from meeting a row that does not fit. Both kinds of search must make that check.
    for (const ConsultaLocal& c : casos) {
        EXPECT_THROW(bd->buscar("Pienso", c), ErrorBaseDatos);
        EXPECT_THROW(bd->buscarPrimero("Pienso", c), ErrorBaseDatos);
    }
    EXPECT_THROW(bd->buscar("Vaca", {}), ErrorBaseDatos);
    EXPECT_THROW(bd->obtener("Vaca", 1), ErrorBaseDatos);
    EXPECT_THROW(bd->contar("Vaca"), ErrorBaseDatos);
}

TEST_F(BaseDatosSqliteTest, ElIndiceUnicoRechazaUnUidRepetidoSinReemplazar) {
    const std::int64_t id = guardar("Pienso", pienso("u1", "Original"));
    EXPECT_THROW(guardar("Pienso", pienso("u1", "Intruso")), ErrorUidDuplicado);
    Mapa otro = pienso("u2", "Otro");
    guardar("Pienso", otro);
    otro.poner("uid", "u1");  // taking another record's uid on replace is refused too
    EXPECT_THROW(guardar("Pienso", otro), ErrorUidDuplicado);
    // The refused documents left nothing behind, and below, both uids still lead to the records
    // that held them first.
    EXPECT_EQ(bd->contar("Pienso"), 2);
    EXPECT_EQ(*bd->obtenerPorUid("Pienso", "u1")->buscar("nombre"), Valor("Original"));
    EXPECT_EQ(*bd->obtenerPorUid("Pienso", "u2")->buscar("nombre"), Valor("Otro"));
    // The same record stored again under its own uid is a replacement.
    Mapa mismo = *bd->obtener("Pienso", id);
    // The document was read from the store and so carries its id: the uid it holds is its own and
    // does not clash.
    mismo.poner("nombre", "Cambiado");
    EXPECT_NO_THROW(guardar("Pienso", mismo));
    // Case-sensitive: another letter case is another uid.
    EXPECT_NO_THROW(guardar("Pienso", pienso("U1", "Mayúsculas")));
    EXPECT_FALSE(bd->obtenerPorUid("Pienso", "u3"));
    // The id alone, through the same index and with the same refusals.
    EXPECT_EQ(bd->idPorUid("Pienso", "u1"), id);
    EXPECT_FALSE(bd->idPorUid("Pienso", "u3"));
    bd->escribir([](IEscritura& e) {
        Mapa nuevo = pienso("u4", "En curso");
        const std::int64_t enCurso = e.poner("Pienso", nuevo);
        EXPECT_EQ(e.idPorUid("Pienso", "u4"), enCurso);  // the transaction's own change
    });
    // A collection without the index has no uid lookups but stores repeated uids.
    guardar("Granja", Mapa{{"uid", "g"}});
    // Without the unique index the same uid is accepted twice, so it could not single out one
    // record; the lookups below throw instead of choosing.
    EXPECT_NO_THROW(guardar("Granja", Mapa{{"uid", "g"}}));
    EXPECT_THROW(bd->obtenerPorUid("Granja", "g"), ErrorBaseDatos);
    EXPECT_THROW(bd->idPorUid("Granja", "g"), ErrorBaseDatos);
}

TEST_F(BaseDatosSqliteTest, BusquedaDeVariosUidsDejaHuecosParaLosQueFaltan) {
    guardar("Pienso", pienso("a", "A"));
    guardar("Pienso", pienso("c", "C"));
    // One slot for each uid asked for, in the order asked and with repeats: b, c, a, c gives
    // nothing, C, A, C. Callers can match answers to questions by position.
    std::vector<std::optional<Mapa>> r = bd->obtenerPorUids("Pienso", {"b", "c", "a", "c"});
    ASSERT_EQ(r.size(), 4u);
    EXPECT_FALSE(r[0]);
    EXPECT_EQ(*r[1]->buscar("nombre"), Valor("C"));
    EXPECT_EQ(*r[2]->buscar("nombre"), Valor("A"));
    EXPECT_EQ(*r[3]->buscar("nombre"), Valor("C"));
    EXPECT_TRUE(bd->obtenerPorUids("Pienso", {}).empty());
    // Inside a write transaction it sees the transaction's own changes.
    bd->escribir([](IEscritura& e) {
        Mapa b = pienso("b", "B");
        e.poner("Pienso", b);
        EXPECT_TRUE(e.obtenerPorUids("Pienso", {"b"})[0]);
    });
}

TEST_F(BaseDatosSqliteTest, DocumentosQueNoEncajanNoSeGuardan) {
    struct Caso {
        const char* que;
        Mapa documento;
        std::string comienzo;  // of the refusal: where the fault is
    };
    // The second object is the faulty one, with its keys in another order as well; the error must
    // point to index 1, not to the first object or to the list as a whole.
    const Lista nutrientes{Valor(Mapa{{"idComponente", 1}, {"valor", 1.0}}),
                           Valor(Mapa{{"valor", 2.0}, {"idComponente", 2}, {"otra", 1}})};
    // Only the start of the message is compared: the path to the fault and the kind of refusal.
    // What follows "expected " is left free where the text ends there.
    const Caso casos[] = {
        {"propiedad no declarada", Mapa{{"color", "rojo"}}, "Pienso.color: not a property of Pienso"},
        {"propiedad no declarada tras otras fuera de orden", Mapa{{"nombre", "x"}, {"uid", "u"}, {"color", "rojo"}},
         "Pienso.color: not a property of Pienso"},
        {"texto con número", Mapa{{"nombre", 5}}, "Pienso.nombre: expected "},
        {"entero con decimal", Mapa{{"orden", 1.5}}, "Pienso.orden: expected "},
        {"booleano con texto", Mapa{{"eliminado", "false"}}, "Pienso.eliminado: expected "},
        {"fecha en texto", Mapa{{"fecha", "2024-01-01"}}, "Pienso.fecha: expected "},
        {"lista de textos con número", Mapa{{"tipos", Lista{Valor("a"), Valor(1)}}}, "Pienso.tipos: expected "},
        {"objeto embebido con clave ajena", Mapa{{"valores", Lista{Valor(Mapa{{"otra", 1}})}}},
         "Pienso.valores[0].otra: not a property of Nutriente"},
        {"segundo objeto embebido con clave ajena", Mapa{{"valores", nutrientes}},
         "Pienso.valores[1].otra: not a property of Nutriente"},
        {"objeto embebido de otro tipo", Mapa{{"valores", Lista{Valor(Mapa{{"valor", "1"}})}}},
         "Pienso.valores[0].valor: expected "},
        {"id que no es entero", Mapa{{"id", "1"}}, "Pienso.id: expected integer"},
        {"marca del servidor", Mapa{{"nombre", "x"}, {"fecha", MarcaTiempoServidor{}}},
         "Pienso.fecha: expected date-time"},
    };
    for (const Caso& c : casos) {
        Mapa documento = c.documento;
        try {
            guardar("Pienso", documento);
            ADD_FAILURE() << c.que << ": stored";
        } catch (const ErrorBaseDatos& e) {
            EXPECT_TRUE(std::string_view(e.what()).starts_with(c.comienzo)) << c.que << ": " << e.what();
        }
    }
    // A refusal stores nothing, not even the properties that did fit.
    EXPECT_EQ(bd->contar("Pienso"), 0);
    EXPECT_THROW(guardar("Vaca", Mapa{}), ErrorBaseDatos);
}

TEST_F(BaseDatosSqliteTest, UnDocumentoAntiguoLeeLosValoresAusentesDelEsquema) {
    // Written by an older program whose feeds had a name and nutrient ids only.
    const std::string vieja = carpeta.archivo("vieja.sqlite");
    {
        // The older embedded type lacks "valor", so the gap to fill later is inside the list items
        // as well as in the document itself.
        auto nutriente = std::make_shared<EsquemaObjeto>(EsquemaObjeto{
            "Nutriente", {{"idComponente", TipoPropiedad::entero, kEnteroAusente, nullptr}}});
        EsquemaColeccion antiguo;
        antiguo.nombre = "Pienso";
        antiguo.propiedades = {{"nombre", TipoPropiedad::texto, "", nullptr},
                               {"valores", TipoPropiedad::listaObjetos, Lista{}, nutriente}};
        auto anterior = FabricaBaseDatosSqlite().abrir(vieja, {antiguo});
        anterior->escribir([](IEscritura& e) {
            Mapa d{{"nombre", "Heno"}, {"valores", Lista{Valor(Mapa{{"idComponente", 4}}), Valor(Mapa{})}}};
            e.poner("Pienso", d);
        });
    }
    // The older handle went out of scope with the block above, so the file is opened again with
    // the present schema. From here on the fixture's "bd" is this file and no longer
    // default.sqlite.
    bd = FabricaBaseDatosSqlite().abrir(vieja, coleccionesPrueba());
    Mapa leido = *bd->obtener("Pienso", 1);
    // Reading fills in each property that the stored document lacks with the absent value of the
    // present schema. It belongs to the property and not to its type: the decimal "precio" gives
    // 0.0, while the embedded decimal "valor" gives NaN.
    EXPECT_EQ(*leido.buscar("uid"), Valor(""));
    EXPECT_EQ(*leido.buscar("eliminado"), Valor(false));
    EXPECT_EQ(*leido.buscar("orden"), Valor(kEnteroAusente));
    EXPECT_EQ(*leido.buscar("tipo"), Valor(0));
    EXPECT_EQ(*leido.buscar("precio"), Valor(0.0));
    EXPECT_EQ(*leido.buscar("fecha"), Valor(FechaHora::utc(1970, 1, 1)));
    EXPECT_EQ(*leido.buscar("tipos"), Valor(Lista{}));
    const Lista& valores = leido.buscar("valores")->comoLista();
    EXPECT_TRUE(std::isnan(valores[0].comoMapa().buscar("valor")->comoDecimal()));
    // The second item was stored as an empty object, and it is filled in like the first.
    EXPECT_EQ(*valores[1].comoMapa().buscar("idComponente"), Valor(kEnteroAusente));
    // Filters compare it by its absent values, and the uid index now covers it.
    EXPECT_EQ(bd->buscar("Pienso", {{{"eliminado", false}, {"tipo", 0}, {"uid", ""}}, ""}).size(), 1u);
    EXPECT_EQ(*bd->obtenerPorUid("Pienso", "")->buscar("nombre"), Valor("Heno"));
    // The older file had no farms at all; opening it with the present schema added the empty
    // collection.
    EXPECT_EQ(bd->contar("Granja"), 0);
}

TEST_F(BaseDatosSqliteTest, UnDocumentoGuardadoIlegibleDaUnErrorConSuColeccionEId) {
    sembrarRoto("Granja", 5);
    try {
        // The row exists, so the answer must be an error and not the empty result that a missing
        // id gives.
        bd->obtener("Granja", 5);
        FAIL() << "read a broken document";
    } catch (const ErrorBaseDatos& e) {
        EXPECT_NE(std::string(e.what()).find("Granja 5"), std::string::npos) << e.what();
    }
}

// Records not yet given a uid all hold the empty one, outside the unique index: a lookup of
// the empty uid still finds the first of them, and a given uid only its own record.
TEST_F(BaseDatosSqliteTest, ElUidVacioSeBuscaEntreLosRegistrosSinUid) {
    EXPECT_FALSE(bd->idPorUid("Pienso", ""));
    const std::int64_t primero = guardar("Pienso", pienso("", "Sin uid"));
    guardar("Pienso", pienso("", "Tampoco"));
    const std::int64_t conUid = guardar("Pienso", pienso("u1", "Con uid"));
    // With two records lacking a uid, the one with the lower id is the answer, and the same one on
    // each of the lookups here.
    EXPECT_EQ(bd->idPorUid("Pienso", ""), primero);
    EXPECT_EQ(*bd->obtenerPorUid("Pienso", "")->buscar("nombre"), Valor("Sin uid"));
    EXPECT_EQ(bd->idPorUid("Pienso", "u1"), conUid);
    // A given uid, the empty one and an unknown one in a single call: each answer must keep its
    // slot even though the empty uid is outside the index.
    const std::vector<std::optional<Mapa>> varios = bd->obtenerPorUids("Pienso", {"u1", "", "u2"});
    ASSERT_EQ(varios.size(), 3u);
    EXPECT_EQ(*varios[0]->buscar("id"), Valor(conUid));
    EXPECT_EQ(*varios[1]->buscar("id"), Valor(primero));
    EXPECT_FALSE(varios[2]);
}
