#include "pantallas/NuevasPantallas/NuevaPantallaDieta/FilaAlimentoDieta.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolButton>
#include <QToolTip>

#include "calculoDieta/IdsNutriente.h"
#include "servicios/dietaNueva/ProviderDietaNuevo.h"
#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"
#include "base/FormasTexto.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/BotonDatoFila.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/BotonTiraFila.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EstiloEditorDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/LecturaEntradas.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/PiezasListasEditor.h"

namespace ralvenix::editorDieta {
namespace {

QString qtextoFila(const std::string& s) { return QString::fromStdString(s); }

constexpr int kMargenX = 10;
constexpr int kMargenY = 6;
constexpr int kEntreLineas = 4;    // head, figures, strip and recipe card
constexpr int kEntreCabeza = 6;    // the pieces of the head line
constexpr int kEntreFiguras = 4;
constexpr int kInsignia = 26;      // the line number's circle
constexpr int kIcono = 20;         // a concentrate's icon
constexpr int kNombreMinimo = 40;
constexpr int kAltoCompacta = 62;

// `total` split in `partes` equal widths, the rounding carried from one to the next.
std::vector<int> partesIguales(int total, int partes) {
    std::vector<int> anchos;
    std::int64_t acumulado = 0;
    for (int i = 0; i < partes; ++i) {
        acumulado += std::int64_t{total} * 64 / partes;
        const int ancho = static_cast<int>(acumulado % 64 >= 32 ? acumulado / 64 + 1 : acumulado / 64);
        acumulado -= std::int64_t{ancho} * 64;
        anchos.push_back(ancho);
    }
    return anchos;
}

}  // namespace

QToolButton* FilaAlimentoDieta::botonIconoFila(const QString& icono, const QColor& color, const QString& ayuda) {
    auto* b = new QToolButton(this);
    b->setIcon(iconoDe(icono, 22, color));
    b->setIconSize(QSize(22, 22));
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setToolTip(ayuda);
    b->setAccessibleName(ayuda);
    return b;
}

BotonDatoFila* FilaAlimentoDieta::dato(const QString& etiqueta, std::function<void()> alTocar, bool destacado) {
    auto* b = new BotonDatoFila(forma_.compacta ? etiqueta : etiqueta.toUpper(), colorTextoSuave(forma_.oscuro),
                                destacado ? colorVerde() : colorTextoTema(forma_.oscuro),
                                forma_.compacta ? Qt::AlignRight : Qt::AlignLeft, this);
    b->setFocusPolicy(alTocar ? Qt::StrongFocus : Qt::NoFocus);
    b->setMinimumHeight(forma_.compacta ? 44 : 48);
    b->setMinimumWidth(forma_.compacta ? 74 : 60);
    if (alTocar) {
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QPushButton::clicked, b, std::move(alTocar));
    }
    return b;
}

