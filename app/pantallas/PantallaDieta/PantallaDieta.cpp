#include "pantallas/PantallaDieta/PantallaDieta.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Botones/BotonMenuPuntos.h"
#include "UI/Botones/BotonSimple.h"
#include "UI/Decoraciones/BandaConImagen.h"
#include "UI/Marco/Marco.h"
#include "UI/Recursos/Recursos.h"
#include "UI/Tema/Iconos.h"
#include "UI/Tema/MenuIconosTema.h"
#include "UI/Tema/SeguidorTema.h"
#include "UI/Tema/TemaVisual.h"
#include "UI/Marco/Marco.h"
#include "pantallas/PantallaDieta/AccionesPantallaDieta.h"
#include "pantallas/PantallaDieta/BloqueEconomiaDieta.h"
#include "pantallas/PantallaDieta/CajaDatoDieta.h"
#include "pantallas/PantallaDieta/ColumnaAlimentosDieta.h"
#include "pantallas/PantallaDieta/DialogoObjetivoNutriente.h"
#include "pantallas/PantallaDieta/FilasBalanceDieta.h"
#include "pantallas/PantallaDieta/FilasEconomiaDieta.h"
#include "pantallas/PantallaDieta/InterruptoresBase.h"
#include "pantallas/PantallaDieta/ListaLineasDieta.h"
#include "pantallas/PantallaDieta/TablaBalanceDieta.h"
#include "pantallas/PantallaDieta/TextosPantallaDieta.h"
#include "UI/Marco/VistaPaginas.h"
#include "pantallas/dietaEditv3/CarroMezcladorClasico.h"
#include "pantallas/dietaEditv3/EdicionesDietaClasica.h"
#include "pantallas/dietaEditv3/VolverDietaRecibida.h"
#include "pantallas/pdf/pdfCreatorDietaClasica.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/ProviderDieta.h"

