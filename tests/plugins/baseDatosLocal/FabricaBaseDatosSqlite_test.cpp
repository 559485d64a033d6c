// Opening: one database per file in the process, data kept across a restart, and old
// documents read with properties added since.
#include "baseDatosLocal/FabricaBaseDatosSqlite.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "apoyo/CarpetaTemporal.h"
#include "baseDatosLocal/RegistroBaseDatosLocal.h"
#include "plugins/baseDatosLocal/EsquemasPrueba.h"

using namespace ralvenix::pruebas;

namespace {

class FabricaTest : public ::testing::Test {
protected:
    CarpetaTemporal carpeta;
    std::string ruta = carpeta.archivo("default.sqlite");
    FabricaBaseDatosSqlite fabrica;
};

}  // namespace

TEST_F(FabricaTest, ElPluginPublicaLaFabrica) {
    TablaPlugins tabla;
    RegistradorPlugin registrador(tabla, kIdPluginBaseDatosLocal);
    registrarPluginBaseDatosLocal(registrador);
    auto publicada = tabla.obtener<IBaseDatosLocal>(kIdPluginBaseDatosLocal);
    ASSERT_TRUE(publicada);
    EXPECT_EQ(publicada->abrir(ruta, coleccionesPrueba())->contar("Pienso"), 0);
}

TEST_F(FabricaTest, AbrirElMismoArchivoDaLaMismaBaseDeDatos) {
    auto primera = fabrica.abrir(ruta, coleccionesPrueba());
    EXPECT_EQ(FabricaBaseDatosSqlite().abrir(carpeta.archivo("./default.sqlite"), coleccionesPrueba()), primera);
    EXPECT_THROW(fabrica.abrir(ruta, {esquemaGranja()}), ErrorBaseDatos);
    EXPECT_NE(fabrica.abrir(carpeta.archivo("otra.sqlite"), coleccionesPrueba()), primera);
}

TEST_F(FabricaTest, AperturasSimultaneasDanUnaSola) {
    std::shared_ptr<IBaseDatos> a, b;
    std::thread h1([&] { a = fabrica.abrir(ruta, coleccionesPrueba()); });
    std::thread h2([&] { b = fabrica.abrir(ruta, coleccionesPrueba()); });
    h1.join();
    h2.join();
    EXPECT_EQ(a, b);
}

TEST_F(FabricaTest, LosDatosSobrevivenAUnReinicio) {
    {
        auto bd = fabrica.abrir(ruta, coleccionesPrueba());
        bd->escribir([](IEscritura& e) {
            for (const char* uid : {"a", "b", "c"}) {
                Mapa p = pienso(uid, uid);
                e.poner("Pienso", p);
            }
            e.eliminar("Pienso", 2);
        });
    }
    auto bd = fabrica.abrir(ruta, coleccionesPrueba());
    EXPECT_EQ(bd->contar("Pienso"), 2);
    EXPECT_EQ(*bd->obtenerPorUid("Pienso", "c")->buscar("id"), Valor(3));
    // Ids go on from the largest stored, and the uid index still refuses.
    Mapa d = pienso("d", "d");
    bd->escribir([&](IEscritura& e) { EXPECT_EQ(e.poner("Pienso", d), 4); });
    Mapa repetido = pienso("a", "a");
    EXPECT_THROW(bd->escribir([&](IEscritura& e) { e.poner("Pienso", repetido); }), ErrorUidDuplicado);
}

TEST_F(FabricaTest, UnaPropiedadNuevaSeLeeConSuValorAusenteEnLosDocumentosViejos) {
    EsquemaColeccion antigua = esquemaGranja();
    {
        auto bd = fabrica.abrir(ruta, {antigua});
        bd->escribir([](IEscritura& e) {
            Mapa g{{"uid", "g1"}, {"nombre", "La Loma"}};
            e.poner("Granja", g);
        });
    }
    EsquemaColeccion nueva = antigua;
    nueva.propiedades.push_back({"hectareas", TipoPropiedad::decimal, std::nan(""), nullptr});
    nueva.propiedades.push_back({"activa", TipoPropiedad::booleano, true, nullptr});
    nueva.indiceUnicoUid = true;  // an index added later covers the old documents too
    auto bd = fabrica.abrir(ruta, {nueva});
    Mapa leida = *bd->obtenerPorUid("Granja", "g1");
    EXPECT_TRUE(std::isnan(leida.buscar("hectareas")->comoDecimal()));
    EXPECT_EQ(*leida.buscar("activa"), Valor(true));
    EXPECT_EQ(bd->buscar("Granja", {{{"activa", true}}, ""}).size(), 1u);
}