FilaAlimentoDieta::FilaAlimentoDieta(std::shared_ptr<AlimentoCompuesto> entrada, int numero, FormaFila forma,
                                     const AccionesFilaAlimento& acciones, QWidget* padre)
    : TarjetaPintada(forma.oscuro, 12, padre),
      entrada_(std::move(entrada)),
      forma_(forma),
      numero_(QString::number(numero)),
      resumen_(acciones.resumenRestriccion) {
    const auto e = entrada_;
    // Created in the order that Tab follows.
    cantidad_ = dato(QString::fromUtf8(forma_.compacta ? "KG" : "Cantidad"), [f = acciones.cambiarKg, e] { if (f) f(e); },
                     false);
    costo_ = dato(QString::fromUtf8(forma_.compacta ? "$/KG" : "Costo / kg"),
                  [f = acciones.cambiarPrecio, e] { if (f) f(e); }, false);
    total_ = dato(QString::fromUtf8(forma_.compacta ? "TOTAL" : "Total"), nullptr, !forma_.compacta);
    if (!e->esConcentrado) {
        mover_ = botonIconoFila(QStringLiteral("move_to_inbox"), colorTextoSuave(forma_.oscuro),
                                QStringLiteral("Agregar a un concentrado"));
        connect(mover_, &QToolButton::clicked, this, [f = acciones.mover, e, b = mover_] { if (f) f(e, b); });
    }
    if (e->alimento.creacionUsuario) {
        compartir_ = botonIconoFila(QStringLiteral("share"), colorArgb(kVerdeMarca),
                                    QStringLiteral("Compartir ingrediente"));
        connect(compartir_, &QToolButton::clicked, this, [f = acciones.compartir, e] { if (f) f(e); });
    }
    eliminar_ = botonIconoFila(QStringLiteral("delete"), colorRojo(), QStringLiteral("Eliminar alimento"));
    connect(eliminar_, &QToolButton::clicked, this, [f = acciones.eliminar, e] { if (f) f(e); });
    if (forma_.compacta) {
        restriccion_ = botonIconoFila(QStringLiteral("add"), colorTextoSuave(forma_.oscuro),
                                      QStringLiteral("Agregar restricción"));
    } else {
        tira_ = new BotonTiraFila(QStringLiteral("tune"), colorTextoSuave(forma_.oscuro),
                                  colorTextoTema(forma_.oscuro), this);
        tira_->setCursor(Qt::PointingHandCursor);
        tira_->setMinimumHeight(28);
        restriccion_ = tira_;
    }
    connect(restriccion_, &QAbstractButton::clicked, this, [f = acciones.restriccion, e] { if (f) f(e); });
    if (e->esConcentrado) {
        AccionesReceta r;
        r.sacar = [f = acciones.sacarIngrediente, e](const std::string& uid, const std::string& nombre) {
            if (f) f(e, uid, nombre);
        };
        r.quitarEliminado = [f = acciones.quitarIngredienteEliminado, e](const std::string& uid) {
            if (f) f(e, uid);
        };
        r.guardarEnAlimentos = [f = acciones.guardarEnAlimentos, e] { if (f) f(e); };
        r.descargar = acciones.descargarAlimentos;
        receta_ = new RecetaConcentradoEnLista(e, forma_.oscuro, std::move(r), this);
    }
    boton_ = eliminar_->sizeHint();
    figura_ = cantidad_->sizeHint().expandedTo(cantidad_->minimumSize());
    if (tira_) altoTira_ = std::max(tira_->minimumHeight(), tira_->sizeHint().height());
    refrescar(forma_.baseSeca, forma_.hayConcentrados);
}

void FilaAlimentoDieta::refrescar(bool baseSeca, bool hayConcentrados) {
    forma_.baseSeca = baseSeca;
    const AlimentoCompuesto& e = *entrada_;
    const QString nombre = qtextoFila(e.alimento.nombre);
    if (nombre != nombre_) {
        nombre_ = nombre;
        update(rectNombre_);
    }
    // Dry matter per kg of the line: a concentrate's deleted ingredient brings none.
    const double ms = ProviderDietaNuevo::obtenerValorNutriente(e.alimento, idNutriente::kMS) * e.fraccionContada;
    cantidad_->fijarValor(qtextoFila(textoDecimalesFijos(cantidadMostrada(e.ingrediente->kgBH, baseSeca, ms), 2) + " kg"));
    costo_->fijarValor(qtextoFila(textoMoneda(e.ingrediente->costoKg)));
    // The price is that of a kg that counts (a concentrate's deleted ingredient has none).
    total_->fijarValor(qtextoFila(textoMoneda(kgContados(e) * e.ingrediente->costoKg)));
    const bool conRestriccion = e.restriccionIngrediente.has_value();
    if (tira_) {
        tira_->fijarIcono(conRestriccion ? QStringLiteral("tune") : QStringLiteral("add"));
        tira_->fijarTexto(resumen_ ? qtextoFila(resumen_(entrada_)) : QStringLiteral("Sin restricción"));
    }
    const QString ayuda = conRestriccion ? QStringLiteral("Editar restricción") : QStringLiteral("Agregar restricción");
    if (!tira_ && restriccion_->toolTip() != ayuda) {
        restriccion_->setToolTip(ayuda);
        restriccion_->setAccessibleName(ayuda);
        restriccion_->setIcon(iconoDe(conRestriccion ? QStringLiteral("tune") : QStringLiteral("add"), 22,
                                      colorTextoSuave(forma_.oscuro)));
    }
    if (mover_)
        mover_->setToolTip(hayConcentrados ? QStringLiteral("Agregar a un concentrado")
                                           : QStringLiteral("Primero crea un concentrado"));
    if (receta_) receta_->refrescar();
}

