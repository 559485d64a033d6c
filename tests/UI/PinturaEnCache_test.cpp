// A picture painted once and copied must look as if painted in place: the same pixels
// (antialiased edges within one step of rounding) wherever it lands on whole device
// pixels, exactly the same where it is painted directly instead, and never another
// picture's copy.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstdlib>

#include "UI/Herramientas/PinturaEnCache.h"

using namespace ralvenix;

namespace {

constexpr QSize kTamanoTarjeta(90, 40);

// A card: a rounded fill under a thin antialiased outline, the costly kind of shape.
void dibujarTarjeta(QPainter& p, const QColor& borde) {
    QPainterPath forma;
    forma.addRoundedRect(QRectF(1, 1, kTamanoTarjeta.width() - 2, kTamanoTarjeta.height() - 2), 12, 12);
    p.fillPath(forma, QColor(Qt::white));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(borde, 1));
    p.drawPath(forma);
}

QImage lienzoPrueba(qreal escala) {
    QImage imagen(QSize(200, 120) * escala, QImage::Format_ARGB32_Premultiplied);
    imagen.setDevicePixelRatio(escala);
    imagen.fill(QColor(0x30, 0x60, 0x90));
    return imagen;
}

// Paints the card at `destino` (after `desplazamiento`), directly or through the cache.
QImage tarjetaEnLienzo(qreal escala, QPointF desplazamiento, QPoint destino, bool conCache, const QString& clave,
               const QColor& borde = QColor(0xE0, 0xE0, 0xE0)) {
    QImage imagen = lienzoPrueba(escala);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(desplazamiento);
    if (conCache) {
        pintarConCache(p, destino, kTamanoTarjeta, clave, [&](QPainter& q) { dibujarTarjeta(q, borde); });
    } else {
        p.translate(destino);
        dibujarTarjeta(p, borde);
    }
    return imagen;
}

int mayorDiferenciaPixeles(const QImage& a, const QImage& b) {
    int mayor = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb u = a.pixel(x, y), v = b.pixel(x, y);
            mayor = std::max({mayor, std::abs(qRed(u) - qRed(v)), std::abs(qGreen(u) - qGreen(v)),
                              std::abs(qBlue(u) - qBlue(v)), std::abs(qAlpha(u) - qAlpha(v))});
        }
    return mayor;
}

struct CasoPintura {
    const char* nombre;
    qreal escala;
    QPointF desplazamiento;
    int diferenciaMaxima;  // 0: painted directly, as without the cache
};

}  // namespace

TEST(PinturaEnCache, SeVeComoPintadaEnSuSitio) {
    const CasoPintura casos[] = {
        {"escala 1", 1, {0, 0}, 1},
        {"escala 1 desplazada", 1, {3, 5}, 1},
        {"escala 2", 2, {0, 0}, 1},
        {"medio píxel: directa", 1, {0.5, 0}, 0},
        {"escala 1,5: directa", 1.5, {0, 0}, 0},
    };
    for (const CasoPintura& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString clave = QStringLiteral("prueba-tarjeta:%1").arg(QString::fromUtf8(c.nombre));
        const QImage directa = tarjetaEnLienzo(c.escala, c.desplazamiento, QPoint(20, 30), false, clave);
        // Twice: the first paints the copy, the second only copies it.
        for (int vez = 0; vez < 2; ++vez) {
            const QImage copiada = tarjetaEnLienzo(c.escala, c.desplazamiento, QPoint(20, 30), true, clave);
            EXPECT_LE(mayorDiferenciaPixeles(directa, copiada), c.diferenciaMaxima) << "vez " << vez;
        }
    }
}

TEST(PinturaEnCache, CadaClaveGuardaSuPropiaImagen) {
    const QImage gris = tarjetaEnLienzo(1, {}, QPoint(20, 30), true, QStringLiteral("prueba-borde:gris"));
    const QImage rojo =
        tarjetaEnLienzo(1, {}, QPoint(20, 30), true, QStringLiteral("prueba-borde:rojo"), QColor(0xFF, 0x00, 0x00));
    const QImage rojoDirecto =
        tarjetaEnLienzo(1, {}, QPoint(20, 30), false, QString(), QColor(0xFF, 0x00, 0x00));
    EXPECT_GT(mayorDiferenciaPixeles(gris, rojo), 100);
    EXPECT_LE(mayorDiferenciaPixeles(rojo, rojoDirecto), 1);
}
