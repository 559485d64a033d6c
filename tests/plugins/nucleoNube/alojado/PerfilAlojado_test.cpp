// A profile on the hosted client, on the local document emulator: the account service
// writes its two documents (done here with the emulator's owner access); the owner reads
// and listens to user/{uid} as one document, as the embedded backend shows it, and any
// other account gets the public part alone, also while the private one changes.
#include <gtest/gtest.h>

#include "nucleoNube/alojado/DocumentosAlojados.h"
#include "plugins/nube/ContratoNube_apoyo.h"
#include "plugins/nube/EmuladorDocumentos.h"
#include "plugins/nucleoNube/alojado/SesionSinFirma.h"

namespace ralvenix::plugins::pruebas {
namespace {

class PerfilAlojado : public ::testing::Test {
protected:
    void SetUp() override {
        const auto e = emuladorDocumentos();
        if (!e) GTEST_SKIP() << "sin emulador de documentos (RALVENIX_EMULADOR_DOCUMENTOS)";
        emulador = *e;
        proyecto = proyectoDePrueba();
        for (const char* uid : {"ana", "beto"}) {
            escribir(std::string("user/") + uid, {{"nombre", uid}, {"correo-electronico", std::string(uid) + "@ejemplo.com"}});
            escribir(std::string("perfilesPrivados/") + uid,
                     {{"telefono", "555-0100"}, {"especie", "Bovino"}, {"dietasRecibidas", 0}});
        }
    }
    void TearDown() override {
        if (!emulador.empty()) vaciarProyecto(emulador, proyecto);
    }

    BaseDatosNube db(std::shared_ptr<IAutenticacion> quien) const {
        return BaseDatosNube(std::make_shared<alojado::DocumentosAlojados>(
            std::make_shared<alojado::CanalGrpc>(alojado::OpcionesCanal{proyecto, emulador}), std::move(quien)));
    }
    BaseDatosNube de(const std::string& uid) const { return db(std::make_shared<SesionSinFirma>(proyecto, uid)); }
    // As the account service writes.
    void escribir(const std::string& ruta, Mapa datos) const {
        esperar(db(std::make_shared<AccesoDueno>()).documento(ruta).fusionar(std::move(datos)));
    }

    std::string emulador, proyecto;
};

TEST_F(PerfilAlojado, SuDuenoLoLeeEnteroYLosDemasSoloNombreYCorreo) {
    const Mapa enteroDeAna{{"nombre", "ana"},
                           {"correo-electronico", "ana@ejemplo.com"},
                           {"telefono", "555-0100"},
                           {"especie", "Bovino"},
                           {"dietasRecibidas", 0}};
    const Mapa publicoDeAna{{"nombre", "ana"}, {"correo-electronico", "ana@ejemplo.com"}};
    const struct {
        const char* lector;
        const char* ruta;
        Mapa esperado;
    } casos[] = {
        {"ana", "user/ana", enteroDeAna},
        {"beto", "user/ana", publicoDeAna},
        {"ana", "user/beto", {{"nombre", "beto"}, {"correo-electronico", "beto@ejemplo.com"}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.lector) + " lee " + c.ruta);
        const InstantaneaDocumento d = esperar(de(c.lector).documento(c.ruta).obtener());
        EXPECT_TRUE(d.existe);
        EXPECT_EQ(d.datos, c.esperado);
    }
    // The private part is no one else's.
    EXPECT_EQ(codigoDe(de("beto").documento("perfilesPrivados/ana").obtener()), "permission-denied");
}

TEST_F(PerfilAlojado, SuDuenoOyeCadaCambioDeAmbasPartes) {
    std::vector<InstantaneaDocumento> deAna, deBeto;
    const BaseDatosNube ana = de("ana"), beto = de("beto");
    Suscripcion s1 = ana.documento("user/ana").escuchar([&](const InstantaneaDocumento& d) { deAna.push_back(d); });
    Suscripcion s2 = beto.documento("user/ana").escuchar([&](const InstantaneaDocumento& d) { deBeto.push_back(d); });
    ASSERT_TRUE(esperarQue([&] { return deAna.size() == 1 && deBeto.size() == 1; }));
    EXPECT_EQ(deAna[0].datos.buscar("telefono")->comoTexto(), "555-0100");
    EXPECT_EQ(deBeto[0].datos.size(), 2u);

    escribir("perfilesPrivados/ana", {{"telefono", "555-0199"}});  // changePhone
    ASSERT_TRUE(esperarQue([&] { return deAna.size() == 2; }));
    EXPECT_EQ(deAna[1].datos.buscar("telefono")->comoTexto(), "555-0199");
    EXPECT_EQ(deAna[1].datos.buscar("nombre")->comoTexto(), "ana");

    escribir("user/ana", {{"nombre", "Ana María"}});  // changeUsername
    ASSERT_TRUE(esperarQue([&] { return deAna.size() == 3 && deBeto.size() == 2; }));
    EXPECT_EQ(deAna[2].datos.buscar("nombre")->comoTexto(), "Ana María");
    EXPECT_EQ(deAna[2].datos.buscar("telefono")->comoTexto(), "555-0199");
    EXPECT_EQ(deBeto[1].datos, (Mapa{{"nombre", "Ana María"}, {"correo-electronico", "ana@ejemplo.com"}}));

    // deleteUser removes the public part first: the profile is gone for its owner too.
    esperar(db(std::make_shared<AccesoDueno>()).documento("user/ana").eliminar());
    ASSERT_TRUE(esperarQue([&] { return deAna.size() == 4; }));
    EXPECT_FALSE(deAna[3].existe);
    EXPECT_TRUE(deAna[3].datos.empty());
}

}  // namespace
}  // namespace ralvenix::plugins::pruebas