QAbstractButton* FilaAlimentoDieta::botonCantidad() const { return cantidad_; }
QAbstractButton* FilaAlimentoDieta::botonPrecio() const { return costo_; }
QString FilaAlimentoDieta::cantidad() const { return cantidad_->valor(); }
QString FilaAlimentoDieta::costo() const { return costo_->valor(); }
QString FilaAlimentoDieta::total() const { return total_->valor(); }
QString FilaAlimentoDieta::textoRestriccion() const { return tira_ ? tira_->texto() : restriccion_->toolTip(); }
QString FilaAlimentoDieta::iconoRestriccion() const { return tira_ ? tira_->icono() : QString(); }

QStringList FilaAlimentoDieta::textosPintados() const {
    QStringList t{nombre_};
    for (const BotonDatoFila* d : {cantidad_, costo_, total_}) t << d->etiqueta() << d->valor();
    if (tira_) t << tira_->texto();
    t.removeAll(QString());
    return t;
}

// ---------------------------------------------------------------- geometry

std::vector<QWidget*> FilaAlimentoDieta::controlesCabeza() const {
    std::vector<QWidget*> c;
    if (forma_.compacta) c = {cantidad_, costo_, total_, restriccion_};
    for (QWidget* b : {static_cast<QWidget*>(mover_), static_cast<QWidget*>(compartir_), static_cast<QWidget*>(eliminar_)})
        if (b) c.push_back(b);
    return c;
}

int FilaAlimentoDieta::altoCabeza() const {
    int alto = std::max({kInsignia, QFontMetrics(fuenteFila(font(), 14, 700)).height(), boton_.height()});
    if (entrada_->esConcentrado) alto = std::max(alto, kIcono);
    if (forma_.compacta) alto = std::max(alto, figura_.height());
    return alto;
}

int FilaAlimentoDieta::altoPara(int ancho) const {
    int alto = kMargenY + altoCabeza() + kMargenY;
    if (!forma_.compacta) alto += kEntreLineas + figura_.height() + kEntreLineas + altoTira_;
    if (receta_) {
        const bool segunAncho = ancho > 0 && receta_->hasHeightForWidth();
        alto += kEntreLineas + (segunAncho ? receta_->heightForWidth(ancho - 2 * kMargenX) : receta_->sizeHint().height());
    }
    return forma_.compacta ? std::max(alto, kAltoCompacta) : alto;
}

QSize FilaAlimentoDieta::minimumSizeHint() const {
    int cabeza = kInsignia + kEntreCabeza + kNombreMinimo + (entrada_->esConcentrado ? kIcono + kEntreCabeza : 0);
    for (const QWidget* c : controlesCabeza()) cabeza += kEntreCabeza + (c == eliminar_ || c == mover_ || c == compartir_ || c == restriccion_ ? boton_.width() : figura_.width());
    const int figuras = forma_.compacta ? 0 : 3 * figura_.width() + 2 * kEntreFiguras;
    return {2 * kMargenX + std::max(cabeza, figuras), altoPara(-1)};
}

QSize FilaAlimentoDieta::sizeHint() const { return minimumSizeHint(); }

bool FilaAlimentoDieta::hasHeightForWidth() const { return receta_ && receta_->hasHeightForWidth(); }

int FilaAlimentoDieta::heightForWidth(int ancho) const { return altoPara(ancho); }

