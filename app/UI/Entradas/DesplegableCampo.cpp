#include "UI/Entradas/DesplegableCampo.h"

#include <QPainter>

#include "UI/Entradas/EstiloContorno.h"
#include "UI/Tema/Iconos.h"
#include "UI/Tema/SeguidorTema.h"
#include "UI/Tema/TemaVisual.h"

namespace ralvenix {
namespace {

constexpr int kAnchoFlecha = 40;
constexpr int kIconoFlecha = 24;
constexpr int kLetrasMinimas = 12;

}  // namespace

DesplegableCampo::DesplegableCampo(QWidget* padre) : QComboBox(padre) {
    setMinimumHeight(kAltoCampoContorno);
    // As wide as its layout gives it, like a text field, not as wide as its longest entry.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(kLetrasMinimas);
    setCursor(Qt::PointingHandCursor);
    tema_ = std::make_unique<SeguidorTema>([this](bool oscuro) { aplicarTema(oscuro); });
}

DesplegableCampo::~DesplegableCampo() = default;

void DesplegableCampo::aplicarTema(bool oscuro) {
    oscuro_ = oscuro;
    // The style's own arrow is hidden: the icon font's one is drawn over its place.
    setStyleSheet(estiloContorno(QStringLiteral("QComboBox"), colorTextoTema(oscuro), oscuro) +
                  QStringLiteral("QComboBox::drop-down { border: none; width: %1px; }"
                                 "QComboBox::down-arrow { image: none; width: 0; height: 0; }"
                                 "QComboBox QAbstractItemView { font-size: 15px; }")
                      .arg(kAnchoFlecha));
}

void DesplegableCampo::paintEvent(QPaintEvent* evento) {
    QComboBox::paintEvent(evento);
    QPainter p(this);
    const QColor color = palette().color(QPalette::PlaceholderText);
    const QRect zona(width() - (kAnchoFlecha + kIconoFlecha) / 2, (height() - kIconoFlecha) / 2, kIconoFlecha,
                     kIconoFlecha);
    p.drawPixmap(zona, pixmapIcono(QStringLiteral("arrow_drop_down"), kIconoFlecha, color, devicePixelRatioF()));
}

}  // namespace ralvenix
