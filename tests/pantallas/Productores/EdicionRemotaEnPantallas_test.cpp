// One account on two machines sharing one cloud backend, each case on every backend of the
// cloud contract (the embedded one, and a hosted project on the local emulators, skipped
// where they do not run): this machine with its screens, its store and its mirror; the other
// with a client, a store and a mirror of its own, saving as its store does (from the version
// it holds). A screen open on a record keeps what the other
// machine saved meanwhile: the producer dialog, the feed editor and a measurement screen
// each end with both machines' changes on both machines and in the cloud. An open screen
// shows a remote edit when it has nothing unsaved, merges it under the user's pending
// changes otherwise, and closes with one message when the record is deleted there, storing
// nothing again and showing no success bar; the dialogs open over it close with it.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include "UI/Botones/BotonSimple.h"
#include "UI/Marco/ColaAlertas.h"
#include "pantallas/NuevasPantallas/AgregarEditarAlimentoUser.h"
#include "pantallas/NuevasPantallas/EditarConcentradoUser.h"
#include "pantallas/NuevasPantallas/EntradaNutriente.h"
#include "pantallas/Productores/DialogoEditProductor.h"
#include "pantallas/Productores/EncabezadoHubProductor.h"
#include "pantallas/Productores/Mediciones/DialogoValorMedicion.h"
#include "pantallas/Productores/Mediciones/PantallaConteoCorrales.h"
#include "pantallas/Productores/Mediciones/PantallaMallas.h"
#include "modelos/Productores/Mediciones/CalculoPuntaje.h"
#include "modelos/Productores/Mediciones/EscalaDePuntaje.h"
#include "pantallas/NuevasPantallas/catalogos/SeccionesNutrientes.h"
#include "pantallas/Productores/apoyo/EntornoProductores.h"
#include "pantallas/Productores/apoyo/PruebaDosEquipos.h"
#include "pantallas/Productores/pantalla_productores.h"
#include "pantallas/Productores/Rumia/pantalla_rumia.h"
#include "UI/Dialogos/ZilQ_Dialog_1Int.h"
#include "plugins/nube/ContratoNube_apoyo.h"
#include "servicios/baseDeDatos/AvisosDeEscritura.h"
#include "servicios/sincronizacion/AlmacenEspejoMemoria.h"
#include "servicios/sincronizacion/MapasEspejo.h"
#include "UI/Entradas/CampoTexto.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

class EdicionRemotaEnPantallas : public PruebaDosEquipos {
protected:
    std::optional<Productor> productorLocal() { return esperarTarea(entorno.isar().getProductorByID(productor.id)); }
    Productor productorEnLaNube() {
        return espejo::productorDesdeMapa(entorno.documentoNube("productores", "p1").value_or(Mapa{}), "p1");
    }
    ModeloAlimentoBase alimentoEnLaNube(const std::string& uid) {
        return ModeloAlimentoBase::fromMap(entorno.documentoNube("alimentos", uid).value_or(Mapa{}));
    }

    // A user's feed stored here and known to the other machine, open in its editor.
    AgregarEditarAlimentoUser* abrirAlimento() {
        ModeloAlimentoBase a = catalogos::alimentoNuevoDeUsuario("f1");
        a.nombre = "Silo";
        a.descripcion = "inicial";
        a.tipos = {"forraje"};
        esperarTarea(entorno.isar().guardarAlimentoBase(a));
        EXPECT_TRUE(esperarQue([&] { return otro.registro<ModeloAlimentoBase>("f1").has_value(); }, kEsperaRemota));
        auto guardado = *esperarTarea(entorno.isar().obtenerAlimentoPorUid("f1"));
        auto p = std::make_unique<AgregarEditarAlimentoUser>(enumTipoEdicionAlimento::editar, guardado);
        AgregarEditarAlimentoUser* editor = p.get();
        entorno.e.marco()->abrirEncima(std::move(p));
        VentanaPrueba::procesar();
        return editor;
    }
    // Stored and not deleted: a deleted feed stays marked deleted.
    static bool vivo(const std::optional<ModeloAlimentoBase>& a) { return a && !a->eliminado; }
    std::optional<ModeloAlimentoBase> alimentoLocal() { return esperarTarea(entorno.isar().obtenerAlimentoPorUid("f1")); }