void FilaAlimentoDieta::disponer() {
    const int izquierda = kMargenX;
    const int derecha = width() - kMargenX;
    int y = kMargenY;
    // Without a recipe card the compact head takes the whole height.
    const int cabeza = forma_.compacta && !receta_ ? height() - 2 * kMargenY : altoCabeza();
    const auto centrada = [&](int alto) { return y + (cabeza - alto) / 2; };
    int x = izquierda;
    rectInsignia_ = QRect(x, centrada(kInsignia), kInsignia, kInsignia);
    x += kInsignia + kEntreCabeza;
    if (entrada_->esConcentrado) {
        rectIcono_ = QRect(x, centrada(kIcono), kIcono, kIcono);
        x += kIcono + kEntreCabeza;
    }
    const std::vector<QWidget*> controles = controlesCabeza();
    int xDerecha = derecha;
    for (auto it = controles.rbegin(); it != controles.rend(); ++it) {
        const bool icono = *it == eliminar_ || *it == mover_ || *it == compartir_ || *it == restriccion_;
        const QSize s = icono ? boton_ : figura_;
        xDerecha -= s.width();
        (*it)->setGeometry(xDerecha, centrada(s.height()), s.width(), s.height());
        xDerecha -= kEntreCabeza;
    }
    rectNombre_ = QRect(x, y, std::max(kNombreMinimo, xDerecha - x), cabeza);
    y += cabeza;
    if (!forma_.compacta) {
        y += kEntreLineas;
        const std::vector<int> anchos = partesIguales(derecha - izquierda - 2 * kEntreFiguras, 3);
        int xFigura = izquierda;
        BotonDatoFila* figuras[] = {cantidad_, costo_, total_};
        for (std::size_t i = 0; i < 3; ++i) {
            figuras[i]->setGeometry(xFigura, y, anchos[i], figura_.height());
            xFigura += anchos[i] + kEntreFiguras;
        }
        y += figura_.height() + kEntreLineas;
        tira_->setGeometry(izquierda, y, derecha - izquierda, altoTira_);
        y += altoTira_;
    }
    if (receta_) {
        y += kEntreLineas;
        receta_->setGeometry(izquierda, y, derecha - izquierda, height() - kMargenY - y);
    }
}

void FilaAlimentoDieta::resizeEvent(QResizeEvent* evento) {
    TarjetaPintada::resizeEvent(evento);
    disponer();
}

bool FilaAlimentoDieta::event(QEvent* evento) {
    switch (evento->type()) {
        case QEvent::LayoutRequest:  // the recipe card opened or closed
            updateGeometry();
            disponer();
            return true;
        case QEvent::ToolTip: {
            const auto* ayuda = static_cast<QHelpEvent*>(evento);
            if (rectNombre_.contains(ayuda->pos()))
                QToolTip::showText(ayuda->globalPos(), nombre_, this, rectNombre_);
            else
                QToolTip::hideText();
            return true;
        }
        default:
            return TarjetaPintada::event(evento);
    }
}

void FilaAlimentoDieta::paintEvent(QPaintEvent* evento) {
    TarjetaPintada::paintEvent(evento);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x00, 0x87, 0x5E));
    p.drawEllipse(rectInsignia_);
    p.setPen(Qt::white);
    p.setFont(fuenteFila(font(), 12, 700));
    p.drawText(rectInsignia_, Qt::AlignCenter, numero_);
    if (entrada_->esConcentrado)
        p.drawPixmap(rectIcono_.topLeft(),
                     pixmapIcono(QStringLiteral("inventory_2"), kIcono, colorArgb(kVerdeMarca), devicePixelRatioF()));
    p.setFont(fuenteFila(font(), 14, 700));
    p.setPen(palette().color(QPalette::WindowText));
    p.setClipRect(rectNombre_);
    p.drawText(rectNombre_, Qt::AlignLeft | Qt::AlignVCenter, nombreVisible());
}

QString FilaAlimentoDieta::nombreVisible() const {
    if (elidido_.ancho != rectNombre_.width() || elidido_.nombre != nombre_ || elidido_.fuente != font()) {
        elidido_.nombre = nombre_;
        elidido_.ancho = rectNombre_.width();
        elidido_.fuente = font();
        elidido_.visible = QFontMetrics(fuenteFila(font(), 14, 700)).elidedText(nombre_, Qt::ElideRight, elidido_.ancho);
    }
    return elidido_.visible;
}

}  // namespace ralvenix::editorDieta
