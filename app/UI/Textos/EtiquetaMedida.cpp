#include "UI/Textos/EtiquetaMedida.h"

#include <QFont>
#include <QHash>
#include <QHashFunctions>
#include <QMargins>

namespace ralvenix {
namespace {

// Everything QLabel's measuring of a text reads; `ancho` is the width asked about, or -1
// for the size hints.
struct ClaveMedida {
    QString texto;
    // The font itself: its equality and hash read what it asks for, where its textual key
    // would be written out afresh at every question.
    QFont fuente;
    int ppp = 0;
    QMargins margenes;
    int margen = 0;
    int sangria = 0;
    int marco = 0;
    int alineacion = 0;
    bool envuelve = false;
    int formato = 0;
    int direccion = 0;
    QSize minimo;
    int anchoMaximo = 0;
    int ancho = -1;

    bool operator==(const ClaveMedida&) const = default;
};

size_t qHash(const ClaveMedida& c, size_t semilla = 0) {
    return qHashMulti(semilla, c.texto, qHash(c.fuente), c.ppp, c.margenes.left(), c.margenes.top(), c.margenes.right(),
                      c.margenes.bottom(), c.margen, c.sangria, c.marco, c.alineacion, c.envuelve, c.formato,
                      c.direccion, c.minimo.width(), c.minimo.height(), c.anchoMaximo, c.ancho);
}

// The size hint and the minimum size hint; for a width, the height in the first.
struct Medida {
    QSize primera;
    QSize segunda;
};

constexpr qsizetype kMedidasMaximas = 4096;

QHash<ClaveMedida, Medida>& medidas() {
    static QHash<ClaveMedida, Medida> tabla;
    return tabla;
}

ClaveMedida claveDe(const QLabel& l, int ancho) {
    return {l.text(),
            l.font(),
            l.logicalDpiY(),
            l.contentsMargins(),
            l.margin(),
            l.indent(),
            l.frameWidth(),
            static_cast<int>(l.alignment()),
            l.wordWrap(),
            static_cast<int>(l.textFormat()),
            static_cast<int>(l.layoutDirection()),
            l.minimumSize(),
            l.maximumWidth(),
            ancho};
}

void guardar(ClaveMedida clave, Medida medida) {
    QHash<ClaveMedida, Medida>& tabla = medidas();
    if (tabla.size() >= kMedidasMaximas) tabla.clear();
    tabla.insert(std::move(clave), medida);
}

}  // namespace

EtiquetaMedida::EtiquetaMedida(QWidget* padre) : QLabel(padre) { setTextFormat(Qt::PlainText); }

EtiquetaMedida::EtiquetaMedida(const QString& texto, QWidget* padre) : EtiquetaMedida(padre) { setText(texto); }

QSize EtiquetaMedida::minimumSizeHint() const {
    // QLabel measures a polished label: the font and margins a sheet gives are part of it.
    ensurePolished();
    ClaveMedida clave = claveDe(*this, -1);
    if (const auto it = medidas().constFind(clave); it != medidas().cend()) return it->segunda;
    const QSize minimo = QLabel::minimumSizeHint();
    guardar(std::move(clave), {QLabel::sizeHint(), minimo});
    return minimo;
}

QSize EtiquetaMedida::sizeHint() const {
    ensurePolished();
    ClaveMedida clave = claveDe(*this, -1);
    if (const auto it = medidas().constFind(clave); it != medidas().cend()) return it->primera;
    const QSize minimo = QLabel::minimumSizeHint();
    const QSize hint = QLabel::sizeHint();
    guardar(std::move(clave), {hint, minimo});
    return hint;
}

int EtiquetaMedida::heightForWidth(int ancho) const {
    ClaveMedida clave = claveDe(*this, ancho);
    if (const auto it = medidas().constFind(clave); it != medidas().cend()) return it->primera.height();
    const int alto = QLabel::heightForWidth(ancho);
    guardar(std::move(clave), {QSize(ancho, alto), {}});
    return alto;
}

std::size_t EtiquetaMedida::medidasGuardadas() { return static_cast<std::size_t>(medidas().size()); }

}  // namespace ralvenix
