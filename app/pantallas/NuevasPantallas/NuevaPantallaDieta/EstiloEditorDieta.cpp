#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EstiloEditorDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TarjetaPintada.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EtiquetaEnvuelta.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "UI/Tema/Iconos.h"
#include "UI/Textos/EtiquetaPlana.h"
#include "UI/Tema/TemaVisual.h"

namespace ralvenix::editorDieta {

QString qPantallaDieta(const std::string& s) { return QString::fromStdString(s); }

QString textoBotonDieta(const std::string& s) { return qPantallaDieta(s).replace(QLatin1Char('&'), QStringLiteral("&&")); }


QColor colorTarjeta(bool oscuro) { return oscuro ? QColor(0x22, 0x26, 0x2B) : QColor(Qt::white); }
QColor colorBordeTarjeta(bool oscuro) { return oscuro ? QColor(0x3A, 0x40, 0x47) : QColor(0xE0, 0xE0, 0xE0); }
QColor colorTextoSuave(bool oscuro) { return oscuro ? QColor(0xB0, 0xB0, 0xB0) : QColor(0x70, 0x70, 0x70); }
QColor colorVerde() { return QColor(0x2E, 0x7D, 0x32); }
QColor colorRojo() { return QColor(0xC6, 0x28, 0x28); }

QLabel* etiquetaPlana(const QString& texto, int pixeles, int peso, QWidget* padre) {
    QLabel* l = nuevaEtiquetaPlana(texto, padre);
    QFont f = l->font();
    f.setPixelSize(pixeles);
    f.setWeight(static_cast<QFont::Weight>(peso));
    l->setFont(f);
    return l;
}

QWidget* tituloColumna(const QString& titulo, const QString& icono, const QString& subtitulo, bool oscuro) {
    auto* w = new QWidget;
    auto* fila = new QHBoxLayout(w);
    fila->setContentsMargins(0, 12, 0, 6);
    fila->setSpacing(10);
    auto* cuadro = new EtiquetaIcono(icono, 20, colorArgb(kVerdeMarca));
    cuadro->setFixedSize(34, 34);
    cuadro->setAlignment(Qt::AlignCenter);
    cuadro->setStyleSheet(QStringLiteral("background: rgba(0,135,94,40); border-radius: 8px;"));
    fila->addWidget(cuadro);
    auto* textos = new QVBoxLayout;
    textos->setSpacing(0);
    QLabel* t = new EtiquetaEnvuelta(titulo, 16, 700);
    textos->addWidget(t);
    QLabel* sub = new EtiquetaEnvuelta(subtitulo, 11, 400);
    colorearTexto(sub, colorTextoSuave(oscuro));
    textos->addWidget(sub);
    fila->addLayout(textos, 1);
    return w;
}

QScrollArea* areaDesplazableVertical(QWidget* hoja, QWidget* padre) {
    auto* area = new QScrollArea(padre);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(hoja);
    return area;
}

}  // namespace ralvenix::editorDieta