    // A user's concentrate of two stored feeds, stored here and known to the other machine,
    // open in its editor.
    EditarConcentradoUser* abrirConcentrado() {
        for (const char* uid : {"maiz", "soya"}) {
            ModeloAlimentoBase a;
            a.uid = uid;
            a.nombre = std::string("Alimento ") + uid;
            a.componentesNutricionales = {{1, 90}, {202, 10}};
            esperarTarea(entorno.isar().guardarAlimentoBase(a));
        }
        ModeloAlimentoBase c = catalogos::alimentoNuevoDeUsuario("c1");
        c.convertirEnConcentrado();
        c.nombre = "Mezcla";
        c.descripcion = "inicial";
        c.ingredientesConcentrado = {{"maiz", 60, 3}, {"soya", 40, 5}};
        esperarTarea(entorno.isar().guardarAlimentoBase(c));
        EXPECT_TRUE(esperarQue([&] { return otro.registro<ModeloAlimentoBase>("c1").has_value(); }, kEsperaRemota));
        auto guardado = *esperarTarea(entorno.isar().obtenerAlimentoPorUid("c1"));
        auto p = std::make_unique<EditarConcentradoUser>(guardado);
        EditarConcentradoUser* editor = p.get();
        entorno.e.marco()->abrirEncima(std::move(p));
        esperarQue([editor] { return editor->alimentosCargados(); });
        VentanaPrueba::procesar();
        return editor;
    }
    std::optional<ModeloAlimentoBase> concentradoLocal() {
        return esperarTarea(entorno.isar().obtenerAlimentoPorUid("c1"));
    }

    // A body-condition record of one pen ("C0" at "Parto", every count 0) stored here and
    // known to the other machine, open in its pen-count screen.
    PantallaConteoCorrales* abrirCondicionCorporal() {
        CondicionCorporal r;
        r.fecha = FechaHora::local(2025, 3, 7);
        CorralCondicionCorporal c;
        static_cast<CorralConMeta&>(c) = *corralConMetaNuevo(escalaCondicionCorporal(), "C0", "Parto");
        c.vacaValor = std::vector<std::int64_t>(17, 0);
        r.corral = std::vector<CorralCondicionCorporal>{c};
        uidCondicion = guardarDelProductor(r).uid;
        EXPECT_TRUE(
            esperarQue([&] { return otro.registro<CondicionCorporal>(uidCondicion).has_value(); }, kEsperaRemota));
        return abrir<PantallaConteoCorrales>(7);
    }
    bool condicionCorporalLocal() {
        for (auto& r : esperarTarea(entorno.isar().getAllCondicionCorporal(productor.id)))
            if (r.uid == uidCondicion) return true;
        return false;
    }

    bool mostro(const QString& texto) {
        return esperarQue([&] { return entorno.e.marco()->alertas().textoVisible() == texto; }, kEsperaRemota);
    }

    std::string uidCondicion;

};

TEST_P(EdicionRemotaEnPantallas, DialogoDeProductorCorreoDeUnoTelefonoDeOtro) {
    iniciarSinEsperar(hub->editarProductor());
    auto* d = dialogo<DialogoEditProductor>();
    ASSERT_NE(d, nullptr);
    // The other machine changes the e-mail while the dialog is open here.
    otro.editar<Productor>("p1", [](Productor& p) { p.correo = "nuevo@ejemplo.com"; });
    ASSERT_TRUE(esperarQue([&] { return productorLocal()->correo == "nuevo@ejemplo.com"; }, kEsperaRemota));

    d->controladorTelefono().fijarTexto(QStringLiteral("5551234"));
    const std::string telefono = d->telefonoEscrito();
    QPointer<DialogoEditProductor> dialogo = d;
    d->botonAceptar()->click();
    ASSERT_TRUE(esperarQue([&] { return !dialogo || dialogo->cerrado(); }, kEsperaRemota));
    auto ambos = [&](const Productor& p) { return p.correo == "nuevo@ejemplo.com" && p.noTelefono == telefono; };
    EXPECT_TRUE(esperarQue([&] { return ambos(*productorLocal()); }, kEsperaRemota));
    EXPECT_TRUE(esperarQue([&] { return ambos(productorEnLaNube()); }, kEsperaRemota));
    EXPECT_TRUE(esperarQue([&] { return ambos(*otro.registro<Productor>("p1")); }, kEsperaRemota));
    EXPECT_TRUE(ambos(entorno.e.sistema().productorEdited()));
}

