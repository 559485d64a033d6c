/*
 * Lays out the sign-in page by hand and runs the whole sign-in as one coroutine. The button starts
 * iniciarSesion(), which validates the form, signs in, reads the profile, downloads the
 * catalogues, fills the session record and swaps the stack for the menu. After each wait it checks
 * that the page still exists before touching it; a failed sign-in, profile read or download ends
 * the attempt with a dialog and an unlocked page. Theme changes come in through tema_, which
 * recolours the page and sets the switch, while the switch writes back to the session state.
 */
#include "base/Consola.h"
#include "pantallas/pantalla_inicarSesion.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "Extras/PantallaCargando.h"
#include "UI/Botones/BotonSimple.h"
#include "UI/Botones/Interruptor.h"
#include "UI/Decoraciones/CapaResultado.h"
#include "UI/Dialogos/showMyDialog.h"
#include "UI/Entradas/FormPelmorMail.h"
#include "UI/Entradas/FormPelmorPass.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Marco/Marco.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"
#include "pantallas/cuenta/FondoCirculos.h"
#include "pantallas/cuenta/MensajesInicioSesion.h"
#include "pantallas/menuScreen.h"
#include "pantallas/pantalla_recuperarPass.h"
#include "pantallas/pantalla_registrarUsuario.h"
#include "servicios/api/LimiteTiempo.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/PerfilEnSesion.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix {
namespace {

// The dialogs of the sign-in are not waited for: the screen is usable again at once.
void mostrarError(QWidget* pantalla, const std::string& mensaje, const char* titulo) {
    iniciarSinEsperar(showMyDialog(QString::fromStdString(mensaje), pantalla, QString::fromUtf8(titulo)));
}

// The profile read of step 5; a missing document is a failure of its own.
QCoro::Task<Mapa> leerPerfil(std::string uid) {
    auto doc = co_await puertosPantallas().nube().documento("user/" + uid).obtener();
    // This code is not kPlazoVencido, so iniciarSesion() answers it with kPerfilError and not with
    // the time-out text.
    if (!doc.existe) throw plugins::ErrorNube(plugins::codigoNube::kNoEncontrado, "no existe el perfil");
    Mapa datos = doc.datos;
    co_return datos;
}

OpcionesBotonSimple opcionesIniciar() {
    OpcionesBotonSimple o;
    o.ajustarAlPadre = true;
    o.colorText = kVerdeMarca;
    o.fontSize = 16;
    o.fontWeight = 600;
    return o;
}

}  // namespace

// Qt stacks later children above earlier ones, so the order of creation matters here: circles at
// the bottom, then the form, the sign-up button and the veil that hides them all until the fade
// ends. These children are in no common layout; resizeEvent() places them.
pantalla_inicarSesion::pantalla_inicarSesion(QWidget* padre) : QWidget(padre), fondo_(new FondoCirculos(this)) {
    setAutoFillBackground(true);
    columna_ = new QWidget(this);
    columna_->setMaximumWidth(400);
    auto* c = new QVBoxLayout(columna_);
    c->setSpacing(14);
    titulo_ = new QLabel(QStringLiteral("Ralvenix"), columna_);
    titulo_->setAlignment(Qt::AlignCenter);
    c->addWidget(titulo_);
    campoCorreo_ = new FormPelmorMail(QStringLiteral("Correo Electrónico..."), correo_, columna_);
    campoContrasena_ = new FormPelmorPass(QStringLiteral("Contraseña..."), contrasena_, columna_);
    c->addWidget(campoCorreo_);
    c->addWidget(campoContrasena_);
    botonIniciar_ = new BotonSimple([this] { iniciarSinEsperar(iniciarSesion()); }, QStringLiteral("Iniciar Sesión"),
                                    opcionesIniciar(), columna_);
    c->addWidget(botonIniciar_);
    c->addWidget(botonTexto(
                     QStringLiteral("¿Olvidaste tu contraseña?"),
                     [this] { abrirEncima(this, std::make_unique<pantalla_recuperarPass>()); }, columna_),
                 0, Qt::AlignHCenter);
    // validar() and quitarFoco() go through formulario_, so a field added to the column has to be
    // registered here as well.
    formulario_.agregar(campoCorreo_);
    formulario_.agregar(campoContrasena_);
    formulario_.fijarBotonPrincipal(botonIniciar_);

    auto* registrarte = new QPushButton(QStringLiteral("Registrarte"), this);
    registrarte->setCursor(Qt::PointingHandCursor);
    registrarte->setMinimumSize(220, 44);
    connect(registrarte, &QPushButton::clicked, this,
            [this] { abrirEncima(this, std::make_unique<pantalla_registrarUsuario>()); });
    registrarte_ = registrarte;

    velo_ = new QWidget(this);
    velo_->setAutoFillBackground(true);
    beta_ = new QLabel(QStringLiteral("Beta:0.1"), this);
    beta_->hide();

    auto* barraTema = new QWidget(this);
    barraTema->setObjectName(QStringLiteral("barraTema"));
    auto* fila = new QHBoxLayout(barraTema);
    fila->setContentsMargins(12, 8, 12, 8);
    interruptor_ = new Interruptor(barraTema);
    luna_ = new EtiquetaIcono(QStringLiteral("light_mode"), 24, Qt::black, barraTema);
    fila->addWidget(interruptor_);
    fila->addWidget(luna_);
    barraTema->adjustSize();
    // aplicarTema() also moves this switch, which can fire toggled again; the comparison with
    // get_theme() keeps that echo from writing a value the state already has. Without a session
    // state the switch changes nothing beyond itself.
    connect(interruptor_, &QAbstractButton::toggled, this, [](bool oscuro) {
        if (puertosPantallas().sistema && sistemaPantallas().get_theme() != oscuro)
            sistemaPantallas().set_theme_bool(oscuro);
    });

    cargando_ = new PantallaCargando(this, 20);

    // The opening fade: covers everything but the theme switch, then leaves the label.
    auto* opacidad = new QGraphicsOpacityEffect(velo_);
    velo_->setGraphicsEffect(opacidad);
    desvanecer_ = std::make_unique<QVariantAnimation>();
    desvanecer_->setStartValue(1.0);
    desvanecer_->setEndValue(0.0);
    desvanecer_->setDuration(1500);
    // The curve drops fast and then settles: halfway, at 750 ms, progress is 1 - 0.5^3 = 0.875, so
    // the veil's opacity is already down to 0.125.
    desvanecer_->setEasingCurve(QEasingCurve::OutCubic);
    // The veil owns the effect and is also the context object, which ties the connection to the
    // lifetime of the pointer the lambda holds.
    connect(desvanecer_.get(), &QVariantAnimation::valueChanged, velo_,
            [opacidad](const QVariant& v) { opacidad->setOpacity(v.toReal()); });
    // The two lower() calls work as a pair: the label goes to the bottom first, then the circles
    // go beneath it. The label ends up just above the circles and under the form; in the reverse
    // order the circles would cover it.
    connect(desvanecer_.get(), &QVariantAnimation::finished, this, [this] {
        velo_->hide();
        beta_->show();
        beta_->lower();
        fondo_->lower();
    });
    desvanecer_->start();
    barraTema->raise();

    // Made after the veil, label, title, button, switch and icon, because aplicarTema() uses all
    // of them without checking for null.
    tema_ = std::make_unique<SeguidorTema>([this](bool oscuro) { aplicarTema(oscuro); });
    setFocusProxy(campoCorreo_->edicion());
}

