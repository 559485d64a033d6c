#include "pantallas/Productores/EncabezadoHubProductor.h"

#include <QMouseEvent>
#include <QPainter>

#include "UI/Decoraciones/DegradadoEncabezado.h"
#include "UI/Recursos/Recursos.h"
#include "UI/Tema/Iconos.h"
#include "pantallas/NuevasPantallas/catalogos/TextoRecortado.h"
#include "pantallas/Productores/DisposicionHubProductor.h"

namespace ralvenix {

EncabezadoHubProductor::EncabezadoHubProductor(std::function<void()> alVolver, std::function<void()> alPedirMenu,
                                               QWidget* padre)
    : QWidget(padre), alVolver_(std::move(alVolver)), alPedirMenu_(std::move(alPedirMenu)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    fijarColapso(0);
}

void EncabezadoHubProductor::fijarProductor(const Productor& productor) {
    nombre_ = QString::fromStdString(productor.nombre.value_or(""));
    correo_ = QString::fromStdString(productor.correo.value_or(""));
    telefono_ = QString::fromStdString(productor.noTelefono.value_or(""));
    update();
}

void EncabezadoHubProductor::fijarColapso(double s) {
    p_ = proporcionEncabezado(s);
    setFixedHeight(static_cast<int>(kAltoMaximoEncabezado * p_ + 0.5));
    update();
}

QStringList EncabezadoHubProductor::lineasContacto() const {
    QStringList l;
    if (!correo_.isEmpty()) l << QStringLiteral("Correo: ") + correo_;
    if (!telefono_.isEmpty()) l << QStringLiteral("Teléfono: ") + telefono_;
    return l;
}

QRect EncabezadoHubProductor::rectVolver() { return {4, 4, 40, 40}; }

QRect EncabezadoHubProductor::rectMenu() const { return {width() - 44, 4, 40, 40}; }

void EncabezadoHubProductor::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton) return;
    const QPoint p = evento->position().toPoint();
    if (rectVolver().contains(p) && alVolver_) alVolver_();
    else if (rectMenu().contains(p) && alPedirMenu_) alPedirMenu_();
}

void EncabezadoHubProductor::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), degradadoEncabezado(QRectF(rect())));
    const qreal escala = devicePixelRatioF();
    p.drawPixmap(QPoint(width() / 4 - 60, 10),
                 imagenRecurso(QStringLiteral("images/icons/icon-productor.svg"), QSize(150, 150), QColor(0x42, 0x42, 0x42),
                               escala));
    p.drawPixmap(rectVolver().adjusted(8, 8, -8, -8), pixmapIcono(QStringLiteral("arrow_back"), 24, Qt::white, escala));
    p.drawPixmap(rectMenu().adjusted(8, 8, -8, -8), pixmapIcono(QStringLiteral("more_vert"), 24, Qt::white, escala));

    QFont fuente = font();
    fuente.setBold(true);
    fuente.setPixelSize(static_cast<int>(20 + 8 * p_));
    const int ancho = width() - 41 - 40;
    const QString nombre = textoRecortado(nombre_, fuente, ancho, lineasNombreEncabezado(p_));
    const QFontMetrics m(fuente);
    const int altoNombre = nombre.isEmpty() ? m.lineSpacing()
                                            : m.boundingRect(QRect(0, 0, ancho, 10000), Qt::TextWordWrap | Qt::AlignHCenter, nombre)
                                                  .height();
    int y = static_cast<int>(12 + 32 * p_);
    p.setPen(Qt::white);
    p.setFont(fuente);
    p.drawText(QRect(41, y, ancho, altoNombre), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, nombre);
    y += altoNombre + 4;
    const double opacidad = opacidadLineasEncabezado(p_);
    if (opacidad <= 0) return;
    p.setOpacity(opacidad);
    QFont negrita = font();
    negrita.setPixelSize(15);
    negrita.setBold(true);
    QFont normal = negrita;
    normal.setBold(false);
    const QFontMetrics mn(negrita);
    const QFontMetrics mv(normal);
    for (const auto& [etiqueta, valor] : {std::pair{QStringLiteral("Correo: "), &correo_},
                                          std::pair{QStringLiteral("Teléfono: "), &telefono_}}) {
        if (valor->isEmpty()) continue;
        const QString texto = mv.elidedText(*valor, Qt::ElideRight, std::max(0, ancho - mn.horizontalAdvance(etiqueta)));
        const int total = mn.horizontalAdvance(etiqueta) + mv.horizontalAdvance(texto);
        const int x = 41 + (ancho - total) / 2;
        p.setFont(negrita);
        p.drawText(QPoint(x, y + mn.ascent()), etiqueta);
        p.setFont(normal);
        p.drawText(QPoint(x + mn.horizontalAdvance(etiqueta), y + mv.ascent()), texto);
        y += mv.lineSpacing() + 2;
    }
}

}  // namespace ralvenix