TEST_P(EdicionRemotaEnPantallas, EditorDeAlimentoAbiertoAntesDelCambioDelOtroEquipo) {
    AgregarEditarAlimentoUser* editor = abrirAlimento();
    // A pending change here (the name) and a remote one (the description): both stay.
    editor->campoNombre()->edicion()->clear();
    QTest::keyClicks(editor->campoNombre()->edicion(), QStringLiteral("Silo de maiz"));
    otro.editar<ModeloAlimentoBase>("f1", [](ModeloAlimentoBase& a) { a.descripcion = "remota"; });
    ASSERT_TRUE(esperarQue([&] { return editor->campoDescripcion()->toPlainText() == QStringLiteral("remota"); },
                           kEsperaRemota));
    EXPECT_EQ(editor->campoNombre()->edicion()->text(), QStringLiteral("Silo de maiz"));

    esperarTarea(editor->guardar());
    EXPECT_TRUE(mostro(QStringLiteral("Alimento actualizado correctamente")));
    auto ambos = [](const ModeloAlimentoBase& a) { return a.nombre == "Silo de maiz" && a.descripcion == "remota"; };
    EXPECT_TRUE(esperarQue([&] { return ambos(*alimentoLocal()); }, kEsperaRemota));
    EXPECT_TRUE(esperarQue([&] { return ambos(alimentoEnLaNube("f1")); }, kEsperaRemota));
    EXPECT_TRUE(esperarQue([&] { return ambos(*otro.registro<ModeloAlimentoBase>("f1")); }, kEsperaRemota));
}


}  // namespace

// Every editing screen kind, as the other machine edits or deletes its record while it is
// open: shown with nothing unsaved, merged under a pending change, closed on deletion with
// its message, nothing stored again and no success bar.
class PantallasQueSiguenSuRegistro : public EdicionRemotaEnPantallas {
protected:
    struct Pantalla {
        const char* nombre;
        std::function<QWidget*()> abrir;
        std::function<void()> editarRemoto;  // the other machine's edit of the record
        std::function<bool(QWidget*)> muestraRemoto;
        // A change on the screen not saved yet, and whether the screen still shows it;
        // none where the screen stores every change at once (its edit is the store's).
        std::function<void(QWidget*)> cambiarEnPantalla;
        std::function<bool(QWidget*)> muestraCambio;
        std::function<void()> eliminarRemoto;
        QString mensaje;
        std::function<bool()> sigueAqui;  // the record is stored here
        // A dialog the screen opens over itself (none where the case opens none).
        std::function<void(QWidget*)> abrirDialogo = nullptr;
    };
    static AgregarEditarAlimentoUser* editor(QWidget* w) { return static_cast<AgregarEditarAlimentoUser*>(w); }
    static EditarConcentradoUser* concentrado(QWidget* w) { return static_cast<EditarConcentradoUser*>(w); }
    static PantallaMallas* mallas(QWidget* w) { return static_cast<PantallaMallas*>(w); }
    static PantallaConteoCorrales* conteo(QWidget* w) { return static_cast<PantallaConteoCorrales*>(w); }

