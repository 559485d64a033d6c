#include "pantallas/PantallaChat/DelegadoMensaje.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

#include "UI/Tema/TemaVisual.h"
#include "pantallas/PantallaChat/EstiloChat.h"
#include "pantallas/PantallaChat/ModeloMensajes.h"

namespace ralvenix {
namespace {

constexpr int kRelleno = 10;      // inside a bubble
constexpr int kMargen = 12;       // between a bubble and the list's side
constexpr int kSeparacion = 8;    // between a bubble and its time
constexpr int kEntreFilas = 6;
constexpr int kAnchoHora = 64;
constexpr int kAltoExtremo = 44;
constexpr int kAnchoTarjetaMensaje = 280;
constexpr int kLineasTarjeta = 4;
constexpr int kAltoLinea = 22;

QFont fuenteMensaje(int pixeles, bool negrita = false, bool cursiva = false) {
    QFont f;
    f.setPixelSize(pixeles);
    f.setBold(negrita);
    f.setItalic(cursiva);
    return f;
}

const ModeloMensajes* modeloDe(const QModelIndex& i) { return static_cast<const ModeloMensajes*>(i.model()); }

// A rounded rectangle whose lower corner on the sender's side stays square.
QPainterPath formaBurbuja(const QRectF& r, bool propio) {
    const qreal radio = 14;
    QPainterPath p;
    p.addRoundedRect(r, radio, radio);
    QPainterPath esquina;
    esquina.addRect(propio ? QRectF(r.right() - radio, r.bottom() - radio, radio, radio)
                           : QRectF(r.left(), r.bottom() - radio, radio, radio));
    return p.united(esquina);
}

struct LineaTarjeta {
    QString etiqueta, valor;
};

std::vector<LineaTarjeta> lineasTarjeta(const Mapa& contenido) {
    const chat::ResumenDieta r = chat::resumenDieta(contenido);
    return {{QStringLiteral("Tipo de mensaje: "), QStringLiteral("Dieta ")},
            {QStringLiteral("Nombre: "), QString::fromStdString(r.nombre)},
            {QStringLiteral("Tipo: "), QString::fromStdString(r.requerimiento)},
            {QStringLiteral("Canidad de alimentos: "), QString::number(r.alimentos)}};
}

}  // namespace

TextoAjustado::TextoAjustado(const QString& texto, const QFont& fuente, int ancho) {
    // The layout breaks lines only at the Unicode line separator.
    QString separado = texto;
    separado.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout_ = std::make_unique<QTextLayout>(separado, fuente);
    QTextOption opcion;
    opcion.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout_->setTextOption(opcion);
    qreal alto = 0, masAncha = 0;
    layout_->beginLayout();
    for (QTextLine linea = layout_->createLine(); linea.isValid(); linea = layout_->createLine()) {
        linea.setLineWidth(ancho);
        linea.setPosition(QPointF(0, alto));
        alto += linea.height();
        masAncha = std::max(masAncha, linea.naturalTextWidth());
    }
    layout_->endLayout();
    rect_ = QRect(0, 0, static_cast<int>(std::ceil(std::min<qreal>(masAncha, ancho))), static_cast<int>(std::ceil(alto)));
}

TextoAjustado::~TextoAjustado() = default;

QStringList TextoAjustado::lineas() const {
    QStringList r;
    const QString& texto = layout_->text();
    for (int i = 0; i < layout_->lineCount(); ++i) {
        const QTextLine l = layout_->lineAt(i);
        r.push_back(texto.mid(l.textStart(), l.textLength()));
    }
    return r;
}

void TextoAjustado::dibujar(QPainter* pintor, QPoint origen) const { layout_->draw(pintor, origen); }

DelegadoMensaje::DelegadoMensaje(QWidget* vista, bool oscuro) : QStyledItemDelegate(vista), vista_(vista), oscuro_(oscuro) {}

int DelegadoMensaje::anchoMaximoBurbuja() const {
    const int ancho = vista_->width() - 2 * kMargen - kAnchoHora - kSeparacion;
    return std::max(120, std::min(ancho, 520));
}

QRect DelegadoMensaje::rectTexto(const QString& texto) const {
    const int ancho = anchoMaximoBurbuja() - 2 * kRelleno;
    if (ancho != anchoMedido_) {
        medidas_.clear();
        anchoMedido_ = ancho;
    }
    if (const auto medida = medidas_.constFind(texto); medida != medidas_.cend()) return *medida;
    const QRect r = TextoAjustado(texto, fuenteMensaje(15), ancho).rect();
    medidas_.insert(texto, r);
    return r;
}

QSize DelegadoMensaje::sizeHint(const QStyleOptionViewItem&, const QModelIndex& indice) const {
    const int ancho = vista_->width();
    if (indice.row() == 0) return {ancho, kAltoExtremo};
    switch (static_cast<chat::FormaMensaje>(indice.data(ModeloMensajes::rolForma).toInt())) {
        case chat::FormaMensaje::texto:
            return {ancho, rectTexto(indice.data(Qt::DisplayRole).toString()).height() + 2 * kRelleno + kEntreFilas};
        case chat::FormaMensaje::dieta:
            return {ancho, kLineasTarjeta * kAltoLinea + 2 * kRelleno + kEntreFilas};
        default:
            return {ancho, 32};
    }
}

QRect DelegadoMensaje::burbuja(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const {
    const QRect fila = opcion.rect.adjusted(0, kEntreFilas / 2, 0, -kEntreFilas / 2);
    const bool propio = indice.data(ModeloMensajes::rolPropio).toBool();
    int ancho = kAnchoTarjetaMensaje;
    const auto forma = static_cast<chat::FormaMensaje>(indice.data(ModeloMensajes::rolForma).toInt());
    if (forma == chat::FormaMensaje::texto) ancho = rectTexto(indice.data(Qt::DisplayRole).toString()).width() + 2 * kRelleno;
    ancho = std::min(ancho, anchoMaximoBurbuja());
    const int x = propio ? fila.right() - kMargen - ancho : fila.left() + kMargen;
    return {x, fila.top(), ancho, fila.height()};
}

void DelegadoMensaje::paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const {
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    if (indice.row() == 0) {
        const auto extremo = static_cast<ModeloMensajes::Extremo>(indice.data(ModeloMensajes::rolExtremo).toInt());
        if (extremo == ModeloMensajes::Extremo::cargando) {
            const QRectF arco(opcion.rect.center().x() - 11, opcion.rect.center().y() - 11, 22, 22);
            p->setPen(QPen(colorArgb(estiloChat::kVerde), 3));
            p->drawArc(arco, 90 * 16, 270 * 16);
        } else {
            p->setFont(fuenteMensaje(14, extremo == ModeloMensajes::Extremo::cargarMas));
            p->setPen(extremo == ModeloMensajes::Extremo::cargarMas ? colorArgb(estiloChat::kVerde) : QColor(0x80, 0x80, 0x80));
            p->drawText(opcion.rect, Qt::AlignCenter, indice.data(Qt::DisplayRole).toString());
        }
        p->restore();
        return;
    }
    const auto forma = static_cast<chat::FormaMensaje>(indice.data(ModeloMensajes::rolForma).toInt());
    if (forma != chat::FormaMensaje::texto && forma != chat::FormaMensaje::dieta) {
        p->setFont(fuenteMensaje(14));
        p->setPen(QColor(0xE5, 0x39, 0x35));
        p->drawText(opcion.rect, Qt::AlignCenter, QStringLiteral("Tipo de mensaje no soportado"));
        p->restore();
        return;
    }
    const bool propio = indice.data(ModeloMensajes::rolPropio).toBool();
    const QRect caja = burbuja(opcion, indice);
    const std::uint32_t fondo = forma == chat::FormaMensaje::dieta ? estiloChat::kTarjetaDieta
                                : propio                            ? estiloChat::kBurbujaPropia
                                                                    : estiloChat::kBurbujaRecibida;
    p->fillPath(formaBurbuja(caja, propio), colorArgb(fondo));
    if (!oscuro_ && fondo == estiloChat::kBurbujaRecibida) {
        p->setPen(QPen(QColor(0xDD, 0xDD, 0xDD), 1));
        p->drawPath(formaBurbuja(caja, propio));
    }
    const QRect dentro = caja.adjusted(kRelleno, kRelleno, -kRelleno, -kRelleno);
    p->setPen(Qt::black);
    if (forma == chat::FormaMensaje::texto) {
        TextoAjustado(indice.data(Qt::DisplayRole).toString(), fuenteMensaje(15), anchoMaximoBurbuja() - 2 * kRelleno)
            .dibujar(p, dentro.topLeft());
    } else {
        const auto* modelo = modeloDe(indice);
        const auto* d = modelo->documento(indice.row());
        const Valor* c = d ? d->datos.buscar("contenido") : nullptr;
        int y = dentro.top();
        for (const LineaTarjeta& l : lineasTarjeta(c && c->esMapa() ? c->comoMapa() : Mapa{})) {
            const QFont negrita = fuenteMensaje(14, true), cursiva = fuenteMensaje(14, false, true);
            p->setFont(negrita);
            p->setPen(Qt::black);
            const int anchoEtiqueta = QFontMetrics(negrita).horizontalAdvance(l.etiqueta);
            p->drawText(QRect(dentro.left(), y, anchoEtiqueta, kAltoLinea), Qt::AlignVCenter, l.etiqueta);
            p->setFont(cursiva);
            p->setPen(QColor(0x61, 0x61, 0x61));
            const int resto = dentro.width() - anchoEtiqueta;
            p->drawText(QRect(dentro.left() + anchoEtiqueta, y, resto, kAltoLinea), Qt::AlignVCenter,
                        QFontMetrics(cursiva).elidedText(l.valor, Qt::ElideRight, resto));
            y += kAltoLinea;
        }
    }
    const QString hora = indice.data(ModeloMensajes::rolHora).toString();
    if (!hora.isEmpty()) {
        p->setFont(fuenteMensaje(11));
        p->setPen(oscuro_ ? QColor(0xBB, 0xBB, 0xBB) : QColor(0x70, 0x70, 0x70));
        const QRect rectHora = propio ? QRect(caja.left() - kSeparacion - kAnchoHora, caja.top(), kAnchoHora, caja.height())
                                      : QRect(caja.right() + kSeparacion, caja.top(), kAnchoHora, caja.height());
        p->drawText(rectHora, Qt::AlignBottom | (propio ? Qt::AlignRight : Qt::AlignLeft), hora);
    }
    p->restore();
}

}  // namespace ralvenix
