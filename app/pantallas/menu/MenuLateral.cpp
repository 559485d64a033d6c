#include "pantallas/menu/MenuLateral.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "UI/Botones/BotonSimple.h"
#include "UI/Botones/Interruptor.h"
#include "UI/Decoraciones/MyClipper.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "UI/Recursos/Recursos.h"
#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix {
namespace {

// The band at the top of the drawer, cut by MyClipperv2.
class CabeceraMenu : public QWidget {
public:
    explicit CabeceraMenu(QWidget* padre) : QWidget(padre) { setFixedHeight(210); }
    bool oscuro = false;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(MyClipperv2::getClip(size()), oscuro ? QColor(Qt::black) : colorArgb(kVerdeMarca));
    }
};

struct Entrada {
    const char* texto;
    const char* icono;   // icon-font name, or a picture file when it ends in ".svg"
    int accion;          // index into the actions below
    const char* pagina;  // the web page key, for the web entries
};

constexpr Entrada kEntradas[] = {
    {"administrar cuenta", "account_circle", 0, nullptr},
    {"Copias de seguridad", "backup", 1, nullptr},
    {"Chats", "message", 2, nullptr},
    {"Contáctanos", "mail", 3, "contacto"},
    {"Sobre nosotros", "info", 3, "nosotros"},
    {"Pagina Web", "images/icons/icon-webpage.svg", 3, "inicio"},
    {"Aviso de privacidad", "description", 3, "privacidad"},
    {"Términos y condiciones", "description", 3, "terminos"},
};

}  // namespace

MenuLateral::MenuLateral(Acciones acciones, QWidget* padre)
    : QWidget(padre), acciones_(std::move(acciones)), cajon_(new QWidget(this)) {
    setFocusPolicy(Qt::StrongFocus);
    cajon_->setAutoFillBackground(true);
    auto* c = new QVBoxLayout(cajon_);
    c->setContentsMargins(0, 0, 0, 16);
    c->setSpacing(2);
    auto* cabecera = new CabeceraMenu(cajon_);
    // The picture and the name side by side along the top: the band's curve rises to a
    // third of its height, and the white name must stay on the band.
    auto* cc = new QHBoxLayout(cabecera);
    cc->setContentsMargins(16, 12, 12, 0);
    cc->setSpacing(12);
    auto* icono = new QLabel(cabecera);
    icono->setPixmap(imagenRecurso(QStringLiteral("images/icons/icon-app.png"), QSize(48, 48)));
    nombre_ = new QLabel(cabecera);
    nombre_->setTextFormat(Qt::PlainText);
    nombre_->setWordWrap(true);
    nombre_->setStyleSheet(QStringLiteral("color: white; font-size: 17px; font-weight: 600;"));
    cc->addWidget(icono, 0, Qt::AlignTop);
    cc->addWidget(nombre_, 1, Qt::AlignTop);
    c->addWidget(cabecera);

    for (const Entrada& e : kEntradas) {
        auto* b = new QPushButton(QString::fromUtf8(e.texto), cajon_);
        b->setCursor(Qt::PointingHandCursor);
        b->setFlat(true);
        b->setProperty("icono", QString::fromUtf8(e.icono));
        b->setIconSize(QSize(24, 24));
        const int accion = e.accion;
        const std::string pagina = e.pagina ? e.pagina : "";
        connect(b, &QPushButton::clicked, this, [this, accion, pagina] {
            const std::function<void()>* fijas[] = {&acciones_.cuenta, &acciones_.copias, &acciones_.chats};
            if (accion < 3) {
                cerrar();
                if (*fijas[accion]) (*fijas[accion])();
            } else if (acciones_.paginaWeb) {
                acciones_.paginaWeb(pagina);
            }
        });
        c->addWidget(b);
        entradas_.push_back(b);
    }

    auto* filaTema = new QWidget(cajon_);
    auto* ft = new QHBoxLayout(filaTema);
    ft->setContentsMargins(18, 6, 18, 6);
    iconoTema_ = new EtiquetaIcono(QStringLiteral("light_mode"), 24, Qt::black, filaTema);
    auto* tema = new QLabel(QStringLiteral("Tema"), filaTema);
    interruptor_ = new Interruptor(filaTema);
    ft->addWidget(iconoTema_);
    ft->addSpacing(12);
    ft->addWidget(tema, 1);
    ft->addWidget(interruptor_);
    entradas_.push_back(tema);
    connect(interruptor_, &QAbstractButton::toggled, this, [](bool oscuro) {
        if (puertosPantallas().sistema && sistemaPantallas().get_theme() != oscuro)
            sistemaPantallas().set_theme_bool(oscuro);
    });
    c->addWidget(filaTema);
    c->addStretch(1);

    OpcionesBotonSimple rojo;
    rojo.colorFondo = 0xFFF44336;
    rojo.colorText = 0xFFFFFFFF;
    rojo.fontWeight = 600;
    rojo.paddingLeft = rojo.paddingRight = 24;
    auto* salir = new BotonSimple(
        [this] {
            cerrar();
            if (acciones_.cerrarSesion) acciones_.cerrarSesion();
        },
        QStringLiteral("Cerrar Sesion"), rojo, cajon_);
    c->addWidget(salir, 0, Qt::AlignHCenter);

    tema_ = std::make_unique<SeguidorTema>([this](bool oscuro) { aplicarTema(oscuro); });
    hide();
}