// Defined here because the header only declares QVariantAnimation, and unique_ptr needs the
// complete type to delete it.
pantalla_inicarSesion::~pantalla_inicarSesion() = default;

// The loading layer's visibility is the busy state; fijarOcupado() is its counterpart.
bool pantalla_inicarSesion::ocupado() const { return cargando_->isVisible(); }

void pantalla_inicarSesion::fijarOcupado(bool ocupado) { cargando_->fijarVisible(ocupado); }

void pantalla_inicarSesion::aplicarTema(bool oscuro) {
    QPalette p = palette();
    p.setColor(QPalette::Window, colorFondoPagina(oscuro));
    setPalette(p);
    QPalette pv = velo_->palette();
    pv.setColor(QPalette::Window, oscuro ? QColor(Qt::black) : QColor(Qt::white));
    velo_->setPalette(pv);
    // On a chip of the page's colour, so the circles drifting under it never hide it.
    beta_->setStyleSheet(QStringLiteral("color: grey; font-size: 11px; background: %1; border-radius: 6px; "
                                        "padding: 1px 6px;")
                             .arg(colorFondoPagina(oscuro).name()));
    // After the style sheet, since the font and padding set there decide the label's size.
    beta_->adjustSize();
    titulo_->setStyleSheet(
        QStringLiteral("font-size: 40px; font-weight: 700; color: %1;").arg(colorTextoTema(oscuro).name()));
    registrarte_->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; background: %2; border: 1px solid %1; border-radius: 22px; "
                       "font-size: 15px; padding: 0 24px; } QPushButton:focus { border-width: 2px; }")
            .arg(oscuro ? "white" : "black", oscuro ? "black" : "white"));
    interruptor_->setChecked(oscuro);
    luna_->fijarIcono(oscuro ? QStringLiteral("dark_mode") : QStringLiteral("light_mode"), colorTextoTema(oscuro));
}

void pantalla_inicarSesion::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    fondo_->setGeometry(rect());
    velo_->setGeometry(rect());
    const QSize sc = columna_->sizeHint();
    // A margin of 16 px stays on each side of a narrow page: at width 360 the column is 328 wide
    // and starts at x = 16, at width 1000 it is 400 wide and starts at x = 300.
    const int ancho = qMin(400, width() - 32);
    // Centred, then lifted 30 px, but never above y = 40. With a column 300 high, a page of 700
    // gives 200 - 30 = 170, while a page of 400 gives 50 - 30 = 20 and so uses 40.
    columna_->setGeometry((width() - ancho) / 2, qMax(40, (height() - sc.height()) / 2 - 30), ancho, sc.height());
    const QSize sr = registrarte_->sizeHint().expandedTo(registrarte_->minimumSize());
    registrarte_->setGeometry((width() - sr.width()) / 2, height() - sr.height() - 28, sr.width(), sr.height());
    beta_->move(14, 48);
}

