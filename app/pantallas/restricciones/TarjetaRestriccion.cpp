#include "pantallas/restricciones/TarjetaRestriccion.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "UI/Botones/Interruptor.h"
#include "UI/Tema/Iconos.h"
#include "pantallas/restricciones/SeccionCondicion.h"

namespace ralvenix {
namespace {

QLabel* textoTarjeta(const QString& texto, int pixeles, int peso) {
    auto* l = new QLabel(texto);
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setPixelSize(pixeles);
    f.setWeight(QFont::Weight(peso));
    l->setFont(f);
    return l;
}

}  // namespace

TarjetaRestriccion::TarjetaRestriccion(const ComponenteNutricional& nutriente, std::vector<RestriccionNutricional>* lista,
                                       std::size_t indice, AccionesTarjetaRestriccion acciones, bool oscuro, QWidget* padre)
    : QFrame(padre), lista_(lista), indice_(indice), idNutriente_(nutriente.id), oscuro_(oscuro) {
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(16, 14, 16, 16);
    columna->setSpacing(12);

    auto* cabecera = new QHBoxLayout;
    cabecera->setSpacing(10);
    auto* matraz = new EtiquetaIcono(QStringLiteral("science"), 22, QColor(0x1E, 0x88, 0xE5));
    matraz->setFixedSize(40, 40);
    matraz->setAlignment(Qt::AlignCenter);
    matraz->setStyleSheet(QStringLiteral("background: %1; border-radius: 10px;")
                              .arg(oscuro ? QStringLiteral("#1E3A55") : QStringLiteral("#E3F2FD")));
    cabecera->addWidget(matraz);
    auto* nombres = new QVBoxLayout;
    nombres->setSpacing(4);
    auto* nombre = textoTarjeta(QString::fromStdString(nutriente.nombre), 15, 700);
    nombre->setWordWrap(true);  // long names ("Proteína Efectiva de la Fibra…") take two lines
    nombres->addWidget(nombre);
    const auto texto = [](std::string_view t) { return QString::fromUtf8(t.data(), int(t.size())); };
    QStringList chips;
    if (acciones.chipsDeCatalogo)
        chips << QString::fromStdString(nutriente.abreviatura) << texto(nombreValor(nutriente.unidad))
              << texto(nombreValor(nutriente.categoria));
    else
        chips << texto(etiqueta(nutriente.unidad));
    auto* filaChips = new QHBoxLayout;
    filaChips->setSpacing(6);
    for (const QString& c : chips) {
        auto* chip = textoTarjeta(c, 11, 600);
        chip->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px; padding: 2px 8px;")
                                .arg(oscuro ? QStringLiteral("#37474F") : QStringLiteral("#ECEFF1")));
        filaChips->addWidget(chip);
    }
    filaChips->addStretch(1);
    // The catalogue's three chips beside the name, the arrows, the switch and the bin would
    // make the card wider than the panel of an 800 px window: they get a row of their own,
    // under the name.
    const bool chipsAparte = acciones.chipsDeCatalogo;
    if (!chipsAparte) nombres->addLayout(filaChips);
    cabecera->addLayout(nombres, 1);
    if (acciones.mover) {
        const bool primera = indice_ == 0;
        const bool ultima = indice_ + 1 >= lista_->size();
        const auto flecha = [&](const char* icono, const char* ayuda, bool habilitada, int paso) {
            auto* b = new QToolButton(this);
            b->setIcon(iconoDe(QString::fromUtf8(icono), 22, oscuro ? QColor(0xCF, 0xD8, 0xDC) : QColor(0x45, 0x5A, 0x64)));
            b->setToolTip(QString::fromUtf8(ayuda));
            b->setAutoRaise(true);
            b->setEnabled(habilitada);
            connect(b, &QToolButton::clicked, this, [this, mover = acciones.mover, paso] { mover(indice_, paso); });
            cabecera->addWidget(b);
            return b;
        };
        subir_ = flecha("arrow_upward", "Subir", !primera, -1);
        bajar_ = flecha("arrow_downward", "Bajar", !ultima, +1);
    }
    interruptor_ = new Interruptor(this);
    interruptor_->setCheckable(true);
    interruptor_->setChecked(restriccion().activo);
    cabecera->addWidget(interruptor_);
    auto* eliminar = new QToolButton(this);
    eliminar->setIcon(iconoDe(QStringLiteral("delete"), 22, QColor(0xD3, 0x2F, 0x2F)));
    eliminar->setToolTip(QStringLiteral("Eliminar"));
    eliminar->setAutoRaise(true);
    eliminar_ = eliminar;
    cabecera->addWidget(eliminar);
    columna->addLayout(cabecera);
    if (chipsAparte) {
        filaChips->setContentsMargins(matraz->width() + cabecera->spacing(), 0, 0, 0);
        columna->addLayout(filaChips);
    }

    antesDelEditor_ = new QVBoxLayout;
    antesDelEditor_->setSpacing(10);
    columna->addLayout(antesDelEditor_);

    OpcionesSeccionCondicion o;
    o.etiqueta = QStringLiteral("Tipo de requerimiento");
    o.alCambiarEstructura = acciones.cambiar;
    o.oscuro = oscuro;
    o.reglaCantidad = reglaNutriente(nutriente);
    seccion_ = new SeccionCondicion([this] { return cotasDe(restriccion()); }, std::move(o), this);
    columna->addWidget(seccion_);
    extras_ = new QVBoxLayout;
    columna->addLayout(extras_);

    connect(interruptor_, &QAbstractButton::toggled, this, [this, cambiar = acciones.cambiar](bool activo) {
        restriccion().activo = activo;
        if (cambiar) cambiar();
    });
    connect(eliminar_, &QAbstractButton::clicked, this, [this, quitar = acciones.eliminar] {
        if (quitar) quitar(indice_);
    });
}

void TarjetaRestriccion::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(oscuro_ ? QColor(0x3A, 0x3F, 0x45) : QColor(0xE0, 0xE4, 0xE8), 1));
    p.setBrush(oscuro_ ? QColor(0x1F, 0x23, 0x28) : QColor(Qt::white));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
}

}  // namespace ralvenix
