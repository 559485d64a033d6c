#include "pantallas/PantallaAdministraraCuenta.h"

#include <QEvent>
#include <QVBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>

#include "UI/Puertos/PuertosPantallas.h"
#include "UI/Textos/TextoUtf8.h"
#include "UI/Botones/BotonSimple.h"
#include "UI/Decoraciones/BarraSuperior.h"
#include "UI/Decoraciones/ChipTexto.h"
#include "UI/Decoraciones/RejillaTarjetas.h"
#include "UI/Decoraciones/TarjetaAccion.h"
#include "UI/Decoraciones/TarjetaEncabezado.h"
#include "UI/Marco/OyenteSesion.h"
#include "UI/Marco/PaginaDesplazable.h"
#include "UI/Recursos/Recursos.h"
#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"
#include "pantallas/DialogoIniciarSesion.h"
#include "pantallas/cuenta/AccionesCuenta.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix {
namespace {

constexpr int kAltoBanda = 140;  // the green band behind the top of the content

}  // namespace

PantallaAdministraraCuenta::PantallaAdministraraCuenta(QWidget* padre) : QWidget(padre) {
    const PaginaDesplazable pagina = crearPaginaDesplazable(this, QMargins(16, BarraSuperior::kAlto, 16, 24), 20);
    desplazable_ = pagina.area;
    desplazable_->viewport()->setAutoFillBackground(false);
    // The card follows the room the scroll bar leaves, which changes without the screen
    // changing size.
    desplazable_->viewport()->installEventFilter(this);
    QWidget* contenido = pagina.contenido;
    QVBoxLayout* columna = pagina.columna;

    auto* icono = new QLabel;
    icono->setFixedSize(88, 88);
    icono->setAlignment(Qt::AlignCenter);
    icono->setStyleSheet(QStringLiteral("background: white; border: 2px solid #00875E; border-radius: 44px;"));
    icono->setPixmap(imagenRecurso(QStringLiteral("images/icons/icon-app.png"), QSize(60, 60)));
    perfil_ = new TarjetaEncabezado(QStringLiteral("tarjetaPerfil"), icono, QMargins(20, 20, 20, 20), 18, 8, contenido);
    nombre_ = new QLabel;
    nombre_->setTextFormat(Qt::PlainText);
    nombre_->setWordWrap(true);
    correo_ = new ChipTexto(QStringLiteral("mail"));
    telefono_ = new ChipTexto(QStringLiteral("phone"));
    perfil_->agregarTexto(nombre_);
    perfil_->agregarTexto(correo_);
    perfil_->agregarTexto(telefono_);
    columna->addWidget(perfil_, 0, Qt::AlignHCenter);

    auto* rejilla = new RejillaTarjetas(contenido);
    const auto& acciones = cuenta::accionesCuenta();
    for (std::size_t i = 0; i + 1 < acciones.size(); ++i) {
        const cuenta::AccionCuenta& a = acciones[i];
        rejilla->agregar(a.titulo, a.descripcion, a.icono, a.color,
                         [this, cambio = textoUtf8(a.cambio)] { DialogoIniciarSesion::abrir(this, cambio); });
    }
    columna->addWidget(rejilla);
    const cuenta::AccionCuenta& eliminar = acciones.back();
    columna->addWidget(new BotonSimple([this, cambio = textoUtf8(eliminar.cambio)] { DialogoIniciarSesion::abrir(this, cambio); },
                                       textoUtf8(eliminar.titulo),
                                       TarjetaAccion::opcionesBotonDelAncho(eliminar.color, textoUtf8(eliminar.icono)),
                                       contenido),
                       0, Qt::AlignHCenter);
    columna->addStretch(1);
    contenido->setAutoFillBackground(false);  // the green band painted behind shows through
    barra_ = new BarraSuperior(this, kVerdeMarca);

    // Profile values change through the profile listener: redraw at each notification.
    oyente_ = std::make_unique<OyenteSesion>([this] { redibujar(); });
    redibujar();
}

PantallaAdministraraCuenta::~PantallaAdministraraCuenta() = default;

QWidget* PantallaAdministraraCuenta::perfil() const { return perfil_; }

bool PantallaAdministraraCuenta::perfilEnFila() const { return perfil_->enFila(); }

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
    // As wide as two cards, or the visible page less its margins (never wider: it would
    // make the page scroll sideways).
    const bool fila = cuenta::perfilEnFila(width());
    perfil_->colocar(desplazable_->viewport()->width(), 2, fila);
    nombre_->setAlignment(fila ? Qt::AlignLeft : Qt::AlignHCenter);
}

void PantallaAdministraraCuenta::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    desplazable_->setGeometry(rect());
    barra_->setGeometry(0, 0, width(), BarraSuperior::kAlto);
    barra_->raise();
    colocarPerfil();
}

bool PantallaAdministraraCuenta::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == desplazable_->viewport() && evento->type() == QEvent::Resize) colocarPerfil();
    return QWidget::eventFilter(objeto, evento);
}

void PantallaAdministraraCuenta::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), colorFondoPagina(temaOscuroActual()));
    p.fillRect(QRect(0, 0, width(), BarraSuperior::kAlto + kAltoBanda), colorArgb(kVerdeMarca));
}

}  // namespace ralvenix
