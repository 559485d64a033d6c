#include "pantallas/PantallaAdministraraCuenta.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>

#include "UI/Textos/TextoUtf8.h"
#include "UI/Botones/BotonSimple.h"
#include "UI/Decoraciones/BarraSuperior.h"
#include "UI/Decoraciones/ChipTexto.h"
#include "UI/Decoraciones/TarjetaAccion.h"
#include "UI/Marco/DisposicionFluida.h"
#include "UI/Marco/OyenteSesion.h"
#include "UI/Marco/PuertosPantallas.h"
#include "UI/Recursos/Recursos.h"
#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"
#include "pantallas/cuenta/AccionesCuenta.h"
#include "pantallas/cuenta/DialogoIniciarSesion.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix {
namespace {

constexpr int kAltoBanda = 140;  // the green band behind the top of the content

}  // namespace

PantallaAdministraraCuenta::PantallaAdministraraCuenta(QWidget* padre) : QWidget(padre) {
    desplazable_ = new QScrollArea(this);
    desplazable_->setFrameShape(QFrame::NoFrame);
    desplazable_->setWidgetResizable(true);
    desplazable_->viewport()->setAutoFillBackground(false);
    auto* contenido = new QWidget;
    auto* columna = new QVBoxLayout(contenido);
    columna->setContentsMargins(16, BarraSuperior::kAlto, 16, 24);
    columna->setSpacing(20);

    perfil_ = new QWidget(contenido);
    perfil_->setObjectName(QStringLiteral("tarjetaPerfil"));
    perfil_->setAttribute(Qt::WA_StyledBackground);
    filaPerfil_ = new QBoxLayout(QBoxLayout::LeftToRight, perfil_);
    filaPerfil_->setContentsMargins(20, 20, 20, 20);
    filaPerfil_->setSpacing(18);
    auto* icono = new QLabel(perfil_);
    icono->setFixedSize(88, 88);
    icono->setAlignment(Qt::AlignCenter);
    icono->setStyleSheet(QStringLiteral("background: white; border: 2px solid #00875E; border-radius: 44px;"));
    icono->setPixmap(imagenRecurso(QStringLiteral("images/icons/icon-app.png"), QSize(60, 60)));
    filaPerfil_->addWidget(icono, 0, Qt::AlignCenter);
    auto* textos = new QVBoxLayout;
    textos->setSpacing(8);
    nombre_ = new QLabel(perfil_);
    nombre_->setTextFormat(Qt::PlainText);
    nombre_->setWordWrap(true);
    correo_ = new ChipTexto(QStringLiteral("mail"), perfil_);
    telefono_ = new ChipTexto(QStringLiteral("phone"), perfil_);
    textos->addWidget(nombre_);
    textos->addWidget(correo_);
    textos->addWidget(telefono_);
    filaPerfil_->addLayout(textos, 1);
    columna->addWidget(perfil_, 0, Qt::AlignHCenter);

    auto* rejilla = new QWidget(contenido);
    auto* fluida = new DisposicionFluida(rejilla, 16);
    const auto& acciones = cuenta::accionesCuenta();
    for (std::size_t i = 0; i + 1 < acciones.size(); ++i) {
        const cuenta::AccionCuenta& a = acciones[i];
        fluida->addWidget(new TarjetaAccion(textoUtf8(a.titulo), textoUtf8(a.descripcion), textoUtf8(a.icono), a.color,
                                            [this, cambio = textoUtf8(a.cambio)] { DialogoIniciarSesion::abrir(this, cambio); },
                                            rejilla));
    }
    columna->addWidget(rejilla);
    const cuenta::AccionCuenta& eliminar = acciones.back();
    OpcionesBotonSimple o;
    o.ancho = TarjetaAccion::kAncho;
    o.colorFondo = eliminar.color;
    o.colorText = 0xFFFFFFFF;
    o.fontWeight = 600;
    o.iconoIzquierdo = true;
    o.widgetIconoIzquierdo = textoUtf8(eliminar.icono);
    columna->addWidget(new BotonSimple([this, cambio = textoUtf8(eliminar.cambio)] { DialogoIniciarSesion::abrir(this, cambio); },
                                       textoUtf8(eliminar.titulo), o, contenido),
                       0, Qt::AlignHCenter);
    columna->addStretch(1);
    desplazable_->setWidget(contenido);
    contenido->setAutoFillBackground(false);  // the green band painted behind shows through
    barra_ = new BarraSuperior(this, kVerdeMarca);

    // Profile values change through the profile listener: redraw at each notification.
    oyente_ = std::make_unique<OyenteSesion>([this] { redibujar(); });
    redibujar();
}

PantallaAdministraraCuenta::~PantallaAdministraraCuenta() = default;

bool PantallaAdministraraCuenta::perfilEnFila() const { return filaPerfil_->direction() == QBoxLayout::LeftToRight; }

QString PantallaAdministraraCuenta::nombreMostrado() const { return nombre_->text(); }
QString PantallaAdministraraCuenta::correoMostrado() const { return correo_->texto(); }
QString PantallaAdministraraCuenta::telefonoMostrado() const { return telefono_->texto(); }

void PantallaAdministraraCuenta::redibujar() {
    const ProviderSystem* s = puertosPantallas().sistema;
    const UserConfig registro = s ? s->userConfig : UserConfig{};
    const bool oscuro = temaOscuroActual();
    perfil_->setStyleSheet(QStringLiteral("#tarjetaPerfil { background: %1; border-radius: 18px; border: 1px solid %2; }")
                               .arg(oscuro ? QStringLiteral("#1F2328") : QStringLiteral("white"),
                                    oscuro ? QStringLiteral("#33383F") : QStringLiteral("#E0E0E0")));
    nombre_->setStyleSheet(
        QStringLiteral("color: %1; font-size: 22px; font-weight: 700;").arg(colorTextoTema(oscuro).name()));
    // An absent value shows as empty.
    nombre_->setText(QString::fromStdString(registro.name.value_or("")));
    correo_->fijarTexto(QString::fromStdString(registro.mail.value_or("")), colorTextoTema(oscuro));
    telefono_->fijarTexto(QString::fromStdString(registro.phone.value_or("")), colorTextoTema(oscuro));
    update();
}

void PantallaAdministraraCuenta::colocarPerfil() {
    // As wide as two cards, or the screen less its margins.
    perfil_->setFixedWidth(qMax(0, qMin(width() - 32, 2 * TarjetaAccion::kAncho + 16)));
    const bool fila = cuenta::perfilEnFila(width());
    filaPerfil_->setDirection(fila ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    nombre_->setAlignment(fila ? Qt::AlignLeft : Qt::AlignHCenter);
}

void PantallaAdministraraCuenta::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    desplazable_->setGeometry(rect());
    barra_->setGeometry(0, 0, width(), BarraSuperior::kAlto);
    barra_->raise();
    colocarPerfil();
}

void PantallaAdministraraCuenta::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), colorFondoPagina(temaOscuroActual()));
    p.fillRect(QRect(0, 0, width(), BarraSuperior::kAlto + kAltoBanda), colorArgb(kVerdeMarca));
}

}  // namespace ralvenix
