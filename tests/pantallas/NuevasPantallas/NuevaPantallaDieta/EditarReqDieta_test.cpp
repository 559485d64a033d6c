// The requirement editor opened from the diet editor on a seeded diet: the hand-back, the
// layouts, the cards, the search, the publication (and its refusals) and the help page.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <QWheelEvent>
#include <map>

#include "UI/Marco/ColaAlertas.h"
#include "UI/Marco/VistaPaginas.h"
#include "UI/apoyo/Deslizar.h"
#include "UI/Botones/Interruptor.h"
#include "UI/Decoraciones/BarraSuperior.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "apoyo/EsperarTarea.h"
#include "nucleoNube/embebido/BackendEmbebido.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EditarReqDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EditorDietaPrueba_apoyo.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/PanelBalance.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/PantallaInfoEditarReq.h"
#include "pantallas/restricciones/CampoNumero.h"
#include "pantallas/restricciones/SeccionCondicion.h"
#include "pantallas/restricciones/TarjetaRestriccion.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix::pruebas {
namespace {

// "etiqueta=texto" of a card's number fields.
QStringList camposTarjeta(const QWidget* w) {
    QStringList t;
    for (CampoNumero* c : hijosDeTipo<CampoNumero>(w)) t << c->etiqueta() + "=" + c->edicion()->text();
    return t;
}

void teclear(QLineEdit* e, const QString& texto) {
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, texto);
}

class EditarReqDietaPrueba : public EditorDietaPrueba {
protected:
    ~EditarReqDietaPrueba() override { puertosPantallas().actualizarCatalogo = nullptr; }

    void abrirCon(std::vector<RestriccionNutricional> restricciones, const char* rol = "superAdmin") {
        requerimiento.restricciones = std::move(restricciones);
        esperarTarea(IsarService(*e.apertura).actualizarAlimentosYReq({}, {requerimiento}));
        e.sistema().userConfig.tipoUsuario = rol;
        abrir(dieta({}));
    }
    // Starts the editor's "Editar Requerimiento" and gives the page it opened.
    EditarReqDieta* editor() {
        iniciarSinEsperar(resultado_(pantalla));
        EXPECT_TRUE(esperarQue([this] { return dynamic_cast<EditarReqDieta*>(e.marco()->pantallaActual()); }));
        return dynamic_cast<EditarReqDieta*>(e.marco()->pantallaActual());
    }
    bool devuelto() { return esperarQue([this] { return terminado_; }); }
    const ModeloRequerimiento& enDieta() { return pantalla->proveedor()->requerimiento(); }
    std::optional<ModeloRequerimiento> local(const std::string& uid) {
        for (auto& r : esperarTarea(IsarService(*e.apertura).cargarRequerimientosNuevos()))
            if (r.uid == uid) return r;
        return std::nullopt;
    }

private:
    QCoro::Task<> resultado_(NuevaPantallaDieta* p) {
        terminado_ = false;
        co_await p->editarRequerimiento();
        terminado_ = true;
    }
    bool terminado_ = false;
};

TEST_F(EditarReqDietaPrueba, VolverDejaElConjuntoDeLaDieta) {
    abrirCon({restriccionMinima(202, 1), restriccionMinima(214, 2)});
    const ModeloRequerimiento antes = enDieta();
    EditarReqDieta* p = editor();
    ASSERT_NE(p, nullptr);
    p->eliminarRestriccion(0);
    p->tarjetas().at(0)->seccion()->elegirCondicion(EnumCondicionRestriccion::rango);
    teclear(p->campoNombre(), QStringLiteral("Otro"));
    p->findChild<BarraSuperior*>()->volver()->click();
    ASSERT_TRUE(devuelto());
    EXPECT_EQ(enDieta().toMap(), antes.toMap());
}

