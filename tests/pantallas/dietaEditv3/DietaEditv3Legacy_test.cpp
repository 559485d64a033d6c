// The legacy classic editor on a temporary store and the embedded backend, a user signed
// in: layouts by width, the pager, the information column's dialogs and adjustments, the
// menu of each mode, the economic inputs through one table,
// the milk price, the feed-line cards, the feed picker, the resend to a seeded chat and
// the report entries opening their viewers over the editor's diet.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <span>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QApplication>
#include <QListView>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include "UI/Decoraciones/BarraSuperior.h"
#include "UI/Dialogos/ZilQ_Dialog_1Double.h"
#include "UI/Marco/ColaAlertas.h"
#include "UI/Marco/HijosDeTipo.h"
#include "UI/Marco/VistaPaginas.h"
#include "UI/apoyo/Deslizar.h"
#include "UI/Dialogos/ZilQ_Dialog_1Int.h"
#include "UI/Dialogos/ZilQ_Dialog_2Int.h"
#include "UI/Dialogos/ZilQ_Dialog_AceptCancel.h"
#include "UI/Entradas/CampoTexto.h"
#include "base/FormasTexto.h"
#include "modelos/Mensajes/copiaUserDieta.h"
#include "pantallas/dietaEditv3/AlimentosDialog.h"
#include "pantallas/dietaEditv3/DialogoTextoClasico.h"
#include "UI/Botones/BotonElidido.h"
#include "pantallas/dietaEditv3/DietaEditv3Legacy.h"
#include "pantallas/dietaEditv3/PanelBalanceClasico.h"
#include "pantallas/dietaEditv3/PanelInformacionClasica.h"
#include "pantallas/dietaEditv3/PanelLineasClasicas.h"
#include "pantallas/dietaEditv3/TablaClasica.h"
#include "pantallas/dietaEditv3/TextosValorClasico.h"
#include "pantallas/dietaEditv3/apoyo/EntornoDietaClasica.h"
#include "pantallas/dietaEditv3/sliderWid.h"
#include "pantallas/apoyo/ResponderDialogo.h"
#include "pantallas/pdf/LecturaPdf.h"
#include "pantallas/pdf/pdfCreatorCarroMezcladorClasica.h"
#include "pantallas/pdf/pdfCreatorDietaClasica.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/AlmacenClasicoDePrueba.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

class DietaEditv3LegacyTest : public ::testing::Test {
protected:
    DietaEditv3Legacy* abrirEditor(std::int64_t id) {
        entorno.abrir(id);
        auto p = std::make_unique<DietaEditv3Legacy>(entorno.estado);
        DietaEditv3Legacy* editor = p.get();
        entorno.e.marco()->abrirEncima(std::move(p));
        VentanaPrueba::procesar();
        return editor;
    }
    DialogoEnVentana* dialogo() { return dialogoAbierto(entorno.e.marco()); }
    void responder(const QString& texto, const QString& boton) { responderDialogo(entorno.e.marco(), texto, boton); }

    EntornoDietaClasica entorno;
};

// Two columns only where both fit whole, whatever the diet's name: a name of 200 characters
// ends in "…" and lays the editor out as a short one does, at the smallest window (800 x
// 600) as at the default one; neither layout cuts the information column behind a sideways
// scroll bar, and nothing in it is wider than the window.
TEST_F(DietaEditv3LegacyTest, DosColumnasSoloDondeCabenEnterasSeaCualSeaElNombre) {
    std::string largo;
    while (largo.size() < 200) largo += "Novillos de engorda en corral de invierno ";
    largo.resize(200);
    const std::pair<int, int> tamanos[] = {{749, 600}, {800, 600}, {1280, 720}};
    for (const char* tipo : {"GL", "GE"}) {
        std::map<int, bool> angostoConNombreCorto;
        for (const std::string& nombre : {std::string("Lote"), largo}) {
            DietaEditv3Legacy* editor =
                abrirEditor(entorno.guardarDieta(nombre, tipo, {EntornoDietaClasica::linea("Maíz", 10, 40)}));
            for (const auto& [ancho, alto] : tamanos) {
                SCOPED_TRACE(std::string(tipo) + " " + std::to_string(nombre.size()) + " " + std::to_string(ancho));
                entorno.e.ventana->ventana->resize(ancho, alto);
                VentanaPrueba::procesar();
                if (nombre == "Lote") {
                    angostoConNombreCorto[ancho] = editor->angosto();
                } else {
                    EXPECT_EQ(editor->angosto(), angostoConNombreCorto[ancho]);
                }
                if (ancho < 750) {
                    EXPECT_TRUE(editor->angosto());
                }
                EXPECT_EQ(editor->botonesPaginaVisibles(), editor->angosto());
                PanelInformacionClasica* info = editor->informacion();
                if (editor->angosto()) {
                    editor->irAPagina(0);
                    esperarPagina(editor->paginas(), 0);
                    EXPECT_TRUE(info->isVisible());
                    EXPECT_EQ(info->width(), editor->paginas()->width());
                } else {
                    EXPECT_EQ(info->width(), editor->balance()->width());
                }
                EXPECT_FALSE(info->horizontalScrollBar()->isVisible());
                EXPECT_LE(info->widget()->width(), info->viewport()->width());
                EXPECT_LE(editor->width(), ancho);
                for (int i = 0; i < 3; ++i) {
                    const QRect r(info->botonTexto(i)->mapTo(editor, QPoint(0, 0)), info->botonTexto(i)->size());
                    EXPECT_LE(r.right(), editor->width()) << i;
                }
                EXPECT_EQ(info->botonTexto(0)->textoCompleto(), QStringLiteral("Título: ") + QString::fromStdString(nombre));
                if (nombre != "Lote") {
                    EXPECT_TRUE(info->botonTexto(0)->text().endsWith(QStringLiteral("…")));
                    EXPECT_EQ(info->botonTexto(0)->toolTip(), info->botonTexto(0)->textoCompleto());
                }
            }
            cerrarPantalla(editor);
            VentanaPrueba::procesar();
        }
    }
}

