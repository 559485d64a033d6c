#include "pantallas/Administrador/PiezasTarjetaAdmin.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "UI/Botones/Interruptor.h"
#include "UI/Tema/Iconos.h"
#include "pantallas/Administrador/ReglasRequerimientoAdmin.h"
#include "pantallas/restricciones/TarjetaRestriccion.h"

namespace ralvenix::administrador {
namespace {

QString qtexto(const std::string& t) { return QString::fromStdString(t); }

// The mark of a colour option: a grey no-entry icon for none, else a 20 × 20 circle.
QIcon marcaColor(const OpcionColor& opcion) {
    const std::optional<std::uint32_t> argb = opcion.color();
    if (!argb) return iconoDe(QStringLiteral("block"), 20, QColor(0x9E, 0x9E, 0x9E));
    QPixmap lienzo(40, 40);
    lienzo.setDevicePixelRatio(2.0);
    lienzo.fill(Qt::transparent);
    QPainter p(&lienzo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 0, 40), 1));
    p.setBrush(QColor::fromRgba(*argb));
    p.drawEllipse(QRectF(1, 1, 18, 18));
    return QIcon(lienzo);
}

class FilaSolver : public QFrame {
public:
    FilaSolver(TarjetaRestriccion& tarjeta, bool oscuro) : tarjeta_(tarjeta), oscuro_(oscuro) {
        setObjectName(QStringLiteral("filaSolver"));
        auto* fila = new QHBoxLayout(this);
        fila->setContentsMargins(12, 8, 12, 8);
        icono_ = new QLabel;
        fila->addWidget(icono_);
        auto* textos = new QVBoxLayout;
        textos->setSpacing(1);
        auto* titulo = new QLabel(QStringLiteral("Aplicar al solver"));
        titulo->setStyleSheet(QStringLiteral("font-weight: 600; background: transparent;"));
        textos->addWidget(titulo);
        detalle_ = new QLabel;
        detalle_->setTextFormat(Qt::PlainText);
        detalle_->setWordWrap(true);
        detalle_->setStyleSheet(QStringLiteral("color: grey; font-size: 12px; background: transparent;"));
        textos->addWidget(detalle_);
        fila->addLayout(textos, 1);
        interruptor_ = new Interruptor(this);
        interruptor_->setObjectName(QStringLiteral("interruptorSolver"));
        interruptor_->setCheckable(true);
        fila->addWidget(interruptor_);
        connect(interruptor_, &QAbstractButton::toggled, this, [this](bool usar) {
            fijarUsoEnSolver(tarjeta_.restriccion(), usar);
            refrescar();
        });
        refrescar();
    }

private:
    void refrescar() {
        const RestriccionNutricional& r = tarjeta_.restriccion();
        const bool usar = usoEfectivoEnSolver(r);
        {
            const QSignalBlocker sinAviso(interruptor_);
            interruptor_->setChecked(usar);
        }
        interruptor_->setEnabled(solverConfigurable(r.idNutriente));
        detalle_->setText(qtexto(textoSolver(r)));
        const QColor tono = usar ? QColor(0x2E, 0x7D, 0x32) : QColor(0xFF, 0x8F, 0x00);
        icono_->setPixmap(iconoDe(usar ? QStringLiteral("precision_manufacturing") : QStringLiteral("visibility"), 22, tono)
                              .pixmap(22, 22));
        const QString fondo = usar ? (oscuro_ ? QStringLiteral("#1F3A24") : QStringLiteral("#E8F5E9"))
                                   : (oscuro_ ? QStringLiteral("#3E3220") : QStringLiteral("#FFF8E1"));
        setStyleSheet(QStringLiteral("#filaSolver { background: %1; border-radius: 10px; }").arg(fondo));
    }

    TarjetaRestriccion& tarjeta_;
    bool oscuro_;
    QLabel* icono_;
    QLabel* detalle_;
    Interruptor* interruptor_;
};

QWidget* desplegableColor(TarjetaRestriccion& tarjeta) {
    auto* caja = new QWidget;
    auto* columna = new QVBoxLayout(caja);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(4);
    columna->addWidget(new QLabel(QStringLiteral("Color")));
    auto* combo = new QComboBox;
    combo->setObjectName(QStringLiteral("desplegableColor"));
    for (const OpcionColor& o : opcionesColor()) combo->addItem(marcaColor(o), qtexto(o.nombre));
    const std::optional<std::string>& actual = tarjeta.restriccion().color;
    if (const auto i = opcionDeColor(actual)) {
        combo->setCurrentIndex(static_cast<int>(*i));
    } else {
        // A stored colour the table does not offer is shown as it is, and kept until changed.
        combo->addItem(qtexto(*actual));
        combo->setCurrentIndex(combo->count() - 1);
    }
    QObject::connect(combo, &QComboBox::activated, combo, [&tarjeta](int i) {
        const auto& tabla = opcionesColor();
        if (i >= 0 && i < static_cast<int>(tabla.size())) elegirColor(tarjeta.restriccion(), tabla[static_cast<std::size_t>(i)]);
    });
    columna->addWidget(combo);
    return caja;
}

}  // namespace

void completarTarjetaAdmin(TarjetaRestriccion& tarjeta, bool oscuro) {
    tarjeta.antesDelEditor()->addWidget(new FilaSolver(tarjeta, oscuro));
    tarjeta.antesDelEditor()->addWidget(desplegableColor(tarjeta));
}

}  // namespace ralvenix::administrador