// Narrow, the two panels are pages: a swipe turns them, and so do "Nutrientes" and
// "Restricciones", each in 300 ms.
// Scrolling the page with the wheel over a card's drop-downs changes neither the kind nor
// the bound type: "mínimo 1.85" stays; the focused drop-down takes the wheel.
TEST_F(EditarReqDietaPrueba, LaRuedaSobreUnDesplegableSinFocoNoCambiaLaRestriccion) {
    abrirCon({restriccionMinima(202, 1.85), restriccionMinima(214, 2)});
    EditarReqDieta* p = editor();
    ASSERT_NE(p, nullptr);
    VentanaPrueba::procesar();
    const ModeloRequerimiento antes = p->copia();
    const auto rueda = [](QWidget* w) {
        const QPointF dentro(w->width() / 2.0, w->height() / 2.0);
        QWheelEvent ev(dentro, w->mapToGlobal(dentro), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &ev);
        VentanaPrueba::procesar();
    };
    const auto desplegables = p->tarjetas().at(0)->findChildren<QComboBox*>();
    ASSERT_GE(desplegables.size(), 2);  // the kind and the bound type
    for (QComboBox* d : desplegables) {
        ASSERT_FALSE(d->hasFocus());
        rueda(d);
    }
    EXPECT_EQ(p->copia().restricciones, antes.restricciones);
    EXPECT_EQ(p->copia().restricciones.at(0).condicion, EnumCondicionRestriccion::minimo);
    EXPECT_EQ(p->copia().restricciones.at(0).minimo->cantidad, 1.85);
    QComboBox* tipo = p->tarjetas().at(0)->seccion()->desplegable();
    tipo->setFocus(Qt::TabFocusReason);
    VentanaPrueba::procesar();
    rueda(tipo);
    EXPECT_EQ(p->copia().restricciones.at(0).condicion, EnumCondicionRestriccion::maximo);
}

TEST_F(EditarReqDietaPrueba, PaginasPorDeslizamientoYBotones) {
    abrirCon({restriccionMinima(202, 1)});
    EditarReqDieta* p = editor();
    e.ventana->ventana->resize(600, 720);
    VentanaPrueba::procesar();
    ASSERT_FALSE(p->disenoAncho());
    VistaPaginas* v = p->paginas();
    // The bar marks the button of the page shown, however the page was reached.
    const auto marcada = [p] {
        int cual = -1;
        for (int i = 0; i < 2; ++i)
            if (p->botonPagina(i)->property("actual").toBool()) cual = cual == -1 ? i : 2;
        return cual;
    };
    EXPECT_EQ(marcada(), 0);
    EXPECT_EQ(v->duracion(), 300);
    deslizarPaginas(v, -v->width() / 2);
    EXPECT_GE(esperarPagina(v, 1), 0);
    EXPECT_EQ(p->paginaEstrecha(), 1);
    EXPECT_EQ(marcada(), 1);
    EXPECT_TRUE(p->tarjetas().at(0)->isVisible());
    p->botonPagina(0)->click();
    EXPECT_TRUE(v->animando());
    EXPECT_GE(esperarPagina(v, 0), 250);
    EXPECT_EQ(marcada(), 0);
    p->botonPagina(1)->click();
    EXPECT_GE(esperarPagina(v, 1), 250);
    EXPECT_EQ(marcada(), 1);
    deslizarPaginas(v, v->width() / 2);
    EXPECT_GE(esperarPagina(v, 0), 0);
    EXPECT_EQ(p->paginaEstrecha(), 0);
    EXPECT_EQ(marcada(), 0);
}

