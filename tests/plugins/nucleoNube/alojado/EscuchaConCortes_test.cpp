// A live listener on the hosted client whose stream a loopback relay cuts: it opens again
// by itself, and each change committed meanwhile arrives once.
#include <gtest/gtest.h>

#include <map>

#include "nucleoNube/alojado/DocumentosAlojados.h"
#include "plugins/nucleoNube/alojado/ProxyCortante.h"
#include "plugins/nube/ContratoNube_apoyo.h"
#include "plugins/nube/EmuladorDocumentos.h"

namespace ralvenix::plugins::pruebas {
namespace {

std::shared_ptr<IDocumentosNube> documentosDueno(const std::string& proyecto, const std::string& direccion) {
    return sinFalsosCortesDelEmulador(std::make_shared<alojado::DocumentosAlojados>(
        std::make_shared<alojado::CanalGrpc>(alojado::OpcionesCanal{proyecto, direccion}), std::make_shared<AccesoDueno>()));
}

TEST(EscuchaConCortes, LosCambiosDeMientrasLleganUnaVezCadaUno) {
    const auto emulador = emuladorDocumentos();
    if (!emulador) GTEST_SKIP() << "sin emulador de documentos (RALVENIX_EMULADOR_DOCUMENTOS)";
    const std::string proyecto = proyectoDePrueba();
    ralvenix::pruebas::ProxyCortante proxy(*emulador);
    const BaseDatosNube directo(documentosDueno(proyecto, *emulador));
    const BaseDatosNube porElProxy(documentosDueno(proyecto, proxy.direccion()));

    std::map<std::string, int> agregados, modificados;
    int eventos = 0;
    Suscripcion s = porElProxy.coleccion("productores").escucharCambios([&](const InstantaneaConsulta& i) {
        ++eventos;
        for (const auto& c : i.cambios) ++(c.tipo == TipoCambio::agregado ? agregados : modificados)[c.documento.id];
    });
    ASSERT_TRUE(esperarQue([&] { return eventos == 1; }));
    const auto escribir = [&](const std::string& id, int n) {
        esperar(directo.documento("productores/" + id).establecer({{"n", n}}));
    };
    escribir("p1", 1);
    escribir("p2", 1);
    ASSERT_TRUE(esperarQue([&] { return agregados.size() == 2; }));

    for (int corte = 0; corte < 3; ++corte) {
        proxy.cortar();
        escribir("nuevo" + std::to_string(corte), 1);  // while the stream is down
        escribir("p1", corte + 2);
        ASSERT_TRUE(esperarQue([&] { return agregados.size() == 3u + corte && modificados["p1"] >= 1; }));
        modificados.clear();
    }
    dejarPasar();
    for (const auto& [id, veces] : agregados) EXPECT_EQ(veces, 1) << id;
    EXPECT_GE(proxy.conexiones(), 4);  // it connected again after each cut
    s.cancelar();
    vaciarProyecto(*emulador, proyecto);
}

}  // namespace
}  // namespace ralvenix::plugins::pruebas