// Narrow, the columns are pages: a swipe and the app bar's buttons turn them, each button
// turn eased over 300 ms; the page shown survives redraws and a trip through the wide layout.
TEST_F(DietaEditv3LegacyTest, PaginasPorDeslizamientoYBotones) {
    DietaEditv3Legacy* editor = abrirEditor(entorno.guardarDieta("D", "GL", {EntornoDietaClasica::linea("Maíz", 10, 40)}));
    entorno.e.ventana->ventana->resize(600, 720);
    VentanaPrueba::procesar();
    ASSERT_TRUE(editor->angosto());
    VistaPaginas* v = editor->paginas();
    EXPECT_EQ(v->cantidad(), 2);
    EXPECT_EQ(v->duracion(), 300);
    EXPECT_NEAR(v->curva().valueForProgress(0.5), 0.8024, 0.01);

    // The page buttons tell the page shown: the one leading to it is dimmed, after a swipe too.
    EXPECT_FALSE(editor->botonAnterior()->isEnabled());
    EXPECT_TRUE(editor->botonSiguiente()->isEnabled());
    deslizarPaginas(v, -v->width() / 2);
    EXPECT_GE(esperarPagina(v, 1), 0);
    EXPECT_EQ(editor->pagina(), 1);
    EXPECT_TRUE(editor->botonAnterior()->isEnabled());
    EXPECT_FALSE(editor->botonSiguiente()->isEnabled());
    EXPECT_TRUE(editor->balance()->isVisible());
    EXPECT_LE(editor->informacion()->geometry().right(), 0);
    editor->botonSiguiente()->click();  // on page 2 it stays
    EXPECT_FALSE(v->animando());
    editor->botonAnterior()->click();
    EXPECT_TRUE(v->animando());
    EXPECT_GE(esperarPagina(v, 0), 250);
    editor->botonSiguiente()->click();
    EXPECT_GE(esperarPagina(v, 1), 250);

    entorno.estado->notificar();
    entorno.e.ventana->ventana->resize(1280, 720);
    VentanaPrueba::procesar();
    EXPECT_TRUE(editor->informacion()->isVisible());
    EXPECT_TRUE(editor->balance()->isVisible());
    EXPECT_EQ(editor->informacion()->width(), editor->balance()->width());
    entorno.e.ventana->ventana->resize(600, 720);
    VentanaPrueba::procesar();
    EXPECT_EQ(editor->pagina(), 1);
    deslizarPaginas(v, v->width() / 2);
    EXPECT_GE(esperarPagina(v, 0), 0);
    EXPECT_FALSE(editor->botonAnterior()->isEnabled());
    EXPECT_TRUE(editor->botonSiguiente()->isEnabled());
}

// The information column's own dialogs: each opens with its title and the current value;
// "Cancelar" changes nothing; "Aceptar" changes the diet, stores it and shows it.
struct CasoDialogoInformacion {
    const char* nombre;
    std::function<void(PanelInformacionClasica*)> tocar;
    QString titulo;
    QString inicial;
    QString nuevo;
    std::function<QString(const UserDieta&)> leer;
    std::function<QString(PanelInformacionClasica*)> mostrado;
};

TEST_F(DietaEditv3LegacyTest, DialogosDeLaColumnaDeInformacion) {
    const std::int64_t id = entorno.guardarDieta("Lote", "GL", {EntornoDietaClasica::linea("Maíz", 10, 40)});
    DietaEditv3Legacy* editor = abrirEditor(id);
    const auto numero = [](double v) { return QString::number(v); };
    const CasoDialogoInformacion casos[] = {
        {"nombre", [](PanelInformacionClasica* i) { i->botonTexto(0)->click(); }, QStringLiteral("Editar Nombre"),
         QStringLiteral("Lote"), QStringLiteral("Lote de invierno"),
         [](const UserDieta& d) { return QString::fromStdString(d.nombre.value_or("")); },
         [](PanelInformacionClasica* i) { return i->botonTexto(0)->textoCompleto(); }},
        {"descripción", [](PanelInformacionClasica* i) { i->botonTexto(1)->click(); },
         QStringLiteral("Editar descripcion"), QString(), QStringLiteral("Vacas en ordeño"),
         [](const UserDieta& d) { return QString::fromStdString(d.descripcion.value_or("")); },
         [](PanelInformacionClasica* i) { return i->botonTexto(1)->textoCompleto(); }},
        {"ubicación", [](PanelInformacionClasica* i) { i->botonTexto(2)->click(); }, QStringLiteral("Editar Ubicación"),
         QString(), QStringLiteral("Corral norte"), [](const UserDieta& d) { return QString::fromStdString(d.ubicacion); },
         [](PanelInformacionClasica* i) { return i->botonTexto(2)->textoCompleto(); }},
        {"nota", [](PanelInformacionClasica* i) { i->botonNota()->click(); }, QStringLiteral("Nota"), QString(),
         QStringLiteral("Revisar en mayo"), [](const UserDieta& d) { return QString::fromStdString(d.nota); },
         [](PanelInformacionClasica* i) { return i->nota()->text(); }},
        {"peso vivo", [](PanelInformacionClasica* i) { i->tablaAnimal()->tocar(1); }, QStringLiteral("Editar valor"),
         QStringLiteral("600.0"), QStringLiteral("550"), [numero](const UserDieta& d) { return numero(d.pesoVivo); },
         [](PanelInformacionClasica* i) { return i->tablaAnimal()->valor(1); }},
        {"litros", [](PanelInformacionClasica* i) { i->tablaAnimal()->tocar(2); }, QStringLiteral("Editar valor"),
         QStringLiteral("30.0"), QStringLiteral("32.5"), [numero](const UserDieta& d) { return numero(d.promedioLitros); },
         [](PanelInformacionClasica* i) { return i->tablaAnimal()->valor(2); }},
    };
    PanelInformacionClasica* info = editor->informacion();
    for (const CasoDialogoInformacion& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString antes = c.leer(entorno.estado->dieta);
        c.tocar(info);
        auto* d = dynamic_cast<DialogoTextoClasico*>(dialogo());
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(textosDe(d).contains(c.titulo));
        EXPECT_EQ(d->texto(), c.inicial);
        responder(c.nuevo, QStringLiteral("Cancelar"));
        EXPECT_EQ(c.leer(entorno.estado->dieta), antes);
        c.tocar(info);
        responder(c.nuevo, QStringLiteral("Aceptar"));
        EXPECT_EQ(c.leer(entorno.estado->dieta), c.nuevo);
        EXPECT_TRUE(esperarQue([&] { return c.leer(entorno.guardada(id)) == c.nuevo; }));
        EXPECT_TRUE(c.mostrado(info).contains(c.nuevo)) << c.mostrado(info).toStdString();
    }
    // The intake follows the live weight and the litres, stored and shown.
    EXPECT_DOUBLE_EQ(entorno.guardada(id).CMS, entorno.estado->dieta.CMS);
    EXPECT_EQ(info->tablaAnimal()->valor(3), QString::fromStdString(textoDosDecimales(entorno.estado->dieta.CMS) + " kg"));
}

