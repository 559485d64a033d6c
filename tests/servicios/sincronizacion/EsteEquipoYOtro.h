#pragma once
// Two machines of one account on a backend of the cloud contract: this one, whose program is
// started (and started again) on its documents folder, also as a child process that the case
// may kill; and another one, in memory, listening all along.

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "apoyo/TerminarPendientes.h"
#include "plugins/nube/ContratoNube_apoyo.h"
#include "servicios/sincronizacion/CuentaNubeDePrueba.h"
#include "servicios/sincronizacion/EjecucionDelPrograma.h"

namespace ralvenix::pruebas {

// What the parent hands the child, besides the cloud it uses.
inline constexpr const char* kVariableCarpeta = "RALVENIX_PRUEBA_CARPETA_DOCUMENTOS";  // this machine's documents
inline constexpr const char* kVariableCorreo = "RALVENIX_PRUEBA_CORREO";
inline constexpr const char* kVariableClave = "RALVENIX_PRUEBA_CLAVE";
inline constexpr const char* kVariableMarca = "RALVENIX_PRUEBA_MARCA";  // the child makes it once it got there

template <class Ejecucion = EjecucionDelPrograma>
class EsteEquipoYOtro : public plugins::pruebas::ContratoNube {
protected:
    void SetUp() override {
        using namespace std::chrono_literals;
        ContratoNube::SetUp();
        if (IsSkipped()) return;
        cuenta = crearCuenta("ana");
        otro.cliente = fabrica->clienteRemoto();
        esperarTarea(otro.cliente.autenticacion->iniciarSesion(cuenta.correo, cuenta.contrasena));
        otro.local->usuario = cuenta.uid;
        otro.espejo = std::make_shared<EspejoNube>(otro.local, plugins::BaseDatosNube(otro.cliente.documentos),
                                                   EspejoNube::Opciones{"", 5ms, 20ms, {}, &otro.avisos});
        esperarTarea(otro.espejo->iniciar(cuenta.uid));
    }
    void TearDown() override {
        using namespace std::chrono_literals;
        if (otro.espejo) otro.espejo->detener();
        esperarQue([&] { return otro.espejo.use_count() <= 1; }, 30s);
        terminarPendientes();
    }

    // This machine's program started on its store, signed in (its mirror's options changed by
    // `ajustar`, when given).
    std::unique_ptr<Ejecucion> arrancarAqui(const std::function<void(EspejoNube::Opciones&)>& ajustar = {}) {
        plugins::ClienteNube c = fabrica->cliente();
        esperarTarea(c.autenticacion->iniciarSesion(cuenta.correo, cuenta.contrasena));
        return std::make_unique<Ejecucion>(documentos.ruta().string(), cuenta.uid, c.documentos, ajustar);
    }
    // This test program run again as a child process on this machine's documents, running the
    // case `caso` only, with `variables` besides; once it makes its mark it is killed (SIGKILL)
    // when `matar`, or left to end. False (with what it printed) when it never got there.
    ::testing::AssertionResult enOtroProceso(const char* caso, const std::map<QString, QString>& variables, bool matar) {
        using namespace std::chrono_literals;
        QTemporaryDir marcas;
        const QString marca = marcas.filePath("marca");
        QProcess hijo;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        for (const auto& [variable, valor] : fabrica->entornoDeOtroProceso())
            entorno.insert(QString::fromStdString(variable), QString::fromStdString(valor));
        entorno.insert(kVariableCarpeta, QString::fromStdString(documentos.ruta().string()));
        entorno.insert(kVariableCorreo, QString::fromStdString(cuenta.correo));
        entorno.insert(kVariableClave, QString::fromStdString(cuenta.contrasena));
        entorno.insert(kVariableMarca, marca);
        for (const auto& [variable, valor] : variables) entorno.insert(variable, valor);
        hijo.setProcessEnvironment(entorno);
        hijo.setProcessChannelMode(QProcess::MergedChannels);
        hijo.start(QCoreApplication::applicationFilePath(),
                   {"--gtest_also_run_disabled_tests", QStringLiteral("--gtest_filter=") + caso});
        if (!hijo.waitForStarted()) return ::testing::AssertionFailure() << "el proceso hijo no arrancó";
        const bool llego =
            esperarQue([&] { return QFile::exists(marca) || hijo.state() == QProcess::NotRunning; }, 120s) &&
            QFile::exists(marca);
        if (matar) hijo.kill();
        hijo.waitForFinished(120000);
        if (!llego) return ::testing::AssertionFailure() << "el proceso hijo no llegó:\n" << hijo.readAll().toStdString();
        return ::testing::AssertionSuccess();
    }

    // The other machine saves its copy `r` as the local store does and pushes it.
    template <class R>
    void guardarAlla(R r) {
        const FechaHora versionInicial = sellarGuardado(r.fechaActualizacion);
        r = otro.local->guardar(r);
        esperarTarea(otro.espejo->subir(cuenta.uid, r, OrigenSubida::edicion, versionInicial));
    }

    CarpetaTemporal documentos;  // this machine's
    plugins::pruebas::Cuenta cuenta;
    EquipoEnMemoria otro;
};

// The child's side: signs in to the parent's cloud with the parent's account; the account's id.
inline std::string iniciarSesionComoElPadre(plugins::ClienteNube& cliente) {
    return esperarTarea(cliente.autenticacion->iniciarSesion(qEnvironmentVariable(kVariableCorreo).toStdString(),
                                                              qEnvironmentVariable(kVariableClave).toStdString()))
        .uid;
}

inline void crearMarca() {
    QFile marca(qEnvironmentVariable(kVariableMarca));
    EXPECT_TRUE(marca.open(QIODevice::WriteOnly)) << marca.fileName().toStdString();
}

}  // namespace ralvenix::pruebas