TEST_F(EditarReqDietaPrueba, DisenosYAccionDePublicarPorAncho) {
    abrirCon({});
    EditarReqDieta* p = editor();
    using P = EditarReqDieta::Publicar;
    struct Caso {
        int ancho;
        bool disenoAncho;
        P publicar;
    };
    for (Caso c : {Caso{1280, true, P::etiqueta}, Caso{805, true, P::etiqueta}, Caso{804, false, P::etiqueta},
                   Caso{760, false, P::etiqueta}, Caso{759, false, P::icono}, Caso{500, false, P::icono}}) {
        e.ventana->ventana->resize(c.ancho, 720);
        VentanaPrueba::procesar();
        EXPECT_EQ(p->disenoAncho(), c.disenoAncho) << c.ancho;
        EXPECT_EQ(p->publicar(), c.publicar) << c.ancho;
    }
    // The narrow pager keeps its page across redraws; the search survives a layout switch.
    p->irAPagina(1);
    p->fijarBusqueda(QStringLiteral("fdn"));
    e.ventana->ventana->resize(600, 720);
    VentanaPrueba::procesar();
    EXPECT_EQ(p->paginaEstrecha(), 1);
    e.ventana->ventana->resize(1280, 720);
    VentanaPrueba::procesar();
    EXPECT_LT(p->filasNutrientes().size(), 71u);
    // A plain user sees no publish action; the page follows the session's role.
    e.sistema().userConfig.tipoUsuario = " SUPERADMIN ";
    e.sistema().notificar();
    EXPECT_EQ(p->publicar(), P::etiqueta);
    e.sistema().userConfig.tipoUsuario = "admin";
    e.sistema().notificar();
    EXPECT_EQ(p->publicar(), P::ninguno);
}

TEST_F(EditarReqDietaPrueba, NombreEnBlancoSeRechaza) {
    abrirCon({});
    EditarReqDieta* p = editor();
    teclear(p->campoNombre(), QStringLiteral("   "));
    p->usarEnEstaDieta();
    EXPECT_EQ(ultimaBarra(), QStringLiteral("Agrega un nombre"));
    esperarTarea(p->actualizarRequerimientoParaTodos());
    EXPECT_EQ(e.marco()->pantallaActual(), p);
    EXPECT_FALSE(p->ocupado());
    EXPECT_EQ(enDieta().nombre, "Engorda inicial");
}

TEST_F(EditarReqDietaPrueba, UsarEnEstaDietaCambiaLosTextosDelBalance) {
    abrirCon({});
    EXPECT_EQ(pantalla->panelBalance()->textosFila(1).at(2), QStringLiteral("-"));
    EditarReqDieta* p = editor();
    p->fijarBusqueda(QStringLiteral("FDN"));
    auto filas = p->filasNutrientes();
    ASSERT_FALSE(filas.empty());
    for (auto [id, agregar] : filas) EXPECT_TRUE(agregar) << id;
    p->agregarRestriccion(214);
    p->agregarRestriccion(3);
    EXPECT_FALSE(p->copia().restricciones.at(1).usarEnSolver);  // peFDN is not optimised
    ASSERT_EQ(p->tarjetas().size(), 2u);
    teclear(p->tarjetas().at(0)->findChild<QLineEdit*>(), QStringLiteral("20"));
    // An unreadable field blocks the hand-back until it reads.
    teclear(p->tarjetas().at(1)->findChild<QLineEdit*>(), QStringLiteral("x"));
    p->usarEnEstaDieta();
    EXPECT_EQ(ultimaBarra(), QStringLiteral("peFDN debe ser un número."));
    teclear(p->tarjetas().at(1)->findChild<QLineEdit*>(), QStringLiteral("1"));
    p->usarEnEstaDieta();
    ASSERT_TRUE(devuelto());
    VentanaPrueba::procesar();
    EXPECT_EQ(pantalla->panelBalance()->textosFila(1).at(2), QStringLiteral("20.0/D -"));
    EXPECT_EQ(pantalla->proveedor()->dietaActual().uidRequerimiento, "req1");
}

