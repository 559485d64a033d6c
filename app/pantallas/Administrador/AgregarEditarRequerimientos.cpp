/*
 * Builds the requirement editor page around one working copy and saves that copy to the cloud. The
 * panels edit the copy; the save checks the typed numbers, then the copy's bounds and its name,
 * and only then builds the document and waits for the write. A failure leaves the page open with
 * its edits, while a success records the result and closes the page. The destructor is the single
 * place that reports to the caller, so closing without saving reports false.
 */
#include "pantallas/Administrador/AgregarEditarRequerimientos.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "Extras/PantallaCargando.h"
#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Decoraciones/BarraSuperior.h"
#include "UI/Marco/EsperarPantalla.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Marco/Marco.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "UI/Tema/Iconos.h"
#include "UI/Teclado/CampoRechazado.h"
#include "pantallas/Administrador/PiezasTarjetaAdmin.h"
#include "pantallas/Administrador/ReglasRequerimientoAdmin.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EstiloEditorDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/PanelesEditorRequerimiento.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/ReglasEditarReq.h"
#include "pantallas/restricciones/CampoNumero.h"
#include "servicios/api/NubePredeterminada.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {
namespace {

constexpr const char* kColeccionRequerimientos = "databaseRequerimientos";

// The port is consulted on each call, so drawing an id and writing a document both follow whatever
// port is set at that moment.
plugins::BaseDatosNube nubeRequerimientos() {
    const PuertosPantallas& p = puertosPantallas();
    return p.nube ? p.nube() : baseDatosNube();
}

// The working copy: a new set's defaults, or the given set's own values over a copy of its
// restrictions (so that leaving without saving changes nothing the list holds).
ModeloRequerimiento copiaInicial(enumTipoEdicionRequerimiento modo, const std::optional<ModeloRequerimiento>& dado) {
    ModeloRequerimiento c;
    c.tipoModelo = EnumTipoModeloRestriccion::personalizado;
    c.tipoGanado = EnumTipoGanado::GanadoEngorda;
    c.eliminado = false;
    c.creacionUsuario = false;
    c.fechaCreacion = FechaHora::ahoraUtc();
    c.fechaActualizacion = c.fechaCreacion;
    // Seven fields come from the given set; `eliminado`, `creacionUsuario` and
    // `fechaActualizacion` keep the defaults above. Mode `editar` without a set falls to the other
    // branch and receives a fresh id, hence the header's precondition.
    if (modo == enumTipoEdicionRequerimiento::editar && dado) {
        const ModeloRequerimiento d = dado->copia();
        c.uid = d.uid;
        c.nombre = d.nombre;
        c.descripcion = d.descripcion;
        c.tipoModelo = d.tipoModelo;
        c.tipoGanado = d.tipoGanado;
        c.fechaCreacion = d.fechaCreacion;
        c.restricciones = d.restricciones;
    } else {
        // Drawn once: every press of the save writes the same document.
        c.uid = nubeRequerimientos().coleccion(kColeccionRequerimientos).documento().id();
    }
    return c;
}

// A free coroutine: its arguments live in its frame, so the write goes on when the page is
// gone.
QCoro::Task<> escribirRequerimiento(bool agregar, Mapa documento, std::string uid) {
    // The reference is obtained from the cloud port and the uid alone, so nothing here touches the
    // page while the write is pending.
    const plugins::RefDocumento ref = nubeRequerimientos().coleccion(kColeccionRequerimientos).documento(uid);
    if (agregar)
        co_await ref.establecer(std::move(documento));
    else
        co_await ref.actualizar(std::move(documento));
}

}  // namespace

AgregarEditarRequerimientos::AgregarEditarRequerimientos(enumTipoEdicionRequerimiento modo,
                                                         std::optional<ModeloRequerimiento> requerimiento,
                                                         AlCerrar alCerrar, QWidget* padre)
    : QWidget(padre), modo_(modo), copia_(copiaInicial(modo, requerimiento)), alCerrar_(std::move(alCerrar)) {
    const bool oscuro = temaOscuroActual();
    const bool agregar = modo_ == enumTipoEdicionRequerimiento::agregar;
    setAutoFillBackground(true);
    auto* exterior = new QVBoxLayout(this);
    exterior->setContentsMargins(0, 0, 0, 0);
    exterior->setSpacing(0);
    auto* barra = new BarraSuperior(this);
    barra->agregarTitulo(editorDieta::etiquetaPlana(
        agregar ? QStringLiteral("Agregar Requerimientos") : QStringLiteral("Editar Requerimientos"), 19, 700));
    auto* guardar = new QToolButton;
    guardar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    guardar->setIcon(iconoDe(QStringLiteral("save"), 18, Qt::white));
    guardar->setText(agregar ? QStringLiteral("Guardar") : QStringLiteral("Actualizar"));
    guardar->setStyleSheet(QStringLiteral("QToolButton { background: #00875E; color: white; border-radius: 16px; "
                                          "padding: 6px 14px; font-weight: 600; } "
                                          "QToolButton:disabled { background: #9E9E9E; }"));
    // The click starts the coroutine and does not wait for it. The explicit `this->` is needed
    // because the plain name would find the local button.
    connect(guardar, &QAbstractButton::clicked, this, [this] { iniciarSinEsperar(this->guardar()); });
    botonGuardar_ = guardar;
    barra->agregarAccion(guardar);
    exterior->addWidget(barra);

    PanelesEditorRequerimiento::Variante variante;
    variante.restriccionNueva = administrador::restriccionNuevaAdmin;
    variante.moverTarjetas = true;
    variante.chipsDeCatalogo = true;
    // The theme flag is captured by value because cards can be completed long after this
    // constructor has returned.
    variante.completarTarjeta = [oscuro](TarjetaRestriccion& t) { administrador::completarTarjetaAdmin(t, oscuro); };
    // The save reads `copia_`, not the widgets, so what the panels accept has to end up in this
    // member.
    paneles_ = new PanelesEditorRequerimiento(copia_, std::move(variante), oscuro, this);

    cuerpo_ = new QWidget(this);
    auto* fila = new QHBoxLayout(cuerpo_);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(0);
    // The nutrient panel keeps 360 pixels at any window size; the set's panel has the only stretch
    // factor and takes the remaining width.
    paneles_->panelNutrientes()->setFixedWidth(360);
    fila->addWidget(paneles_->panelNutrientes());
    auto* separador = new QFrame;
    separador->setFixedWidth(1);
    separador->setStyleSheet(QStringLiteral("background: %1;").arg(oscuro ? "#3A3F45" : "#D0D4D8"));
    fila->addWidget(separador);
    fila->addWidget(paneles_->panelConjunto(), 1);
    exterior->addWidget(cuerpo_, 1);
    // The busy layer belongs to the body, not the page, so the top bar stays outside it; that is
    // why the save button is disabled separately.
    cargando_ = new PantallaCargando(cuerpo_);
}

