// Two instances of the program on one embedded backend file: one writes batches without
// pause while the other starts, signs in, reads and writes, again and again. Neither meets
// a lock error: each waits its turn. The writer is this test program run again as a child
// process, which then runs only the disabled case below.
#include <sqlite3.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>

#include "almacenSeguro/AlmacenSeguroMemoria.h"
#include "nucleoNube/ClienteEmbebido.h"
#include "plugins/nube/ContratoNube_apoyo.h"

namespace ralvenix::plugins::pruebas {
namespace {

// What the parent hands the child.
constexpr const char* kVariableArchivo = "RALVENIX_PRUEBA_ARCHIVO_NUBE";  // the backend file
constexpr const char* kVariableListo = "RALVENIX_PRUEBA_LISTO";          // made once it writes
constexpr const char* kVariableParar = "RALVENIX_PRUEBA_PARAR";          // made when it must stop
constexpr const char* kCasoEscritor = "BackendEnDosProcesos.DISABLED_EscritorSinPausa";

constexpr const char* kEscritor = "escritor";
constexpr const char* kLector = "lectora";

embebido::OpcionesBackend opcionesDe(const std::string& archivo) {
    embebido::OpcionesBackend o;
    o.archivo = archivo;
    o.costeHash = embebido::CosteHash::minimo();
    return o;
}

std::string contrasenaDe(const std::string& nombre) { return "secreto-" + nombre; }
std::string correoDe(const std::string& nombre) { return nombre + "@ejemplo.com"; }

// An empty file whose presence is the message.
void crearMarca(const QString& ruta) {
    QFile marca(ruta);
    EXPECT_TRUE(marca.open(QIODevice::WriteOnly)) << ruta.toStdString();
}

std::string registrosDe(const std::string& uid) { return "user/" + uid + "/datosSincronizados/dietas/registros"; }

// When a document of the collection was last written, read from the file as a third
// program would (0 when none was, -1 when it cannot be read).
std::int64_t ultimaEscrituraEn(const std::string& archivo, const std::string& coleccion) {
    sqlite3* bd = nullptr;
    std::int64_t instante = -1;
    if (sqlite3_open_v2(archivo.c_str(), &bd, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(bd, 5000);
        sqlite3_stmt* s = nullptr;
        const char* sql = "SELECT coalesce(max(actualizado), 0) FROM documentos WHERE coleccion = ?1";
        if (sqlite3_prepare_v2(bd, sql, -1, &s, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(s, 1, coleccion.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(s) == SQLITE_ROW) instante = sqlite3_column_int64(s, 0);
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(bd);
    return instante;
}

// The child: signs in as the writer and keeps three batches of 100 documents in flight,
// so that its backend begins each transaction the moment the last one commits, until the
// parent says stop.
TEST(BackendEnDosProcesos, DISABLED_EscritorSinPausa) {
    const QString archivo = qEnvironmentVariable(kVariableArchivo);
    if (archivo.isEmpty()) GTEST_SKIP() << "solo como proceso hijo de UnoIniciaSesionMientrasElOtroEscribe";
    auto backend = embebido::BackendEmbebido::abrir(opcionesDe(archivo.toStdString()));
    ClienteNube cliente = esperar(crearClienteEmbebido(backend, std::make_shared<AlmacenSeguroMemoria>()));
    const UsuarioNube yo = esperar(cliente.autenticacion->iniciarSesion(correoDe(kEscritor), contrasenaDe(kEscritor)));
    const BaseDatosNube db = cliente.baseDatos();
    const std::string coleccion = registrosDe(yo.uid);

    auto lote = [&](int n) {
        LoteEscritura l = db.lote();
        for (int i = 0; i < 100; ++i)
            l.establecer(db.documento(coleccion + "/" + std::to_string(n % 20) + "-" + std::to_string(i)),
                         {{"kg", n}, {"linea", i}});
        return l.confirmar();
    };
    std::deque<QCoro::Task<>> enVuelo;
    int escritos = 0;
    const QString parar = qEnvironmentVariable(kVariableParar);
    // Bounded, should the parent never say stop.
    while (!QFile::exists(parar) && escritos < 20000) {
        while (enVuelo.size() < 3) enVuelo.push_back(lote(escritos + static_cast<int>(enVuelo.size())));
        const std::string codigo = codigoDe(std::move(enVuelo.front()));
        enVuelo.pop_front();
        ASSERT_EQ(codigo, "") << "lote " << escritos;
        if (++escritos == 3) crearMarca(qEnvironmentVariable(kVariableListo));
    }
    for (auto& t : enVuelo) EXPECT_EQ(codigoDe(std::move(t)), "");
}

// The parent: the other instance, started, signed in, reading and writing over and over
// while the child writes.
TEST(BackendEnDosProcesos, UnoIniciaSesionMientrasElOtroEscribeSinPausa) {
    QTemporaryDir carpeta;
    const std::string archivo = carpeta.filePath("datos/nube.sqlite").toStdString();
    std::string uidEscritor, uidLectora;
    {
        auto backend = embebido::BackendEmbebido::abrir(opcionesDe(archivo));
        ClienteNube c = esperar(crearClienteEmbebido(backend, std::make_shared<AlmacenSeguroMemoria>()));
        for (const char* nombre : {kEscritor, kLector}) {
            const auto r = esperar(
                c.funcionesCuenta().createUser(correoDe(nombre), contrasenaDe(nombre), nombre, "1", "Bovino"));
            ASSERT_EQ(r.estado, 200) << r.cuerpo;
            (nombre == std::string(kEscritor) ? uidEscritor : uidLectora) = r.cuerpo;
        }
    }

    const QString listo = carpeta.filePath("listo"), parar = carpeta.filePath("parar");
    QProcess hijo;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(kVariableArchivo, QString::fromStdString(archivo));
    entorno.insert(kVariableListo, listo);
    entorno.insert(kVariableParar, parar);
    hijo.setProcessEnvironment(entorno);
    hijo.setProcessChannelMode(QProcess::MergedChannels);
    hijo.start(QCoreApplication::applicationFilePath(),
               {"--gtest_also_run_disabled_tests", QStringLiteral("--gtest_filter=") + kCasoEscritor});
    ASSERT_TRUE(hijo.waitForStarted());
    auto terminarHijo = [&] {
        crearMarca(parar);
        hijo.waitForFinished(120000);
    };
    if (!QTest::qWaitFor([&] { return QFile::exists(listo) || hijo.state() == QProcess::NotRunning; }, 120000) ||
        !QFile::exists(listo)) {
        terminarHijo();
        FAIL() << "el proceso que escribe no empezó:\n" << hijo.readAll().toStdString();
    }

    const std::int64_t antes = ultimaEscrituraEn(archivo, registrosDe(uidEscritor));
    for (int vuelta = 0; vuelta < 6; ++vuelta) {
        SCOPED_TRACE(vuelta);
        // The program starts: its backend opens the file, which brings it up to date.
        auto backend = embebido::BackendEmbebido::abrir(opcionesDe(archivo));
        ClienteNube c = esperar(crearClienteEmbebido(backend, std::make_shared<AlmacenSeguroMemoria>()));
        EXPECT_EQ(codigoDe(c.autenticacion->iniciarSesion(correoDe(kLector), contrasenaDe(kLector))), "");
        const BaseDatosNube db = c.baseDatos();
        EXPECT_EQ(codigoDe(db.documento("user/" + uidLectora).obtener()), "");
        const std::string ruta = registrosDe(uidLectora) + "/d" + std::to_string(vuelta);
        EXPECT_EQ(codigoDe(db.documento(ruta).establecer({{"vuelta", vuelta}})), "");
        EXPECT_EQ(codigoDe(db.coleccion(registrosDe(uidLectora)).obtener()), "");
        EXPECT_EQ(codigoDe(c.autenticacion->cerrarSesion()), "");
    }
    // The other kept writing meanwhile.
    EXPECT_EQ(hijo.state(), QProcess::Running);
    EXPECT_GT(antes, 0);
    EXPECT_GT(ultimaEscrituraEn(archivo, registrosDe(uidEscritor)), antes);

    terminarHijo();
    const std::string salida = hijo.readAll().toStdString();
    EXPECT_EQ(hijo.exitStatus(), QProcess::NormalExit) << salida;
    EXPECT_EQ(hijo.exitCode(), 0) << salida;
    EXPECT_NE(salida.find("[  PASSED  ] 1 test"), std::string::npos) << salida;
}

}  // namespace
}  // namespace ralvenix::plugins::pruebas
