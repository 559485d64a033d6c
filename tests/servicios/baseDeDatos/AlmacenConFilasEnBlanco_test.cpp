// A store written by the version whose large records were stored with empty columns and a
// new row at each save: after this version opens it, the producer's diets are listed once
// each with their last save, and the session read at start is the last one stored.
#include <gtest/gtest.h>

#include <stdexcept>

#include "baseDatosLocal/CatalogoColecciones.h"
#include "baseDatosLocal/FormatoDocumento.h"
#include "servicios/baseDeDatos/BaseDatosTemporal.h"
#include "servicios/baseDeDatos/SesionPrueba.h"
#include "servicios/baseDeDatos/esquemas/EsquemaModeloDieta.h"
#include "servicios/baseDeDatos/esquemas/EsquemaUserConfig.h"
#include "sqlite/ConexionSqlite.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

[[noreturn]] void lanzar(const plugins::FalloSqlite& fallo) { throw std::runtime_error(fallo.mensaje); }

class AlmacenConFilasEnBlancoTest : public BaseDatosTemporal {
protected:
    std::string archivo() const { return documentos + "/Ralvenix/default.sqlite"; }

    // Adds the record as the earlier version stored each save: a new row, every column absent.
    void guardarEnBlanco(const plugins::EsquemaColeccion& esquema, const Mapa& documento,
                         const std::string& cuenta = "") {
        std::string columnas = "documento", valores = "?";
        std::vector<const plugins::EsquemaPropiedad*> enColumna;
        for (const plugins::EsquemaPropiedad& p : esquema.propiedades)
            if (plugins::vaEnColumna(p.tipo)) {
                enColumna.push_back(&p);
                columnas += ", " + plugins::columna(p);
                valores += ", ?";
            }
        if (esquema.porCuenta) {
            columnas += std::string(", ") + plugins::kColumnaCuenta;
            valores += ", ?";
        }
        plugins::ConexionSqlite c(archivo(), lanzar);
        auto s = c.preparar("INSERT INTO \"" + esquema.nombre + "\" (" + columnas + ") VALUES (" + valores + ")");
        int i = 1;
        s.enlazar(i++, plugins::escribirDocumento(documento));
        for (const plugins::EsquemaPropiedad* p : enColumna) plugins::enlazarValor(s, i++, p->valorAusente);
        if (esquema.porCuenta) s.enlazar(i, cuenta);
        s.ejecutar();
    }
    std::int64_t filas(const std::string& tabla) {
        plugins::ConexionSqlite c(archivo(), lanzar);
        auto s = c.preparar("SELECT count(*) FROM \"" + tabla + "\"");
        s.paso();
        return s.entero(0);
    }
    static ModeloDieta dieta(std::string uid, std::string nombre) {
        ModeloDieta d;
        d.uid = std::move(uid);
        d.nombre = std::move(nombre);
        d.uidProductor = "p-1";
        d.ingredientes = {std::make_shared<IngredienteDieta>(IngredienteDieta{"a-1", 12, 3.5, 10.2})};
        return d;
    }
};

TEST_F(AlmacenConFilasEnBlancoTest, LasDietasSeListanUnaVezConSuUltimoGuardadoYLaSesionEsLaUltima) {
    bd()->usarCuenta("uid-1");
    UserConfig primera;  // the record made at the first start, before signing in
    primera.id = UserConfig::kIdSesion;
    ASSERT_NO_THROW(esperarTarea(servicio().createUserConfig(primera)));
    reabrirProceso();

    const auto& dietas = coleccionModeloDieta();
    const auto esquemaDietas = [] {
        // As the store declares it: the diets are each account's own.
        for (const plugins::EsquemaColeccion& e : coleccionesLocales())
            if (e.nombre == coleccionModeloDieta().nombre()) return e;
        throw std::logic_error("no diet collection");
    }();
    for (const char* nombre : {"Vacas altas", "Vacas altas, 24 kg", "Vacas altas, 26 kg"})
        guardarEnBlanco(esquemaDietas, dietas.aMapa(dieta("d-1", nombre)), "uid-1");
    guardarEnBlanco(esquemaDietas, dietas.aMapa(dieta("d-2", "Secas")), "uid-1");
    UserConfig iniciada = sesionIniciadaCompleta();
    iniciada.themeSelect = false;
    guardarEnBlanco(coleccionUserConfig().esquema(), coleccionUserConfig().aMapa(iniciada));
    iniciada.themeSelect = true;  // the dark theme, chosen last
    guardarEnBlanco(coleccionUserConfig().esquema(), coleccionUserConfig().aMapa(iniciada));
    ASSERT_EQ(filas("ModeloDieta"), 4);
    ASSERT_EQ(filas("UserConfig"), 3);

    reabrirProceso();
    const std::optional<UserConfig> sesion = esperarTarea(servicio().getUserConfig());
    ASSERT_TRUE(sesion);
    EXPECT_EQ(sesion->id, UserConfig::kIdSesion);
    EXPECT_EQ(sesion->isLogin, true);
    EXPECT_EQ(sesion->mail, "ana@ejemplo.mx");
    EXPECT_TRUE(sesion->themeSelect);
    EXPECT_EQ(filas("UserConfig"), 1);

    bd()->usarCuenta("uid-1");
    std::vector<std::string> nombres;
    for (const ModeloDieta& d : esperarTarea(servicio().obtenerModeloDietaPorproductorFiltro("p-1", std::nullopt)))
        nombres.push_back(d.nombre);
    std::sort(nombres.begin(), nombres.end());
    EXPECT_EQ(nombres, (std::vector<std::string>{"Secas", "Vacas altas, 26 kg"}));
    EXPECT_EQ(filas("ModeloDieta"), 2);
}

}  // namespace
