#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DiagnosticoSolverInviable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "UI/Marco/DisposicionFluida.h"
#include "UI/Tema/Iconos.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EstiloEditorDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TarjetaPintada.h"

namespace ralvenix::editorDieta {
namespace {

// `_tarjeta` and the penalty tiles: a block tinted and framed in its colour.
class BloqueTintadoDiagnostico : public QFrame {
public:
    BloqueTintadoDiagnostico(const QColor& color, int radio, QWidget* padre = nullptr)
        : QFrame(padre), color_(color), radio_(radio) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor fondo = color_;
        fondo.setAlpha(28);
        QColor borde = color_;
        borde.setAlpha(110);
        p.setPen(QPen(borde, 1));
        p.setBrush(fondo);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radio_, radio_);
    }

private:
    QColor color_;
    int radio_;
};

struct NivelPenalizacion {
    const char* rango;
    const char* nivel;
    const char* descripcion;
    QRgb color;
};
constexpr std::array<NivelPenalizacion, 4> kNivelesPenalizacion{{
    {"10 – 100", "Baja", "Deseable, no crítica.", 0xFF2E7D32},
    {"100 – 1,000", "Media", "Importante; buen inicio.", 0xFFEF6C00},
    {"1,000 – 10,000", "Alta", "Muy importante.", 0xFFC62828},
    {"10,000+", "Muy alta", "Casi obligatoria.", 0xFF6A1B9A},
}};

const QColor kAmbarDiagnostico(0xFF, 0x8F, 0x00);
const QColor kRojoDiagnostico(0xC6, 0x28, 0x28);
const QColor kAzulDiagnostico(0x15, 0x65, 0xC0);
const QColor kVerdeDiagnostico(0x2E, 0x7D, 0x32);
const QColor kGrisDiagnostico(0x60, 0x7D, 0x8B);

QLabel* textoEnvuelto(const QString& texto, int pixeles, int peso, const QColor& color) {
    QLabel* l = etiquetaPlana(texto, pixeles, peso);
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    colorearTexto(l, color);
    return l;
}

}  // namespace

DiagnosticoSolverInviable::DiagnosticoSolverInviable(const QString& textoPendiente, bool oscuro, QWidget* padre)
    : QWidget(padre), modelo_(diagnosticoDesde(textoPendiente.toStdString())), oscuro_(oscuro) {
    const QColor texto = oscuro ? QColor(0xE0, 0xE0, 0xE0) : QColor(0x42, 0x42, 0x42);
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(12);
    columna->addWidget(textoEnvuelto(
        QStringLiteral("La dieta no puede cumplir simultáneamente los límites marcados como duros."), 14, 400, texto));

    if (modelo_.sinFuente) {
        columna->addWidget(caja(QStringLiteral("No hay alimento fuente"), QStringLiteral("no_food"), kAmbarDiagnostico,
                                textoEnvuelto(QString::fromStdString(*modelo_.sinFuente), 13, 500, texto)));
    }
    if (!modelo_.bloqueos.empty()) {
        columna->addWidget(caja(QStringLiteral("Estas restricciones bloquean la solución"), QStringLiteral("block"),
                                kRojoDiagnostico, listaPlegable(modelo_.bloqueos, modelo_.bloqueosPlegados, kRojoDiagnostico)));
    }
    if (!modelo_.intervienen.empty()) {
        auto* contenido = new QWidget;
        auto* partes = new QVBoxLayout(contenido);
        partes->setContentsMargins(0, 0, 0, 0);
        partes->setSpacing(8);
        partes->addWidget(textoEnvuelto(QStringLiteral("La dieta tiene más de un conflicto: cambiar a Flexible una "
                                                       "sola restricción no basta. Intervienen estas restricciones "
                                                       "duras:"),
                                        13, 400, texto));
        partes->addWidget(listaPlegable(modelo_.intervienen.elementos, modelo_.intervienen.plegados, kAmbarDiagnostico));
        columna->addWidget(caja(QStringLiteral("Ningún cambio de una sola restricción destraba la dieta"),
                                QStringLiteral("report"), kRojoDiagnostico, contenido));
    }
    if (modelo_.alternativas) {
        columna->addWidget(caja(
            QStringLiteral("Son alternativas, no una lista de cambios obligatorios"), QStringLiteral("alt_route"),
            kAzulDiagnostico,
            textoEnvuelto(QStringLiteral("Empieza por la restricción menos importante para esta etapa. Cambia "
                                         "únicamente esa a Flexible, conserva las demás como duras y vuelve a "
                                         "optimizar. Si aún no hay solución, prueba la siguiente alternativa."),
                          13, 400, texto)));
    }

    auto* flexible = new QWidget;
    auto* pasos = new QVBoxLayout(flexible);
    pasos->setContentsMargins(0, 0, 0, 0);
    pasos->setSpacing(8);
    pasos->addWidget(textoEnvuelto(QStringLiteral("Flexible no elimina la meta: permite apartarse de ella solo "
                                                  "cuando no existe una dieta factible. Una penalización mayor hace "
                                                  "que el solver evite incumplirla con más fuerza."),
                                   13, 400, texto));
    pasos->addWidget(textoEnvuelto(
        QStringLiteral("Úsala solo en un objetivo ajustable; no la uses en un límite sanitario o indispensable."), 13,
        700, texto));
    auto* niveles = new QWidget;
    auto* flujo = new DisposicionFluida(niveles, 8);
    for (const NivelPenalizacion& n : kNivelesPenalizacion) {
        const QColor color = QColor::fromRgba(n.color);
        auto* tile = new BloqueTintadoDiagnostico(color, 8);
        tile->setFixedWidth(142);
        auto* dentro = new QVBoxLayout(tile);
        dentro->setContentsMargins(8, 6, 8, 6);
        dentro->setSpacing(2);
        dentro->addWidget(textoEnvuelto(QString::fromUtf8(n.rango), 13, 700, color));
        dentro->addWidget(textoEnvuelto(QString::fromUtf8(n.nivel), 12, 600, texto));
        dentro->addWidget(textoEnvuelto(QString::fromUtf8(n.descripcion), 11, 400, texto));
        flujo->addWidget(tile);
    }
    pasos->addWidget(niveles);
    columna->addWidget(caja(QStringLiteral("Cuándo usar Flexible y cómo elegir la penalización"), QStringLiteral("tune"),
                            kAzulDiagnostico, flexible));

    if (modelo_.sugerencia) {
        columna->addWidget(caja(QStringLiteral("Sugerencia del solver"), QStringLiteral("lightbulb"),
                                kVerdeDiagnostico,
                                textoEnvuelto(QString::fromStdString(*modelo_.sugerencia), 13, 400, texto)));
    }
    if (!modelo_.noAplicadas.empty()) {
        auto* lista = new QWidget;
        auto* lineas = new QVBoxLayout(lista);
        lineas->setContentsMargins(0, 0, 0, 0);
        lineas->setSpacing(4);
        for (const std::string& item : modelo_.noAplicadas)
            lineas->addWidget(textoEnvuelto(QStringLiteral("• ") + QString::fromStdString(item), 13, 400, texto));
        columna->addWidget(caja(QStringLiteral("Restricciones que el optimizador no aplicó"), QStringLiteral("info"),
                                kGrisDiagnostico, lista));
    }
    columna->addStretch(1);
}

