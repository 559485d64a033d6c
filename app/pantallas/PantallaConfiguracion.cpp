/*
 * Builds the whole settings page once in the constructor and afterwards only adjusts it. The cards
 * come from the table tarjetasConfiguracion(), and the action of each entry decides what its card
 * opens or which control it holds. redibujar() copies the user's record into the greeting, the
 * visibility of the cards and the rotation switch, then colocarEncabezado() fits the header to the
 * visible width, as it also does after a resize. Cards are kept by title, and that title links the
 * table to the widgets. The catalogue reload runs as a coroutine under a flag shared by all
 * instances, so it has to survive the page being closed.
 */
#include "pantallas/PantallaConfiguracion.h"

#include <QVBoxLayout>
#include <QLabel>
#include <QEvent>
#include <QScrollArea>
#include <QSignalBlocker>

#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "UI/Textos/TextoUtf8.h"
#include "UI/Botones/BotonSimple.h"
#include "UI/Botones/Interruptor.h"
#include "UI/Decoraciones/RejillaTarjetas.h"
#include "UI/Decoraciones/TarjetaAccion.h"
#include "UI/Decoraciones/TarjetaEncabezado.h"
#include "UI/Dialogos/DialogoMensaje.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Marco/Marco.h"
#include "UI/Marco/OyenteSesion.h"
#include "UI/Marco/PaginaDesplazable.h"
#include "UI/Recursos/Recursos.h"
#include "UI/Tema/TemaVisual.h"
#include "pantallas/CerrarSesion.h"
#include "pantallas/NuevasPantallas/PantallaVerDietasSuperAdmin.h"
#include "pantallas/PaginasMenu.h"
#include "pantallas/configuracion/TarjetasConfiguracion.h"
#include "pantallas/menu/AbrirPaginaWeb.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix {
namespace {

using namespace configuracion;

// One reload of the shared catalogues at a time in the whole program: the page is made
// afresh at each selection, and a reload outlives the page that started it.
bool recargaEnCurso = false;

// Gives a card action that calls the factory at the press, not now, so each press opens a new
// screen. The page is held as a plain pointer: the action belongs in a card inside that page and
// must not be kept beyond it.
std::function<void()> abrirDestino(QWidget* pagina, FabricaPantalla fabrica) {
    return [pagina, fabrica = std::move(fabrica)] { abrirEncima(pagina, fabrica()); };
}

// An outlined look: border, text and icon row over a background of zero alpha, with the same
// opaque red for border and text.
OpcionesBotonSimple opcionesActualizar() {
    OpcionesBotonSimple o;
    o.ajustarAlPadre = true;
    o.altura = 40;
    o.borde = true;
    o.grosorBorde = 1;
    o.borderColor = 0xFFF44336;
    o.colorFondo = 0x00000000;
    o.colorText = 0xFFF44336;
    o.sombraElevation = 0;
    o.iconoIzquierdo = true;
    o.widgetIconoIzquierdo = QStringLiteral("refresh");
    o.fontSize = 13;
    o.paddingLeft = 4;
    o.paddingRight = 4;
    return o;
}

}  // namespace