// "Ajustar en BH" and "Ajustar en BS" rescale the ration to the number in "Ajuste", each
// line keeping its share; a text that is not a number changes nothing.
TEST_F(DietaEditv3LegacyTest, AjustarEnBHYEnBS) {
    const std::int64_t id = entorno.guardarDieta(
        "Ajuste", "GL", {EntornoDietaClasica::linea("Maíz", 30, 40), EntornoDietaClasica::linea("Soya", 10, 90)});
    DietaEditv3Legacy* editor = abrirEditor(id);
    PanelInformacionClasica* info = editor->informacion();
    const UserDieta& d = entorno.estado->dieta;
    const auto kilos = [this] { return entorno.estado->alimentosDieta[0]->BH_kg + entorno.estado->alimentosDieta[1]->BH_kg; };
    for (const QString& malo : {QStringLiteral("abc"), QString()}) {
        teclearEn(info->campoAjuste(), malo);
        info->botonAjustarBH()->click();
        info->botonAjustarBS()->click();
        VentanaPrueba::procesar();
        EXPECT_DOUBLE_EQ(kilos(), 40) << malo.toStdString();
    }
    teclearEn(info->campoAjuste(), QStringLiteral("120"));
    info->botonAjustarBH()->click();
    ASSERT_TRUE(esperarQue([&] { return std::abs(d.kilogramosBaseHumeda - 120) < 1e-9; }));
    EXPECT_NEAR(entorno.estado->alimentosDieta[0]->BH_kg, 90, 1e-9);
    EXPECT_NEAR(entorno.estado->alimentosDieta[1]->BH_kg, 30, 1e-9);
    EXPECT_TRUE(esperarQue([&] { return std::abs(entorno.guardada(id).kilogramosBaseHumeda - 120) < 1e-9; }));
    EXPECT_EQ(info->campoAjuste()->text(), QStringLiteral("120"));  // the field keeps its text
    teclearEn(info->campoAjuste(), QStringLiteral("21"));
    info->botonAjustarBS()->click();
    ASSERT_TRUE(esperarQue([&] { return std::abs(d.kilogramosMateriaSeca - 21) < 1e-9; }));
    EXPECT_NEAR(entorno.estado->alimentosDieta[0]->BH_kg / entorno.estado->alimentosDieta[1]->BH_kg, 3, 1e-9);
}