    std::vector<Pantalla> pantallas() {
        return {
            Pantalla{"editor de alimento", [this]() -> QWidget* { return abrirAlimento(); },
                     [this] { otro.editar<ModeloAlimentoBase>("f1", [](ModeloAlimentoBase& a) { a.descripcion = "remota"; }); },
                     [](QWidget* w) { return editor(w)->campoDescripcion()->toPlainText() == QStringLiteral("remota"); },
                     [](QWidget* w) {
                         editor(w)->campoNombre()->edicion()->clear();
                         QTest::keyClicks(editor(w)->campoNombre()->edicion(), QStringLiteral("Nombre mio"));
                     },
                     [](QWidget* w) { return editor(w)->campoNombre()->edicion()->text() == QStringLiteral("Nombre mio"); },
                     [this] { otro.eliminar("alimentos", "f1"); }, QStringLiteral("Este alimento se eliminó en otro equipo"),
                     [this] { return vivo(alimentoLocal()); }},
            Pantalla{"editor de concentrado", [this]() -> QWidget* { return abrirConcentrado(); },
                     [this] { otro.editar<ModeloAlimentoBase>("c1", [](ModeloAlimentoBase& a) { a.descripcion = "remota"; }); },
                     [](QWidget* w) { return concentrado(w)->campoDescripcion()->toPlainText() == QStringLiteral("remota"); },
                     [](QWidget* w) {
                         concentrado(w)->campoNombre()->edicion()->clear();
                         QTest::keyClicks(concentrado(w)->campoNombre()->edicion(), QStringLiteral("Nombre mio"));
                     },
                     [](QWidget* w) { return concentrado(w)->campoNombre()->edicion()->text() == QStringLiteral("Nombre mio"); },
                     [this] { otro.eliminar("alimentos", "c1"); },
                     QStringLiteral("Este concentrado se eliminó en otro equipo"),
                     [this] { return vivo(concentradoLocal()); },
                     // The ingredient sheet, open when the deletion arrives.
                     [](QWidget* w) { concentrado(w)->botonIngrediente()->click(); }},
            Pantalla{"separador de tres mallas", [this]() -> QWidget* { return abrirSeparador(); },
                     [this] {
                         otro.editar<SeparadorDeParticulas3>(uidSeparador,
                                                             [](SeparadorDeParticulas3& r) { r.noAnimales = 30; });
                     },
                     [](QWidget* w) { return mallas(w)->datos().at(1) == QStringLiteral("30"); }, nullptr, nullptr,
                     [this] { otro.eliminar("mediciones_separador3", uidSeparador); },
                     QStringLiteral("Este registro se eliminó en otro equipo"),
                     [this] { return separadorLocal().has_value(); },
                     // A sieve weight being typed when the deletion arrives.
                     [](QWidget* w) { iniciarSinEsperar(mallas(w)->editarPeso(0)); }},
            Pantalla{"condición corporal", [this]() -> QWidget* { return abrirCondicionCorporal(); },
                     [this] {
                         otro.editar<CondicionCorporal>(uidCondicion,
                                                        [](CondicionCorporal& r) { (*(*r.corral)[0].vacaValor)[0] = 3; });
                     },
                     [](QWidget* w) { return conteo(w)->figuras(0).value(0) == QStringLiteral("3"); }, nullptr, nullptr,
                     [this] { otro.eliminar("mediciones_condicion_corporal", uidCondicion); },
                     QStringLiteral("Este registro se eliminó en otro equipo"),
                     [this] { return condicionCorporalLocal(); },
                     // A pen being added when the deletion arrives.
                     [](QWidget* w) { iniciarSinEsperar(conteo(w)->agregarCorral()); }},
        };
    }
    // One screen per test: each case stores its own record under fixed ids.
    Pantalla caso(const std::string& nombre) {
        for (Pantalla& p : pantallas())
            if (nombre == p.nombre) return p;
        throw std::invalid_argument(nombre);
    }

    void cambioRemotoSinNadaPendiente(const std::string& nombre) {
        const Pantalla c = caso(nombre);
        QPointer<QWidget> w = c.abrir();
        ASSERT_TRUE(w);
        c.editarRemoto();
        EXPECT_TRUE(esperarQue([&] { return w && c.muestraRemoto(w); }, kEsperaRemota));
    }
    void cambioRemotoConCambioPendiente(const std::string& nombre) {
        const Pantalla c = caso(nombre);
        if (!c.cambiarEnPantalla) GTEST_SKIP() << "stores every change at once";
        QPointer<QWidget> w = c.abrir();
        ASSERT_TRUE(w);
        c.cambiarEnPantalla(w);
        c.editarRemoto();
        EXPECT_TRUE(esperarQue([&] { return w && c.muestraRemoto(w); }, kEsperaRemota));
        ASSERT_TRUE(w);
        EXPECT_TRUE(c.muestraCambio(w));
    }
    void eliminacionRemota(const std::string& nombre) {
        const Pantalla c = caso(nombre);
        QPointer<QWidget> w = c.abrir();
        ASSERT_TRUE(w);
        QPointer<DialogoEnVentana> dialogo;
        if (c.abrirDialogo) {
            c.abrirDialogo(w);
            dialogo = dialogoSuperior(entorno.e.marco());
            ASSERT_TRUE(dialogo);
        }
        entorno.e.despejarAlertas();
        c.eliminarRemoto();
        EXPECT_TRUE(esperarQue([&] { return !w || entorno.e.marco()->pantallaActual() != w.data(); }, kEsperaRemota));
        EXPECT_TRUE(mostro(c.mensaje));
        EXPECT_TRUE(esperarQue([&] { return !c.sigueAqui(); }, kEsperaRemota));
        VentanaPrueba::procesar();
        EXPECT_FALSE(c.sigueAqui()) << "stored again";
        EXPECT_FALSE(entorno.e.marco()->alertas().textoVisible().contains(QStringLiteral("actualizado correctamente")));
        if (c.abrirDialogo) {
            EXPECT_TRUE(!dialogo || dialogo->cerrado()) << "the dialog stayed over a closed screen";
            EXPECT_EQ(dialogoSuperior(entorno.e.marco()), nullptr);
        }
    }
};