// One table over the card's edge cases, on the page's working copy.
TEST_F(EditarReqDietaPrueba, TarjetasDeRestriccion) {
    abrirCon({restriccionMinima(202, 1), restriccionMinima(214, 2), restriccionMinima(216, 3)});
    EditarReqDieta* p = editor();
    struct Caso {
        const char* nombre;
        std::function<void()> actuar;
        std::vector<QStringList> campos;
    };
    const std::vector<Caso> casos{
        {"eliminar la primera de tres", [&] { p->tarjetas().at(0)->botonEliminar()->click(); },
         {{"Cantidad mínima=2.0"}, {"Cantidad mínima=3.0"}}},
        {"la que subió edita su propia restricción",
         [&] {
             teclear(p->tarjetas().at(0)->findChild<QLineEdit*>(), QStringLiteral("7"));
             EXPECT_EQ(p->copia().restricciones.at(0).idNutriente, 214);
             EXPECT_EQ(p->copia().restricciones.at(0).minimo->cantidad, 7);
         },
         {{"Cantidad mínima=7"}, {"Cantidad mínima=3.0"}}},
        {"cambio de condición en una tarjeta",
         [&] { p->tarjetas().at(1)->seccion()->elegirCondicion(EnumCondicionRestriccion::rangoLimite); },
         {{"Cantidad mínima=7"},
          {"Límite duro mínimo=0.0", "Límite duro máximo=100.0", "Óptimo mínimo=0.0", "Óptimo máximo=0.0",
           "Penalización déficit=0.0", "Penalización exceso=0.0"}}},
        {"apagar conserva las cotas",
         [&] {
             p->tarjetas().at(0)->interruptor()->click();
             EXPECT_FALSE(p->copia().restricciones.at(0).activo);
         },
         {{"Cantidad mínima=7"},
          {"Límite duro mínimo=0.0", "Límite duro máximo=100.0", "Óptimo mínimo=0.0", "Óptimo máximo=0.0",
           "Penalización déficit=0.0", "Penalización exceso=0.0"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.actuar();
        VentanaPrueba::procesar();
        std::vector<QStringList> vistos;
        for (TarjetaRestriccion* t : p->tarjetas()) vistos.push_back(camposTarjeta(t));
        EXPECT_EQ(vistos, c.campos);
    }
    // The deleted nutrient may be added again; the others show their check mark.
    p->fijarBusqueda(QString());
    const auto filas = p->filasNutrientes();
    std::map<std::int64_t, bool> agregar(filas.begin(), filas.end());
    EXPECT_EQ(agregar.size(), 71u);
    EXPECT_TRUE(agregar.at(202));
    EXPECT_FALSE(agregar.at(214));
    EXPECT_TRUE(p->textosVisibles().contains(QStringLiteral("2 restricciones agregadas")));
}

TEST_F(EditarReqDietaPrueba, PublicarComoSuperAdministrador) {
    abrirCon({restriccionMinima(202, 1)});
    // A set of the diet with a uid overwrites its keys and leaves others in place.
    esperarTarea(e.cliente.baseDatos().documento("databaseRequerimientos/req1").establecer({{"otro", 1}}));
    EditarReqDieta* p = editor();
    teclear(p->campoNombre(), QStringLiteral("Engorda publicada"));
    esperarTarea(p->actualizarRequerimientoParaTodos());
    ASSERT_TRUE(devuelto());
    EXPECT_EQ(ultimaBarra(), QStringLiteral("Requerimiento actualizado. Se sincronizará con todos los usuarios."));
    const auto doc = esperarTarea(e.cliente.baseDatos().documento("databaseRequerimientos/req1").obtener());
    ASSERT_TRUE(doc.existe);
    EXPECT_EQ(doc.datos.buscar("nombre")->comoTexto(), "Engorda publicada");
    EXPECT_TRUE(doc.datos.contiene("otro"));
    ASSERT_TRUE(local("req1"));
    EXPECT_EQ(local("req1")->nombre, "Engorda publicada");
    EXPECT_EQ(enDieta().nombre, "Engorda publicada");

    // A set without uid gets a new document.
    pantalla->proveedor()->requerimiento().uid = "  ";
    p = editor();
    esperarTarea(p->actualizarRequerimientoParaTodos());
    ASSERT_TRUE(devuelto());
    const std::string nuevo = enDieta().uid;
    EXPECT_FALSE(nuevo.empty());
    EXPECT_NE(nuevo, "req1");
    EXPECT_TRUE(esperarTarea(e.cliente.baseDatos().documento("databaseRequerimientos/" + nuevo).obtener()).existe);
    EXPECT_TRUE(local(nuevo));
}

TEST_F(EditarReqDietaPrueba, PublicacionRechazadaNoGuardaNada) {
    // The session record says "superAdmin", the backend's profile does not.
    esperarTarea(e.backend->asignarTipoUsuario(uidUsuario, "free"));
    // The profile listener brings the plain role first; the local record then says otherwise.
    ASSERT_TRUE(esperarQue([this] { return e.sistema().userConfig.tipoUsuario == "free"; }));
    abrirCon({restriccionMinima(202, 1)});
    pantalla->proveedor()->requerimiento().uid = "";
    const std::size_t locales = esperarTarea(IsarService(*e.apertura).cargarRequerimientosNuevos()).size();
    EditarReqDieta* p = editor();
    esperarTarea(p->actualizarRequerimientoParaTodos());
    EXPECT_TRUE(ultimaBarra().startsWith(QStringLiteral("No se pudo actualizar: "))) << ultimaBarra().toStdString();
    EXPECT_EQ(e.marco()->pantallaActual(), p);
    EXPECT_FALSE(p->ocupado());
    EXPECT_FALSE(p->copia().uid.empty());  // kept as given before the failure
    EXPECT_EQ(esperarTarea(IsarService(*e.apertura).cargarRequerimientosNuevos()).size(), locales);
    EXPECT_TRUE(enDieta().uid.empty());
}

TEST_F(EditarReqDietaPrueba, AlmacenLocalRechazadoEsUnFallo) {
    abrirCon({restriccionMinima(202, 1)});
    EditarReqDieta* p = editor();
    // A refused local store is a failure too, never "Requerimiento actualizado…".
    puertosPantallas().actualizarCatalogo = [](std::vector<ModeloAlimentoBase>, std::vector<ModeloRequerimiento>)
        -> QCoro::Task<ModeloRespuestaProceso> {
        ModeloRespuestaProceso r;
        r.estado = enumEstadoRespuesta::error;
        r.mensaje = "disco lleno";
        co_return r;
    };
    esperarTarea(p->actualizarRequerimientoParaTodos());
    EXPECT_EQ(ultimaBarra(), QStringLiteral("No se pudo actualizar: disco lleno"));
    EXPECT_EQ(e.marco()->pantallaActual(), p);
}

TEST_F(EditarReqDietaPrueba, PaginaDeAyuda) {
    abrirCon({});
    EditarReqDieta* p = editor();
    for (int vez = 0; vez < 2; ++vez) {
        p->abrirInformacion();
        auto* ayuda = dynamic_cast<PantallaInfoEditarReq*>(e.marco()->pantallaActual());
        ASSERT_NE(ayuda, nullptr);
        const QStringList t = ayuda->textos();
        for (const char* esperado :
             {"Penalizaciones", "¿Qué es una penalización?", "Restricción Dura", "Restricción Flexible", "Ejemplo",
              "Dieta A: $120 y cumple la proteína requerida.", "Dieta B: $110 pero incumple la proteína.",
              "Valores recomendados", "Baja (10 - 100)", "Media (100 - 1,000)", "Alta (1,000 - 10,000)",
              "Muy Alta (10,000+)", "Prácticamente obligatorias."})
            EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado;
        EXPECT_EQ(t.count(QStringLiteral("M")), 2);
        EXPECT_EQ(t.count(QStringLiteral("B")), 1);
        ayuda->findChild<BarraSuperior*>()->volver()->click();
        ASSERT_TRUE(esperarQue([&] { return e.marco()->pantallaActual() == p; }));
    }
}

}  // namespace
}  // namespace ralvenix::pruebas
