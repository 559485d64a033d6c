// What only the embedded backend promises: its file is its owner's and holds no password,
// the first account administers the installation, reset codes arrive by e-mail file.
#include <sys/stat.h>

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "almacenSeguro/AlmacenSeguroMemoria.h"
#include "nucleoNube/ClienteEmbebido.h"
#include "plugins/nube/ContratoNube_apoyo.h"

namespace ralvenix::plugins::pruebas {
namespace {

namespace fs = std::filesystem;

class BackendEmbebidoPropio : public ::testing::Test {
protected:
    void SetUp() override {
        embebido::OpcionesBackend o;
        o.archivo = carpeta.filePath("datos/nube.sqlite").toStdString();
        o.costeHash = embebido::CosteHash::minimo();
        backend = embebido::BackendEmbebido::abrir(o);
        cliente = esperar(crearClienteEmbebido(backend, std::make_shared<AlmacenSeguroMemoria>()));
    }

    std::string crear(const std::string& nombre) {
        const auto r = esperar(cliente.funcionesCuenta().createUser(nombre + "@ejemplo.com", "secreto-" + nombre,
                                                                   nombre, "1", "Bovino"));
        EXPECT_EQ(r.estado, 200);
        return r.cuerpo;
    }

    static std::string leerArchivo(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    QTemporaryDir carpeta;
    std::shared_ptr<embebido::BackendEmbebido> backend;
    ClienteNube cliente;
};

TEST_F(BackendEmbebidoPropio, ArchivoDelDuenoSinContrasenasEnClaro) {
    crear("ana");
    esperar(cliente.autenticacion->iniciarSesion("ana@ejemplo.com", "secreto-ana"));
    struct stat st {};
    ASSERT_EQ(::stat(backend->opciones().archivo.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600);
    backend.reset();
    cliente = {};
    const std::string bytes = leerArchivo(carpeta.filePath("datos/nube.sqlite").toStdString());
    EXPECT_EQ(bytes.find("secreto-ana"), std::string::npos);
    EXPECT_NE(bytes.find("$argon2id$"), std::string::npos);
}

TEST_F(BackendEmbebidoPropio, LaPrimeraCuentaEsLaSuperadministradora) {
    const std::string primera = crear("jefa");
    const std::string segunda = crear("ana");
    esperar(cliente.autenticacion->iniciarSesion("jefa@ejemplo.com", "secreto-jefa"));
    EXPECT_EQ(esperar(cliente.baseDatos().documento("user/" + primera).obtener()).datos.buscar("tipoUsuario")->comoTexto(),
              "superAdmin");
    esperar(cliente.autenticacion->iniciarSesion("ana@ejemplo.com", "secreto-ana"));
    EXPECT_FALSE(esperar(cliente.baseDatos().documento("user/" + segunda).obtener()).datos.contiene("tipoUsuario"));
}

TEST_F(BackendEmbebidoPropio, RestablecerConElCodigoDelCorreo) {
    crear("ana");
    esperar(cliente.autenticacion->enviarCorreoRestablecimiento("ana@ejemplo.com"));
    const fs::path correos = fs::path(backend->opciones().archivo).parent_path() / "correos";
    ASSERT_TRUE(fs::exists(correos));
    const fs::path correo = fs::directory_iterator(correos)->path();
    struct stat st {};
    ASSERT_EQ(::stat(correo.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600);  // it carries a secret
    std::smatch m;
    const std::string texto = leerArchivo(correo);
    ASSERT_TRUE(std::regex_search(texto, m, std::regex("\n    ([A-Za-z0-9_-]+)\n")));
    const std::string codigo = m[1];

    EXPECT_EQ(codigoDe(backend->restablecerContrasena("otro-codigo", "nueva-clave")), "invalid-argument");
    esperar(backend->restablecerContrasena(codigo, "nueva-clave"));
    EXPECT_EQ(codigoDe(backend->restablecerContrasena(codigo, "otra-mas")), "invalid-argument");  // used up
    EXPECT_EQ(codigoDe(cliente.autenticacion->iniciarSesion("ana@ejemplo.com", "secreto-ana")), "invalid-credential");
    EXPECT_EQ(codigoDe(cliente.autenticacion->iniciarSesion("ana@ejemplo.com", "nueva-clave")), "");
}

TEST_F(BackendEmbebidoPropio, UnTokenFalsoNoIdentificaANadie) {
    const std::string uid = crear("ana");
    EXPECT_EQ(codigoDe(backend->leer("eyJ1aWQiOiJ4In0.ZmFsc28", "user/" + uid)), "unauthenticated");
}

}  // namespace
}  // namespace ralvenix::plugins::pruebas
