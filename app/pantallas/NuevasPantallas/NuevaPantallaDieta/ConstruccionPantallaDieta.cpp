// The diet editor's layout: the body built for the arrangement its width asks for, the
// summary and feed panels. Their texts are filled from the state in TextosPantallaDieta.cpp.

#include "pantallas/NuevasPantallas/NuevaPantallaDieta/NuevaPantallaDieta.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "Extras/PantallaCargando.h"
#include "UI/Botones/BotonSimple.h"
#include "UI/Marco/VistaConservada.h"
#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"
#include "base/Consola.h"
#include "base/FormasTexto.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/CapaMensajeDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/ControlAjusteDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EstiloEditorDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/FilaAlimentoDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/FilaLineaFaltante.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/FilasBalance.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/FilasDatosDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/PanelBalance.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TarjetaFilasDato.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TarjetaPintada.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {

using namespace editorDieta;

namespace {

OpcionesBotonSimple opcionesBotonDieta(bool lleno, bool oscuro) {
    OpcionesBotonSimple o;
    o.altura = 42;
    o.fontSize = 14;
    o.ajustarAlPadre = true;
    o.borde = !lleno;
    o.grosorBorde = lleno ? 0 : 1;
    o.borderColor = kVerdeMarca;
    o.colorFondo = lleno ? kVerdeMarca : (oscuro ? 0xFF22262B : 0xFFFFFFFF);
    o.colorText = lleno ? 0xFFFFFFFF : kVerdeMarca;
    return o;
}

QWidget* lineaDivisoria(bool vertical, bool oscuro) {
    auto* l = new QWidget;
    if (vertical)
        l->setFixedWidth(1);
    else
        l->setFixedHeight(1);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, colorBordeTarjeta(oscuro));
    l->setPalette(p);
    return l;
}

}  // namespace

// ---------------------------------------------------------------- building

std::vector<QWidget**> NuevaPantallaDieta::panelesConservables() {
    return {&bloqueDatos_, &bloqueRacion_, &grupoBalance_, &bloqueEconomia_, &columnaAlimentos_};
}

void NuevaPantallaDieta::olvidarPanel(QWidget*& panel) {
    delete panel;
    if (&panel == &bloqueDatos_) {
        titulo_ = descripcion_ = etapa_ = nullptr;
        datosAnimal_ = nullptr;
    } else if (&panel == &bloqueRacion_) {
        racion_ = nullptr;
        totalesRacion_.clear();
    } else if (&panel == &grupoBalance_) {
        balance_ = restricciones_ = nullptr;
    } else if (&panel == &bloqueEconomia_) {
        economia_ = nullptr;
    } else if (&panel == &columnaAlimentos_) {
        cabeceraAlimentos_ = sinAlimentos_ = nullptr;
        cabeceraCompleta_ = cabeceraCorta_ = accionesCabecera_ = divisorCabecera_ = nullptr;
        basesCabecera_.clear();
        formasCabecera_.clear();
        grupoFilas_ = grupoOtraForma_ = nullptr;
        filas_.clear();
        filasOtraForma_.clear();
        filasFaltantes_.clear();
        filasEnEspera_.clear();
    }
    panel = nullptr;
}

