// The built program, run as a user would: it starts, shows the app's first screen and ends
// with 0 when its window closes, from any working directory; without a display it ends
// with 1 and says why.
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Ejecucion {
    int codigo = -1;
    QString salida;
    QString errores;
};

Ejecucion ejecutar(const QProcessEnvironment& entorno, const QString& carpetaTrabajo,
                   const QStringList& argumentos = {}, const QStringList& antes = {}) {
    QProcess programa;
    programa.setProcessEnvironment(entorno);
    programa.setWorkingDirectory(carpetaTrabajo);
    // `antes` runs the program through another one (a display server for it).
    QStringList orden = antes + QStringList{QStringLiteral(RALVENIX_PROGRAMA)} + argumentos;
    programa.start(orden.takeFirst(), orden);
    // Only a guard against a program that hangs; a normal run takes a fraction of it.
    if (!programa.waitForFinished(60000)) {
        programa.kill();
        programa.waitForFinished();
        return {};
    }
    return {programa.exitStatus() == QProcess::NormalExit ? programa.exitCode() : -2,
            QString::fromUtf8(programa.readAllStandardOutput()), QString::fromUtf8(programa.readAllStandardError())};
}

QProcessEnvironment entornoSinPantalla(const QString& plataforma) {
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.remove("DISPLAY");
    entorno.remove("WAYLAND_DISPLAY");
    entorno.insert("QT_QPA_PLATFORM", plataforma);
    return entorno;
}

}  // namespace

TEST(Programa, MuestraLaAppYTerminaConCeroAlCerrarDesdeCualquierCarpeta) {
    QTemporaryDir otraCarpeta;
    ASSERT_TRUE(otraCarpeta.isValid());
    QProcessEnvironment entorno = entornoSinPantalla("offscreen");
    entorno.insert("RALVENIX_CERRAR_TRAS_PRIMER_CUADRO", "1");
    for (const QString& carpeta : {QFileInfo(RALVENIX_PROGRAMA).absolutePath(), otraCarpeta.path()}) {
        const Ejecucion e = ejecutar(entorno, carpeta, {"--argumento", "de la app"});
        EXPECT_EQ(e.codigo, 0) << carpeta.toStdString() << "\n" << e.errores.toStdString();
        EXPECT_TRUE(e.salida.contains("Inicio main")) << "the app library was found from " << carpeta.toStdString();
    }
}

TEST(Programa, EnUnServidorXAbreLaVentanaYTerminaConCeroAlCerrar) {
    const QString xvfb = QStandardPaths::findExecutable("xvfb-run");
    if (xvfb.isEmpty()) GTEST_SKIP() << "xvfb-run is not installed";
    QProcessEnvironment entorno = entornoSinPantalla("xcb");
    entorno.insert("RALVENIX_CERRAR_TRAS_PRIMER_CUADRO", "1");
    const Ejecucion e = ejecutar(entorno, QDir::tempPath(), {}, {xvfb, "-a", "-s", "-screen 0 1400x800x24"});
    EXPECT_EQ(e.codigo, 0) << e.errores.toStdString();
    EXPECT_TRUE(e.salida.contains("Inicio main"));
}

TEST(Programa, SinPantallaTerminaConUnoYLoDice) {
    const Ejecucion e = ejecutar(entornoSinPantalla("xcb"), QDir::tempPath());
    EXPECT_EQ(e.codigo, 1);
    EXPECT_TRUE(e.errores.contains("no hay pantalla disponible (xcb: DISPLAY sin definir)")) << e.errores.toStdString();
    EXPECT_FALSE(e.salida.contains("Inicio main"));

    QProcessEnvironment sinServidor = entornoSinPantalla("xcb");
    sinServidor.insert("DISPLAY", ":97");  // no X server answers there
    const Ejecucion s = ejecutar(sinServidor, QDir::tempPath());
    EXPECT_EQ(s.codigo, 1);
    EXPECT_TRUE(s.errores.contains("no se pudo conectar con el servidor X :97")) << s.errores.toStdString();
}