TEST_P(PantallasQueSiguenSuRegistro, EditorDeAlimentoMuestraElCambioRemoto) { cambioRemotoSinNadaPendiente("editor de alimento"); }
TEST_P(PantallasQueSiguenSuRegistro, EditorDeAlimentoConservaElCambioPendiente) { cambioRemotoConCambioPendiente("editor de alimento"); }
TEST_P(PantallasQueSiguenSuRegistro, EditorDeAlimentoSeCierraAlEliminarse) { eliminacionRemota("editor de alimento"); }
TEST_P(PantallasQueSiguenSuRegistro, EditorDeConcentradoMuestraElCambioRemoto) { cambioRemotoSinNadaPendiente("editor de concentrado"); }
TEST_P(PantallasQueSiguenSuRegistro, EditorDeConcentradoConservaElCambioPendiente) { cambioRemotoConCambioPendiente("editor de concentrado"); }
TEST_P(PantallasQueSiguenSuRegistro, EditorDeConcentradoSeCierraAlEliminarseConSuDialogo) { eliminacionRemota("editor de concentrado"); }
TEST_P(PantallasQueSiguenSuRegistro, SeparadorMuestraElCambioRemoto) { cambioRemotoSinNadaPendiente("separador de tres mallas"); }
TEST_P(PantallasQueSiguenSuRegistro, SeparadorSeCierraAlEliminarseConSuDialogo) { eliminacionRemota("separador de tres mallas"); }
TEST_P(PantallasQueSiguenSuRegistro, CondicionCorporalMuestraElCambioRemoto) { cambioRemotoSinNadaPendiente("condición corporal"); }
TEST_P(PantallasQueSiguenSuRegistro, CondicionCorporalSeCierraAlEliminarseConSuDialogo) { eliminacionRemota("condición corporal"); }

// A save that finds its feed deleted meanwhile (the deletion not yet heard by the editor)
// is refused: nothing stored again, no success bar, the editor closes with the message.
TEST_P(EdicionRemotaEnPantallas, GuardarUnAlimentoEliminadoSeRechaza) {
    AgregarEditarAlimentoUser* editor = abrirAlimento();
    QPointer<QWidget> w = editor;
    // Removed here as the mirror removes it, without the editor hearing it.
    esperarTarea(entorno.isar().eliminarAlimentoBase(*alimentoLocal()));
    QTest::keyClicks(editor->campoNombre()->edicion(), QStringLiteral(" otro"));
    iniciarSinEsperar(editor->guardar());
    EXPECT_TRUE(mostro(QStringLiteral("Este alimento se eliminó en otro equipo")));
    EXPECT_TRUE(esperarQue([&] { return !w || entorno.e.marco()->pantallaActual() != w.data(); }, kEsperaRemota));
    const auto queda = alimentoLocal();
    EXPECT_TRUE(!queda || queda->nombre == "Silo") << "nothing stored again";
}

// The chew dialog of pen "B" (second of two) is open when the other machine changes the
// pens: the value typed reaches pen "B" wherever the other version put it, here and in the
// cloud; with no pen "B" left it reaches no pen, and the user is told.
struct CasoCorralesRemotos {
    std::vector<std::string> nombresRemotos;  // the pens of the other machine's version, by old name
    std::vector<std::string> renombrados;     // their names in that version
    bool llegaAB;
};

class MasticandoEnDosEquipos : public PruebaDosEquipos {
protected:
    static CorralRumia corral(const std::string& nombre, std::vector<std::int64_t> masticando) {
        return CorralRumia{nombre, 0, 0, std::move(masticando)};
    }
    std::optional<Rumia> rumiaLocal() {
        for (auto& r : esperarTarea(entorno.isar().getAllRumiasProductor(productor.id)))
            if (r.uid == uidRumia) return r;
        return std::nullopt;
    }
    static std::optional<std::vector<std::int64_t>> masticandoDe(const Rumia& r, const std::string& nombre) {
        for (const CorralRumia& c : r.corral.value_or(std::vector<CorralRumia>{}))
            if (c.nombre == nombre) return c.masticando;
        return std::nullopt;
    }
    // Opens the record's pen "B" chew 2 dialog, lets the other machine store `caso`'s pens,
    // types 42 and accepts.
    void editarBajoCambioRemoto(const CasoCorralesRemotos& caso);
    std::string uidRumia;
};

