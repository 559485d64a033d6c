// The catalogue load of a hosted project: every starter document arrives exactly as the
// records write it, a second load writes nothing and keeps an administrator's edit, and a
// damaged file is refused whole, naming the file and the entry. On an embedded backend's
// file (as another process) and, where one runs, on the documents emulator.
#include "cuentas/CargaCatalogo.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>

#include "base/FormasTexto.h"
#include "base/Json.h"
#include "cuentas/CredencialAdmin.h"
#include "cuentas/DocumentosFirestoreRest.h"
#include "servidores/cuentas/AdminEmbebido_apoyo.h"
#include "servidores/cuentas/Emuladores_apoyo.h"

namespace ralvenix::pruebas {
namespace {

using cuentas::cargarCatalogo;

void cargaIdempotenteQueRespetaEdiciones(cuentas::DocumentosAdmin& documentos) {
    const std::vector<DocumentoCatalogo> catalogo = documentosCatalogoInicial();
    const auto primera = cargarCatalogo(documentos, catalogo);
    EXPECT_EQ(primera.escritos, static_cast<int>(catalogo.size()));
    for (const DocumentoCatalogo& d : catalogo) {
        const std::optional<Mapa> leido = documentos.leer(d.ruta);
        ASSERT_TRUE(leido) << d.ruta;
        EXPECT_EQ(escribirJson(Valor(*leido)), escribirJson(Valor(d.datos))) << d.ruta;
    }
    Mapa editado = catalogo.front().datos;
    editado.poner("nombre", "Editado por el administrador");
    documentos.establecer(catalogo.front().ruta, editado);

    const auto segunda = cargarCatalogo(documentos, catalogo);
    EXPECT_EQ(segunda.escritos, 0);
    EXPECT_EQ(segunda.yaEstaban, static_cast<int>(catalogo.size()));
    EXPECT_EQ(documentos.leer(catalogo.front().ruta)->buscar("nombre")->comoTexto(), "Editado por el administrador");
}

TEST(CargaCatalogo, EnUnArchivoEmbebido) {
    QTemporaryDir carpeta;
    AdminEmbebido admin(carpeta.filePath("nube.sqlite").toStdString());
    cargaIdempotenteQueRespetaEdiciones(admin);
}

TEST(CargaCatalogo, EnElEmuladorDeDocumentos) {
    const auto emulador = emuladorDe("RALVENIX_EMULADOR_DOCUMENTOS");
    if (!emulador) GTEST_SKIP() << "sin emulador de documentos (RALVENIX_EMULADOR_DOCUMENTOS)";
    cuentas::DocumentosFirestoreRest docs(nombreDePrueba("demo-catalogo"), *emulador, cuentas::CredencialAdmin::deEmulador());
    cargaIdempotenteQueRespetaEdiciones(docs);
}

TEST(CargaCatalogo, UnArchivoDanadoNoEscribeNadaYNombraLaEntrada) {
    QTemporaryDir carpeta;
    const std::string bueno = carpeta.filePath("bueno.json").toStdString();
    const std::string malo = carpeta.filePath("malo.json").toStdString();
    std::ofstream(bueno) << R"({"coleccion":"databaseAlimentos","documentos":[{"uid":"a","nombre":"A","descripcion":""}]})";
    std::ofstream(malo) << R"({"coleccion":"databaseAlimentos","documentos":[{"uid":"b","nombre":"B","descripcion":""},)"
                           R"({"uid":"c","nombre":"C","descripcion":"","componentesNutricionales":[{"idComponente":1.5}]}]})";
    EXPECT_EQ(cuentas::catalogoDeArchivos({bueno}).size(), 1u);
    try {
        cuentas::catalogoDeArchivos({bueno, malo});
        ADD_FAILURE() << "aceptado";
    } catch (const ErrorFormato& e) {
        const std::string t = e.what();
        EXPECT_NE(t.find("malo.json"), std::string::npos) << t;
        EXPECT_NE(t.find("databaseAlimentos[1] (c)"), std::string::npos) << t;
    }
    // Without files, the starter catalogue.
    EXPECT_EQ(cuentas::catalogoDeArchivos({}).size(), documentosCatalogoInicial().size());
}

}  // namespace
}  // namespace ralvenix::pruebas
