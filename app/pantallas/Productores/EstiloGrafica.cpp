#include "pantallas/Productores/EstiloGrafica.h"

#include <QHash>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>

#include "UI/Tema/TemaVisual.h"

namespace ralvenix {

void aplicarTemaGrafica(QChart* grafica, bool oscuro) {
    const QColor texto = colorTextoTema(oscuro);
    const QColor rejilla = oscuro ? QColor(0x44, 0x44, 0x44) : QColor(0xDD, 0xDD, 0xDD);
    grafica->setBackgroundBrush(colorFondoPagina(oscuro));
    grafica->setBackgroundRoundness(0);
    grafica->legend()->setLabelColor(texto);
    for (QAbstractAxis* eje : grafica->axes()) {
        eje->setLabelsColor(texto);
        eje->setGridLineColor(rejilla);
        eje->setLinePenColor(rejilla);
    }
}

QStringList categoriasUnicas(const QStringList& nombres) {
    QStringList claves;
    claves.reserve(nombres.size());
    QHash<QString, int> vistos;
    for (const QString& n : nombres) {
        int& veces = vistos[n];
        claves << n + QString(veces, QChar(0x200B));
        ++veces;
    }
    return claves;
}

}  // namespace ralvenix