void MenuLateral::fijarNombre(const QString& nombre) { nombre_->setText(nombre); }

void MenuLateral::abrir() {
    setGeometry(parentWidget()->rect());
    cajon_->setGeometry(0, 0, qMin(kAncho, width() - 56), height());
    show();
    raise();
    if (!entradas_.empty()) entradas_.front()->setFocus();
}

void MenuLateral::cerrar() { hide(); }

void MenuLateral::aplicarTema(bool oscuro) {
    const QString texto = colorTextoTema(oscuro).name();
    QPalette p = cajon_->palette();
    p.setColor(QPalette::Window, oscuro ? QColor(0x21, 0x21, 0x21) : QColor(Qt::white));
    cajon_->setPalette(p);
    static_cast<CabeceraMenu*>(cajon_->layout()->itemAt(0)->widget())->oscuro = oscuro;
    for (QWidget* w : entradas_) {
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            const QString icono = b->property("icono").toString();
            b->setIcon(icono.endsWith(QLatin1String(".svg"))
                           ? QIcon(imagenRecurso(icono, QSize(24, 24), colorTextoTema(oscuro)))
                           : iconoDe(icono, 24, colorTextoTema(oscuro)));
            b->setStyleSheet(
                QStringLiteral("QPushButton { color: %1; text-align: left; padding: 10px 18px; border: none; "
                               "font-size: 15px; } QPushButton:hover, QPushButton:focus { background: "
                               "rgba(0,135,94,40); }")
                    .arg(texto));
        } else {
            w->setStyleSheet(QStringLiteral("color: %1; font-size: 15px;").arg(texto));
        }
    }
    interruptor_->setChecked(oscuro);
    iconoTema_->setPixmap(imagenRecurso(
        oscuro ? QStringLiteral("images/icons/icon-luna.svg") : QStringLiteral("images/icons/icon-sol.svg"),
        QSize(24, 24)));
}

void MenuLateral::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 138));
}

void MenuLateral::mousePressEvent(QMouseEvent* evento) {
    if (!cajon_->geometry().contains(evento->position().toPoint())) cerrar();
}

void MenuLateral::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape)
        cerrar();
    else
        QWidget::keyPressEvent(evento);
}

bool MenuLateral::focusNextPrevChild(bool siguiente) {
    // Tab stays inside the open drawer.
    QWidget* actual = QApplication::focusWidget();
    QWidget* w = actual;
    for (int i = 0; i < 200; ++i) {
        w = siguiente ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w == actual) break;
        if (cajon_->isAncestorOf(w) && w->isVisible() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(siguiente ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

}  // namespace ralvenix