void pantalla_inicarSesion::mousePressEvent(QMouseEvent* evento) {
    // A tap outside the fields takes the focus away from them.
    formulario_.quitarFoco();
    QWidget::mousePressEvent(evento);
}

// Validation comes before the page is locked, so a form that fails it needs no unlocking. The
// session state is first changed in step 8; an attempt that ends earlier leaves it as it was.
QCoro::Task<> pantalla_inicarSesion::iniciarSesion() {
    formulario_.quitarFoco();
    if (!formulario_.validar()) co_return;
    fijarOcupado(true);
    // The page can be destroyed during any co_await below. The guard is therefore tested after
    // each one, before `this` or a member is used.
    GuardiaPantalla viva(this);
    const PuertosPantallas& puertos = puertosPantallas();
    const auto limites = puertos.limites;
    auto autenticacion = puertos.autenticacion;

    // 4. Sign-in.
    plugins::UsuarioNube usuario;
    // Doubles as the failure flag for steps 4 and 5. The handlers only fill it, so the test of the
    // guard comes before any dialog is opened on the page.
    std::optional<std::string> mensaje;
    try {
        usuario = co_await conLimiteDeTiempo(autenticacion->iniciarSesion(correo_.texto().trimmed().toStdString(),
                                                                          contrasena_.texto().trimmed().toStdString()),
                                             limites.inicioSesion);
    } catch (const plugins::ErrorNube& e) {
        mensaje = mensajeFalloInicioSesion(e.codigo(), e.what());
    } catch (const std::exception& e) {
        mensaje = mensajeFalloInicioSesion(std::nullopt, e.what());
    }
    if (!viva) co_return;
    if (mensaje) {
        mostrarError(this, *mensaje, "ERROR");
        fijarOcupado(false);
        co_return;
    }

    // 5. The profile document.
    std::optional<Mapa> perfil;
    try {
        perfil = co_await conLimiteDeTiempo(leerPerfil(usuario.uid), limites.perfil);
    } catch (const plugins::ErrorNube& e) {
        // Only an expired limit gets the time-out text; other cloud codes and other exceptions
        // share the general one.
        mensaje = e.codigo() == plugins::codigoNube::kPlazoVencido ? kPerfilTiempoAgotado : kPerfilError;
    } catch (const std::exception&) {
        mensaje = kPerfilError;
    }
    if (!viva) co_return;
    if (mensaje) {
        mostrarError(this, *mensaje, kTituloErrorBaseDatos);
        fijarOcupado(false);
        co_return;
    }

    // 6. Both shared catalogues, whole.
    const Mapa descarga = co_await puertos.isar().TraerAlimentosYReq(limites.catalogo);
    if (!viva) co_return;
    const Valor* hecho = descarga.buscar("bool");
    // Success needs the key to be present, boolean and true. A missing key or a value of another
    // kind counts as a failed download, just like false.
    if (!hecho || !hecho->esBooleano() || !hecho->comoBooleano()) {
        mostrarError(this, kCatalogoError, kTituloErrorBaseDatos);
        fijarOcupado(false);
        co_return;
    }

    // 7. The session record, filled from the profile (a field of the wrong kind is skipped;
    // the user type is left to the profile listener).
    std::optional<UserConfig> guardado = co_await puertos.isar().getUserConfig();
    if (!viva) co_return;
    // With nothing stored yet a default record is used; otherwise the stored one is updated, so
    // what the profile does not bring stays.
    UserConfig registro = guardado.value_or(UserConfig{});
    if (registro.id == kIdAutomatico) registro.id = UserConfig::kIdSesion;
    // Set aside before the copy and put back after it: with "A" stored and "B" in the profile, the
    // record still says "A" when it reaches the session state.
    const std::string tipoUsuario = registro.tipoUsuario;
    for (const std::string& clave : copiarPerfilEnSesion(*perfil, registro))
        escribirEnConsola("Perfil: \"" + clave + "\" no tiene el tipo esperado; se deja como estaba");
    registro.tipoUsuario = tipoUsuario;
    // Written after the profile copy, so these values win over anything the document holds under
    // the same fields.
    registro.idFirebase = usuario.uid;
    registro.isLogin = true;
    registro.status = kEstadoUserLogin;
    registro.appUpdateRequered = false;

    // 8. The session state takes it (starting the mirror), listens to the profile, stores it.
    ProviderSystem& sistema = sistemaPantallas();
    // Goes first, so that the listener and the save that follow work with this record and its uid,
    // not with those of an earlier session.
    sistema.set_User(registro);
    sistema.escucharCambiosEnDocumento();
    co_await sistema.saveUserConfig();
    if (!viva) co_return;

    // 9. The menu shell replaces everything.
    try {
        reemplazarPila(this, std::make_unique<menuScreen>());
    } catch (const std::exception& e) {
        escribirEnConsola(std::string("Error navigating: ") + e.what());
    }
}

}  // namespace ralvenix
