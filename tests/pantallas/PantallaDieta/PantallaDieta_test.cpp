// The classic diet editor for received diets on a temporary store and the embedded backend,
// a user signed in, each diet put in as the chat does (dietaMensaje): layouts by width, the
// page view and its tabs, both balance tables and the targets, the economics of each type,
// the value and line dialogs, the feed panel, the header dialogs and the menu's actions;
// and, after all of it, a store that holds nothing new but the made feeds.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QWheelEvent>
#include <cmath>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

#include "UI/Botones/BotonSimple.h"
#include "UI/Decoraciones/BandaConImagen.h"
#include "UI/Dialogos/DialogoMensaje.h"
#include "UI/Dialogos/ZilQ_Dialog_1Int.h"
#include "UI/Dialogos/Zilq_Dialog1String.h"
#include "UI/Marco/ColaAlertas.h"
#include "base/FormasTexto.h"
#include "modelos/CalculoClasico/CantidadLineaClasica.h"
#include "modelos/Mensajes/copiaUserDieta.h"
#include "pantallas/CompartirDieta/CompartirDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/NuevaPantallaDieta.h"
#include "pantallas/PantallaDieta/AbrirPantallaDieta.h"
#include "pantallas/PantallaDieta/BloqueEconomiaDieta.h"
#include "pantallas/PantallaDieta/CajaDatoDieta.h"
#include "pantallas/PantallaDieta/ChipsTipos.h"
#include "pantallas/PantallaDieta/ColumnaAlimentosDieta.h"
#include "pantallas/PantallaDieta/DialogoObjetivoNutriente.h"
#include "pantallas/PantallaDieta/InterruptoresBase.h"
#include "pantallas/PantallaDieta/ListaLineasDieta.h"
#include "pantallas/PantallaDieta/PantallaDieta.h"
#include "pantallas/PantallaDieta/TablaBalanceDieta.h"
#include "UI/Marco/VistaPaginas.h"
#include "pantallas/PantallaDieta/apoyo/DietaRecibida.h"
#include "pantallas/apoyo/ResponderDialogo.h"
#include "pantallas/dietaEditv3/AlimentosDialog.h"
#include "pantallas/dietaEditv3/DialogoRequerimientoClasico.h"
#include "pantallas/dietaEditv3/DialogoTextoClasico.h"
#include "pantallas/dietaEditv3/apoyo/EntornoDietaClasica.h"
#include "pantallas/pdf/LecturaPdf.h"
#include "pantallas/pdf/pdfCreatorDietaClasica.h"
#include "servicios/baseDeDatos/EscrituraAsincrona.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

using Dato = PantallaDieta::Dato;

class PantallaDietaTest : public ::testing::Test {
protected:
    // Puts the diet in as the chat's "Abrir" does and opens the editor at that width.
    PantallaDieta* abrir(UserDietaResult dieta, int ancho = 1280) {
        entorno.e.ventana->ventana->resize(ancho, 720);
        PantallaDieta* p = abrirPantallaDietaRecibida(entorno.e.marco(), std::move(dieta), "chat1", "otro");
        VentanaPrueba::procesar();
        EXPECT_EQ(p->width(), ancho);
        return p;
    }
    void anchoVentana(int ancho) {
        entorno.e.ventana->ventana->resize(ancho, 720);
        VentanaPrueba::procesar();
    }
    DialogoEnVentana* dialogo() { return dialogoAbierto(entorno.e.marco()); }
    template <class D>
    D* dialogoDe() {
        esperarQue([this] { return dynamic_cast<D*>(dialogoSuperior(entorno.e.marco())) != nullptr; });
        return dynamic_cast<D*>(dialogoSuperior(entorno.e.marco()));
    }
    void responder(const QString& texto, const QString& boton) { responderDialogo(entorno.e.marco(), texto, boton); }
    QString textoDialogo() {
        auto* d = dynamic_cast<DialogoTextoClasico*>(dialogo());
        return d ? d->texto() : QStringLiteral("?");
    }
    void guardarRequerimientoClasico(const std::string& nombre, const std::string& tipo) {
        auto bd = esperarTarea(puertosPantallas().apertura->baseDatos());
        // Queued behind the writes the opened session may still have running.
        esperarTarea(escribirAsincrono(*bd, [&](plugins::IEscritura& e) {
            Mapa r{{"nombre", Valor(nombre)}, {"tipo", Valor(tipo)}};
            e.poner("Requeriments", r);
        }));
    }
    const UserDieta& dieta() const { return entorno.estado->dieta; }

    EntornoDietaClasica entorno;
};

// ---- layouts ----

TEST_F(PantallaDietaTest, DisposicionEnCadaUmbral) {
    PantallaDieta* p = abrir(dietaRecibida("GE", 3));
    const struct {
        int ancho;
        bool ancha, barraEnUnaLinea, tipos, economiaEnFila;
        int flex;
    } casos[] = {
        {1059, false, false, false, false, 16}, {1060, true, false, false, false, 16},
        {1150, true, false, false, false, 16},  {1151, true, true, false, false, 16},
        {1220, true, true, false, false, 16},   {1221, true, true, false, false, 20},
        {1300, true, true, false, false, 20},   {1301, true, true, true, false, 20},
        {1440, true, true, true, false, 20},    {1441, true, true, true, true, 20},
    };
    for (const auto& c : casos) {
        anchoVentana(c.ancho);
        EXPECT_EQ(p->columnaAlimentosVisible(), c.ancha) << c.ancho;
        EXPECT_EQ(p->pestanasVisibles(), !c.ancha) << c.ancho;
        EXPECT_EQ(p->columnaAlimentos()->barraEnUnaLinea(), c.barraEnUnaLinea) << c.ancho;
        EXPECT_EQ(p->disposicion().flexAlimentos, c.flex) << c.ancho;
        EXPECT_EQ(p->columnaAlimentos()->lista()->filas().at(0)->tiposVisibles(), c.tipos) << c.ancho;
        EXPECT_EQ(p->economia()->enFila(), c.economiaEnFila) << c.ancho;
    }
}