void NuevaPantallaDieta::construir() {
    ++construcciones_;
    const Estructura nueva = estructuraActual();
    // A change of arrangement alone (width, compact page) moves the costly panels into the new
    // arrangement; any other change (lines, theme, kind of cattle, restrictions) builds them
    // again. Panels the new arrangement has no place for are dropped at the end.
    const bool conservar = estructura_ && estructura_->oscuro == nueva.oscuro && estructura_->tipo == nueva.tipo &&
                           estructura_->lineas == nueva.lineas && estructura_->faltantes == nueva.faltantes &&
                           estructura_->enEspera == nueva.enEspera &&
                           estructura_->motivosEnEspera == nueva.motivosEnEspera &&
                           estructura_->restricciones == nueva.restricciones;
    // Between the middle and the wide arrangement only a few controls of the summary, the
    // shares of the two columns and the feed title line differ: both are built to serve either.
    const bool entreAnchas = conservar && contenido_ && estructura_->medidas.disposicion != Disposicion::compacta &&
                             nueva.medidas.disposicion != Disposicion::compacta;
    estructura_ = nueva;
    if (entreAnchas) {
        reacomodarEntreAnchas();
        return;
    }
    const bool oscuro = estructura_->oscuro;
    // A new version of the diet builds the body again: the user stays where they were.
    const VistaConservada vista(contenido_);
    for (QWidget** panel : panelesConservables()) {
        if (!*panel) continue;
        if (!conservar)
            olvidarPanel(*panel);
        else if (*panel != columnaAlimentos_)
            (*panel)->setParent(deposito_);
    }
    ajuste_ = nullptr;
    totales_.clear();
    bases_.clear();
    selectores_.clear();
    formasFilas_.clear();
    bloquesOpcionales_.clear();
    if (!contenido_) {
        contenido_ = new QWidget(cuerpo_);
    }
    // The body is filled hidden and shown once complete, so that the new arrangement is laid
    // out once with all of its widgets; filled while shown, each new widget would show (and
    // relay the feed rows out) on a later turn. The focus stays where it was if it still can.
    QPointer<QWidget> foco = QApplication::focusWidget();
    if (foco && !contenido_->isAncestorOf(foco)) foco = nullptr;
    contenido_->hide();
    vaciarContenido();

    const BloquesResumen b = bloquesResumen(medidas_.disposicion, currentPage_, panelAlimentos_);
    const bool compacta = medidas_.disposicion == Disposicion::compacta;
    if (compacta) {
        auto* columna = new QVBoxLayout(contenido_);
        columna->setContentsMargins(0, 0, 0, 0);
        columna->setSpacing(0);
        if (currentPage_ == kPaginaAlimentos) {
            columna->addWidget(construirResumen(b, true), 10);
            columna->addWidget(lineaDivisoria(false, oscuro));
            columna->addWidget(construirColumnaAlimentos(), 16);
        } else {
            columna->addWidget(construirResumen(b, false), 1);
        }
        columna->addWidget(construirBarraCompacta());
    } else {
        auto* fila = new QHBoxLayout(contenido_);
        fila->setContentsMargins(0, 0, 0, 0);
        fila->setSpacing(0);
        auto* lado = new QWidget;
        auto* ladoCaja = new QHBoxLayout(lado);
        ladoCaja->setContentsMargins(0, 0, 0, 0);
        QWidget* resumen = construirResumen(b, false);
        resumen->setMaximumWidth(500);
        resumen->setMinimumWidth(200);
        // At most 500 wide, centred in its share.
        ladoCaja->addStretch(1);
        ladoCaja->addWidget(resumen, 1000);
        ladoCaja->addStretch(1);
        fila->addWidget(lado, medidas_.parteResumen);
        fila->addWidget(lineaDivisoria(true, oscuro));
        fila->addWidget(construirColumnaAlimentos(), medidas_.parteAlimentos);
    }
    for (QWidget** panel : panelesConservables())
        if (*panel && (*panel)->parentWidget() == deposito_) olvidarPanel(*panel);
    // The compact summary pages have no place for the feed column: it waits hidden.
    if (columnaAlimentos_ && contenido_->layout()->indexOf(columnaAlimentos_) < 0) columnaAlimentos_->hide();
    contenido_->setGeometry(cuerpo_->rect());
    contenido_->show();
    vista.aplicar(contenido_);
    if (foco && foco->isVisible()) foco->setFocus();
    capaCargando_->fijarVisible(cargando_);
    if (mensaje_->isVisible()) mensaje_->raise();
    mensaje_->aplicarTema(oscuro);
}

// Everything of the body but the kept feed column goes; the column stays where it is, so
// that the new arrangement only lays it out again.
void NuevaPantallaDieta::vaciarContenido() {
    delete contenido_->layout();
    for (QObject* hijo : contenido_->children()) {
        if (hijo != columnaAlimentos_ && hijo->isWidgetType()) delete hijo;
    }
}

