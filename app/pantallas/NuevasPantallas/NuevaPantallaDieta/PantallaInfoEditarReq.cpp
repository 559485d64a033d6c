#include "pantallas/NuevasPantallas/NuevaPantallaDieta/PantallaInfoEditarReq.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "UI/Decoraciones/BarraSuperior.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "UI/Tema/Iconos.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EstiloEditorDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TarjetaPintada.h"

namespace ralvenix {
namespace {

QLabel* parrafoAyuda(const QString& texto) {
    auto* l = editorDieta::etiquetaPlana(texto, 14, 400);
    l->setWordWrap(true);
    return l;
}

QLabel* encabezadoAyuda(const QString& texto) { return editorDieta::etiquetaPlana(texto, 22, 700); }

}  // namespace

PantallaInfoEditarReq::PantallaInfoEditarReq(QWidget* padre) : QWidget(padre), oscuro_(temaOscuroActual()) {
    setAutoFillBackground(true);
    auto* exterior = new QVBoxLayout(this);
    exterior->setContentsMargins(0, 0, 0, 0);
    exterior->setSpacing(0);
    auto* barra = new BarraSuperior(this);
    barra->agregarTitulo(editorDieta::etiquetaPlana(QStringLiteral("Penalizaciones"), 19, 700));
    exterior->addWidget(barra);

    auto* hoja = new QWidget;
    auto* c = new QVBoxLayout(hoja);
    c->setContentsMargins(16, 16, 16, 16);
    c->setSpacing(14);
    c->addWidget(new EtiquetaIcono(QStringLiteral("balance"), 70, QColor(0x1E, 0x88, 0xE5)), 0, Qt::AlignHCenter);
    c->addWidget(encabezadoAyuda(QStringLiteral("¿Qué es una penalización?")));
    c->addWidget(parrafoAyuda(QStringLiteral(
        "Las penalizaciones ayudan al optimizador a decidir qué tan importante es cumplir una restricción flexible. "
        "Entre mayor sea la penalización, más esfuerzo hará el sistema para respetarla.")));
    c->addWidget(_card(QColor(0xD3, 0x2F, 0x2F),
                       QStringLiteral("Debe cumplirse obligatoriamente. Si no existe una solución que la cumpla, el "
                                      "sistema indicará que no existe una dieta factible."),
                       QStringLiteral("lock"), QStringLiteral("Restricción Dura")));
    c->addWidget(_card(QColor(0x2E, 0x7D, 0x32),
                       QStringLiteral("Puede incumplirse parcialmente. El sistema aplicará una penalización y evaluará "
                                      "si conviene económicamente."),
                       QStringLiteral("lock_open"), QStringLiteral("Restricción Flexible")));
    c->addWidget(encabezadoAyuda(QStringLiteral("Ejemplo")));

    auto* ejemplo = new editorDieta::TarjetaPintada(oscuro_);
    auto* e = new QVBoxLayout(ejemplo);
    e->setContentsMargins(16, 14, 16, 14);
    e->setSpacing(10);
    const std::pair<const char*, QColor> iconos[] = {{"check_circle", QColor(0x2E, 0x7D, 0x32)},
                                                     {"warning", QColor(0xEF, 0x6C, 0x00)}};
    const QString filas[] = {QStringLiteral("Dieta A: $120 y cumple la proteína requerida."),
                             QStringLiteral("Dieta B: $110 pero incumple la proteína.")};
    for (int i = 0; i < 2; ++i) {
        auto* fila = new QHBoxLayout;
        fila->addWidget(new EtiquetaIcono(QString::fromUtf8(iconos[i].first), 22, iconos[i].second));
        fila->addWidget(parrafoAyuda(filas[i]), 1);
        e->addLayout(fila);
    }
    e->addWidget(parrafoAyuda(QStringLiteral("Si la penalización es baja, el sistema podría elegir la Dieta B.\n\n"
                                        "Si la penalización es alta, el costo adicional hará que prefiera la Dieta A.")));
    c->addWidget(ejemplo);

    c->addWidget(encabezadoAyuda(QStringLiteral("Valores recomendados")));
    c->addWidget(_nivelPenalizacion(QStringLiteral("10 - 100"), QStringLiteral("Baja"),
                                    QStringLiteral("Restricciones deseables pero no críticas."), QColor(0x2E, 0x7D, 0x32)));
    c->addWidget(_nivelPenalizacion(QStringLiteral("100 - 1,000"), QStringLiteral("Media"),
                                    QStringLiteral("Restricciones importantes."), QColor(0xEF, 0x6C, 0x00)));
    c->addWidget(_nivelPenalizacion(QStringLiteral("1,000 - 10,000"), QStringLiteral("Alta"),
                                    QStringLiteral("Restricciones muy importantes."), QColor(0xD3, 0x2F, 0x2F)));
    c->addWidget(_nivelPenalizacion(QStringLiteral("10,000+"), QStringLiteral("Muy Alta"),
                                    QStringLiteral("Prácticamente obligatorias."), QColor(0x7B, 0x1F, 0xA2)));

    auto* consejo = new QFrame;
    consejo->setObjectName(QStringLiteral("consejoPenalizacion"));
    consejo->setStyleSheet(QStringLiteral("#consejoPenalizacion { background: %1; border-radius: 12px; }")
                               .arg(oscuro_ ? QStringLiteral("#1E3A55") : QStringLiteral("#E3F2FD")));
    auto* k = new QHBoxLayout(consejo);
    k->setContentsMargins(14, 12, 14, 12);
    k->addWidget(new EtiquetaIcono(QStringLiteral("lightbulb"), 26, QColor(0xF9, 0xA8, 0x25)), 0, Qt::AlignTop);
    k->addWidget(parrafoAyuda(QStringLiteral("Utiliza restricciones duras solo cuando sea indispensable cumplirlas. Las "
                                        "restricciones flexibles permiten encontrar dietas más económicas y realistas.")),
                 1);
    c->addWidget(consejo);
    c->addStretch(1);
    exterior->addWidget(editorDieta::areaDesplazableVertical(hoja, this), 1);
}

QWidget* PantallaInfoEditarReq::_card(const QColor& color, const QString& descripcion, const QString& icono,
                                      const QString& titulo) const {
    auto* tarjeta = new editorDieta::TarjetaPintada(oscuro_);
    auto* fila = new QHBoxLayout(tarjeta);
    fila->setContentsMargins(16, 14, 16, 14);
    fila->setSpacing(12);
    fila->addWidget(new EtiquetaIcono(icono, 30, color), 0, Qt::AlignTop);
    auto* textos = new QVBoxLayout;
    textos->addWidget(editorDieta::etiquetaPlana(titulo, 16, 700));
    textos->addWidget(parrafoAyuda(descripcion));
    fila->addLayout(textos, 1);
    return tarjeta;
}

QWidget* PantallaInfoEditarReq::_nivelPenalizacion(const QString& rango, const QString& nivel,
                                                   const QString& descripcion, const QColor& color) const {
    auto* tarjeta = new editorDieta::TarjetaPintada(oscuro_);
    auto* fila = new QHBoxLayout(tarjeta);
    fila->setContentsMargins(16, 12, 16, 12);
    fila->setSpacing(12);
    auto* insignia = editorDieta::etiquetaPlana(nivel.left(1), 16, 700);
    insignia->setFixedSize(36, 36);
    insignia->setAlignment(Qt::AlignCenter);
    insignia->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 18px;").arg(color.name()));
    fila->addWidget(insignia, 0, Qt::AlignTop);
    auto* textos = new QVBoxLayout;
    textos->addWidget(editorDieta::etiquetaPlana(nivel + QStringLiteral(" (") + rango + QStringLiteral(")"), 15, 700));
    textos->addWidget(parrafoAyuda(descripcion));
    fila->addLayout(textos, 1);
    return tarjeta;
}

QStringList PantallaInfoEditarReq::textos() const {
    QStringList t;
    for (QLabel* l : findChildren<QLabel*>())
        if (!l->text().isEmpty() && !dynamic_cast<EtiquetaIcono*>(l)) t << l->text();
    return t;
}

}  // namespace ralvenix
