// A store written by a version that left the columns of large documents empty and added a
// row at each save: at opening every record is found again by its columns, once, with its
// newest document.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "apoyo/CarpetaTemporal.h"
#include "baseDatosLocal/FabricaBaseDatosSqlite.h"
#include "baseDatosLocal/FormatoDocumento.h"
#include "plugins/baseDatosLocal/EsquemasPrueba.h"
#include "sqlite/ConexionSqlite.h"

using namespace ralvenix::pruebas;

namespace {

[[noreturn]] void lanzar(const FalloSqlite& fallo) { throw std::runtime_error(fallo.mensaje); }

// A collection of one record under id 1, like the session record.
EsquemaColeccion esquemaSesion() {
    EsquemaColeccion e;
    e.nombre = "Sesion";
    e.idRegistroUnico = 1;
    e.propiedades = {{"estado", TipoPropiedad::texto, "", nullptr}};
    return e;
}

std::vector<EsquemaColeccion> colecciones() {
    EsquemaColeccion piensos = esquemaPienso();
    piensos.porCuenta = true;
    return {piensos, esquemaGranja(), esquemaSesion()};
}

class FilasEnBlancoTest : public ::testing::Test {
protected:
    CarpetaTemporal carpeta;
    std::string ruta = carpeta.archivo("viejo.sqlite");

    std::shared_ptr<IBaseDatos> abrir(std::string cuenta = "cuenta-1") {
        auto bd = FabricaBaseDatosSqlite().abrir(ruta, colecciones());
        bd->usarCuenta(std::move(cuenta));
        return bd;
    }
    void guardar(IBaseDatos& bd, Mapa documento) {
        bd.escribir([&](IEscritura& e) { e.poner("Pienso", documento); });
    }
    // A row as the earlier version stored a document: every column at its absent value.
    void ponerEnBlanco(const std::string& tabla, const Mapa& documento, const std::string& cuenta = "cuenta-1") {
        ConexionSqlite c(ruta, lanzar);
        const bool conCuenta = tabla == "Pienso";
        std::string sql = tabla == "Pienso"
                              ? "INSERT INTO \"Pienso\" (documento, p_uid, p_nombre, p_eliminado, p_orden, p_tipo, cuenta) "
                                "VALUES (?, '', '', 0, ?, 0, ?)"
                          : tabla == "Granja" ? "INSERT INTO \"Granja\" (documento, p_uid, p_nombre) VALUES (?, NULL, NULL)"
                                              : "INSERT INTO \"Sesion\" (documento, p_estado) VALUES (?, '')";
        auto s = c.preparar(sql);
        s.enlazar(1, escribirDocumento(documento));
        if (conCuenta) {
            s.enlazar(2, kEnteroAusente);
            s.enlazar(3, cuenta);
        }
        s.ejecutar();
    }
    void ponerTextoIlegible() {
        ConexionSqlite c(ruta, lanzar);
        c.ejecutar("INSERT INTO \"Granja\" (documento, p_uid, p_nombre) VALUES ('{no es un documento', NULL, NULL)");
    }
    std::int64_t filas(const std::string& tabla) {
        ConexionSqlite c(ruta, lanzar);
        auto s = c.preparar("SELECT count(*) FROM \"" + tabla + "\"");
        s.paso();
        return s.entero(0);
    }
};

TEST_F(FilasEnBlancoTest, CadaRegistroVuelveAEncontrarsePorSusColumnasUnaVezConSuDocumentoMasNuevo) {
    {
        auto bd = abrir();
        guardar(*bd, pienso("a-1", "Sano"));  // stored well, then saved again blank
    }
    ponerEnBlanco("Pienso", pienso("a-1", "Sano, editado"));
    for (const char* nombre : {"Maíz v1", "Maíz v2", "Maíz v3"}) ponerEnBlanco("Pienso", pienso("b-1", nombre, false, 2));
    ponerEnBlanco("Pienso", pienso("b-1", "Otra cuenta"), "cuenta-2");
    ponerEnBlanco("Granja", Mapa{{"uid", "g-1"}, {"nombre", "La Loma"}});
    ponerTextoIlegible();
    ASSERT_EQ(filas("Pienso"), 6);

    auto bd = abrir();
    EXPECT_EQ(filas("Pienso"), 3);
    EXPECT_EQ(bd->obtenerPorUid("Pienso", "a-1")->buscar("nombre")->comoTexto(), "Sano, editado");
    EXPECT_EQ(bd->obtenerPorUid("Pienso", "b-1")->buscar("nombre")->comoTexto(), "Maíz v3");
    EXPECT_EQ(bd->buscar("Pienso", {{{"tipo", std::int64_t{2}}}, ""}).size(), 1u);
    EXPECT_EQ(bd->buscar("Pienso", {{{"nombre", "Maíz v3"}}, ""}).size(), 1u);
    EXPECT_EQ(bd->buscar("Granja", {{{"nombre", "La Loma"}}, ""}).size(), 1u);
    EXPECT_EQ(filas("Granja"), 2) << "a text that does not read stays for its reader to name";
    bd->usarCuenta("cuenta-2");
    EXPECT_EQ(bd->obtenerPorUid("Pienso", "b-1")->buscar("nombre")->comoTexto(), "Otra cuenta");
}

TEST_F(FilasEnBlancoTest, ElRegistroUnicoTomaSuGuardadoMasNuevoYConservaLosGuardadosEnteros) {
    {
        auto bd = abrir();
        bd->escribir([](IEscritura& e) {
            Mapa aparte{{"id", std::int64_t{9}}, {"estado", "aparte"}};  // another record stored whole stays
            e.poner("Sesion", aparte);
        });
    }
    for (const char* estado : {"primero", "iniciada", "tema oscuro"}) ponerEnBlanco("Sesion", Mapa{{"estado", estado}});
    ASSERT_EQ(filas("Sesion"), 4);
    auto bd = abrir();
    EXPECT_EQ(filas("Sesion"), 2);
    EXPECT_EQ(bd->obtener("Sesion", 1)->buscar("estado")->comoTexto(), "tema oscuro");
    EXPECT_EQ(bd->buscar("Sesion", {{{"estado", "aparte"}}, ""}).size(), 1u);
}

TEST_F(FilasEnBlancoTest, UnRegistroCuyasColumnasSonDeVerdadLasAusentesQuedaComoEsta) {
    { abrir(); }
    ponerEnBlanco("Granja", Mapa{{"uid", Valor()}, {"nombre", Valor()}});
    ponerEnBlanco("Granja", Mapa{{"uid", Valor()}, {"nombre", Valor()}});
    auto bd = abrir();
    EXPECT_EQ(filas("Granja"), 2);
}

}  // namespace