TEST_F(PantallaDietaTest, PestanasCompactasCambianYSeTinen) {
    PantallaDieta* p = abrir(dietaRecibida("GE", 2), 900);
    EXPECT_EQ(p->pagina(), 0);
    EXPECT_TRUE(p->pestana(0)->styleSheet().contains(QStringLiteral("244, 67, 54")));
    p->pestana(1)->click();
    ASSERT_TRUE(esperarQue([&] { return p->paginas()->posicion() == 1.0; }));
    EXPECT_EQ(p->pagina(), 1);
    EXPECT_TRUE(p->pestana(1)->styleSheet().contains(QStringLiteral("76, 175, 80")));
    EXPECT_FALSE(p->pestana(0)->styleSheet().contains(QStringLiteral("244, 67, 54")));
    EXPECT_TRUE(p->lineasReducidas()->isVisible());
    p->pestana(0)->click();
    ASSERT_TRUE(esperarQue([&] { return p->paginas()->posicion() == 0.0; }));
    EXPECT_EQ(p->pagina(), 0);
}

TEST_F(PantallaDietaTest, ArrastrarPasadoElMedio) {
    // Compact: the feeds page stays and its tab turns green.
    PantallaDieta* p = abrir(dietaRecibida("GE", 2), 900);
    VistaPaginas* v = p->paginas();
    v->arrastrar(-v->width() * 6 / 10);
    EXPECT_EQ(p->pagina(), 1);
    v->soltar();
    ASSERT_TRUE(esperarQue([&] { return v->posicion() == 1.0; }));
    EXPECT_EQ(p->pagina(), 1);

    // Wide: the view slides back to the balance.
    anchoVentana(1280);
    ASSERT_TRUE(esperarQue([&] { return v->posicion() == 0.0 && !v->animando(); }));
    EXPECT_EQ(p->pagina(), 0);
    v->arrastrar(-v->width() * 6 / 10);
    ASSERT_TRUE(esperarQue([&] { return v->posicion() == 0.0 && !v->animando(); }));
    EXPECT_EQ(p->pagina(), 0);
}

TEST_F(PantallaDietaTest, RuedaHorizontalPasaDePagina) {
    PantallaDieta* p = abrir(dietaRecibida("GE", 2), 900);
    QWheelEvent rueda(QPointF(10, 10), p->paginas()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(-120, 0),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(p->paginas(), &rueda);
    ASSERT_TRUE(esperarQue([&] { return p->paginas()->posicion() == 1.0; }));
    EXPECT_EQ(p->pagina(), 1);
}

// ---- balance tables and targets ----

TEST_F(PantallaDietaTest, TablasDeBalance) {
    UserDietaResult d = dietaRecibida("GE", 0);
    d.requerimiento.PC = "";
    d.requerimiento.FDN = "";
    PantallaDieta* p = abrir(d);
    entorno.estado->dieta.FDN = 17.456;
    entorno.estado->notificar();
    EXPECT_EQ(p->tablaRequerimientos()->aporte(0), QStringLiteral("17.46"));
    EXPECT_EQ(p->tablaObjetivos()->aporte(0), QStringLiteral("17.46"));
    for (int i = 0; i < 15; ++i) EXPECT_EQ(p->tablaRequerimientos()->tercera(i), QString()) << i;
    EXPECT_EQ(p->tablaObjetivos()->tercera(0), QStringLiteral("min:28.0 % - max:32.0 %"));
    EXPECT_EQ(p->tablaObjetivos()->tercera(2), QStringLiteral("min:16.5 % - max:17.5 %"));
}

TEST_F(PantallaDietaTest, ObjetivosSiguenCadaTecla) {
    PantallaDieta* p = abrir(dietaRecibida("GE", 3));
    const Mapa antes = entorno.estado->getDietaMap();
    const QString requerimiento = p->tablaRequerimientos()->tercera(0);
    p->tablaObjetivos()->tocarObjetivo(0);
    auto* d = dialogoDe<DialogoObjetivoNutriente>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->campoMinimo()->text().isEmpty());
    EXPECT_TRUE(d->campoMaximo()->text().isEmpty());
    // Key by key, as the user types: each text that reads as a number is taken at once.
    const struct {
        QString teclas;
        double minimo;
    } pasos[] = {{"3", 3}, {"0", 30}, {"\b", 3}, {"\b", 3}, {"12.", 12}, {"\b\b\b1e", 1}, {"2", 100},
                 {"\b\b\b8,5", 8}};
    for (const auto& paso : pasos) {
        for (const QChar c : paso.teclas) {
            if (c == QLatin1Char('\b'))
                QTest::keyClick(d->campoMinimo(), Qt::Key_Backspace);
            else
                QTest::keyClicks(d->campoMinimo(), QString(c));
        }
        EXPECT_EQ(p->objetivos().fdn.min, paso.minimo) << paso.teclas.toStdString();
    }
    teclearEn(d->campoMinimo(), QStringLiteral("30"));
    EXPECT_EQ(p->tablaObjetivos()->tercera(0), QStringLiteral("min:30.0 % - max:32.0 %"));
    teclearEn(d->campoMaximo(), QStringLiteral("25"));
    EXPECT_EQ(p->tablaObjetivos()->tercera(0), QStringLiteral("min:30.0 % - max:25.0 %"));
    botonCon(d, QStringLiteral("Guardar"))->click();
    ASSERT_TRUE(esperarCierre(d));
    EXPECT_EQ(p->objetivos().fdn, (Req{30, 25}));
    // Nothing else changed: the other table, the diet.
    EXPECT_EQ(p->tablaRequerimientos()->tercera(0), requerimiento);
    EXPECT_EQ(entorno.estado->getDietaMap(), antes);

    // A reopened editor starts from the start values.
    cerrarPantalla(p);
    VentanaPrueba::procesar();
    PantallaDieta* otra = abrir(dietaRecibida("GE", 3));
    EXPECT_EQ(otra->objetivos(), ReqTest());
    EXPECT_EQ(otra->tablaObjetivos()->tercera(0), QStringLiteral("min:28.0 % - max:32.0 %"));
}

