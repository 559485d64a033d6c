#include "pantallas/NuevasPantallas/catalogos/TextoRecortado.h"

#include <QFontMetrics>
#include <QTextLayout>

namespace ralvenix {

QString textoRecortado(const QString& texto, const QFont& fuente, int ancho, int lineas) {
    if (ancho <= 0 || lineas <= 0) return {};
    QTextLayout disposicion(texto, fuente);
    disposicion.beginLayout();
    QString resultado;
    for (int i = 0; i < lineas; ++i) {
        QTextLine linea = disposicion.createLine();
        if (!linea.isValid()) break;
        linea.setLineWidth(ancho);
        const QString trozo = texto.mid(linea.textStart(), linea.textLength());
        if (i == lineas - 1 && linea.textStart() + linea.textLength() < texto.size()) {
            resultado += QFontMetrics(fuente).elidedText(texto.mid(linea.textStart()).simplified(), Qt::ElideRight, ancho);
            break;
        }
        resultado += trozo;
    }
    disposicion.endLayout();
    return resultado;
}

}  // namespace ralvenix