// A target the lines cannot reach as storable amounts, typed as the user does, is refused
// with a message on the editor's alert bar; the ration keeps its kg, in memory and stored.
TEST_F(DietaEditv3LegacyTest, UnAjusteRechazadoSeAvisaYNoCambiaNada) {
    const std::int64_t id = entorno.guardarDieta(
        "Ajuste", "GL", {EntornoDietaClasica::linea("Maíz", 30, 40), EntornoDietaClasica::linea("Soya", 10, 90)});
    DietaEditv3Legacy* editor = abrirEditor(id);
    PanelInformacionClasica* info = editor->informacion();
    // One case of each refusal (the rules' own table has the rest); each waits for the
    // alert bar before it to go.
    const struct {
        const char* texto;
        bool baseSeca;
        const char* alerta;
    } casos[] = {
        {"1e12", false, "El objetivo del ajuste no puede ser mayor que 100,000 kg."},
        // Letters are refused as a target the rescale cannot take, with its message, and
        // the field keeps the keyboard with its text selected.
        {"abc", false, "Por favor ingresa un número válido para el ajuste."},
        {"", true, "Por favor ingresa un número válido para el ajuste."},
        // A number past what a double holds is still a number typed, refused, not ignored.
        {"1e400", false, "Por favor ingresa un número válido para el ajuste."},
        // 99,999 kg of dry matter at 52.5 % are about 190,000 kg as fed.
        {"99999", true, "El ajuste daría una ración de más de 100,000 kg en base húmeda; indica un objetivo menor."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        entorno.e.despejarAlertas();
        teclearEn(info->campoAjuste(), QString::fromUtf8(c.texto));
        (c.baseSeca ? info->botonAjustarBS() : info->botonAjustarBH())->click();
        VentanaPrueba::procesar();
        EXPECT_EQ(entorno.e.marco()->alertas().textoVisible(), QString::fromUtf8(c.alerta));
        if (!esDecimal(c.texto)) {
            EXPECT_EQ(QApplication::focusWidget(), info->campoAjuste());
            EXPECT_EQ(info->campoAjuste()->selectedText(), info->campoAjuste()->text());
        }
        EXPECT_DOUBLE_EQ(entorno.estado->dieta.kilogramosBaseHumeda, 40);
        EXPECT_EQ(entorno.estado->alimentosDieta[0]->BH_kg, 30);
        EXPECT_DOUBLE_EQ(entorno.guardada(id).kilogramosBaseHumeda, 40);
    }
}

TEST_F(DietaEditv3LegacyTest, ElMenuDependeDelModo) {
    DietaEditv3Legacy* normal = abrirEditor(entorno.guardarDieta("D"));
    EXPECT_EQ(normal->entradasMenu(), (QStringList{QStringLiteral("Generar PDF"), QStringLiteral(" Carro Mezclador")}));
    UserDietaResult r = CopiaUserDieta::fromCopyFirestore(entorno.estado->getDietaMap(), std::nullopt);
    entorno.estado->dietaMensaje(r.alimentos, r.dieta, "c1", "otro", r.requerimiento);
    DietaEditv3Legacy mensaje(entorno.estado);
    EXPECT_EQ(mensaje.entradasMenu(), QStringList{QStringLiteral("Reeviar Dieta")});
}

struct CasoEntrada {
    int tabla;
    int fila;
    QString valor;
    double esperado;
};

TEST_F(DietaEditv3LegacyTest, CadaEntradaEconomicaAplicaSoloConAceptar) {
    const std::int64_t id = entorno.guardarDieta("Lote", "GE");
    DietaEditv3Legacy* editor = abrirEditor(id);
    const CasoEntrada casos[] = {
        {0, 0, "10", 10}, {0, 1, "3", 3}, {0, 3, "12", 12}, {0, 4, "20", 20},
        {1, 3, "0.25", 0.25}, {1, 4, "60", 60}, {2, 0, "50", 50}, {2, 1, "2", 2},
    };
    const auto leer = [this](int tabla, int fila) {
        const UserDieta& d = entorno.estado->dieta;
        const double valores[3][5] = {{d.precioKgCompra, *d.mermaCompra, 0, static_cast<double>(d.NumeroAnimales),
                                       d.pesoVivoDeEntrada},
                                      {0, 0, 0, d.gananciaPesoEsp, static_cast<double>(d.DiasEnFase)},
                                      {d.precioKgVenta, *d.mermaVenta, 0, 0, 0}};
        return valores[tabla][fila];
    };
    for (const CasoEntrada& c : casos) {
        TablaClasica* t = editor->informacion()->tablasEconomicas().at(static_cast<std::size_t>(c.tabla));
        const double antes = leer(c.tabla, c.fila);
        t->tocar(c.fila);
        responder(c.valor, QStringLiteral("Cancelar"));
        EXPECT_EQ(leer(c.tabla, c.fila), antes) << c.valor.toStdString();
        t->tocar(c.fila);
        responder(QString(), QStringLiteral("Aceptar"));
        EXPECT_EQ(leer(c.tabla, c.fila), antes) << c.valor.toStdString();
        t->tocar(c.fila);
        responder(c.valor, QStringLiteral("Aceptar"));
        EXPECT_DOUBLE_EQ(leer(c.tabla, c.fila), c.esperado) << c.valor.toStdString();
    }
    EXPECT_DOUBLE_EQ(entorno.guardada(id).precioKgVenta, 50);
    EXPECT_EQ(entorno.guardada(id).DiasEnFase, 60);
    EXPECT_DOUBLE_EQ(entorno.estado->pesoFinal, 35);
}

// Every number of the legacy editor that is stored, given a negative, NaN, infinite or
// absurd value: refused with the field's message under the dialog's field, which keeps the
// keyboard, nothing changed in memory or in the store.
struct CasoNumeroLegacy {
    const char* campo;
    int tabla;  // -1: the animal table; otherwise the economic table
    int fila;
    bool propio;  // the editor's own dialog or the kit's
    const char* texto;
    const char* mensaje;
    std::function<double(const UserDieta&)> leer;
};

TEST_F(DietaEditv3LegacyTest, CadaNumeroGuardadoRechazaLoQueSuReglaRechaza) {
    const auto pv = [](const UserDieta& d) { return d.pesoVivo; };
    const auto litros = [](const UserDieta& d) { return d.promedioLitros; };
    const auto leche = [](const UserDieta& d) { return d.precioLeche; };
    const auto compra = [](const UserDieta& d) { return d.precioKgCompra; };
    const auto mermaC = [](const UserDieta& d) { return d.mermaCompra.value_or(0); };
    const auto animales = [](const UserDieta& d) { return static_cast<double>(d.NumeroAnimales); };
    const auto entrada = [](const UserDieta& d) { return d.pesoVivoDeEntrada; };
    const auto gdp = [](const UserDieta& d) { return d.gananciaPesoEsp; };
    const auto dias = [](const UserDieta& d) { return static_cast<double>(d.DiasEnFase); };
    const auto venta = [](const UserDieta& d) { return d.precioKgVenta; };
    const auto mermaV = [](const UserDieta& d) { return d.mermaVenta.value_or(0); };
    const char* const kNoNumero = "Por favor, ingrese un número válido";
    const char* const kNoEntero = "Por favor, solo números enteros";
    const CasoNumeroLegacy lechera[] = {
        {"peso vivo", -1, 1, true, "-450", "El peso vivo no puede ser menor que 0.", pv},
        {"peso vivo", -1, 1, true, "NaN", "El peso vivo debe ser un número.", pv},
        {"peso vivo", -1, 1, true, "Infinity", "El peso vivo debe ser un número.", pv},
        {"peso vivo", -1, 1, true, "1e30", "El peso vivo no puede ser mayor que 3,000 kg.", pv},
        {"litros", -1, 2, true, "-30", "El promedio de litros no puede ser menor que 0.", litros},
        {"litros", -1, 2, true, "-Infinity", "El promedio de litros debe ser un número.", litros},
        {"litros", -1, 2, true, "900", "El promedio de litros no puede ser mayor que 200 L.", litros},
        {"precio de la leche", 0, 0, true, "-8", "El precio no puede ser menor que 0.", leche},
        {"precio de la leche", 0, 0, true, "NaN", "El precio debe ser un número.", leche},
        {"precio de la leche", 0, 0, true, "1e300", "El precio no puede ser mayor que 1,000,000 $.", leche},
    };
    const CasoNumeroLegacy engorda[] = {
        {"precio de compra", 0, 0, false, "-50", "El precio no puede ser menor que 0.", compra},
        {"precio de compra", 0, 0, false, "NaN", kNoNumero, compra},
        {"precio de compra", 0, 0, false, "Infinity", kNoNumero, compra},
        {"precio de compra", 0, 0, false, "99999999999", "El precio no puede ser mayor que 1,000,000 $.", compra},
        {"merma compra", 0, 1, false, "-3", "El porcentaje no puede ser menor que 0.", mermaC},
        {"merma compra", 0, 1, false, "150", "El porcentaje no puede ser mayor que 100%.", mermaC},
        {"número de animales", 0, 3, false, "-3", kNoEntero, animales},
        {"número de animales", 0, 3, false, "NaN", kNoEntero, animales},
        {"número de animales", 0, 3, false, "99999999999", "El número de animales no puede ser mayor que 1,000,000.",
         animales},
        {"peso vivo de entrada", 0, 4, false, "-450", "El peso vivo no puede ser menor que 0.", entrada},
        {"peso vivo de entrada", 0, 4, false, "45000", "El peso vivo no puede ser mayor que 3,000 kg.", entrada},
        {"GDP esperado", 1, 3, false, "-1.5", "La ganancia diaria no puede ser menor que 0.", gdp},
        {"GDP esperado", 1, 3, false, "150", "La ganancia diaria no puede ser mayor que 20 kg.", gdp},
        {"días de fase", 1, 4, false, "-60", kNoEntero, dias},
        {"días de fase", 1, 4, false, "99999999", "El número de días no puede ser mayor que 10,000.", dias},
        {"precio de venta", 2, 0, false, "-40", "El precio no puede ser menor que 0.", venta},
        {"precio de venta", 2, 0, false, "Infinity", kNoNumero, venta},
        {"merma venta", 2, 1, false, "-2", "El porcentaje no puede ser menor que 0.", mermaV},
        {"merma venta", 2, 1, false, "1000", "El porcentaje no puede ser mayor que 100%.", mermaV},
    };
    for (const auto& [tipo, casos] : {std::pair{"GL", std::span<const CasoNumeroLegacy>(lechera)},
                                      std::pair{"GE", std::span<const CasoNumeroLegacy>(engorda)}}) {
        const std::int64_t id = entorno.guardarDieta("Sana", tipo, {EntornoDietaClasica::linea("Maíz", 10, 40, 3)});
        DietaEditv3Legacy* editor = abrirEditor(id);
        PanelInformacionClasica* info = editor->informacion();
        for (const CasoNumeroLegacy& c : casos) {
            SCOPED_TRACE(std::string(c.campo) + " " + c.texto);
            const UserDieta antes = entorno.estado->dieta;
            const UserDieta guardadaAntes = entorno.guardada(id);
            entorno.e.despejarAlertas();
            if (c.tabla < 0)
                info->tablaAnimal()->tocar(c.fila);
            else
                info->tablasEconomicas().at(static_cast<std::size_t>(c.tabla))->tocar(c.fila);
            if (c.propio) {
                EXPECT_EQ(respuestaRechazada(entorno.e.marco(), QString::fromUtf8(c.texto)), QString::fromUtf8(c.mensaje));
            } else {
                DialogoEnVentana* d = dialogo();
                ASSERT_NE(d, nullptr);
                const auto campos = hijosDeTipo<CampoTexto>(d);  // the kit's field has no meta-object of its own
                ASSERT_EQ(campos.size(), 1u);
                CampoTexto* campo = campos.front();
                teclearEn(campo->edicion(), QString::fromUtf8(c.texto));
                botonCon(d, QStringLiteral("Aceptar"))->click();
                VentanaPrueba::procesar();
                EXPECT_FALSE(d->cerrado());
                EXPECT_EQ(campo->mensaje(), QString::fromUtf8(c.mensaje));
                botonCon(d, QStringLiteral("Cancelar"))->click();
                ASSERT_TRUE(esperarCierre(d));
            }
            EXPECT_EQ(c.leer(entorno.estado->dieta), c.leer(antes));
            EXPECT_EQ(c.leer(entorno.guardada(id)), c.leer(guardadaAntes));
            EXPECT_DOUBLE_EQ(entorno.guardada(id).CMS, guardadaAntes.CMS);
        }
        cerrarPantalla(editor);
        VentanaPrueba::procesar();
    }
}

// The state itself refuses what the rules refuse, whoever calls it.
TEST_F(DietaEditv3LegacyTest, ElEstadoRechazaLosNumerosQueSuReglaRechaza) {
    const std::int64_t id = entorno.guardarDieta("Sana", "GE");
    entorno.abrir(id);
    ProviderDieta& p = *entorno.estado;
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(p.set_pesoVivo(-450));
    EXPECT_FALSE(p.set_prodProLit(nan));
    EXPECT_FALSE(p.set_precioLeche(inf));
    EXPECT_FALSE(p.set_precioKgCompra(-1));
    EXPECT_FALSE(p.set_mermaCompra(101));
    EXPECT_FALSE(p.set_numeroAnimales(-5));
    EXPECT_FALSE(p.set_pesoVivoEntrada(1e30));
    EXPECT_FALSE(p.set_gananciaPesoEsp(-0.5));
    EXPECT_FALSE(p.set_diasEnFase(std::numeric_limits<std::int64_t>::max()));
    EXPECT_FALSE(p.set_precioKgVenta(nan));
    EXPECT_FALSE(p.set_mermaVenta(-2));
    ASSERT_TRUE(p.mensajeError);
    EXPECT_EQ(p.mensajeError->mensaje, "El porcentaje no puede ser menor que 0.");
    const UserDieta g = entorno.guardada(id);
    EXPECT_EQ(g.pesoVivo, 600);
    EXPECT_EQ(g.NumeroAnimales, 0);
    EXPECT_EQ(g.DiasEnFase, 0);
    EXPECT_EQ(g.precioKgVenta, 0);
    EXPECT_TRUE(p.set_pesoVivo(450));
    EXPECT_EQ(entorno.guardada(id).pesoVivo, 450);
}

TEST_F(DietaEditv3LegacyTest, LosEnterosRechazanDecimalesYNegativos) {
    DietaEditv3Legacy* editor = abrirEditor(entorno.guardarDieta("Lote", "GE"));
    TablaClasica* compra = editor->informacion()->tablasEconomicas().at(0);
    for (const QString& malo : {QStringLiteral("12.5"), QStringLiteral("-3")}) {
        compra->tocar(3);
        DialogoEnVentana* d = dialogo();
        ASSERT_NE(dynamic_cast<ZilQ_Dialog_1Int*>(d), nullptr);
        teclearEn(d->findChild<QLineEdit*>(), malo);
        botonCon(d, QStringLiteral("Aceptar"))->click();
        VentanaPrueba::procesar();
        EXPECT_FALSE(d->cerrado()) << malo.toStdString();
        botonCon(d, QStringLiteral("Cancelar"))->click();
        ASSERT_TRUE(esperarCierre(d));
    }
    EXPECT_EQ(entorno.estado->dieta.NumeroAnimales, 0);
}

TEST_F(DietaEditv3LegacyTest, PrecioDeLecheConComaSeIgnora) {
    DietaEditv3Legacy* editor = abrirEditor(entorno.guardarDieta("Leche", "GL"));
    TablaClasica* leche = editor->informacion()->tablasEconomicas().at(0);
    leche->tocar(0);
    EXPECT_EQ(respuestaRechazada(entorno.e.marco(), QStringLiteral("8,5")), QStringLiteral("El precio debe ser un número."));
    EXPECT_EQ(entorno.estado->dieta.precioLeche, 0);
    leche->tocar(0);
    responder(QStringLiteral("8.5"), QStringLiteral("Aceptar"));
    EXPECT_EQ(entorno.estado->dieta.precioLeche, 8.5);
    EXPECT_EQ(leche->valor(0), QStringLiteral("8.5 $"));
}

// The milk-price row lies whole on the input yellow, and on a dark grey in the dark theme.
TEST_F(DietaEditv3LegacyTest, LaFilaDelPrecioDeLecheSigueAlTema) {
    DietaEditv3Legacy* editor = abrirEditor(entorno.guardarDieta("Leche", "GL"));
    TablaClasica* leche = editor->informacion()->tablasEconomicas().at(0);
    for (const auto& [oscuro, color] : {std::pair{false, 0xFFFFEB9Cu}, std::pair{true, 0xFF282D33u}, std::pair{false, 0xFFFFEB9Cu}}) {
        entorno.e.sistema().set_theme_bool(oscuro);
        VentanaPrueba::procesar();
        const QImage imagen = leche->grab().toImage();
        EXPECT_EQ(imagen.pixel(4, 4), color) << oscuro;                      // the label
        EXPECT_EQ(imagen.pixel(imagen.width() - 4, 4), color) << oscuro;     // the price
    }
}

TEST_F(DietaEditv3LegacyTest, TarjetaDeLinea) {
    const std::int64_t id = entorno.guardarDieta(
        "Card", "GL", {EntornoDietaClasica::linea("Maíz", 12, 40), EntornoDietaClasica::linea("Grande", 750, 40),
                       EntornoDietaClasica::linea("Casi", 499, 40)});
    DietaEditv3Legacy* editor = abrirEditor(id);
    ASSERT_EQ(editor->lineas()->tarjetas().size(), 3u);
    sliderWid* card = editor->lineas()->tarjetas()[0];
    EXPECT_EQ(card->textoCantidad(), QStringLiteral("12.00 kg"));
    EXPECT_EQ(editor->lineas()->tarjetas()[1]->maximoDeslizador(), 1500);
    EXPECT_EQ(editor->lineas()->tarjetas()[2]->maximoDeslizador(), 500);

    editor->barraAgregar()->cajaBS()->click();
    EXPECT_TRUE(entorno.estado->dieta.agregarBS.value_or(false));
    EXPECT_FALSE(editor->barraAgregar()->cajaBH()->isChecked());
    EXPECT_EQ(card->textoCantidad(), QStringLiteral("4.80 kg"));
    const int repintados = editor->repintados();
    card->subir();
    EXPECT_EQ(editor->repintados(), repintados + 1);  // one edit, one repaint
    EXPECT_EQ(card->textoCantidad(), QStringLiteral("5.80 kg"));
    EXPECT_DOUBLE_EQ(entorno.lineasGuardadas(id)[0].BH_kg, 14.5);
    EXPECT_DOUBLE_EQ(entorno.guardada(id).kilogramosBaseHumeda, 14.5 + 750 + 499);
}

TEST_F(DietaEditv3LegacyTest, BajarSeDetieneEnCeroYTeclearSubeElMaximo) {
    const std::int64_t id = entorno.guardarDieta("Card", "GL", {EntornoDietaClasica::linea("Maíz", 0.5, 40)});
    DietaEditv3Legacy* editor = abrirEditor(id);
    sliderWid* card = editor->lineas()->tarjetas()[0];
    card->bajar();
    EXPECT_EQ(card->linea()->BH_kg, 0);
    card->bajar();
    EXPECT_EQ(card->linea()->BH_kg, 0);
    iniciarSinEsperar(card->editarCantidad());
    responder(QStringLiteral("600"), QStringLiteral("Aceptar"));
    EXPECT_EQ(card->linea()->BH_kg, 600);
    EXPECT_EQ(card->maximoDeslizador(), 1200);
    // Each refused amount or price shows its own message and stores nothing.
    struct Caso {
        bool precio;
        const char* texto;
        const char* alerta;
    };
    const Caso rechazos[] = {
        {false, "-4", "La cantidad no puede ser menor que 0."},
        {false, "abc", "La cantidad debe ser un número."},
        {false, "100001", "La cantidad no puede ser mayor que 100,000 kg."},
        {true, "abc", "El precio debe ser un número."},
        {true, "-5", "El precio no puede ser menor que 0."},
        {true, "1000001", "El precio no puede ser mayor que 1,000,000 $."},
    };
    const double precio = card->linea()->precioKg;
    for (const Caso& c : rechazos) {
        entorno.e.despejarAlertas();
        iniciarSinEsperar(c.precio ? card->editarPrecio() : card->editarCantidad());
        EXPECT_EQ(respuestaRechazada(entorno.e.marco(), QString::fromUtf8(c.texto)), QString::fromUtf8(c.alerta)) << c.texto;
        EXPECT_EQ(card->linea()->BH_kg, 600) << c.texto;
        EXPECT_EQ(card->linea()->precioKg, precio) << c.texto;
    }
    EXPECT_DOUBLE_EQ(entorno.lineasGuardadas(id)[0].BH_kg, 600);
    EXPECT_DOUBLE_EQ(entorno.lineasGuardadas(id)[0].precioKg, precio);
}

// At the most a typed amount may be, the raise button is refused with the message typing
// gives and the slider's far end is that most: neither stores a line above it.
TEST_F(DietaEditv3LegacyTest, SubirYElDeslizadorNoPasanDelTopeDeLaCantidad) {
    const std::int64_t id = entorno.guardarDieta("Tope", "GL", {EntornoDietaClasica::linea("Maíz", 10, 40)});
    DietaEditv3Legacy* editor = abrirEditor(id);
    sliderWid* card = editor->lineas()->tarjetas()[0];
    iniciarSinEsperar(card->editarCantidad());
    responder(QStringLiteral("100000"), QStringLiteral("Aceptar"));
    ASSERT_EQ(card->linea()->BH_kg, 100'000);
    entorno.e.despejarAlertas();
    card->subir();
    EXPECT_EQ(entorno.e.marco()->alertas().textoVisible(), QStringLiteral("La cantidad no puede ser mayor que 100,000 kg."));
    EXPECT_EQ(card->linea()->BH_kg, 100'000);
    EXPECT_EQ(card->textoCantidad(), QStringLiteral("100000.00 kg"));
    EXPECT_DOUBLE_EQ(entorno.lineasGuardadas(id)[0].BH_kg, 100'000);

    card->alternarDeslizador();
    card->arrastrarA(sliderWid::kDivisiones);
    card->soltar();
    EXPECT_LE(card->linea()->BH_kg, 100'000);
    EXPECT_LE(entorno.lineasGuardadas(id)[0].BH_kg, 100'000);
    EXPECT_LE(entorno.guardada(id).kilogramosBaseHumeda, 100'000);
}

TEST_F(DietaEditv3LegacyTest, ArrastrarGuardaSoloAlSoltar) {
    const std::int64_t id = entorno.guardarDieta("Card", "GL", {EntornoDietaClasica::linea("Maíz", 10, 40)});
    DietaEditv3Legacy* editor = abrirEditor(id);
    sliderWid* card = editor->lineas()->tarjetas()[0];
    for (int paso = 1; paso <= 100; ++paso) card->arrastrarA(paso);
    EXPECT_DOUBLE_EQ(card->linea()->BH_kg, 50);
    EXPECT_DOUBLE_EQ(entorno.estado->dieta.kilogramosBaseHumeda, 50);
    EXPECT_DOUBLE_EQ(entorno.lineasGuardadas(id)[0].BH_kg, 10);
    card->soltar();
    EXPECT_DOUBLE_EQ(entorno.lineasGuardadas(id)[0].BH_kg, 50);
}

// Scrolling the editor with the wheel over a card's slider scrolls the lines; the amount
// stays, in memory and in the store, until the slider has the focus.
TEST_F(DietaEditv3LegacyTest, LaRuedaSobreUnDeslizadorSinFocoNoCambiaLaCantidad) {
    std::vector<AlimentosDietas> lineas;
    for (int i = 0; i < 8; ++i) lineas.push_back(EntornoDietaClasica::linea("Maíz " + std::to_string(i), 10, 40));
    const std::int64_t id = entorno.guardarDieta("Rueda", "GL", lineas);
    DietaEditv3Legacy* editor = abrirEditor(id);
    sliderWid* card = editor->lineas()->tarjetas()[0];
    card->alternarDeslizador();
    VentanaPrueba::procesar();
    QSlider* s = card->deslizador();
    ASSERT_TRUE(s->isVisible());
    EXPECT_FALSE(s->hasFocus());
    const QPointF dentro(s->width() / 2.0, s->height() / 2.0);
    for (int notch = 0; notch < 3; ++notch) {
        QWheelEvent rueda(dentro, s->mapToGlobal(dentro), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(s, &rueda);
        VentanaPrueba::procesar();
    }
    EXPECT_DOUBLE_EQ(card->linea()->BH_kg, 10);
    EXPECT_DOUBLE_EQ(entorno.lineasGuardadas(id)[0].BH_kg, 10);
}

// The card's own slider, as a user moves it: every finished move stores the line and the
// diet record once (two writes); a drag stores once, when the handle is let go.
TEST_F(DietaEditv3LegacyTest, CadaMovimientoDelDeslizadorSeGuarda) {
    const std::int64_t id = entorno.guardarDieta("Card", "GL", {EntornoDietaClasica::linea("Maíz", 10, 40)});
    auto almacen = std::make_shared<AlmacenClasicoDePrueba>(*entorno.e.apertura);
    auto estado = std::make_shared<ProviderDieta>(almacen);
    estado->idDietaActual = id;
    esperarTarea(estado->traerDatos());
    sliderWid card(estado, estado->alimentosDieta.at(0));
    card.resize(420, 160);
    card.alternarDeslizador();
    card.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&card));
    card.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&card));
    QSlider* s = card.deslizador();
    const auto kgGuardado = [&] {
        esperarTarea(estado->esperarEscrituras());
        return esperarTarea(almacen->isar.getAllAlimentosDieta(id)).at(0).BH_kg;
    };
    const auto raton = [&](QEvent::Type tipo, QPoint donde, Qt::MouseButtons botones) {
        QMouseEvent ev(tipo, donde, s->mapToGlobal(donde), Qt::LeftButton, botones, Qt::NoModifier);
        QApplication::sendEvent(s, &ev);
    };
    const auto centroAsa = [&] {
        QStyleOptionSlider o;
        o.initFrom(s);
        o.subControls = QStyle::SC_All;
        o.orientation = s->orientation();
        o.minimum = s->minimum();
        o.maximum = s->maximum();
        o.sliderPosition = s->sliderPosition();
        o.sliderValue = s->value();
        o.singleStep = s->singleStep();
        o.pageStep = s->pageStep();
        return s->style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle, s).center();
    };

    const struct {
        const char* como;
        std::function<void()> mover;
    } casos[] = {
        {"rueda con el foco", [&] {
             s->setFocus(Qt::TabFocusReason);
             QWheelEvent rueda(QPointF(20, s->height() / 2.0), s->mapToGlobal(QPointF(20, s->height() / 2.0)), QPoint(),
                               QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(s, &rueda);
         }},
        {"clic en la ranura", [&] { QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(s->width() - 4, s->height() / 2)); }},
        {"flecha derecha", [&] { QTest::keyClick(s, Qt::Key_Right); }},
        {"flecha izquierda", [&] { QTest::keyClick(s, Qt::Key_Left); }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.como);
        const double antes = card.linea()->BH_kg;
        const int escrituras = almacen->escrituras;
        caso.mover();
        EXPECT_NE(card.linea()->BH_kg, antes);
        EXPECT_DOUBLE_EQ(kgGuardado(), card.linea()->BH_kg);
        EXPECT_EQ(almacen->escrituras, escrituras + 2);
    }

    const int escrituras = almacen->escrituras;
    const double guardadoAntes = kgGuardado();
    QPoint asa = centroAsa();
    raton(QEvent::MouseButtonPress, asa, Qt::LeftButton);
    ASSERT_TRUE(s->isSliderDown());
    for (int paso = 0; paso < 10; ++paso) {
        asa.rx() -= 8;
        raton(QEvent::MouseMove, asa, Qt::LeftButton);
    }
    EXPECT_NE(card.linea()->BH_kg, guardadoAntes);
    EXPECT_DOUBLE_EQ(kgGuardado(), guardadoAntes);
    EXPECT_EQ(almacen->escrituras, escrituras);
    raton(QEvent::MouseButtonRelease, asa, Qt::NoButton);
    EXPECT_DOUBLE_EQ(kgGuardado(), card.linea()->BH_kg);
    EXPECT_EQ(almacen->escrituras, escrituras + 2);
}

TEST_F(DietaEditv3LegacyTest, EliminarUnaLinea) {
    const std::int64_t id = entorno.guardarDieta(
        "Card", "GL", {EntornoDietaClasica::linea("Maíz", 10, 40), EntornoDietaClasica::linea("Soya", 2, 90)});
    DietaEditv3Legacy* editor = abrirEditor(id);
    iniciarSinEsperar(editor->lineas()->tarjetas()[0]->eliminar());
    DialogoEnVentana* d = dialogo();
    botonCon(d, QStringLiteral("Yes"))->click();
    ASSERT_TRUE(esperarQue([&] { return editor->lineas()->tarjetas().size() == 1u; }));
    EXPECT_EQ(editor->lineas()->tarjetas()[0]->linea()->nombre, "Soya");
    ASSERT_EQ(entorno.lineasGuardadas(id).size(), 1u);
    EXPECT_DOUBLE_EQ(entorno.guardada(id).kilogramosBaseHumeda, 2);
}

TEST_F(DietaEditv3LegacyTest, SelectorDeAlimentos) {
    entorno.guardarAlimento("beta");
    entorno.guardarAlimento("Alfa");
    entorno.guardarAlimento(std::nullopt);
    const std::int64_t id = entorno.guardarDieta("Card");
    DietaEditv3Legacy* editor = abrirEditor(id);
    editor->barraAgregar()->botonAgregar()->click();
    auto* picker = dynamic_cast<AlimentosDialog*>(dialogo());
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(esperarQue([picker] { return !picker->cargando(); }));
    EXPECT_EQ(picker->mostrados(), (QStringList{QString(), QStringLiteral("Alfa"), QStringLiteral("beta")}));
    EXPECT_NE(botonCon(picker, QStringLiteral("Cerrar")), nullptr);
    picker->filtro()->setText(QStringLiteral("AL"));
    EXPECT_EQ(picker->mostrados(), QStringList{QStringLiteral("Alfa")});
    picker->elegirMostrado(0);
    ASSERT_TRUE(esperarQue([&] { return editor->lineas()->tarjetas().size() == 1u; }));
    EXPECT_EQ(editor->lineas()->tarjetas()[0]->textoCantidad(), QStringLiteral("0.00 kg"));
    EXPECT_EQ(entorno.lineasGuardadas(id).size(), 1u);
}

TEST_F(DietaEditv3LegacyTest, ReenviarAgregaUnMensajeAunConDobleToque) {
    const std::int64_t id = entorno.guardarDieta("Enviada", "GL", {EntornoDietaClasica::linea("Maíz", 10, 40)});
    entorno.abrir(id);
    const std::string chat = entorno.sembrarChat();
    UserDietaResult r = CopiaUserDieta::fromCopyFirestore(entorno.estado->getDietaMap(), std::nullopt);
    entorno.estado->dietaMensaje(r.alimentos, r.dieta, chat, "otro", r.requerimiento);
    auto p = std::make_unique<DietaEditv3Legacy>(entorno.estado);
    QPointer<DietaEditv3Legacy> editor(p.get());
    entorno.e.marco()->abrirEncima(std::move(p));
    editor->elegirEntradaMenu(QStringLiteral("Reeviar Dieta"));
    DialogoEnVentana* d = dialogo();
    ASSERT_NE(dynamic_cast<ZilQ_Dialog_AceptCancel*>(d), nullptr);
    QAbstractButton* aceptar = botonCon(d, QStringLiteral("Aceptar"));
    aceptar->click();
    aceptar->click();
    ASSERT_TRUE(esperarQue([&] { return editor.isNull(); }, 10000));
    EXPECT_EQ(entorno.mensajesDe(chat), 1u);
    EXPECT_EQ(entorno.guardada(id).nombre, "Enviada");  // nothing of it stored locally
}

// A received diet's edits live only in memory until resent: the back arrow leaves an
// untouched one at once; with an edit it asks, and only "Aceptar" drops the edit. A stored
// diet, stored at each edit, closes at once.
TEST_F(DietaEditv3LegacyTest, VolverConCambiosSinReenviarPreguntaAntesDeDescartarlos) {
    const struct {
        bool recibida;
        bool editar;
        const char* respuesta;  // to the question; none when it must not be asked
        bool cierra;
    } casos[] = {{true, false, nullptr, true},
                 {true, true, "Cancelar", false},
                 {true, true, "Aceptar", true},
                 {false, true, nullptr, true}};
    const std::int64_t id = entorno.guardarDieta("Recibida", "GL", {EntornoDietaClasica::linea("Maíz", 10, 40)});
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.respuesta ? caso.respuesta : "sin pregunta");
        entorno.abrir(id);
        if (caso.recibida) {
            UserDietaResult r = CopiaUserDieta::fromCopyFirestore(entorno.estado->getDietaMap(), std::nullopt);
            entorno.estado->dietaMensaje(r.alimentos, r.dieta, "c1", "otro", r.requerimiento);
        }
        auto p = std::make_unique<DietaEditv3Legacy>(entorno.estado);
        QPointer<DietaEditv3Legacy> editor(p.get());
        entorno.e.marco()->abrirEncima(std::move(p));
        VentanaPrueba::procesar();
        if (caso.editar) {
            editor->informacion()->botonTexto(0)->click();
            responder(QStringLiteral("Otro nombre"), QStringLiteral("Aceptar"));
            ASSERT_EQ(entorno.estado->dieta.nombre, "Otro nombre");
        }
        editor->findChild<BarraSuperior*>()->volver()->click();
        VentanaPrueba::procesar();
        if (caso.respuesta) {
            ASSERT_NE(dialogo(), nullptr);
            EXPECT_TRUE(textosDe(dialogo()).contains(QStringLiteral("Descartar cambios")));
            botonCon(dialogo(), QString::fromUtf8(caso.respuesta))->click();
        } else {
            EXPECT_EQ(dialogoSuperior(entorno.e.marco()), nullptr);
        }
        ASSERT_TRUE(esperarQue([&] { return dialogoSuperior(entorno.e.marco()) == nullptr; }));
        VentanaPrueba::procesar();
        EXPECT_EQ(editor.isNull() || entorno.e.marco()->pantallaActual() != editor, caso.cierra);
        if (editor && entorno.e.marco()->pantallaActual() == editor) cerrarPantalla(editor);
        VentanaPrueba::procesar();
        entorno.estado->modoMensaje = false;
    }
}

TEST_F(DietaEditv3LegacyTest, UnReenvioFallidoMuestraError) {
    const std::int64_t id = entorno.guardarDieta("Enviada");
    entorno.abrir(id);
    UserDietaResult r = CopiaUserDieta::fromCopyFirestore(entorno.estado->getDietaMap(), std::nullopt);
    entorno.estado->dietaMensaje(r.alimentos, r.dieta, "chatAjeno", "otro", r.requerimiento);
    auto p = std::make_unique<DietaEditv3Legacy>(entorno.estado);
    DietaEditv3Legacy* editor = p.get();
    entorno.e.marco()->abrirEncima(std::move(p));
    editor->elegirEntradaMenu(QStringLiteral("Reeviar Dieta"));
    DialogoEnVentana* confirmacion = dialogo();
    botonCon(confirmacion, QStringLiteral("Aceptar"))->click();
    ASSERT_TRUE(esperarQue([&] { return dialogoSuperior(entorno.e.marco()) != confirmacion; }, 10000));
    EXPECT_TRUE(textosDe(dialogoSuperior(entorno.e.marco())).contains(QStringLiteral("Error")));
    EXPECT_EQ(entorno.e.marco()->pantallaActual(), editor);
}

// The viewer on top once its document is there, and that document's text.
template <class Visor>
std::string textoDelVisorEncima(EntornoDietaClasica& entorno) {
    Visor* v = nullptr;
    const bool listo = esperarQue(
        [&] {
            v = dynamic_cast<Visor*>(entorno.e.marco()->pantallaActual());
            return v && v->estado() != VisorPdf::Estado::construyendo;
        },
        20000);
    if (!listo || v->estado() != VisorPdf::Estado::documento) return "sin documento";
    std::string texto;
    for (const std::string& pagina : prueba::leerPdf({v->bytes().begin(), v->bytes().end()}).paginas) texto += pagina;
    return texto;
}

TEST_F(DietaEditv3LegacyTest, LasEntradasDeReporteAbrenSusVisoresSobreLaDieta) {
    DietaEditv3Legacy* editor =
        abrirEditor(entorno.guardarDieta("Ración de invierno", "GE", {EntornoDietaClasica::linea("Maíz rolado", 12, 88, 6.5)}));

    editor->elegirEntradaMenu(QStringLiteral("Generar PDF"));
    const std::string reporte = textoDelVisorEncima<PdfCreatorDietaClasica>(entorno);
    EXPECT_NE(reporte.find("Título de la Dieta: Ración de invierno"), std::string::npos) << reporte;
    EXPECT_NE(reporte.find("Maíz rolado 6.50$ 88.00% 12.00 kg 10.56 kg"), std::string::npos) << reporte;
    cerrarPantalla(entorno.e.marco()->pantallaActual());
    ASSERT_TRUE(esperarQue([&] { return entorno.e.marco()->pantallaActual() == editor; }));

    editor->elegirEntradaMenu(QStringLiteral(" Carro Mezclador"));
    DialogoEnVentana* d = dialogo();
    ASSERT_NE(dynamic_cast<ZilQ_Dialog_2Int*>(d), nullptr);
    const auto campos = d->findChildren<QLineEdit*>();
    ASSERT_EQ(campos.size(), 2);
    teclearEn(campos[0], QStringLiteral("120"));
    teclearEn(campos[1], QStringLiteral("3"));
    botonCon(d, QStringLiteral("Aceptar"))->click();
    const std::string carro = textoDelVisorEncima<PdfCreatorCarroMezcladorClasica>(entorno);
    EXPECT_NE(carro.find("Número vacas: 120"), std::string::npos) << carro;
    EXPECT_NE(carro.find("Número servidas: 3"), std::string::npos) << carro;
    EXPECT_NE(carro.find("Maíz rolado 6.50$"), std::string::npos) << carro;
}

TEST_F(DietaEditv3LegacyTest, CancelarElCarroMezcladorNoAbreNada) {
    DietaEditv3Legacy* editor = abrirEditor(entorno.guardarDieta("Carro"));
    editor->elegirEntradaMenu(QStringLiteral(" Carro Mezclador"));
    DialogoEnVentana* d = dialogo();
    ASSERT_NE(d, nullptr);
    botonCon(d, QStringLiteral("Cancelar"))->click();
    ASSERT_TRUE(esperarQue([&] { return dialogoSuperior(entorno.e.marco()) == nullptr; }));
    QTest::qWait(50);
    EXPECT_EQ(entorno.e.marco()->pantallaActual(), editor);
}

}  // namespace