// ---- economics ----

TEST_F(PantallaDietaTest, EconomiaLechera) {
    PantallaDieta* p = abrir(dietaRecibida("GL", 2));
    EXPECT_FALSE(p->litros()->isHidden());
    EXPECT_EQ(p->economia()->etiquetas(),
              (QStringList{QStringLiteral("Precio de la Leche ($)"), QStringLiteral("Punto de Equilibrio")}));
    entorno.estado->dieta.CMS = 22;
    entorno.estado->dieta.MateriaSecaDeLaRacion = 50;
    entorno.estado->dieta.costoPorKGenBaseHumeda = 4;
    entorno.estado->dieta.precioLeche = 8;
    entorno.estado->notificar();
    EXPECT_EQ(p->economia()->valor(QStringLiteral("Punto de Equilibrio")), QStringLiteral("22.00"));
    EXPECT_EQ(p->litros()->valor(), QStringLiteral("30.00   L "));

    // The milk price through the editor's own dialog: a comma is refused under the field and
    // changes nothing.
    p->economia()->tocar(QStringLiteral("Precio de la Leche ($)"));
    EXPECT_EQ(textoDialogo(), QStringLiteral("8.0"));
    EXPECT_EQ(respuestaRechazada(entorno.e.marco(), QStringLiteral("8,5")), QStringLiteral("El precio debe ser un número."));
    EXPECT_EQ(dieta().precioLeche, 8);
    p->economia()->tocar(QStringLiteral("Precio de la Leche ($)"));
    responder(QStringLiteral("8.5"), QStringLiteral("Aceptar"));
    EXPECT_EQ(p->economia()->valor(QStringLiteral("Precio de la Leche ($)")), QStringLiteral("$8.50"));
}

TEST_F(PantallaDietaTest, EconomiaDeEngordaParaCadaOtroTipo) {
    for (const std::string tipo : {"GE", "OVI", "BUF", ""}) {
        PantallaDieta* p = abrir(dietaRecibida(tipo, 2));
        EXPECT_TRUE(p->litros()->isHidden()) << tipo;
        EXPECT_EQ(p->economia()->etiquetas().size(), 20) << tipo;
        cerrarPantalla(p);
        VentanaPrueba::procesar();
    }
    PantallaDieta* p = abrir(dietaRecibida("GE", 2));
    p->economia()->tocar(QStringLiteral("Merma venta %"));
    responder(QStringLiteral("2.5"), QStringLiteral("Aceptar"));
    p->economia()->tocar(QStringLiteral("Precio de Venta KG ($)"));
    responder(QStringLiteral("40"), QStringLiteral("Aceptar"));
    EXPECT_EQ(p->economia()->valor(QStringLiteral("Merma venta %")), QStringLiteral("2.50 %"));
    EXPECT_EQ(p->economia()->valor(QStringLiteral("Precio de Venta KG ($)")), QStringLiteral("$40.00"));
    EXPECT_EQ(p->economia()->valor(QStringLiteral("Precio Venta Real $")),
              QString::fromStdString(textoMoneda(entorno.estado->precioVentaReal)));
    // Cancel never commits.
    p->economia()->tocar(QStringLiteral("Precio de Venta KG ($)"));
    responder(QStringLiteral("50"), QStringLiteral("Cancelar"));
    EXPECT_EQ(dieta().precioKgVenta, 40);
}

TEST_F(PantallaDietaTest, EnterosRechazanDecimalesYNegativos) {
    PantallaDieta* p = abrir(dietaRecibida("GE", 2));
    for (const QString& malo : {QStringLiteral("12.5"), QStringLiteral("-3")}) {
        p->economia()->tocar(QStringLiteral("Número de Animales"));
        auto* d = dialogoDe<ZilQ_Dialog_1Int>();
        ASSERT_NE(d, nullptr);
        teclearEn(d->findChild<QLineEdit*>(), malo);
        botonCon(d, QStringLiteral("Aceptar"))->click();
        VentanaPrueba::procesar();
        EXPECT_FALSE(d->cerrado()) << malo.toStdString();
        botonCon(d, QStringLiteral("Cancelar"))->click();
        ASSERT_TRUE(esperarCierre(d));
    }
    EXPECT_EQ(dieta().NumeroAnimales, 120);
    p->economia()->tocar(QStringLiteral("Número de Animales"));
    responder(QStringLiteral("12"), QStringLiteral("Aceptar"));
    EXPECT_EQ(dieta().NumeroAnimales, 12);
    EXPECT_EQ(p->economia()->valor(QStringLiteral("Número de Animales")), QStringLiteral("12"));
}

