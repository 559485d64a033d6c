// The diet editor's lines whose feed is not counted, each with a way forward: a line on its
// way, or not downloaded, is taken out after a question that says the feed may still come;
// "Optimizar" names the lines that hold it back before asking for the target, with their
// ways forward; a feed withdrawn from the shared catalogue while this machine kept no mark
// reads deleted and "Actualizar Alimentos" stores its mark; a question to the catalogue that
// failed while the cloud was out of reach is asked again when it is back.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "apoyo/EsperarTarea.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DialogoLineasEnEspera.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EditorDietaPrueba_apoyo.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EnviarAsolver.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/FilaLineaFaltante.h"
#include "servicios/api/NubePredeterminada.h"
#include "servicios/baseDeDatos/CambiosDeRegistros.h"
#include "servicios/baseDeDatos/IsarService.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/sincronizacion/NubeIntermitente.h"

namespace ralvenix::pruebas {
namespace {

class LineasSinAlimentoPrueba : public EditorDietaPrueba {
protected:
    // An administrator, on another machine, writes a shared feed document.
    void publicar(ModeloAlimentoBase a) {
        plugins::ClienteNube admin = e.clienteDeOtroEquipo();
        e.crearCuenta("admin@ejemplo.com", "Clave123", "Admin");
        e.asignarTipoUsuario(esperarTarea(admin.autenticacion->iniciarSesion("admin@ejemplo.com", "Clave123")).uid,
                             "admin");
        esperarTarea(admin.autenticacion->iniciarSesion("admin@ejemplo.com", "Clave123"));
        esperarTarea(admin.baseDatos().documento("databaseAlimentos/" + a.uid).establecer(a.toMap()));
    }
    // This machine last downloaded the shared feeds now: their changes bring only what
    // changes after.
    void descargadoAhora() {
        IsarService isar(*e.apertura);
        std::optional<UserConfig> sesion = esperarTarea(isar.getUserConfig());
        ASSERT_TRUE(sesion);
        sesion->fechaActualizacionAlimentos = FechaHora::ahoraUtc();
        esperarTarea(isar.saveUserConfiguration(*sesion));
    }
    QStringList textosDelDialogo() const { return dialogo() ? textosDe(dialogo()) : QStringList(); }
    bool dialogoDice(const QString& parte) const {
        for (const QString& t : textosDelDialogo())
            if (t.contains(parte)) return true;
        return false;
    }
};

TEST_F(LineasSinAlimentoPrueba, UnaLineaPorLlegarSeQuitaSoloTrasLaPregunta) {
    sembrarAlimento("maiz", 88);
    abrir(dieta({{"maiz", 10}, {"enCamino", 2}}));
    ASSERT_EQ(pantalla->filasEnEspera().size(), 1u);
    BotonSimple* quitar = pantalla->filasEnEspera()[0]->botonQuitar();
    ASSERT_NE(quitar, nullptr);
    EXPECT_EQ(quitar->text(), QStringLiteral("Quitar de la dieta"));

    quitar->click();
    ASSERT_TRUE(esperarQue([&] { return dialogo() != nullptr; }));
    EXPECT_TRUE(dialogoDice(QStringLiteral("¿Quitar este alimento de la dieta?")));
    EXPECT_TRUE(dialogoDice(QStringLiteral("aún no llega a este equipo y puede llegar más tarde")));
    EXPECT_TRUE(dialogo()->destructivo());
    pulsar(QStringLiteral("Cancelar"));
    ASSERT_TRUE(sinDialogo());
    VentanaPrueba::procesar();
    EXPECT_EQ(pantalla->filasEnEspera().size(), 1u);
    EXPECT_EQ(pantalla->proveedor()->dietaActual().ingredientes.size(), 2u);

    pantalla->filasEnEspera()[0]->botonQuitar()->click();
    ASSERT_TRUE(esperarQue([&] { return dialogo() != nullptr; }));
    pulsar(QStringLiteral("Aceptar"));
    ASSERT_TRUE(esperarQue([&] { return pantalla->filasEnEspera().empty(); }));
    ASSERT_TRUE(esperarQue([&] { return dietaGuardada().ingredientes.size() == 1u; }));
    EXPECT_EQ(dietaGuardada().ingredientes[0]->uidAlimento, "maiz");
}

// "Optimizar" with a line waiting: what holds it back is said first, with each line's ways
// forward, and the target is not asked for; taken out, the next "Optimizar" asks for it.
TEST_F(LineasSinAlimentoPrueba, OptimizarDiceQueLineasLoDetienenAntesDePedirElObjetivo) {
    sembrarAlimento("maiz", 88);
    abrir(dieta({{"maiz", 10}, {"enCamino", 2}}));
    iniciarSinEsperar(pantalla->optimizar());
    ASSERT_TRUE(esperarQue([&] { return dialogo() != nullptr; }));
    auto* detenida = dynamic_cast<editorDieta::DialogoLineasEnEspera*>(dialogo());
    ASSERT_NE(detenida, nullptr);
    EXPECT_TRUE(dialogoDice(QStringLiteral("Antes de optimizar")));
    ASSERT_EQ(detenida->filas().size(), 1u);
    EXPECT_EQ(detenida->filas()[0]->titulo(), QStringLiteral("Alimento por llegar"));
    ASSERT_NE(detenida->filas()[0]->botonQuitar(), nullptr);
    detenida->filas()[0]->botonQuitar()->click();
    // Its removal asks, as from the row.
    ASSERT_TRUE(esperarQue([&] { return dialogoDice(QStringLiteral("¿Quitar este alimento de la dieta?")); }));
    pulsar(QStringLiteral("Aceptar"));
    ASSERT_TRUE(esperarQue([&] { return pantalla->proveedor()->lineasEnEspera().empty(); }));
    ASSERT_TRUE(sinDialogo());
    EXPECT_FALSE(pantalla->proveedor()->mensajeError.has_value());

    iniciarSinEsperar(pantalla->optimizar());
    ASSERT_TRUE(esperarQue([&] { return dynamic_cast<editorDieta::EnviarAsolver*>(dialogo()) != nullptr; }));
    pulsar(QStringLiteral("Cancelar"));
    EXPECT_TRUE(sinDialogo());
}

// A feed the administrator withdrew while an earlier version removed withdrawn feeds without
// a mark: the changes since this machine's last download do not bring it. Its line reads
// deleted, named by the catalogue, not "sin descargar"; "Actualizar Alimentos" stores its
// mark and says so; the line is taken out without a question.
TEST_F(LineasSinAlimentoPrueba, UnAlimentoRetiradoSinMarcaSeLeeEliminadoYLaDescargaGuardaLaMarca) {
    sembrarAlimento("maiz", 88);
    ModeloAlimentoBase viejo = alimento("viejo", {{1, 90}});
    viejo.nombre = "Harinolina";
    viejo.eliminado = true;
    viejo.fechaActualizacion = FechaHora::utc(2024, 3, 1);
    publicar(viejo);
    descargadoAhora();

    abrir(dieta({{"maiz", 10}, {"viejo", 3}}));
    ASSERT_TRUE(esperarQue([&] { return pantalla->filasFaltantes().size() == 1u; }));
    EXPECT_TRUE(pantalla->filasEnEspera().empty());
    EXPECT_EQ(pantalla->filasFaltantes()[0]->titulo(), QStringLiteral("Alimento eliminado · Harinolina"));

    e.despejarAlertas();
    esperarTarea(pantalla->descargarAlimentosCompartidos());
    const auto marca = esperarTarea(IsarService(*e.apertura).obtenerAlimentoPorUid("viejo"));
    ASSERT_TRUE(marca.has_value());
    EXPECT_TRUE(marca->eliminado);
    EXPECT_EQ(ultimaBarra().toStdString(), "Datos actualizados correctamente: 1 alimento retirado del catálogo.");
    ASSERT_EQ(pantalla->filasFaltantes().size(), 1u);
    EXPECT_EQ(pantalla->filasFaltantes()[0]->titulo(), QStringLiteral("Alimento eliminado · Harinolina"));

    pantalla->filasFaltantes()[0]->botonQuitar()->click();
    ASSERT_TRUE(esperarQue([&] { return pantalla->filasFaltantes().empty(); }));
    EXPECT_EQ(dialogo(), nullptr);
    ASSERT_TRUE(esperarQue([&] { return dietaGuardada().ingredientes.size() == 1u; }));

    // Nothing more to bring: the download says so instead of reporting success.
    e.despejarAlertas();
    esperarTarea(pantalla->descargarAlimentosCompartidos());
    EXPECT_EQ(ultimaBarra().toStdString(), "El catálogo compartido no tiene alimentos nuevos.");
}

// The catalogue could not be asked (the cloud out of reach): the line reads "por llegar".
// When the mirror reaches the cloud again the question is asked again, and the line reads
// "sin descargar", nothing else changing.
TEST_F(LineasSinAlimentoPrueba, AlVolverLaNubeLaLineaSabeQueEstaSinDescargar) {
    sembrarAlimento("maiz", 88);
    ModeloAlimentoBase soya = alimento("soya", {{1, 90}});
    soya.nombre = "Pasta de soya";
    soya.fechaActualizacion = FechaHora::ahoraUtc();
    publicar(soya);
    auto red = std::make_shared<NubeIntermitente>(e.cliente.documentos);
    fijarDocumentosNube(red);
    red->caida = true;
    CambiosDeRegistros::delProceso().anunciarConexion(true);

    abrir(dieta({{"maiz", 10}, {"soya", 2}}));
    ASSERT_TRUE(esperarQue([&] { return red->lecturasPedidas > 0; }));
    VentanaPrueba::procesar();
    ASSERT_EQ(pantalla->filasEnEspera().size(), 1u);
    EXPECT_EQ(pantalla->filasEnEspera()[0]->motivo(), MotivoFaltante::porLlegar);

    red->caida = false;
    CambiosDeRegistros::delProceso().anunciarConexion(false);
    EXPECT_TRUE(esperarQue(
        [&] {
            return pantalla->filasEnEspera().size() == 1u &&
                   pantalla->filasEnEspera()[0]->motivo() == MotivoFaltante::sinDescargar;
        },
        5000));
    fijarDocumentosNube(e.cliente.documentos);
}

}  // namespace
}  // namespace ralvenix::pruebas
