// The optimiser's answer body itself: what the editor does not show.

#include "optimizacion/Optimizador.h"

#include <gtest/gtest.h>

#include "base/Json.h"
#include "NuevoSystemaApp/Providers/SolicitudPrueba_apoyo.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;
using optimizacion::optimizarDieta;
using optimizacion::RespuestaOptimizador;

namespace {

Mapa respuesta(const SolicitudSolver& s) { return leerJson(optimizarDieta(escribirJson(s.toMap())).cuerpo).comoMapa(); }

// One amount per request line, in request order, under the line's own uid.
TEST(Optimizador, UnaCantidadPorLineaEnElOrdenDeLaSolicitud) {
    SolicitudSolver s = solicitudMaizYSoya();
    s.lineas.push_back({linea("maiz", 1, 5), maiz(), minimo<RestriccionIngrediente>(cota(3))});
    Mapa r = respuesta(s);
    EXPECT_EQ(r.buscar("status")->comoTexto(), "Optimal");
    const Lista& alimentos = r.buscar("alimentos")->comoLista();
    ASSERT_EQ(alimentos.size(), 3u);
    std::vector<std::string> uids;
    for (const Valor& a : alimentos) {
        uids.push_back(a.comoMapa().buscar("uid")->comoTexto());
        EXPECT_GE(a.comoMapa().buscar("kg")->comoNumero(), 0);
    }
    EXPECT_EQ(uids, (std::vector<std::string>{"maiz", "soya", "maiz"}));
    EXPECT_GE(alimentos[2].comoMapa().buscar("kg")->comoNumero(), 3 - 1e-9);
}

// peFDN is a product of two means: never a row, and the answer says why.
TEST(Optimizador, PeFdnSeNombraComoNoAplicada) {
    auto peFdn = sobre(3, minimo(cota(99)));
    peFdn.usarEnSolver = true;
    Mapa r = respuesta(solicitudMaizYSoya({peFdn}));
    EXPECT_EQ(r.buscar("status")->comoTexto(), "Optimal");
    EXPECT_EQ(*r.buscar("restriccionesNoAplicadas"),
              Valor(Lista{Mapa{{"idNutriente", 3},
                               {"nombre", "Proteína Efectiva de la Fibra Detergente Neutra (peFDN)"},
                               {"motivo", "Se muestra como FDN × factor pefFDN; aún no se optimiza con CBC."}}}));
}

TEST(Optimizador, LaMismaSolicitudDaLaMismaRespuesta) {
    std::string cuerpo = escribirJson(solicitudMaizYSoya({sobre(202, minimo(cota(16))), sobre(216, minimo(cota(9)))}).toMap());
    RespuestaOptimizador primera = optimizarDieta(cuerpo);
    EXPECT_EQ(primera.tipo, RespuestaOptimizador::Tipo::inviable);
    EXPECT_EQ(optimizarDieta(cuerpo).cuerpo, primera.cuerpo);
}

// A null nutrient value counts 0: soya without protein cannot lift it.
TEST(Optimizador, ValorNuloCuentaCero) {
    Mapa m = solicitudMaizYSoya().toMap();
    for (Valor& v : m["alimentos"].comoLista()[1].comoMapa()["componentesNutricionales"].comoLista())
        if (v.comoMapa().buscar("idComponente")->comoEntero() == 202) v.comoMapa().poner("valor", nullptr);
    RespuestaOptimizador r = optimizarDieta(escribirJson(m));
    EXPECT_EQ(r.tipo, RespuestaOptimizador::Tipo::inviable) << r.cuerpo;
    EXPECT_EQ(r.codigoHttp(), 200);
}

}  // namespace