TEST_F(PantallaDietaTest, PesoVivoMueveConsumoYEconomia) {
    PantallaDieta* p = abrir(dietaRecibida("GE", 3));
    p->pesoVivo()->tocar();
    EXPECT_EQ(textoDialogo(), QStringLiteral("450.0"));
    responder(QStringLiteral("500"), QStringLiteral("Aceptar"));
    EXPECT_EQ(dieta().CMS, 12.5);
    EXPECT_EQ(p->cms()->valor(), QStringLiteral("12.50 kg"));
    const QString costoDia = p->economia()->valor(QStringLiteral("Costo de Alim. Día Fase"));
    p->pesoVivo()->tocar();
    responder(QStringLiteral("450"), QStringLiteral("Aceptar"));
    EXPECT_EQ(dieta().CMS, 11.25);
    // The fattening figures follow the intake at once.
    EXPECT_NE(p->economia()->valor(QStringLiteral("Costo de Alim. Día Fase")), costoDia);
    EXPECT_EQ(p->economia()->valor(QStringLiteral("Costo de Alim. Día Fase")),
              QString::fromStdString(textoMoneda(entorno.estado->costoAlimentacionDia)));
    EXPECT_EQ(p->pesoVivo()->valor(), QStringLiteral("450.00 kg"));
}

// ---- lines ----

TEST_F(PantallaDietaTest, CantidadEnMateriaSeca) {
    UserDietaResult d = dietaRecibida("GE", 0);
    d.alimentos = {lineaRecibida("Ensilado", 20, 35, 2.5), lineaRecibida("Paja", 3, 10, 1)};
    d.dieta.agregarBS = true;
    PantallaDieta* p = abrir(d);
    FilaLineaDieta* fila = p->columnaAlimentos()->lista()->filas().at(0);
    EXPECT_EQ(fila->textoCantidad(), QStringLiteral("7.00 kg"));
    EXPECT_EQ(fila->textoCosto(), QStringLiteral("$50.00"));
    fila->editarCantidad();
    EXPECT_EQ(textoDialogo(), QStringLiteral("7.0"));
    responder(QStringLiteral("14"), QStringLiteral("Aceptar"));
    EXPECT_DOUBLE_EQ(entorno.estado->alimentosDieta[0]->BH_kg, 40);
    EXPECT_EQ(fila->textoCosto(), QStringLiteral("$100.00"));

    p->columnaAlimentos()->lista()->filas().at(1)->editarCantidad();
    EXPECT_EQ(textoDialogo(),
              QString::fromStdString(textoNumero(cantidadMostrada(*entorno.estado->alimentosDieta[1], true))));
    responder(QString(), QStringLiteral("Cancelar"));

    // As fed: the same line opens with its kg as fed.
    p->columnaAlimentos()->interruptores()->cajaBH()->click();
    EXPECT_EQ(fila->textoCantidad(), QStringLiteral("40.00 kg"));
    fila->editarCantidad();
    EXPECT_EQ(textoDialogo(), QStringLiteral("40.0"));
    responder(QStringLiteral("25"), QStringLiteral("Aceptar"));
    EXPECT_DOUBLE_EQ(entorno.estado->alimentosDieta[0]->BH_kg, 25);
}

TEST_F(PantallaDietaTest, PrecioDeLinea) {
    PantallaDieta* p = abrir(dietaRecibida("GE", 2));
    FilaLineaDieta* fila = p->columnaAlimentos()->lista()->filas().at(0);
    const double kg = fila->linea()->BH_kg;
    fila->editarPrecio();
    EXPECT_EQ(respuestaRechazada(entorno.e.marco(), QStringLiteral("8,5")), QStringLiteral("El precio debe ser un número."));
    EXPECT_EQ(fila->linea()->precioKg, 1.2);
    const int repintados = p->repintados();
    fila->editarPrecio();
    responder(QStringLiteral("8.5"), QStringLiteral("Aceptar"));
    EXPECT_EQ(fila->linea()->precioKg, 8.5);
    EXPECT_EQ(p->repintados(), repintados + 1);  // one edit, one repaint
    EXPECT_EQ(fila->textoPrecio(), QStringLiteral("$8.50"));
    EXPECT_EQ(fila->textoCosto(), QString::fromStdString(textoMoneda(8.5 * kg)));
    // The compact page's rows, built only when a narrow window shows them, show it too.
    EXPECT_TRUE(p->lineasReducidas()->filas().empty());
    anchoVentana(900);
    ASSERT_EQ(p->lineasReducidas()->filas().size(), 2u);
    EXPECT_EQ(p->lineasReducidas()->filas().at(0)->textoPrecio(), QStringLiteral("$8.50"));
    fila = p->lineasReducidas()->filas().at(0);
    fila->editarPrecio();
    responder(QStringLiteral("9"), QStringLiteral("Aceptar"));
    anchoVentana(1280);
    EXPECT_EQ(p->columnaAlimentos()->lista()->filas().at(0)->textoPrecio(), QStringLiteral("$9.00"));
}