QWidget* NuevaPantallaDieta::construirResumen(const BloquesResumen& bloques, bool tarjeta) {
    const bool oscuro = estructura_->oscuro;
    // Beside a feed column, the controls that only one of the two arrangements shows are all
    // built and shown or hidden by reacomodarEntreAnchas().
    BloquesResumen b = bloques;
    const bool conOpcionales = medidas_.disposicion != Disposicion::compacta;
    if (conOpcionales) b.agregarYBuscar = b.nuevoConcentrado = b.basesYForma = b.selectorSegmentos = b.pestanas = true;
    const auto opcional = [&](QWidget* w, bool BloquesResumen::*bloque) {
        if (conOpcionales) bloquesOpcionales_.emplace_back(w, bloque);
    };
    auto* desplazable = new QScrollArea;
    desplazable->setObjectName(QStringLiteral("desplazableResumen"));
    desplazable->setFrameShape(QFrame::NoFrame);
    desplazable->setWidgetResizable(true);
    desplazable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* hoja = new QWidget;
    auto* c = new QVBoxLayout(hoja);
    c->setContentsMargins(12, 8, 12, 16);
    c->setSpacing(8);
    const auto boton = [&](const QString& texto, bool lleno, std::function<void()> f) {
        auto* w = new BotonSimple(std::move(f), texto, opcionesBotonDieta(lleno, oscuro));
        c->addWidget(w);
        return w;
    };
    if (b.datosYRacion) {
        if (!bloqueDatos_) bloqueDatos_ = construirDatos();
        if (!bloqueRacion_) bloqueRacion_ = construirRacion();
        c->addWidget(bloqueDatos_);
        c->addWidget(bloqueRacion_);
        c->addWidget(tituloColumna(QStringLiteral("Balance Nutrimental"), QStringLiteral("analytics"),
                                   QStringLiteral("Aportes, restricciones y ajustes de cantidad"), oscuro));
        boton(QStringLiteral("Editar Requerimiento"), false, [this] { iniciarSinEsperar(editarRequerimiento()); });
    }
    if (b.agregarYBuscar) {
        opcional(boton(QStringLiteral(" Agregar alimento "), true,
                       [this] { enlaces_.agregarAlimento(this, proveedor_); }),
                 &BloquesResumen::agregarYBuscar);
        opcional(boton(QStringLiteral(" Buscar por nutriente "), false,
                       [this] { enlaces_.buscarPorNutriente(this, proveedor_); }),
                 &BloquesResumen::agregarYBuscar);
    }
    if (b.nuevoConcentrado)
        opcional(boton(QStringLiteral(" Nuevo concentrado "), false, [this] { iniciarSinEsperar(crearConcentradoEnLista()); }),
                 &BloquesResumen::nuevoConcentrado);
    if (b.basesYForma) {
        auto* w = new QWidget;
        auto* fila = new QHBoxLayout(w);
        fila->setContentsMargins(0, 0, 0, 0);
        fila->setSpacing(c->spacing());
        QWidget* bases = botonesBase(bases_);
        fila->addWidget(bases, 1);
        fila->addWidget(botonFormaFilas(formasFilas_));
        c->addWidget(w);
        opcional(w, &BloquesResumen::basesYForma);
    }
    if (b.cabeceraAlimentos) {
        c->addWidget(construirHerramientas(true));
        c->addWidget(construirSelector(false, true));
    }
    if (b.selectorSegmentos) {
        QWidget* w = construirSelector(false, false);
        c->addWidget(w);
        opcional(w, &BloquesResumen::selectorSegmentos);
    }
    if (b.pestanas) {
        QWidget* w = construirSelector(true, false);
        c->addWidget(w);
        opcional(w, &BloquesResumen::pestanas);
    }
    const auto tocarBalance = [this](const FilaBalance& f) {
        if (f.indiceRestriccion)
            iniciarSinEsperar(editarRestriccionEn(*f.indiceRestriccion));
        else if (f.idNutriente)
            iniciarSinEsperar(editarRestriccion(*f.idNutriente));
    };
    // Both views are built; the page only shows one, so switching rebuilds nothing.
    if ((b.balance || b.restricciones) && !grupoBalance_) {
        grupoBalance_ = new QWidget;
        auto* vistas = new QVBoxLayout(grupoBalance_);
        vistas->setContentsMargins(0, 0, 0, 0);
        vistas->setSpacing(8);
        balance_ = new PanelBalance(oscuro, tocarBalance);
        restricciones_ = new PanelBalance(oscuro, tocarBalance);
        vistas->addWidget(balance_);
        vistas->addWidget(restricciones_);
    }
    if (b.balance || b.restricciones) c->addWidget(grupoBalance_);
    boton(QStringLiteral("Optimizar"), true, [this] { iniciarSinEsperar(optimizar()); });
    if (b.herramientasAlimentos) c->addWidget(construirHerramientas(false));
    if (b.economia || b.ajusteAlFinal) {
        ajuste_ = new ControlAjusteDieta(objetivoAjuste_, oscuro, [this](bool bh) { ajustar(bh); });
        c->addWidget(ajuste_);
    }
    if (b.economia) {
        c->addWidget(tituloColumna(QStringLiteral("Análisis Económico"), QStringLiteral("payments"),
                                   QStringLiteral("Costos, producción y resultados"), oscuro));
        if (!bloqueEconomia_)
            bloqueEconomia_ = economia_ = new TarjetaFilasDato(oscuro, [this](const FilaDato& f) { tocarFilaDato(f); });
        c->addWidget(bloqueEconomia_);
    }
    c->addStretch(1);
    for (const auto& [w, bloque] : bloquesOpcionales_) w->setVisible(bloques.*bloque);
    desplazable->setWidget(hoja);
    if (!tarjeta) return desplazable;
    auto* marco = new TarjetaPintada(oscuro, 16);
    auto* m = new QVBoxLayout(marco);
    m->setContentsMargins(4, 4, 4, 4);
    m->addWidget(desplazable);
    auto* exterior = new QWidget;
    auto* e = new QVBoxLayout(exterior);
    e->setContentsMargins(8, 8, 8, 8);
    e->addWidget(marco);
    return exterior;
}