PantallaConfiguracion::PantallaConfiguracion(QWidget* padre) : QWidget(padre) {
    setAutoFillBackground(true);
    const PaginaDesplazable pagina = crearPaginaDesplazable(this, QMargins(16, 16, 16, 24), 20);
    desplazable_ = pagina.area;
    desplazable_->viewport()->installEventFilter(this);
    QWidget* contenido = pagina.contenido;
    QVBoxLayout* columna = pagina.columna;

    auto* icono = new QLabel;
    icono->setPixmap(imagenRecurso(QStringLiteral("images/icons/icon-app.png"), QSize(64, 64)));
    icono->setAlignment(Qt::AlignCenter);
    encabezado_ = new TarjetaEncabezado(QStringLiteral("encabezadoConfiguracion"), icono, QMargins(20, 18, 20, 18), 16,
                                        4, contenido);
    // The id in the selector has to match the name handed to the card above. It also keeps the
    // green background and the rounded corners from applying to the labels inside.
    encabezado_->setStyleSheet(QStringLiteral("#encabezadoConfiguracion { background: %1; border-radius: 18px; }")
                                   .arg(colorArgb(kVerdeMarca).name()));
    nombre_ = new QLabel;
    // The name comes from the user's record, so it is shown literally: a name such as "<b>Ana</b>"
    // would otherwise be detected as rich text and lose its tags.
    nombre_->setTextFormat(Qt::PlainText);
    nombre_->setWordWrap(true);
    nombre_->setStyleSheet(QStringLiteral("color: white; font-size: 22px; font-weight: 700;"));
    subtitulo_ = new QLabel;
    subtitulo_->setWordWrap(true);
    subtitulo_->setStyleSheet(QStringLiteral("color: white; font-size: 14px;"));
    encabezado_->agregarTexto(nombre_);
    encabezado_->agregarTexto(subtitulo_);
    columna->addWidget(encabezado_, 0, Qt::AlignHCenter);

    rejilla_ = new RejillaTarjetas(contenido);
    const DestinosConfiguracion& destinos = destinosConfiguracion();
    for (const TarjetaConfiguracion& t : tarjetasConfiguracion()) {
        std::function<void()> accion;
        switch (t.accion) {
            case AccionTarjeta::cuenta: accion = abrirDestino(this, destinos.cuenta); break;
            case AccionTarjeta::importarDieta: accion = abrirDestino(this, destinos.importarDieta); break;
            case AccionTarjeta::verDietasUsuarios: accion = abrirDestino(this, destinos.verDietasUsuarios); break;
            case AccionTarjeta::panelAdministrador: accion = abrirDestino(this, destinos.panelAdministrador); break;
            case AccionTarjeta::paginaWeb:
                // Started without waiting: a refused address only writes its console line.
                accion = [clave = std::string(t.paginaWeb)] { abrirPaginaWeb(clave); };
                break;
            // These two keep an empty action: their cards work through the control added below, a
            // switch or a button.
            case AccionTarjeta::rotacion:
            case AccionTarjeta::restaurarCatalogos:
                break;
        }
        TarjetaAccion* tarjeta = rejilla_->agregar(t.titulo, t.descripcion, t.icono, t.color, accion);
        if (t.accion == AccionTarjeta::rotacion) {
            rotacion_ = new Interruptor;
            // toggled is emitted for changes made by code as well as by the user, so the new
            // position is compared with the stored one. Stored on and switched off gives true !=
            // false and starts a store; a position equal to the record starts none.
            connect(rotacion_, &QAbstractButton::toggled, this, [](bool encendida) {
                ProviderSystem& s = sistemaPantallas();
                if (rotacionEncendida(s.userConfig.rotacionAutomatica) != encendida)
                    iniciarSinEsperar(s.setRotacionAutomatica(encendida));
            });
            tarjeta->agregarControl(rotacion_, Qt::AlignRight);
        } else if (t.accion == AccionTarjeta::restaurarCatalogos) {
            tarjeta->agregarControl(new BotonSimple([this] { iniciarSinEsperar(_restaurarCatalogos()); },
                                                    QStringLiteral("Actualizar desde servidor"), opcionesActualizar()));
        }
        // redibujar() looks cards up with at(), which throws for an absent key, so the card's own
        // title must equal the table's title as textoUtf8 gives it. Titles must also be unique,
        // since a second equal one would replace the first in the map.
        tarjetas_[tarjeta->titulo()] = tarjeta;
    }
    columna->addWidget(rejilla_);
    columna->addWidget(new BotonSimple([this] { iniciarSinEsperar(cerrarSesion()); }, QStringLiteral("Cerrar Sesión"),
                                       TarjetaAccion::opcionesBotonDelAncho(0xFFD32F2F, QStringLiteral("logout")),
                                       contenido),
                       0, Qt::AlignHCenter);
    columna->addStretch(1);

    // Comes after all the widgets because redibujar() dereferences the header, the grid and the
    // switch. The direct call gives the page its first contents without waiting for a
    // notification.
    oyente_ = std::make_unique<OyenteSesion>([this] { redibujar(); });
    redibujar();
}

// Defined here, where OyenteSesion is a complete type: the header only declares it, and the
// unique_ptr member needs the full type to destroy it.
PantallaConfiguracion::~PantallaConfiguracion() = default;

// Gives null both for an unknown title and for a card hidden by redibujar(). isHidden() reads the
// card's own state, so a card allowed to show is found even while the page itself is not yet on
// screen.
TarjetaAccion* PantallaConfiguracion::tarjeta(const QString& titulo) const {
    const auto it = tarjetas_.find(titulo);
    return it != tarjetas_.end() && !it->second->isHidden() ? it->second : nullptr;
}

bool PantallaConfiguracion::recargando() { return recargaEnCurso; }

QWidget* PantallaConfiguracion::encabezado() const { return encabezado_; }

bool PantallaConfiguracion::encabezadoEnFila() const { return encabezado_->enFila(); }