// The back arrow leaves an untouched diet at once; with an edit it asks, and only
// "Aceptar" drops the edit.
TEST_F(PantallaDietaTest, VolverConCambiosPreguntaAntesDeDescartarlos) {
    const struct {
        bool editar;
        const char* respuesta;  // to the question; none when it must not be asked
        bool cierra;
    } casos[] = {{false, nullptr, true}, {true, "Cancelar", false}, {true, "Aceptar", true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.respuesta ? caso.respuesta : "sin cambios");
        PantallaDieta* p = abrir(dietaRecibida("GE", 2));
        QPointer<PantallaDieta> vivo(p);
        if (caso.editar) {
            p->columnaAlimentos()->lista()->filas().at(0)->editarPrecio();
            responder(QStringLiteral("8.5"), QStringLiteral("Aceptar"));
        }
        p->findChild<BandaConImagen*>()->volver()->click();
        VentanaPrueba::procesar();
        if (caso.respuesta) {
            ASSERT_NE(dialogo(), nullptr);
            botonCon(dialogo(), QString::fromUtf8(caso.respuesta))->click();
        } else {
            EXPECT_EQ(dialogoSuperior(entorno.e.marco()), nullptr);
        }
        ASSERT_TRUE(esperarQue([&] { return dialogoSuperior(entorno.e.marco()) == nullptr; }));
        VentanaPrueba::procesar();
        EXPECT_EQ(entorno.e.marco()->pantallaActual() != p || !vivo, caso.cierra);
        if (vivo && entorno.e.marco()->pantallaActual() == p) cerrarPantalla(p);
        VentanaPrueba::procesar();
    }
}

TEST_F(PantallaDietaTest, EliminarSoloLaLineaTocada) {
    for (const int ancho : {1280, 900}) {
        UserDietaResult d = dietaRecibida("GE", 0);
        d.alimentos = {lineaRecibida("Maíz", 4, 88, 6), lineaRecibida("Maíz", 5, 88, 6), lineaRecibida("Soya", 1, 89, 11)};
        PantallaDieta* p = abrir(d, ancho);
        ListaLineasDieta* lista = ancho > 1000 ? p->columnaAlimentos()->lista() : p->lineasReducidas();
        lista->filas().at(1)->eliminar();
        auto* no = dialogoDe<DialogoMensaje>();
        ASSERT_NE(no, nullptr);
        botonCon(no, QStringLiteral("No"))->click();
        ASSERT_TRUE(esperarCierre(no));
        EXPECT_EQ(entorno.estado->alimentosDieta.size(), 3u);
        const auto quitada = entorno.estado->alimentosDieta[1];
        lista->filas().at(1)->eliminar();
        auto* si = dialogoDe<DialogoMensaje>();
        botonCon(si, QStringLiteral("Yes"))->click();
        ASSERT_TRUE(esperarCierre(si));
        ASSERT_TRUE(esperarQue([&] { return entorno.estado->alimentosDieta.size() == 2u; }));
        EXPECT_NE(entorno.estado->alimentosDieta[0], quitada);
        EXPECT_EQ(entorno.estado->alimentosDieta[0]->BH_kg, 4);
        EXPECT_EQ(entorno.estado->alimentosDieta[1]->nombre, "Soya");
        EXPECT_EQ(lista->filas().size(), 2u);
        cerrarPantalla(p);
        VentanaPrueba::procesar();
    }
}

TEST_F(PantallaDietaTest, UnaFilaCuyaLineaSeFueNoHaceNada) {
    PantallaDieta* p = abrir(dietaRecibida("GE", 2));
    FilaLineaDieta* fila = p->columnaAlimentos()->lista()->filas().at(0);
    fila->editarPrecio();
    DialogoEnVentana* d = dialogo();
    // The line leaves while its dialog is open.
    entorno.estado->deleteAlimentoNoId(entorno.estado->alimentosDieta[0]);
    static_cast<DialogoTextoClasico*>(d)->fijarTexto(QStringLiteral("99"));
    botonCon(d, QStringLiteral("Aceptar"))->click();
    ASSERT_TRUE(esperarCierre(d));
    VentanaPrueba::procesar();
    for (const auto& l : entorno.estado->alimentosDieta) EXPECT_NE(l->precioKg, 99);
}

TEST_F(PantallaDietaTest, UbicacionConservaBlancos) {
    PantallaDieta* p = abrir(dietaRecibida("GE", 1));
    p->dato(Dato::ubicacion)->tocar();
    responder(QStringLiteral(" Corral 7 "), QStringLiteral("Aceptar"));
    EXPECT_EQ(dieta().ubicacion, " Corral 7 ");
    EXPECT_EQ(p->dato(Dato::ubicacion)->valor(), QStringLiteral(" Corral 7 "));
    p->dato(Dato::ubicacion)->tocar();
    responder(QString(), QStringLiteral("Aceptar"));
    EXPECT_EQ(dieta().ubicacion, " Corral 7 ");
}

// ---- feed panel ----

TEST_F(PantallaDietaTest, PanelDeAlimentos) {
    PantallaDieta* vacia = abrir(dietaRecibida("GE", 0));
    EXPECT_TRUE(vacia->columnaAlimentos()->lista()->vaciaVisible());
    anchoVentana(900);
    EXPECT_TRUE(vacia->lineasReducidas()->filas().empty());
    cerrarPantalla(vacia);
    VentanaPrueba::procesar();

    UserDietaResult d = dietaRecibida("GE", 0);
    d.alimentos = {lineaRecibida("A", 10, 50, 1, {"x", "y", "z"}), lineaRecibida("B", 20, 25, 1, {"1", "2", "3", "4", "5"}),
                   lineaRecibida("C", 5, 80, 1, {"p", "q"})};
    PantallaDieta* p = abrir(d, 1400);
    const auto& filas = p->columnaAlimentos()->lista()->filas();
    EXPECT_EQ(filas[0]->chips()->textos(), (QStringList{"x", "y", "+1 más"}));
    EXPECT_EQ(filas[1]->chips()->textos(), (QStringList{"1", "2", "+3 más"}));
    EXPECT_EQ(filas[2]->chips()->textos(), (QStringList{"p", "q"}));
    EXPECT_EQ(filas[1]->textoNumero(), QStringLiteral("2"));
    EXPECT_EQ(p->columnaAlimentos()->totalHumeda(), QStringLiteral("Total Base Humeda: 35.00 kg"));
    EXPECT_EQ(p->columnaAlimentos()->totalSeca(), QStringLiteral("Total Base Seca: 14.00 kg"));

    // One box ticked at a time, whichever is tapped.
    InterruptoresBase* cajas = p->columnaAlimentos()->interruptores();
    EXPECT_TRUE(cajas->cajaBH()->isChecked());
    cajas->cajaBH()->click();
    EXPECT_TRUE(cajas->cajaBS()->isChecked());
    EXPECT_FALSE(cajas->cajaBH()->isChecked());
    EXPECT_TRUE(p->interruptoresCompactos()->cajaBS()->isChecked());
    EXPECT_EQ(filas[0]->textoCantidad(), QStringLiteral("5.00 kg"));
    cajas->cajaBS()->click();
    EXPECT_TRUE(cajas->cajaBH()->isChecked());
    EXPECT_EQ(filas[0]->textoCantidad(), QStringLiteral("10.00 kg"));
}