namespace ralvenix {
namespace {

const QString kMenuGenerarPdf = QStringLiteral("Generar PDF");
const QString kMenuCarroMezclador = QStringLiteral(" Carro Mezclador");
const QString kMenuFabricar = QStringLiteral("Fabricar un concentrado");
const QString kMenuCompartir = QStringLiteral("Comparitir dieta");

constexpr int kAltoPaginasDieta = 700;
constexpr int kAnchoMaximoColumnaDieta = 500;
constexpr int kAnchoMinimoColumnaDieta = 200;

QString qTextoDieta(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

PantallaDieta::PantallaDieta(std::shared_ptr<ProviderDieta> estado, QWidget* padre)
    : QWidget(padre), estado_(std::move(estado)) {
    // The background is painted here rather than by a style sheet: a sheet on the screen
    // would make every change of it, and the screen's move into the frame, restyle every
    // widget it holds.
    setAttribute(Qt::WA_OpaquePaintEvent);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);

    banda_ = new BandaConImagen(this, QStringLiteral(" Dieta"), QStringLiteral("Balance nutrimental de tu dieta"),
                                {QColor(0, 0, 0, 25), QColor(0, 0, 0, 170)});
    botonMenu_ = new BotonMenuPuntos(BotonMenuPuntos::Color::blanco, BotonMenuPuntos::Fondo::redondoTranslucido);
    menu_ = new MenuIconosTema(botonMenu_);
    botonMenu_->setMenu(menu_);
    banda_->agregarAccion(botonMenu_);
    QObject::disconnect(banda_->volver(), &QToolButton::clicked, nullptr, nullptr);
    connect(banda_->volver(), &QToolButton::clicked, this, [this] { iniciarSinEsperar(volver()); });
    raiz->addWidget(banda_);

    auto* cuerpo = new QHBoxLayout;
    cuerpo_ = cuerpo;
    cuerpo->setContentsMargins(0, 0, 0, 0);
    cuerpo->setSpacing(0);
    izquierda_ = new QScrollArea(this);
    izquierda_->setWidgetResizable(true);
    izquierda_->setFrameShape(QFrame::NoFrame);
    izquierda_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    izquierda_->viewport()->setAutoFillBackground(false);
    contenidoIzquierda_ = new QWidget;
    auto* centrado = new QHBoxLayout(contenidoIzquierda_);
    centrado->setContentsMargins(20, 20, 20, 0);
    auto* centro = new QWidget(contenidoIzquierda_);
    centro->setMaximumWidth(kAnchoMaximoColumnaDieta);
    centro->setMinimumWidth(kAnchoMinimoColumnaDieta);
    centrado->addStretch(1);
    centrado->addWidget(centro, 100);
    centrado->addStretch(1);
    construirColumnaIzquierda(centro);
    izquierda_->setWidget(contenidoIzquierda_);
    contenidoIzquierda_->setAutoFillBackground(false);  // setWidget turns it on
    cuerpo->addWidget(izquierda_, kFlexColumnaIzquierda);
    separador_ = new QFrame(this);
    separador_->setFrameShape(QFrame::VLine);
    cuerpo->addWidget(separador_);
    columna_ = new ColumnaAlimentosDieta(estado_, [this] { refrescar(); }, this);
    cuerpo->addWidget(columna_, disposicion_.flexAlimentos);
    raiz->addLayout(cuerpo, 1);

    alAbrir_ = estado_->getDietaMap();
    oyente_ = estado_->agregarOyente([this] { alNotificar(); });
    tema_ = std::make_unique<SeguidorTema>([this](bool oscuro) { aplicarTema(oscuro); });
    llenarMenu();
    refrescar();
    // The layout waits for the width the screen is shown at (the resize that comes with
    // showing it): the feed rows of a layout not shown are never built.
}

PantallaDieta::~PantallaDieta() { estado_->quitarOyente(oyente_); }

void PantallaDieta::construirColumnaIzquierda(QWidget* centro) {
    auto* columna = new QVBoxLayout(centro);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(8);
    auto encabezado = [this, columna](QWidget* icono, const QString& texto) {
        auto* fila = new QHBoxLayout;
        fila->setSpacing(8);
        fila->addWidget(icono);
        auto* l = new QLabel(texto);
        l->setTextFormat(Qt::PlainText);
        encabezados_.push_back(l);
        fila->addWidget(l, 1);
        columna->addSpacing(6);
        columna->addLayout(fila);
        return l;
    };

    // "Detalles Generales" is a heading that acts: the producer's diet in the diet editor.
    detalles_ = new QPushButton(QStringLiteral("Detalles Generales"));
    detalles_->setFlat(true);
    detalles_->setCursor(Qt::PointingHandCursor);
    connect(detalles_, &QPushButton::clicked, this, [this] { tocarDetallesGenerales(); });
    columna->addWidget(detalles_, 0, Qt::AlignLeft);

    const std::pair<const char*, std::function<void()>> datos[] = {
        {"TÍTULO",
         [this] {
             iniciarSinEsperar(editarTextoDieta(this, estado_, TextoDietaClasica::nombre,
                                                QStringLiteral("Editar Título de la Dieta")));
         }},
        {"ETAPA",
         [this] {
             iniciarSinEsperar(elegirRequerimientoDieta(this, estado_, 400,
                                                        QStringLiteral("No se pudieron cargar los requerimientos.")));
         }},
        {"DESCRIPCIÓN",
         [this] {
             iniciarSinEsperar(editarTextoDieta(this, estado_, TextoDietaClasica::descripcion,
                                                QStringLiteral("Editar descripcion")));
         }},
        {"OBSERVACIONES", [this] { iniciarSinEsperar(editarNotaDieta(this, estado_)); }},
        {"UBICACIÓN", [this] { iniciarSinEsperar(editarTextoDieta(this, estado_, TextoDietaClasica::ubicacion)); }},
    };
    for (const auto& [etiqueta, accion] : datos) {
        datos_.push_back(new CajaDatoDieta(QString::fromUtf8(etiqueta), accion, centro));
        columna->addWidget(datos_.back());
    }

    iconoMaiz_ = new QLabel;
    encabezado(iconoMaiz_, QStringLiteral("Balance Nutrimental"));

    compacto_ = new QWidget(centro);
    auto* filasCompacto = new QVBoxLayout(compacto_);
    filasCompacto->setContentsMargins(0, 0, 0, 0);
    agregar_ = botonAgregarAlimento(estado_, compacto_);
    filasCompacto->addWidget(agregar_);
    interruptores_ = new InterruptoresBase(estado_, [this] { refrescar(); }, compacto_);
    filasCompacto->addWidget(interruptores_, 0, Qt::AlignHCenter);
    auto* filaPestanas = new QHBoxLayout;
    filaPestanas->setSpacing(0);
    const char* const nombres[] = {"Balance", "Alimentos"};
    for (int i = 0; i < 2; ++i) {
        pestanas_[i] = new QPushButton(QString::fromUtf8(nombres[i]), compacto_);
        pestanas_[i]->setCursor(Qt::PointingHandCursor);
        pestanas_[i]->setMinimumHeight(40);
        connect(pestanas_[i], &QPushButton::clicked, this, [this, i] { tocarPestana(i); });
        filaPestanas->addWidget(pestanas_[i], 1);
    }
    filasCompacto->addLayout(filaPestanas);
    columna->addWidget(compacto_);

    auto* pagina0 = new QWidget;
    auto* c0 = new QVBoxLayout(pagina0);
    c0->setContentsMargins(0, 0, 0, 0);
    tablaRequerimientos_ = new TablaBalanceDieta({}, pagina0);
    c0->addWidget(tablaRequerimientos_);
    c0->addStretch(1);
    reducidas_ = new ListaLineasDieta(FilaLineaDieta::Forma::reducida, estado_);
    paginas_ = new VistaPaginas(pagina0, reducidas_, [this](double p) { alMoverPaginas(p); },
                               VistaPaginas::Curva::suaveEntradaSalida, centro);
    paginas_->setFixedHeight(kAltoPaginasDieta);
    columna->addWidget(paginas_);

    tablaObjetivos_ = new TablaBalanceDieta([this](int fila) { editarObjetivo(fila); }, centro);
    columna->addWidget(tablaObjetivos_);

    // "Optimizar" has no action on a received diet: shown, not offered.
    optimizar_ = new BotonSimple({}, QStringLiteral("Optimizar"), {}, centro);
    optimizar_->setEnabled(false);
    columna->addWidget(optimizar_);

    pesoVivo_ = new CajaDatoDieta(QStringLiteral("PESO VIVO"),
                                  [this] { iniciarSinEsperar(editarAnimalDieta(this, estado_, false)); }, centro);
    litros_ = new CajaDatoDieta(QStringLiteral("PROMEDIO LITROS ANIMAL/LECHE"),
                                [this] { iniciarSinEsperar(editarAnimalDieta(this, estado_, true)); }, centro);
    cms_ = new CajaDatoDieta(QStringLiteral("CMS"), {}, centro);
    columna->addWidget(pesoVivo_);
    columna->addWidget(litros_);
    columna->addWidget(cms_);

    auto* iconoDinero = new EtiquetaIcono(QStringLiteral("attach_money"), 24, Qt::darkGreen);
    iconosEncabezado_.push_back(iconoDinero);
    encabezado(iconoDinero, QStringLiteral("Análisis Económico"));
    economia_ = new BloqueEconomiaDieta(
        [this](const EntradaEconomicaClasica& e) { iniciarSinEsperar(editarEntradaEconomica(this, estado_, e)); },
        centro);
    columna->addWidget(economia_);
    // Room to scroll the last rows above the bottom edge.
    columna->addSpacing(80);
}

void PantallaDieta::llenarMenu() {
    menu_->clear();
    const std::pair<QString, const char*> entradas[] = {
        {kMenuGenerarPdf, "print"}, {kMenuCarroMezclador, "print"}, {kMenuFabricar, "eco"}, {kMenuCompartir, "share"}};
    for (const auto& [entrada, icono] : entradas)
        menu_->agregarEntrada(QString::fromUtf8(icono), entrada, [this, e = entrada] { elegirEntradaMenu(e); });
}

QStringList PantallaDieta::entradasMenu() const {
    QStringList r;
    for (const QAction* a : menu_->actions()) r << a->text();
    return r;
}

bool PantallaDieta::entradaMenuActiva(const QString& entrada) const {
    for (const QAction* a : menu_->actions())
        if (a->text() == entrada) return a->isEnabled();
    return false;
}

void PantallaDieta::elegirEntradaMenu(const QString& entrada) {
    if (!entradaMenuActiva(entrada)) return;
    if (entrada == kMenuGenerarPdf) abrirEncima(this, std::make_unique<PdfCreatorDietaClasica>(estado_));
    if (entrada == kMenuCarroMezclador) iniciarSinEsperar(pedirCarroMezcladorClasico(this, estado_));
    if (entrada == kMenuFabricar) fabricarConcentrado(this, estado_);
    if (entrada == kMenuCompartir) {
        // Once sent, the diet as it was sent is what later edits are measured against: going
        // back asks about unsent changes only when there are some.
        compartirDietaRecibida(this, *estado_, [yo = QPointer<PantallaDieta>(this)](const Mapa& enviada) {
            if (yo) yo->alAbrir_ = enviada;
        });
    }
}

QCoro::Task<> PantallaDieta::volver() {
    co_await volverDeDietaRecibida(this, estado_->getDietaMap() != alAbrir_, volviendo_);
}

void PantallaDieta::tocarDetallesGenerales() { iniciarSinEsperar(abrirDietaDelProductor(this)); }

void PantallaDieta::tocarPestana(int pagina) { paginas_->irA(pagina); }

void PantallaDieta::editarObjetivo(int fila) {
    QPointer<PantallaDieta> yo(this);
    mostrarEnVentana(this, std::make_unique<DialogoObjetivoNutriente>([yo, fila](bool maximo, double valor) {
                         if (yo) yo->fijarObjetivo(fila, maximo, valor);
                     }));
}

void PantallaDieta::fijarObjetivo(int fila, bool maximo, double valor) {
    Req& r = objetivos_.fila(static_cast<std::size_t>(fila));
    (maximo ? r.max : r.min) = valor;
    ++repintados_;
    tablaObjetivos_->refrescar(filasBalanceDieta(estado_->dieta, estado_->requerimientoDieta), objetivos_);
}

void PantallaDieta::alNotificar() {
    refrescar();
    if (estado_->mensajeError) {
        const QString texto = qTextoDieta(estado_->mensajeError->mensaje);
        estado_->mensajeError.reset();
        MostrarAlerta::error(this, texto);
    }
}

void PantallaDieta::refrescar() {
    ++repintados_;
    const UserDieta& d = estado_->dieta;
    const std::string textos[] = {d.nombre.value_or(""), estado_->requerimientoDieta.nombre,
                                  d.descripcion.value_or(""), d.nota, d.ubicacion};
    for (std::size_t i = 0; i < datos_.size(); ++i) datos_[i]->fijarValor(qTextoDieta(textos[i]));

    const auto filas = filasBalanceDieta(d, estado_->requerimientoDieta);
    tablaRequerimientos_->refrescar(filas, objetivos_);
    tablaObjetivos_->refrescar(filas, objetivos_);
    pesoVivo_->fijarValor(qTextoDieta(textoKgDieta(d.pesoVivo)));
    const bool lechera = economiaLechera(d.tipo);
    litros_->setVisible(lechera);
    litros_->fijarValor(qTextoDieta(textoDosDecimalesDieta(d.promedioLitros) + "   L "));
    cms_->fijarValor(qTextoDieta(textoKgDieta(d.CMS)));
    economia_->refrescar(gruposEconomiaDieta(*estado_));
    interruptores_->refrescar();
    reducidas_->refrescar();
    columna_->refrescar();
    dibujar();
}

void PantallaDieta::dibujar() {
    // The wide layout shows the feeds in their own column, so its view holds the balance.
    if (disposicion_.ancha && pagina_ == 1) paginas_->irA(0);
    const QString tintes[] = {QStringLiteral("rgba(244, 67, 54, 60)"), QStringLiteral("rgba(76, 175, 80, 60)")};
    for (int i = 0; i < 2; ++i) {
        const QString estilo = QStringLiteral("QPushButton { background: %1; border: none; border-bottom: 2px solid %2;"
                                              "font-size: 15px; font-weight: 600; color: %3; }")
                                   .arg(pagina_ == i ? tintes[i] : QStringLiteral("transparent"),
                                        pagina_ == i ? tintes[i] : QStringLiteral("transparent"),
                                        colorTextoTema(oscuro_).name());
        if (pestanas_[i]->styleSheet() != estilo) pestanas_[i]->setStyleSheet(estilo);
    }
}

void PantallaDieta::alMoverPaginas(double posicion) {
    const int pagina = paginaDePosicion(posicion);
    if (pagina == pagina_) return;
    pagina_ = pagina;
    dibujar();
}

void PantallaDieta::aplicarDisposicion(const DisposicionPantallaDieta& d) {
    if (disposicionAplicada_ && d == disposicion_) return;
    disposicionAplicada_ = true;
    disposicion_ = d;
    columna_->setVisible(d.ancha);
    compacto_->setVisible(!d.ancha);
    cuerpo_->setStretchFactor(columna_, d.flexAlimentos);
    columna_->fijarBarraEnUnaLinea(d.barraEnUnaLinea);
    columna_->mostrarTipos(d.columnaTipos);
    economia_->fijarEnFila(d.economiaEnFila);
    columna_->lista()->fijarEnUso(d.ancha);
    reducidas_->fijarEnUso(!d.ancha);
    dibujar();
}

void PantallaDieta::paintEvent(QPaintEvent* evento) {
    QPainter pintor(this);
    pintor.fillRect(evento->rect(), fondo_);
}

void PantallaDieta::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    aplicarDisposicion(disposicionPorAncho(width()));
}

bool PantallaDieta::pestanasVisibles() const { return !compacto_->isHidden(); }
bool PantallaDieta::columnaAlimentosVisible() const { return !columna_->isHidden(); }

CajaDatoDieta* PantallaDieta::dato(Dato cual) const { return datos_.at(static_cast<std::size_t>(cual)); }

void PantallaDieta::aplicarTema(bool oscuro) {
    oscuro_ = oscuro;
    const QColor texto = colorTextoTema(oscuro);
    fondo_ = oscuro ? QColor(0x16, 0x19, 0x1D) : QColor(0xFA, 0xFA, 0xFA);
    update();
    for (QLabel* l : encabezados_)
        l->setStyleSheet(QStringLiteral("font-size: 19px; font-weight: 700; color: %1;").arg(texto.name()));
    detalles_->setIcon(iconoDe(QStringLiteral("info"), 22, oscuro ? QColor(0x64, 0xB5, 0xF6) : QColor(0x19, 0x76, 0xD2)));
    detalles_->setStyleSheet(QStringLiteral("QPushButton { font-size: 19px; font-weight: 700; color: %1; border: none;"
                                            "text-align: left; padding: 4px 0; }"
                                            "QPushButton:hover { text-decoration: underline; }")
                                 .arg(texto.name()));
    iconoMaiz_->setPixmap(imagenRecurso(QStringLiteral("images/icons/icon-maiz.svg"), QSize(26, 26),
                                        oscuro ? QColor(0xFF, 0xD5, 0x4F) : QColor(0xF9, 0xA8, 0x25), devicePixelRatioF()));
    for (EtiquetaIcono* i : iconosEncabezado_)
        i->fijarIcono(QStringLiteral("attach_money"), oscuro ? QColor(0x81, 0xC7, 0x84) : QColor(0x2E, 0x7D, 0x32));
    for (CajaDatoDieta* c : datos_) c->aplicarTema(oscuro);
    for (CajaDatoDieta* c : {pesoVivo_, litros_, cms_}) c->aplicarTema(oscuro);
    tablaRequerimientos_->aplicarTema(oscuro);
    tablaObjetivos_->aplicarTema(oscuro);
    economia_->aplicarTema(oscuro);
    interruptores_->aplicarTema(oscuro);
    reducidas_->aplicarTema(oscuro);
    columna_->aplicarTema(oscuro);
    dibujar();
}

}  // namespace ralvenix