// One framed line per item, in `color`; the "Y n más." count in grey, and when the items
// it stands for are known, a button that shows them in its place.
QWidget* DiagnosticoSolverInviable::listaPlegable(const std::vector<ElementoBloqueo>& elementos,
                                                  const std::vector<std::string>& plegados, const QColor& color) {
    auto* lista = new QWidget;
    auto* lineas = new QVBoxLayout(lista);
    lineas->setContentsMargins(0, 0, 0, 0);
    lineas->setSpacing(6);
    const QColor colorItem = oscuro_ ? color.lighter(160) : color.darker(115);
    const QColor gris = oscuro_ ? QColor(0xBD, 0xBD, 0xBD) : QColor(0x61, 0x61, 0x61);
    auto linea = [&](const QString& t, bool resto) {
        auto* marco = new BloqueTintadoDiagnostico(resto ? QColor(0x75, 0x75, 0x75) : color, 8);
        auto* dentro = new QVBoxLayout(marco);
        dentro->setContentsMargins(10, 6, 10, 6);
        dentro->addWidget(textoEnvuelto(t, 13, resto ? 500 : 700, resto ? gris : colorItem));
        return marco;
    };
    for (const ElementoBloqueo& e : elementos) {
        const QString t = QString::fromStdString(e.texto);
        if (!e.esResto || plegados.empty()) {
            lineas->addWidget(linea(t, e.esResto));
            continue;
        }
        auto* abrir = new QPushButton(t + QStringLiteral("  ▾"));
        abrir->setObjectName(QStringLiteral("abrirRestricciones"));
        abrir->setCursor(Qt::PointingHandCursor);
        abrir->setFlat(true);
        abrir->setToolTip(QStringLiteral("Mostrar todas"));
        abrir->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 6px 10px; font-size: 13px; "
                                            "font-weight: 500; color: %1; border: 1px solid %2; border-radius: 8px; }")
                                 .arg(gris.name(), QColor(0x75, 0x75, 0x75, 110).name(QColor::HexArgb)));
        auto* ocultos = new QWidget;
        auto* filas = new QVBoxLayout(ocultos);
        filas->setContentsMargins(0, 0, 0, 0);
        filas->setSpacing(6);
        for (const std::string& p : plegados) filas->addWidget(linea(QString::fromStdString(p), false));
        ocultos->hide();
        QObject::connect(abrir, &QPushButton::clicked, ocultos, [abrir, ocultos] {
            abrir->hide();
            ocultos->show();
        });
        lineas->addWidget(abrir);
        lineas->addWidget(ocultos);
    }
    return lista;
}

QWidget* DiagnosticoSolverInviable::caja(const QString& titulo, const QString& icono, const QColor& color,
                                         QWidget* contenido) {
    titulos_ << titulo;
    auto* marco = new BloqueTintadoDiagnostico(color, 12);
    auto* columna = new QVBoxLayout(marco);
    columna->setContentsMargins(12, 10, 12, 12);
    columna->setSpacing(8);
    auto* cabeza = new QHBoxLayout;
    cabeza->setSpacing(8);
    const QColor tono = oscuro_ ? color.lighter(150) : color;
    cabeza->addWidget(new EtiquetaIcono(icono, 20, tono));
    QLabel* t = etiquetaPlana(titulo, 14, 700);
    t->setWordWrap(true);
    colorearTexto(t, tono);
    cabeza->addWidget(t, 1);
    columna->addLayout(cabeza);
    columna->addWidget(contenido);
    return marco;
}

}  // namespace ralvenix::editorDieta