TEST_F(PantallaDietaTest, AjusteDeLaRacion) {
    PantallaDieta* p = abrir(dietaRecibida("GE", 3));
    ColumnaAlimentosDieta* c = p->columnaAlimentos();
    std::vector<double> partes;
    double total = 0;
    for (const auto& l : entorno.estado->alimentosDieta) total += l->BH_kg;
    for (const auto& l : entorno.estado->alimentosDieta) partes.push_back(l->BH_kg / total);

    for (const QString& malo : {QStringLiteral("12,5"), QString()}) {
        c->campoAjuste()->setText(malo);
        c->botonAjusteBH()->click();
        VentanaPrueba::procesar();
        EXPECT_EQ(entorno.e.marco()->alertas().textoVisible(),
                  QStringLiteral("Por favor ingresa un número válido para el ajuste."));
        EXPECT_DOUBLE_EQ(dieta().kilogramosBaseHumeda, total);
        // The refused target takes the keyboard back, its text selected for what comes next.
        EXPECT_EQ(QApplication::focusWidget(), c->campoAjuste());
        EXPECT_EQ(c->campoAjuste()->selectedText(), malo);
        entorno.e.despejarAlertas();
    }
    c->campoAjuste()->setText(QStringLiteral("30"));
    c->botonAjusteBH()->click();
    ASSERT_TRUE(esperarQue([&] { return std::abs(dieta().kilogramosBaseHumeda - 30) < 1e-9; }));
    for (std::size_t i = 0; i < partes.size(); ++i)
        EXPECT_NEAR(entorno.estado->alimentosDieta[i]->BH_kg, partes[i] * 30, 1e-9);
    EXPECT_EQ(c->campoAjuste()->text(), QStringLiteral("30"));
    EXPECT_EQ(c->totalHumeda(), QStringLiteral("Total Base Humeda: 30.00 kg"));
    c->campoAjuste()->setText(QStringLiteral("10"));
    c->botonAjusteBS()->click();
    ASSERT_TRUE(esperarQue([&] { return std::abs(dieta().kilogramosMateriaSeca - 10) < 1e-9; }));
}

TEST_F(PantallaDietaTest, ElegirAlimentoAgregaLineaEnMemoria) {
    entorno.guardarAlimento("cebada");
    entorno.guardarAlimento("Avena");
    PantallaDieta* p = abrir(dietaRecibida("GE", 1));
    p->columnaAlimentos()->botonAgregar()->click();
    auto* picker = dialogoDe<AlimentosDialog>();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(esperarQue([&] { return !picker->cargando(); }));
    EXPECT_EQ(picker->mostrados(), (QStringList{"Avena", "cebada"}));
    picker->elegirMostrado(1);
    ASSERT_TRUE(esperarCierre(picker));
    VentanaPrueba::procesar();
    ASSERT_EQ(entorno.estado->alimentosDieta.size(), 2u);
    EXPECT_EQ(entorno.estado->alimentosDieta[1]->nombre, "cebada");
    EXPECT_EQ(p->columnaAlimentos()->lista()->filas().at(1)->textoCantidad(), QStringLiteral("0.00 kg"));
    EXPECT_TRUE(esperarTarea(entorno.isar().getAllDietas()).empty());
}

// ---- header dialogs and actions ----

TEST_F(PantallaDietaTest, TituloDescripcionYNota) {
    PantallaDieta* p = abrir(dietaRecibida("GE", 1));
    p->dato(Dato::titulo)->tocar();
    EXPECT_EQ(textoDialogo(), QStringLiteral("Engorda invierno"));
    EXPECT_TRUE(textosDe(dialogo()).contains(QStringLiteral("Editar Título de la Dieta")));
    responder(QString(), QStringLiteral("Aceptar"));
    EXPECT_EQ(dieta().nombre, "Engorda invierno");
    p->dato(Dato::titulo)->tocar();
    responder(QStringLiteral("Lote 2"), QStringLiteral("Aceptar"));
    EXPECT_EQ(p->dato(Dato::titulo)->valor(), QStringLiteral("Lote 2"));

    p->dato(Dato::descripcion)->tocar();
    EXPECT_TRUE(textosDe(dialogo()).contains(QStringLiteral("Editar descripcion")));
    responder(QStringLiteral("Otra"), QStringLiteral("Aceptar"));
    EXPECT_EQ(dieta().descripcion, "Otra");

    p->dato(Dato::observaciones)->tocar();
    EXPECT_TRUE(textosDe(dialogo()).contains(QStringLiteral("Nota")));
    responder(QString(), QStringLiteral("Aceptar"));
    EXPECT_EQ(dieta().nota, "");
    EXPECT_EQ(p->dato(Dato::observaciones)->valor(), QString());
}