AgregarEditarRequerimientos::~AgregarEditarRequerimientos() {
    // The callback is taken out of the member before it runs, so it cannot be called twice. It
    // receives false unless a save set `guardado_`.
    if (alCerrar_) std::exchange(alCerrar_, nullptr)(guardado_);
}

// The flag stops a second save started from code, the disabled button stops one from a click, and
// the layer covers the panels; all three change together.
void AgregarEditarRequerimientos::fijarOcupado(bool ocupado) {
    ocupado_ = ocupado;
    botonGuardar_->setEnabled(!ocupado);
    cargando_->fijarVisible(ocupado);
}

QCoro::Task<> AgregarEditarRequerimientos::guardar() {
    if (ocupado_) co_return;
    // Nothing is written while a bound or penalty is refused, typed or held by the set.
    std::optional<QString> rechazo = CampoNumero::primerRechazo(paneles_->panelConjunto());
    // The fields are asked first because a refused text may never have reached the copy; the copy
    // is checked only when the fields hold nothing refused, so a single message is shown.
    if (!rechazo)
        if (auto r = rechazoRequerimiento(copia_)) rechazo = QString::fromStdString(*r);
    if (rechazo) {
        MostrarAlerta::error(this, *rechazo);
        enfocarPrimerRechazo(paneles_->panelConjunto());  // what is typed next corrects the refused value
        co_return;
    }
    if (!editorDieta::nombreRequerimientoValido(copia_.nombre)) {
        const auto t = editorDieta::kAgregaUnNombre;
        // The length is passed explicitly, so the text need not end in a null character.
        MostrarAlerta::barra(this, QString::fromUtf8(t.data(), static_cast<int>(t.size())));
        enfocarRechazo(paneles_->campoNombre());
        co_return;
    }
    // Taken before the wait, since the user can close the page while the write is under way.
    GuardiaPantalla viva(this);
    fijarOcupado(true);
    const bool agregar = modo_ == enumTipoEdicionRequerimiento::agregar;
    std::string error;
    // Named first: GCC 12 copies a temporary of a co_await expression bytewise and destroys
    // both copies.
    Mapa documento = agregar ? administrador::documentoNuevo(copia_) : administrador::documentoEditado(copia_);
    // Map and uid are both fixed before the wait, so the write does not depend on the page's copy
    // afterwards.
    std::string uid = copia_.uid;
    try {
        co_await escribirRequerimiento(agregar, std::move(documento), std::move(uid));
    } catch (const std::exception& e) {
        error = e.what();
        // An empty `error` means success below, so an exception without a message needs a text of
        // its own or it would close the page as saved.
        if (error.empty()) error = "error desconocido";
    }
    // This test must precede any use of a member: once the page is gone, the outcome of the write
    // is dropped without an alert.
    if (!viva) co_return;
    fijarOcupado(false);
    if (!error.empty()) {
        MostrarAlerta::error(this, QStringLiteral("No fue posible guardar el requerimiento: ") + QString::fromStdString(error));
        co_return;
    }
    // Set before closing, because the destructor passes this value to the caller.
    guardado_ = true;
    cerrarPantalla(this);
}

QCoro::Task<bool> AgregarEditarRequerimientos::abrir(QWidget* contexto, enumTipoEdicionRequerimiento modo,
                                                     std::optional<ModeloRequerimiento> requerimiento) {
    auto crear = [modo, requerimiento = std::move(requerimiento)](std::function<void(bool)> responder) mutable {
        return std::make_unique<AgregarEditarRequerimientos>(modo, std::move(requerimiento), std::move(responder));
    };
    const bool resultado = co_await abrirYEsperar<bool>(contexto, std::move(crear));
    co_return resultado;
}

}  // namespace ralvenix