// With no system state it works from a default UserConfig, so the page still draws, with an empty
// name and the visibility that the default user type gives.
void PantallaConfiguracion::redibujar() {
    const ProviderSystem* s = puertosPantallas().sistema;
    const UserConfig registro = s ? s->userConfig : UserConfig{};
    nombre_->setText(QString::fromStdString(registro.name.value_or("")));
    ContextoVisibilidad contexto;
    contexto.tipoUsuario = registro.tipoUsuario;
    for (const TarjetaConfiguracion& t : tarjetasConfiguracion()) {
        // This card does not follow the table's general rule: it asks the viewer screen itself
        // whether it may open, so the card and that check cannot disagree at the time of the
        // redraw.
        if (t.visibilidad == Visibilidad::visorSuperAdministrador) {
            tarjetas_.at(textoUtf8(t.titulo))->setVisible(PantallaVerDietasSuperAdmin::puedeAbrir());
            continue;
        }
        tarjetas_.at(textoUtf8(t.titulo))->setVisible(tarjetaVisible(t, contexto));
    }
    {
        // Keeps setChecked() from emitting toggled, so showing the stored value is not taken for a
        // user's change. The block ends with these braces, and later presses are heard again.
        const QSignalBlocker sinAviso(rotacion_);
        rotacion_->setChecked(rotacionEncendida(registro.rotacionAutomatica));
    }
    rejilla_->reacomodar();
    colocarEncabezado();
}

// The arrangement is chosen from the page's full width, but the size comes from the viewport. With
// a page of 1000 and a scroll bar of 12, the choice uses 1000 and the header is fitted to 988. The
// namespace is written out because the member encabezadoEnFila() would otherwise hide the free
// function.
void PantallaConfiguracion::colocarEncabezado() {
    // As wide as three cards, or the visible width less its margins: a vertical scroll bar
    // takes its share, so the page never scrolls sideways.
    const bool fila = configuracion::encabezadoEnFila(width());
    encabezado_->colocar(desplazable_->viewport()->width(), 3, fila);
    subtitulo_->setText(fila ? QStringLiteral("Panel de configuración y administración de Ralvenix")
                             : QStringLiteral("Panel de configuración y administración"));
    const Qt::Alignment alineacion = fila ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
    nombre_->setAlignment(alineacion);
    subtitulo_->setAlignment(alineacion);
}

// The scroll area is given its geometry by hand, and before the header is placed, since placing
// reads the viewport's width.
void PantallaConfiguracion::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    desplazable_->setGeometry(rect());
    colocarEncabezado();
}

// Only observes: the event goes on to the base class, so the viewport still handles its own
// resize.
bool PantallaConfiguracion::eventFilter(QObject* objeto, QEvent* evento) {
    // The visible width changes also when the vertical scroll bar comes or goes.
    if (objeto == desplazable_->viewport() && evento->type() == QEvent::Resize) colocarEncabezado();
    return QWidget::eventFilter(objeto, evento);
}

// Asks for confirmation, reloads and reports the result. The page may be destroyed during either
// wait, so `viva` is consulted before the page is used for the final alert.
QCoro::Task<> PantallaConfiguracion::_restaurarCatalogos() {
    if (recargaEnCurso) co_return;
    GuardiaPantalla viva(this);
    FormaDialogoMensaje forma;
    forma.titulo = textoUtf8(kTituloRestaurar);
    forma.mensaje = textoUtf8(kMensajeRestaurar);
    forma.botones.push_back({QStringLiteral("Cancelar"), true, false});
    forma.botones.push_back({QStringLiteral("Restaurar"), false, true});
    forma.efecto = EfectoPrincipal::destructivo;  // the local feeds and requirements are replaced
    const std::optional<bool> respuesta = co_await abrirDialogo<bool>(this, std::make_unique<DialogoMensaje>(forma));
    // A dialog closed without an answer counts as "Cancelar". The flag is read again because a
    // reload may have started while this dialog was open; no wait separates this test from setting
    // the flag, so on the UI thread two reloads cannot both pass.
    if (!respuesta.value_or(false) || recargaEnCurso) co_return;
    recargaEnCurso = true;
    const Mapa resultado = co_await puertosPantallas().isar().TraerAlimentosYReq(puertosPantallas().limites.catalogo);
    // Cleared before the page is checked: if the page was closed meanwhile, returning first would
    // leave the flag set and block later reloads in the whole program.
    recargaEnCurso = false;
    if (!viva) co_return;
    // Success needs the entry "bool" to be present, to be a boolean and to be true; an absent
    // entry or one of another type is reported as a failure.
    const Valor* hecho = resultado.buscar("bool");
    const bool bien = hecho && hecho->esBooleano() && hecho->comoBooleano();
    MostrarAlerta::simple(this, textoUtf8(bien ? kRestauradoBien : kRestauradoMal));
}

QCoro::Task<> PantallaConfiguracion::cerrarSesion() { co_await cerrarSesionYVolverAlInicio(this); }

}  // namespace ralvenix