TEST_F(PantallaDietaTest, RequerimientoDelTipoExacto) {
    guardarRequerimientoClasico("Finalización intensiva", "GE");
    guardarRequerimientoClasico("Minúsculas", "ge");
    guardarRequerimientoClasico("Lactancia", "GL");
    guardarRequerimientoClasico("Crecimiento", "GE");
    PantallaDieta* p = abrir(dietaRecibida("GE", 1));
    p->dato(Dato::etapa)->tocar();
    auto* d = dialogoDe<DialogoRequerimientoClasico>();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(esperarQue([&] { return !d->cargando(); }));
    EXPECT_EQ(d->mostrados(), (QStringList{"Finalización intensiva", "Crecimiento"}));
    EXPECT_EQ(d->lista()->parentWidget()->width(), 400);
    d->elegirMostrado(1);
    ASSERT_TRUE(esperarCierre(d));
    VentanaPrueba::procesar();
    EXPECT_EQ(entorno.estado->requerimientoDieta.nombre, "Crecimiento");
    EXPECT_EQ(p->dato(Dato::etapa)->valor(), QStringLiteral("Crecimiento"));
    EXPECT_TRUE(esperarTarea(entorno.isar().getAllDietas()).empty());
}

TEST_F(PantallaDietaTest, RequerimientosQueNoSeLeen) {
    PantallaDieta* p = abrir(dietaRecibida("GE", 1));
    entorno.romperAlmacen();
    p->dato(Dato::etapa)->tocar();
    auto* d = dialogoDe<DialogoRequerimientoClasico>();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(esperarQue([&] { return !d->cargando(); }));
    EXPECT_EQ(d->aviso(), QStringLiteral("No se pudieron cargar los requerimientos."));
    entorno.repararAlmacen();
}

TEST_F(PantallaDietaTest, MenuConSusCuatroEntradas) {
    PantallaDieta* p = abrir(dietaRecibida("GE", 1));
    EXPECT_EQ(p->entradasMenu(), (QStringList{"Generar PDF", " Carro Mezclador", "Fabricar un concentrado",
                                              "Comparitir dieta"}));
    EXPECT_FALSE(p->optimizar()->isEnabled());
    // The classic report's viewer opens over the editor, on the diet the state holds.
    p->elegirEntradaMenu(QStringLiteral("Generar PDF"));
    PdfCreatorDietaClasica* visor = nullptr;
    ASSERT_TRUE(esperarQue([&] {
        visor = dynamic_cast<PdfCreatorDietaClasica*>(entorno.e.marco()->pantallaActual());
        return visor && visor->estado() != VisorPdf::Estado::construyendo;
    }, 20000));
    ASSERT_EQ(visor->estado(), VisorPdf::Estado::documento);
    std::string texto;
    for (const std::string& pagina : prueba::leerPdf({visor->bytes().begin(), visor->bytes().end()}).paginas)
        texto += pagina;
    EXPECT_NE(texto.find("Título de la Dieta: " + entorno.estado->dieta.nombre.value_or("")), std::string::npos) << texto;
}

TEST_F(PantallaDietaTest, FabricarConcentrado) {
    UserDietaResult d = dietaRecibida("GE", 0);
    PantallaDieta* p = abrir(d);
    // A diet without lines: its dry matter is not a number.
    ASSERT_FALSE(std::isfinite(dieta().MateriaSecaDeLaRacion));
    for (int vez = 0; vez < 2; ++vez) {
        p->elegirEntradaMenu(QStringLiteral("Fabricar un concentrado"));
        auto* dlg = dialogoDe<Zilq_Dialog1String>();
        ASSERT_NE(dlg, nullptr);
        teclearEn(dlg->findChild<QLineEdit*>(), QStringLiteral("  Mi mezcla "));
        botonCon(dlg, QStringLiteral("Aceptar"))->click();
        ASSERT_TRUE(esperarCierre(dlg));
        EXPECT_EQ(entorno.e.marco()->alertas().textoVisible(), QStringLiteral("Tu concentrado se creó correctamente."));
    }
    const auto alimentos = esperarTarea(entorno.isar().getAllAlimentos());
    ASSERT_EQ(alimentos.size(), 2u);
    for (const Alimentos& a : alimentos) {
        EXPECT_EQ(a.nombre, "Mi mezcla");
        EXPECT_EQ(a.tipo, std::vector<std::string>{"Fabricado"});
        EXPECT_TRUE(a.creadaUsuario);
        EXPECT_EQ(a.MS, 0);
        EXPECT_EQ(a.FDN, std::isfinite(dieta().FDN) ? dieta().FDN : 0.0);
    }
    EXPECT_TRUE(esperarTarea(entorno.isar().getAllDietas()).empty());
}

TEST_F(PantallaDietaTest, ConcentradoQueNoSeGuardaDejaElDialogo) {
    PantallaDieta* p = abrir(dietaRecibida("GE", 2));
    p->elegirEntradaMenu(QStringLiteral("Fabricar un concentrado"));
    auto* dlg = dialogoDe<Zilq_Dialog1String>();
    ASSERT_NE(dlg, nullptr);
    entorno.romperAlmacen();
    teclearEn(dlg->findChild<QLineEdit*>(), QStringLiteral("Mezcla"));
    botonCon(dlg, QStringLiteral("Aceptar"))->click();
    ASSERT_TRUE(esperarQue([&] {
        return entorno.e.marco()->alertas().textoVisible() == QStringLiteral("No se pudo crear el concentrado.");
    }));
    EXPECT_FALSE(dlg->cerrado());
    entorno.repararAlmacen();
}

