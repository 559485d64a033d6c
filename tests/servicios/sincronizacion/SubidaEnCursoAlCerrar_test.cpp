// The program ends while a save's push is under way (its process killed, or its window
// closed, which ends the event loop at once), another machine then saves another field of
// the record, and the program starts again: the push it wrote ahead goes first, merged
// against what it last saw, so both fields end on every machine. The program is this test
// program run again as a child process on the same local store and cloud; on every backend
// of the cloud contract.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>

#include "apoyo/TerminarPendientes.h"
#include "plugins/nube/ContratoNube_apoyo.h"
#include "servicios/sincronizacion/CuentaNubeDePrueba.h"
#include "servicios/sincronizacion/EjecucionDelPrograma.h"
#include "servicios/sincronizacion/EsteEquipoYOtro.h"
#include "servicios/sincronizacion/MaquinaLocal.h"
#include "servicios/sincronizacion/MapasEspejo.h"
#include "servicios/sincronizacion/MuestrasEspejo.h"
#include "servicios/sincronizacion/NubeIntermitente.h"

namespace ralvenix {
namespace {

using pruebas::esperarQue;
using pruebas::esperarTarea;
using namespace std::chrono_literals;

// What the parent hands the child, besides what EsteEquipoYOtro hands it (the mark is made
// once the push is under way).
using pruebas::kVariableCarpeta;
constexpr const char* kVariableProductor = "RALVENIX_PRUEBA_PRODUCTOR";  // the uid of the producer to edit
constexpr const char* kVariableModo = "RALVENIX_PRUEBA_MODO";            // "matar": wait to be killed
constexpr const char* kCasoHijo = "SubidaEnCursoAlCerrar.DISABLED_GuardaYTerminaConLaSubidaEnCurso";

constexpr const char* kTelefonoAqui = "555-1234";
constexpr const char* kCorreoAlla = "otro@ejemplo.com";

using Ejecucion = pruebas::EjecucionDelPrograma;

// The child: the program started again on the machine's store, signed in; the user changes
// the producer's phone, and the program ends while that push is under way (held on its way
// to the cloud): killed by the parent, or closed here.
TEST(SubidaEnCursoAlCerrar, DISABLED_GuardaYTerminaConLaSubidaEnCurso) {
    const QString carpeta = qEnvironmentVariable(kVariableCarpeta);
    if (carpeta.isEmpty()) GTEST_SKIP() << "solo como proceso hijo de SubidaEnCursoAlCerrar";
    std::optional<plugins::ClienteNube> cliente = plugins::pruebas::clienteDelProcesoPadre();
    ASSERT_TRUE(cliente.has_value()) << "el padre no dijo qué nube usar";
    const std::string uid = pruebas::iniciarSesionComoElPadre(*cliente);
    auto aqui = std::make_unique<Ejecucion>(carpeta.toStdString(), uid, cliente->documentos);
    std::optional<Productor> p = aqui->productor(qEnvironmentVariable(kVariableProductor).toStdString());
    ASSERT_TRUE(p.has_value());
    aqui->red->escriturasRetenidas = true;
    p->noTelefono = kTelefonoAqui;
    esperarTarea(aqui->isar().editProductor(*p));
    ASSERT_TRUE(esperarQue([&] { return aqui->red->escriturasPedidas > 0; }, 60s));
    pruebas::crearMarca();
    if (qEnvironmentVariable(kVariableModo) == "matar") {
        esperarQue([] { return false; }, 120s);  // until the parent kills it
        return;
    }
    // Closed: the process ends with the push still held; nothing of the mirror runs again.
    aqui.release();
}

class SubidaEnCursoAlCerrar : public pruebas::EsteEquipoYOtro<Ejecucion> {
protected:
    // The program run again as a child process that saves and ends while its push is under
    // way; false (with what it printed) when it never got there.
    ::testing::AssertionResult guardarYTerminarEnOtroProceso(const std::string& uid, bool matar) {
        return enOtroProceso(kCasoHijo,
                             {{kVariableProductor, QString::fromStdString(uid)}, {kVariableModo, matar ? "matar" : "cerrar"}},
                             matar);
    }
    std::optional<Productor> productorAlla(const std::string& uid) {
        for (const Productor& p : otro.local->de<Productor>())
            if (p.uid == uid) return p;
        return std::nullopt;
    }
    std::optional<Productor> productorEnLaNube(const std::string& uid) {
        const std::string ruta = EspejoNube::coleccion(cuenta.uid, "productores") + "/" + uid;
        const auto d = esperarTarea(plugins::BaseDatosNube(otro.cliente.documentos).documento(ruta).obtener());
        if (!d.existe) return std::nullopt;
        return espejo::productorDesdeMapa(d.datos, uid);
    }
};

TEST_P(SubidaEnCursoAlCerrar, ElGuardadoLlegaTrasElArranqueConElCampoQueOtroEquipoGuardoDespues) {
    for (const bool matar : {true, false}) {
        const std::string uid = matar ? "prodMatado" : "prodCerrado";
        SCOPED_TRACE(matar ? "proceso matado" : "programa cerrado");
        // A producer made here and known to both machines.
        {
            auto aqui = arrancarAqui();
            esperarTarea(aqui->isar().createProductor(pruebas::productor(uid, "Rancho")));
            ASSERT_TRUE(esperarQue([&] { return productorAlla(uid).has_value(); }, 30s));
        }
        ASSERT_TRUE(guardarYTerminarEnOtroProceso(uid, matar));
        // The other machine saves the e-mail afterwards, from the version it had.
        Productor alla = *productorAlla(uid);
        ASSERT_NE(alla.noTelefono, kTelefonoAqui) << "the push held in the child reached the cloud";
        alla.correo = kCorreoAlla;
        guardarAlla(alla);

        auto aqui = arrancarAqui();
        auto ambos = [](const std::optional<Productor>& p) {
            return p && p->noTelefono == kTelefonoAqui && p->correo == kCorreoAlla;
        };
        auto describir = [](const std::optional<Productor>& p) {
            return p ? "teléfono '" + p->noTelefono.value_or("") + "', correo '" + p->correo.value_or("") + "'"
                     : std::string("nada");
        };
        EXPECT_TRUE(esperarQue(
            [&] { return ambos(aqui->productor(uid)) && ambos(productorAlla(uid)) && ambos(productorEnLaNube(uid)); },
            30s))
            << "aquí " << describir(aqui->productor(uid)) << "; allá " << describir(productorAlla(uid)) << "; nube "
            << describir(productorEnLaNube(uid));
    }
}

INSTANTIATE_TEST_SUITE_P(Nube, SubidaEnCursoAlCerrar, ::testing::ValuesIn(plugins::pruebas::fabricasNube()),
                         plugins::pruebas::nombreFabrica);

}  // namespace
}  // namespace ralvenix