QWidget* NuevaPantallaDieta::construirDatos() {
    const bool oscuro = estructura_->oscuro;
    auto* w = new QWidget;
    auto* c = new QVBoxLayout(w);
    c->setContentsMargins(0, 0, 0, 0);
    c->setSpacing(6);
    c->addWidget(tituloColumna(QStringLiteral("Datos"), QStringLiteral("description"),
                               QStringLiteral("Información general de la dieta"), oscuro));
    auto* tarjeta = new TarjetaPintada(oscuro);
    auto* t = new QVBoxLayout(tarjeta);
    t->setContentsMargins(6, 6, 6, 6);
    t->setSpacing(2);
    // `_datoGeneralDieta`: icon, small grey label over the bold value, pencil; all of it clickable.
    const auto dato = [&](const QString& etiqueta, const QString& icono, std::function<void()> f) {
        auto* b = new QPushButton;
        b->setFlat(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setMinimumHeight(50);
        auto* fila = new QHBoxLayout(b);
        fila->setContentsMargins(8, 4, 8, 4);
        fila->addWidget(new EtiquetaIcono(icono, 20, colorArgb(kVerdeMarca), b));
        auto* textos = new QVBoxLayout;
        textos->setSpacing(0);
        QLabel* e = etiquetaPlana(etiqueta, 11, 400, b);
        colorearTexto(e, colorTextoSuave(oscuro));
        QLabel* v = etiquetaPlana(QString(), 14, 700, b);
        colorearTexto(v, colorTextoTema(oscuro));  // not the button's
        v->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        textos->addWidget(e);
        textos->addWidget(v);
        fila->addLayout(textos, 1);
        fila->addWidget(new EtiquetaIcono(QStringLiteral("edit"), 16, colorTextoSuave(oscuro), b));
        connect(b, &QPushButton::clicked, b, std::move(f));
        t->addWidget(b);
        return v;
    };
    titulo_ = dato(QStringLiteral("Título"), QStringLiteral("title"), [this] { iniciarSinEsperar(cambiarTitulo()); });
    descripcion_ = dato(QStringLiteral("Descripción"), QStringLiteral("notes"),
                        [this] { iniciarSinEsperar(cambiarDescripcion()); });
    etapa_ = dato(QStringLiteral("Etapa"), QStringLiteral("flag"), [this] { iniciarSinEsperar(cambiarEtapa()); });
    c->addWidget(tarjeta);
    datosAnimal_ = new TarjetaFilasDato(oscuro, [this](const FilaDato& f) { tocarFilaDato(f); });
    c->addWidget(datosAnimal_);
    return w;
}

QWidget* NuevaPantallaDieta::construirRacion() {
    const bool oscuro = estructura_->oscuro;
    auto* w = new QWidget;
    auto* c = new QVBoxLayout(w);
    c->setContentsMargins(0, 0, 0, 0);
    c->setSpacing(6);
    c->addWidget(tituloColumna(QStringLiteral("Información de la ración"), QStringLiteral("pie_chart"),
                               QStringLiteral("Cantidades, composición y costos de la dieta"), oscuro));
    c->addLayout(cajasTotales("Total MS", "Total BH", totalesRacion_));
    racion_ = new TarjetaFilasDato(oscuro, nullptr);
    c->addWidget(racion_);
    return w;
}

QHBoxLayout* NuevaPantallaDieta::cajasTotales(const char* seca, const char* humeda,
                                              std::vector<std::pair<QLabel*, bool>>& destino) {
    const bool oscuro = estructura_->oscuro;
    auto* fila = new QHBoxLayout;
    for (const auto& [etiqueta, esSeca] : {std::pair{seca, true}, std::pair{humeda, false}}) {
        auto* caja = new TarjetaPintada(oscuro, 10);
        auto* v = new QVBoxLayout(caja);
        v->setContentsMargins(10, 6, 10, 6);
        QLabel* e = etiquetaPlana(QString::fromUtf8(etiqueta), 11, 400, caja);
        colorearTexto(e, colorTextoSuave(oscuro));
        QLabel* valor = etiquetaPlana(QString(), 15, 700, caja);
        v->addWidget(e);
        v->addWidget(valor);
        destino.emplace_back(valor, esSeca);
        fila->addWidget(caja, 1);
    }
    return fila;
}

QWidget* NuevaPantallaDieta::botonesBase(std::vector<std::pair<QAbstractButton*, bool>>& destino) {
    auto* w = new QWidget;
    auto* fila = new QHBoxLayout(w);
    fila->setContentsMargins(0, 0, 0, 0);
    for (const auto& [texto, seca] : {std::pair{"Ajuste BS", true}, std::pair{"Ajuste BH", false}}) {
        auto* caja = new QCheckBox(QString::fromUtf8(texto));
        connect(caja, &QCheckBox::clicked, this, [this] { fijarAjusteBS(!proveedor_->ajusteBS); });
        destino.emplace_back(caja, seca);
        fila->addWidget(caja);
    }
    return w;
}

QAbstractButton* NuevaPantallaDieta::botonFormaFilas(std::vector<QAbstractButton*>& destino) {
    auto* b = new QToolButton;
    b->setAutoRaise(true);
    b->setIconSize(QSize(22, 22));
    connect(b, &QToolButton::clicked, this, [this] { alternarVistaCompacta(); });
    destino.push_back(b);
    return b;
}

QWidget* NuevaPantallaDieta::construirHerramientas(bool cabeceraCompacta) {
    const bool oscuro = estructura_->oscuro;
    auto* w = new TarjetaPintada(oscuro);
    auto* c = new QVBoxLayout(w);
    c->setContentsMargins(10, 8, 10, 10);
    auto* titulo = new QHBoxLayout;
    titulo->addWidget(new EtiquetaIcono(QStringLiteral("tune"), 20, colorArgb(kVerdeMarca), w));
    titulo->addWidget(etiquetaPlana(QStringLiteral("Herramientas de alimentos"), 14, 700, w), 1);
    c->addLayout(titulo);
    const auto basesSegmentos = [&] {
        auto* fila = new QHBoxLayout;
        fila->setSpacing(4);
        for (const auto& [texto, seca] : {std::pair{"Ajuste BS", true}, std::pair{"Ajuste BH", false}}) {
            auto* b = new QPushButton(QString::fromUtf8(texto));
            b->setCheckable(true);
            b->setMinimumHeight(cabeceraCompacta ? 44 : 34);
            b->setStyleSheet(QStringLiteral("QPushButton:checked { background: #00875E; color: white; }"));
            connect(b, &QPushButton::clicked, this, [this, s = seca] { fijarAjusteBS(s); });
            bases_.emplace_back(b, seca);
            fila->addWidget(b, cabeceraCompacta ? 1 : 0);
        }
        return fila;
    };
    auto* acciones = new QHBoxLayout;
    auto* buscar = new BotonSimple(
        [this] { enlaces_.buscarPorNutriente(this, proveedor_); },
        QStringLiteral("Buscar"), opcionesBotonDieta(false, oscuro));
    auto* agregar = new BotonSimple(
        [this] { enlaces_.agregarAlimento(this, proveedor_); },
        QStringLiteral("Agregar"), opcionesBotonDieta(true, oscuro));
    acciones->addWidget(buscar, 1);
    acciones->addWidget(agregar, 1);
    if (cabeceraCompacta) {
        c->addLayout(cajasTotales("Total BS", "Total BH", totales_));
        c->addWidget(etiquetaPlana(QStringLiteral("Base de ajuste"), 11, 600, w));
        c->addLayout(basesSegmentos());
        c->addLayout(acciones);
    } else {
        auto* fila = basesSegmentos();
        fila->addLayout(acciones, 1);
        c->addLayout(fila);
        c->addLayout(cajasTotales("Total BS", "Total BH", totales_));
    }
    return w;
}

QWidget* NuevaPantallaDieta::construirSelector(bool pestanas, bool panelCompacto) {
    auto* w = new QWidget;
    auto* fila = new QHBoxLayout(w);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(pestanas ? 0 : 4);
    for (int valor : {0, 1}) {
        auto* b = new QPushButton(valor == 0 ? QStringLiteral("Información") : QStringLiteral("Restricciones"));
        b->setCheckable(true);
        b->setMinimumHeight(44);
        QFont f = b->font();
        f.setPixelSize(12);
        f.setWeight(QFont::DemiBold);
        b->setFont(f);
        selectores_.push_back({b, valor, panelCompacto, pestanas});
        connect(b, &QPushButton::clicked, this, [this, valor, panelCompacto] {
            if (panelCompacto)
                fijarPanelAlimentos(valor);
            else
                fijarPagina(valor);
        });
        fila->addWidget(b, 1);
    }
    return w;
}

QWidget* NuevaPantallaDieta::construirColumnaAlimentos() {
    if (columnaAlimentos_) {
        // Kept from the previous arrangement: only the title line follows the width.
        ajustarCabeceraAlimentos();
        if (grupoFilas_ && filasCompactas_ != vistaCompacta_) cambiarFormaFilas();
        columnaAlimentos_->show();
        return columnaAlimentos_;
    }
    auto* w = new QWidget;
    columnaAlimentos_ = w;
    auto* c = new QVBoxLayout(w);
    c->setContentsMargins(12, 8, 12, 0);
    c->setSpacing(6);
    cabeceraAlimentos_ = construirCabeceraAlimentos();
    ajustarCabeceraAlimentos();
    c->addWidget(cabeceraAlimentos_);

    const auto& alimentos = proveedor_->alimentos();
    const auto& faltantes = proveedor_->lineasFaltantes();
    const auto& enEspera = proveedor_->lineasEnEspera();
    if (alimentos.empty() && faltantes.empty() && enEspera.empty()) {
        sinAlimentos_ = etiquetaPlana(QStringLiteral("Esta dieta no tiene alimentos aun"), 14, 400);
        sinAlimentos_->setAlignment(Qt::AlignCenter);
        c->addWidget(sinAlimentos_, 1);
        return w;
    }
    auto* desplazable = new QScrollArea;
    desplazable->setObjectName(QStringLiteral("desplazableAlimentos"));
    desplazable->setFrameShape(QFrame::NoFrame);
    desplazable->setWidgetResizable(true);
    desplazable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* hoja = new QWidget;
    auto* lista = new QVBoxLayout(hoja);
    lista->setContentsMargins(0, 4, 0, 16);
    lista->setSpacing(8);
    for (const auto& linea : faltantes) {
        auto* fila = new FilaLineaFaltante(MotivoFaltante::eliminado, proveedor_->nombreLinea(linea), linea->kgBH,
                                           estructura_->oscuro, {},
                                           [this, linea] { iniciarSinEsperar(quitarLineaFaltante(linea)); });
        lista->addWidget(fila);
        filasFaltantes_.push_back(fila);
    }
    for (const auto& linea : enEspera) {
        auto* fila = new FilaLineaFaltante(proveedor_->motivoLinea(linea).value_or(MotivoFaltante::porLlegar),
                                           proveedor_->nombreLinea(linea), linea->kgBH, estructura_->oscuro,
                                           [this] { iniciarSinEsperar(descargarAlimentosCompartidos()); },
                                           [this, linea] { iniciarSinEsperar(quitarLineaFaltante(linea)); });
        lista->addWidget(fila);
        filasEnEspera_.push_back(fila);
    }
    grupoFilas_ = construirFilas(vistaCompacta_, filas_);
    grupoOtraForma_ = construirFilas(!vistaCompacta_, filasOtraForma_);
    grupoOtraForma_->hide();
    filasCompactas_ = vistaCompacta_;
    lista->addWidget(grupoFilas_);
    lista->addWidget(grupoOtraForma_);
    lista->addStretch(1);
    desplazable->setWidget(hoja);
    c->addWidget(desplazable, 1);
    return w;
}

// The feed column's title line: the basis and add controls when the width allows (else only
// the row-form switch), and the divider under it outside the compact arrangement. Both forms
// are built; ajustarCabeceraAlimentos() shows the one the width asks for.
QWidget* NuevaPantallaDieta::construirCabeceraAlimentos() {
    const bool oscuro = estructura_->oscuro;
    basesCabecera_.clear();
    formasCabecera_.clear();
    auto* w = new QWidget;
    auto* c = new QVBoxLayout(w);
    c->setContentsMargins(0, 0, 0, 0);
    c->setSpacing(6);
    auto* titulo = new QHBoxLayout;
    titulo->addWidget(new EtiquetaIcono(QStringLiteral("grass"), 22, colorArgb(kVerdeMarca), w));
    auto* texto = new QPushButton(QStringLiteral("Alimentos de la dieta"));
    texto->setFlat(true);
    QFont f = texto->font();
    f.setPixelSize(16);
    f.setBold(true);
    texto->setFont(f);
    colorearTexto(texto, colorTextoTema(oscuro));
    connect(texto, &QPushButton::clicked, this, [this] {
        escribirEnConsola("========== Calcular Dieta ==============");
        proveedor_->calcularDieta();
    });
    titulo->addWidget(texto);
    titulo->addStretch(1);
    auto* completo = new QWidget;
    auto* controles = new QHBoxLayout(completo);
    controles->setContentsMargins(0, 0, 0, 0);
    controles->setSpacing(6);
    controles->addWidget(lineaDivisoria(true, oscuro));
    controles->addWidget(botonesBase(basesCabecera_));
    controles->addWidget(botonFormaFilas(formasCabecera_));
    auto* agregar = new QToolButton;
    agregar->setIcon(iconoDe(QStringLiteral("add_circle"), 30, colorArgb(kVerdeMarca)));
    agregar->setIconSize(QSize(30, 30));
    agregar->setAutoRaise(true);
    agregar->setToolTip(QStringLiteral("Agregar alimento"));
    connect(agregar, &QToolButton::clicked, this, [this] { enlaces_.agregarAlimento(this, proveedor_); });
    auto* buscar = new QToolButton;
    buscar->setIcon(iconoDe(QStringLiteral("manage_search"), 26, colorArgb(kVerdeMarca)));
    buscar->setIconSize(QSize(26, 26));
    buscar->setToolTip(QStringLiteral("Buscar por nutriente"));
    connect(buscar, &QToolButton::clicked, this, [this] { enlaces_.buscarPorNutriente(this, proveedor_); });
    titulo->addWidget(completo);
    cabeceraCompleta_ = completo;
    cabeceraCorta_ = botonFormaFilas(formasCabecera_);
    titulo->addWidget(cabeceraCorta_);
    // Add and search stand apart from the basis boxes: the short title line of the wide
    // arrangement keeps them, since its summary column has none of its own.
    auto* acciones = new QWidget;
    auto* accionesCaja = new QHBoxLayout(acciones);
    accionesCaja->setContentsMargins(0, 0, 0, 0);
    accionesCaja->setSpacing(6);
    accionesCaja->addWidget(agregar);
    accionesCaja->addWidget(buscar);
    titulo->addWidget(acciones);
    accionesCabecera_ = acciones;
    c->addLayout(titulo);
    divisorCabecera_ = lineaDivisoria(false, oscuro);
    c->addWidget(divisorCabecera_);
    return w;
}

void NuevaPantallaDieta::ajustarCabeceraAlimentos() {
    cabeceraCompleta_->setVisible(medidas_.tituloAlimentosCompleto);
    cabeceraCorta_->setVisible(!medidas_.tituloAlimentosCompleto);
    accionesCabecera_->setVisible(medidas_.agregarEnTitulo);
    divisorCabecera_->setVisible(medidas_.disposicion != Disposicion::compacta);
}

// The middle and the wide arrangement hold the same panels: the columns take their shares, the
// summary shows its controls of the new arrangement, the feed title line its form. The body
// takes its new size first: showing a widget lays its ancestors out at once, and done at the
// old size that would lay the feed rows out twice.
void NuevaPantallaDieta::reacomodarEntreAnchas() {
    auto* fila = static_cast<QBoxLayout*>(contenido_->layout());
    fila->setStretchFactor(columnaAlimentos_, medidas_.parteAlimentos);
    contenido_->setGeometry(cuerpo_->rect());
    const BloquesResumen b = bloquesResumen(medidas_.disposicion, currentPage_, panelAlimentos_);
    for (const auto& [w, bloque] : bloquesOpcionales_) w->setVisible(b.*bloque);
    ajustarCabeceraAlimentos();
}

AccionesFilaAlimento NuevaPantallaDieta::accionesFilas() {
    AccionesFilaAlimento acciones;
    acciones.cambiarKg = [this](auto e) { iniciarSinEsperar(cambiarKgAlimento(e)); };
    acciones.cambiarPrecio = [this](auto e) { iniciarSinEsperar(cambiarPrecioAlimento(e)); };
    acciones.eliminar = [this](auto e) { iniciarSinEsperar(eliminarAlimento(e)); };
    acciones.restriccion = [this](auto e) { iniciarSinEsperar(editarRestriccionIngrediente(e)); };
    acciones.compartir = [this](auto e) { iniciarSinEsperar(compartirAlimento(e)); };
    acciones.mover = [this](auto e, QToolButton* b) { ofrecerConcentrados(e, b); };
    acciones.resumenRestriccion = [this](std::shared_ptr<AlimentoCompuesto> e) -> std::string {
        if (!e->restriccionIngrediente) return "Sin restricción";
        return enlaces_.resumenRestriccionIngrediente(*e->restriccionIngrediente);
    };
    acciones.sacarIngrediente = [this](auto e, const std::string& uid, const std::string& nombre) {
        iniciarSinEsperar(sacarIngrediente(e, uid, nombre));
    };
    acciones.descargarAlimentos = [this] { iniciarSinEsperar(descargarAlimentosCompartidos()); };
    acciones.quitarIngredienteEliminado = [this](auto e, const std::string& uid) {
        iniciarSinEsperar(quitarIngredienteEliminado(e, uid));
    };
    acciones.guardarEnAlimentos = [this](auto e) { iniciarSinEsperar(guardarEnAlimentos(e)); };
    return acciones;
}

QWidget* NuevaPantallaDieta::construirFilas(bool compactas, std::vector<FilaAlimentoDieta*>& filas) {
    auto* grupo = new QWidget;
    auto* lista = new QVBoxLayout(grupo);
    lista->setContentsMargins(0, 0, 0, 0);
    lista->setSpacing(8);
    const AccionesFilaAlimento acciones = accionesFilas();
    bool hayConcentrados = false;
    for (const auto& a : proveedor_->alimentos()) hayConcentrados = hayConcentrados || a->esConcentrado;
    const FormaFila forma{compactas, proveedor_->ajusteBS, hayConcentrados, estructura_->oscuro};
    const auto& alimentos = proveedor_->alimentos();
    for (std::size_t i = 0; i < alimentos.size(); ++i) {
        auto* fila = new FilaAlimentoDieta(alimentos[i], static_cast<int>(i + 1), forma, acciones, grupo);
        lista->addWidget(fila);
        filas.push_back(fila);
    }
    return grupo;
}

// The rows of the other form come forward; refrescarTextos() then brings their texts up to
// date (hidden rows are not refreshed).
void NuevaPantallaDieta::cambiarFormaFilas() {
    std::swap(filas_, filasOtraForma_);
    std::swap(grupoFilas_, grupoOtraForma_);
    grupoOtraForma_->hide();
    grupoFilas_->show();
    filasCompactas_ = vistaCompacta_;
}

QWidget* NuevaPantallaDieta::construirBarraCompacta() {
    const bool oscuro = estructura_->oscuro;
    auto* w = new QFrame;
    w->setObjectName(QStringLiteral("barraCompacta"));
    w->setAttribute(Qt::WA_StyledBackground, true);
    w->setStyleSheet(QStringLiteral("#barraCompacta { background: %1; border-top: 1px solid %2; }")
                         .arg(colorTarjeta(oscuro).name(), colorBordeTarjeta(oscuro).name()));
    auto* fila = new QHBoxLayout(w);
    fila->setContentsMargins(0, 4, 0, 4);
    // `_destinoNavegacionCompacto`: label, icon, filled icon when chosen, page.
    const auto destino = [&](const QString& etiqueta, const QString& icono, const QString& elegido, int pagina) {
        const bool activo = (pagina == kPaginaAlimentos) == (currentPage_ == kPaginaAlimentos);
        auto* b = new QToolButton;
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setText(etiqueta);
        b->setAutoRaise(true);
        const QColor color = activo ? colorArgb(kVerdeMarca) : colorTextoSuave(oscuro);
        b->setIcon(iconoDe(activo ? elegido : icono, 24, color));
        b->setIconSize(QSize(24, 24));
        QFont f = b->font();
        f.setBold(activo);
        b->setFont(f);
        colorearTexto(b, color);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        connect(b, &QToolButton::clicked, this, [this, pagina] { fijarPagina(pagina); });
        fila->addWidget(b, 1);
    };
    destino(QStringLiteral("Resumen"), QStringLiteral("insights"), QStringLiteral("insights"), kPaginaInformacion);
    destino(QStringLiteral("Alimentos"), QStringLiteral("grass"), QStringLiteral("grass"), kPaginaAlimentos);
    return w;
}

}  // namespace ralvenix