TEST_F(PantallaDietaTest, CompartirLlevaLaDietaComoSeMuestra) {
    PantallaDieta* p = abrir(dietaRecibida("GE", 2));
    p->dato(Dato::titulo)->tocar();
    responder(QStringLiteral("Nuevo título"), QStringLiteral("Aceptar"));
    p->elegirEntradaMenu(QStringLiteral("Comparitir dieta"));
    // The send screen opens over the editor with the copy map it was handed.
    std::optional<Mapa> enviado;
    esperarQue([&] { return dynamic_cast<CompartirDieta*>(entorno.e.marco()->pantallaActual()) != nullptr; });
    if (auto* envio = dynamic_cast<CompartirDieta*>(entorno.e.marco()->pantallaActual())) enviado = envio->dieta();
    ASSERT_TRUE(enviado.has_value());
    EXPECT_EQ(*enviado, entorno.estado->getDietaMap());
    EXPECT_EQ(CopiaUserDieta::fromCopyFirestore(*enviado, std::nullopt).dieta.nombre, "Nuevo título");
}

TEST_F(PantallaDietaTest, DetallesGeneralesAbreLaPrimeraDietaDelProductor) {
    PantallaDieta* p = abrir(dietaRecibida("GE", 1));
    // No producer being edited: nothing opens.
    p->tocarDetallesGenerales();
    VentanaPrueba::procesar();
    EXPECT_EQ(entorno.e.marco()->pantallaActual(), p);

    Productor sinUid;
    sinUid.nombre = "Sin nube";
    entorno.e.sistema().updateProductor(sinUid);
    p->tocarDetallesGenerales();
    VentanaPrueba::procesar();
    EXPECT_EQ(entorno.e.marco()->pantallaActual(), p);

    const Productor rancho = entorno.guardarProductor("Rancho", "prodRancho");
    entorno.e.sistema().updateProductor(rancho);
    p->tocarDetallesGenerales();
    VentanaPrueba::procesar();
    EXPECT_EQ(entorno.e.marco()->pantallaActual(), p);  // no current-system diet

    for (const char* nombre : {"Primera", "Segunda"}) {
        ModeloDieta m;
        m.uid = std::string("dieta") + nombre;
        m.nombre = nombre;
        m.uidProductor = "prodRancho";
        ASSERT_FALSE(esperarTarea(entorno.isar().guardarModeloDieta(m)).has_value());
    }
    p->tocarDetallesGenerales();
    ASSERT_TRUE(esperarQue([&] { return dynamic_cast<NuevaPantallaDieta*>(entorno.e.marco()->pantallaActual()); }));
}

TEST_F(PantallaDietaTest, NadaDeLaDietaRecibidaSeGuarda) {
    entorno.guardarAlimento("Avena");
    const std::size_t alimentosAntes = esperarTarea(entorno.isar().getAllAlimentos()).size();
    PantallaDieta* p = abrir(dietaRecibida("GE", 3));
    FilaLineaDieta* fila = p->columnaAlimentos()->lista()->filas().at(0);
    fila->editarPrecio();
    responder(QStringLiteral("3"), QStringLiteral("Aceptar"));
    fila->editarCantidad();
    responder(QStringLiteral("9"), QStringLiteral("Aceptar"));
    p->pesoVivo()->tocar();
    responder(QStringLiteral("480"), QStringLiteral("Aceptar"));
    p->economia()->tocar(QStringLiteral("Dias Fase"));
    responder(QStringLiteral("90"), QStringLiteral("Aceptar"));
    p->dato(Dato::titulo)->tocar();
    responder(QStringLiteral("Editada"), QStringLiteral("Aceptar"));
    p->dato(Dato::ubicacion)->tocar();
    responder(QStringLiteral("Corral 9"), QStringLiteral("Aceptar"));
    p->columnaAlimentos()->interruptores()->cajaBS()->click();
    p->columnaAlimentos()->campoAjuste()->setText(QStringLiteral("25"));
    p->columnaAlimentos()->botonAjusteBH()->click();
    ASSERT_TRUE(esperarQue([&] { return std::abs(dieta().kilogramosBaseHumeda - 25) < 1e-9; }));
    p->columnaAlimentos()->botonAgregar()->click();
    auto* picker = dialogoDe<AlimentosDialog>();
    ASSERT_TRUE(esperarQue([&] { return !picker->cargando(); }));
    picker->elegirMostrado(0);
    ASSERT_TRUE(esperarCierre(picker));
    p->elegirEntradaMenu(QStringLiteral("Fabricar un concentrado"));
    auto* dlg = dialogoDe<Zilq_Dialog1String>();
    teclearEn(dlg->findChild<QLineEdit*>(), QStringLiteral("Hecho en casa"));
    botonCon(dlg, QStringLiteral("Aceptar"))->click();
    ASSERT_TRUE(esperarCierre(dlg));

    esperarTarea(entorno.estado->esperarEscrituras());
    EXPECT_TRUE(esperarTarea(entorno.isar().getAllDietas()).empty());
    const auto alimentos = esperarTarea(entorno.isar().getAllAlimentos());
    ASSERT_EQ(alimentos.size(), alimentosAntes + 1);
    EXPECT_EQ(alimentos.back().nombre, "Hecho en casa");
    EXPECT_EQ(entorno.estado->alimentosDieta.size(), 4u);
    EXPECT_EQ(dieta().nombre, "Editada");
}

}  // namespace