TEST_F(FabricaTest, UnaColeccionNuevaConUnMapaLibreSeAbreSobreUnArchivoViejoYGuardaElMapaTalCual) {
    {
        auto bd = fabrica.abrir(ruta, {esquemaGranja()});
        bd->escribir([](IEscritura& e) {
            Mapa g{{"uid", "g1"}, {"nombre", "La Loma"}};
            e.poner("Granja", g);
        });
    }
    EsquemaColeccion copias;
    copias.nombre = "Copia";
    copias.indiceUnicoUid = true;
    copias.propiedades = {{"datos", TipoPropiedad::mapa, Mapa{}, nullptr}, {"uid", TipoPropiedad::texto, "", nullptr}};
    // Whatever a cloud document holds: timestamps, dates, whole and decimal numbers, NaN,
    // rows alike (stored as a table) and a map that looks like a tagged one.
    const Mapa datos{
        {"fechaActualizacion", ralvenix::MarcaTiempo{1700000000, 123000}},
        {"fecha", ralvenix::FechaHora::utc(2024, 3, 1)},
        {"numero", 5},
        {"decimal", 5.0},
        {"falta", std::nan("")},
        {"filas", ralvenix::Lista{Mapa{{"uidAlimento", "maiz"}, {"kg", 1.5}}, Mapa{{"uidAlimento", "soya"}, {"kg", 2}}}},
        {"etiqueta", Mapa{{"$decimal", "x"}}},
    };
    auto bd = fabrica.abrir(ruta, {esquemaGranja(), copias});
    EXPECT_EQ(bd->contar("Granja"), 1);
    bd->escribir([&](IEscritura& e) {
        Mapa c{{"datos", datos}, {"uid", "c1"}};
        e.poner("Copia", c);
    });
    const Mapa leida = bd->obtenerPorUid("Copia", "c1")->buscar("datos")->comoMapa();
    EXPECT_EQ(leida.size(), datos.size());
    for (const auto& [clave, valor] : datos) {
        if (clave == "falta") continue;
        EXPECT_EQ(*leida.buscar(clave), valor) << clave;
    }
    EXPECT_TRUE(std::isnan(leida.buscar("falta")->comoDecimal()));
    EXPECT_TRUE(leida.buscar("numero")->esEntero());
    EXPECT_TRUE(leida.buscar("decimal")->esDecimal());
    Mapa noEsMapa{{"datos", "texto"}, {"uid", "c2"}};
    EXPECT_THROW(bd->escribir([&](IEscritura& e) { e.poner("Copia", noEsMapa); }), ErrorBaseDatos);
}

TEST_F(FabricaTest, NoAbreSinCarpetaNiConEsquemasDefectuosos) {
    EXPECT_THROW(fabrica.abrir(carpeta.archivo("falta/default.sqlite"), coleccionesPrueba()), ErrorBaseDatos);
    EXPECT_THROW(fabrica.abrir("", coleccionesPrueba()), ErrorBaseDatos);
    EsquemaColeccion mala = esquemaGranja();
    mala.nombre = "Granja\"; DROP TABLE x; --";
    EXPECT_THROW(fabrica.abrir(ruta, {mala}), ErrorBaseDatos);
    EXPECT_THROW(fabrica.abrir(ruta, {esquemaGranja(), esquemaGranja()}), ErrorBaseDatos);
}

namespace {

// Makes a file unwritable for this process: its mode for a plain user, the immutable
// attribute for root (who writes whatever the mode says). Undone when it goes.
class ArchivoSinEscritura {
public:
    explicit ArchivoSinEscritura(std::string ruta) : ruta_(std::move(ruta)) {
        if (geteuid() != 0) {
            logrado_ = chmod(ruta_.c_str(), 0444) == 0;
            return;
        }
        const int fd = open(ruta_.c_str(), O_RDONLY);
        int atributos = 0;
        logrado_ = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &atributos) == 0 &&
                   (atributos |= FS_IMMUTABLE_FL, ioctl(fd, FS_IOC_SETFLAGS, &atributos) == 0);
        if (fd >= 0) close(fd);
    }
    ~ArchivoSinEscritura() {
        if (!logrado_) return;
        if (geteuid() != 0) {
            chmod(ruta_.c_str(), 0644);
            return;
        }
        const int fd = open(ruta_.c_str(), O_RDONLY);
        int atributos = 0;
        if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &atributos) == 0) {
            atributos &= ~FS_IMMUTABLE_FL;
            ioctl(fd, FS_IOC_SETFLAGS, &atributos);
        }
        if (fd >= 0) close(fd);
    }
    bool logrado() const { return logrado_; }

private:
    std::string ruta_;
    bool logrado_ = false;
};

}  // namespace

// A database, or a stale log or index beside it, left unwritable (by another user, say)
// stops the opening at once, naming the file at fault.
TEST_F(FabricaTest, UnArchivoSinEscrituraImpideAbrirYSeNombra) {
    for (const std::string sufijo : {"", "-wal", "-shm"}) {
        const std::string base = carpeta.archivo("sinEscritura" + sufijo + ".sqlite");
        fabrica.abrir(base, coleccionesPrueba());  // created, then closed again
        const std::string archivo = base + sufijo;
        std::ofstream(archivo, std::ios::app).flush();
        ArchivoSinEscritura protegido(archivo);
        if (!protegido.logrado()) GTEST_SKIP() << "this file system cannot make a file unwritable for this user";
        try {
            fabrica.abrir(base, coleccionesPrueba());
            ADD_FAILURE() << "opened with " << archivo << " unwritable";
        } catch (const ErrorBaseDatos& e) {
            const std::string motivo = sufijo.empty() ? "no hay permiso para escribir en el archivo"
                                                      : "no hay permiso para escribir en \"" + archivo + "\"";
            EXPECT_EQ(std::string(e.what()), "no se pudo abrir la base de datos local \"" + base + "\": " + motivo);
        }
    }
}