void MasticandoEnDosEquipos::editarBajoCambioRemoto(const CasoCorralesRemotos& caso) {
    Rumia r;
    r.fecha = FechaHora::local(2025, 3, 7);
    r.corral = std::vector<CorralRumia>{corral("A", {1, 2}), corral("B", {3, 4})};
    uidRumia = guardarDelProductor(r).uid;
    ASSERT_TRUE(esperarQue([&] { return otro.registro<Rumia>(uidRumia).has_value(); }, kEsperaRemota));
    QPointer<pantalla_rumia> p = abrir<pantalla_rumia>(4);
    ASSERT_TRUE(p);

    iniciarSinEsperar(p->editarMasticando(1, 1));
    auto* d = dialogo<ZilQ_Dialog_1Int>();
    ASSERT_NE(d, nullptr);
    otro.editar<Rumia>(uidRumia, [&](Rumia& x) {
        std::vector<CorralRumia> nuevos;
        for (std::size_t i = 0; i < caso.nombresRemotos.size(); ++i) {
            CorralRumia c = caso.nombresRemotos[i] == "A" ? corral("A", {1, 2}) : corral("B", {3, 4});
            c.nombre = caso.renombrados[i];
            nuevos.push_back(c);
        }
        x.corral = nuevos;
    });
    ASSERT_TRUE(esperarQue([&] { return p && p->registro().corral->at(0).nombre == caso.renombrados[0] &&
                                        p->registro().corral->at(1).nombre == caso.renombrados[1]; },
                           kEsperaRemota));
    entorno.e.despejarAlertas();
    hijosDeTipo<CampoTexto>(d).at(0)->controlador().fijarTexto(QStringLiteral("42"));
    botonCon(d, QStringLiteral("Aceptar"))->click();
    ASSERT_TRUE(esperarCierre(d));
    VentanaPrueba::procesar();

    const std::vector<std::int64_t> b = caso.llegaAB ? std::vector<std::int64_t>{3, 42} : std::vector<std::int64_t>{3, 4};
    const std::string nombreB = caso.llegaAB ? "B" : "C";
    auto asentado = [&](const Rumia& x) {
        return masticandoDe(x, "A") == std::vector<std::int64_t>{1, 2} && masticandoDe(x, nombreB) == b;
    };
    EXPECT_TRUE(asentado(p->registro()));
    EXPECT_TRUE(esperarQue([&] { return rumiaLocal() && asentado(*rumiaLocal()); }, kEsperaRemota));
    EXPECT_TRUE(esperarQue([&] { return otro.registro<Rumia>(uidRumia) && asentado(*otro.registro<Rumia>(uidRumia)); },
                           kEsperaRemota));
    if (!caso.llegaAB) {
        EXPECT_EQ(entorno.e.marco()->alertas().textoVisible(),
                  QStringLiteral("El corral B cambió en otro equipo mientras lo editabas; el valor no se guardó."));
    }
    cerrarYEsperarGuardados(p);
}

TEST_P(MasticandoEnDosEquipos, CorralesReordenadosElValorVaASuCorral) {
    editarBajoCambioRemoto({{"B", "A"}, {"B", "A"}, true});
}
TEST_P(MasticandoEnDosEquipos, CorralRenombradoElValorNoVaANingunoYSeDice) {
    editarBajoCambioRemoto({{"A", "B"}, {"A", "C"}, false});
}

INSTANTIATE_TEST_SUITE_P(Nube, EdicionRemotaEnPantallas, ::testing::ValuesIn(plugins::pruebas::fabricasNube()),
                         plugins::pruebas::nombreFabrica);
INSTANTIATE_TEST_SUITE_P(Nube, PantallasQueSiguenSuRegistro, ::testing::ValuesIn(plugins::pruebas::fabricasNube()),
                         plugins::pruebas::nombreFabrica);
INSTANTIATE_TEST_SUITE_P(Nube, MasticandoEnDosEquipos, ::testing::ValuesIn(plugins::pruebas::fabricasNube()),
                         plugins::pruebas::nombreFabrica);
