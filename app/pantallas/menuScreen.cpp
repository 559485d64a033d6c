#include "pantallas/menuScreen.h"

#include <QMouseEvent>
#include <QShortcut>
#include <QTimer>

#include "SystemaAlerta/AvisoCambiosRechazados.h"
#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Marco/ColaAlertas.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "base/Consola.h"
#include "UI/Marco/Marco.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "pantallas/CerrarSesion.h"
#include "pantallas/PaginasMenu.h"
#include "pantallas/PantallaActualizarDatos.h"
#include "pantallas/menu/AbrirPaginaWeb.h"
#include "pantallas/menu/BarraInferior.h"
#include "pantallas/menu/MenuLateral.h"
#include "servicios/baseDeDatos/IsarService.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/sincronizacion/AvisoDeReemplazo.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix {
namespace {

constexpr int kBordeArrastre = 24;   // a drag that starts this close to the left edge
constexpr int kArrastreMinimo = 40;  // and goes this far to the right opens the menu

std::vector<BarraInferior::Item> itemsBarra() {
    std::vector<BarraInferior::Item> items;
    for (const PaginaMenu& p : paginasMenu()) items.push_back({p.icono, p.etiqueta});
    return items;
}

}  // namespace

menuScreen::menuScreen(QWidget* padre) : QWidget(padre) {
    setAutoFillBackground(true);
    barra_ = new BarraInferior(
        itemsBarra(), [this](int i) { elegirPagina(i); }, this);
    barra_->fijarSeleccion(indice_);
    ColaAlertas::tratarComoBotones(barra_);
    MenuLateral::Acciones acciones;
    const DestinosMenuLateral& destinos = destinosMenuLateral();
    acciones.cuenta = [this, f = destinos.cuenta] { abrirEncima(this, f()); };
    acciones.copias = [this, f = destinos.copias] { abrirEncima(this, f()); };
    acciones.chats = [this, f = destinos.chats] { abrirEncima(this, f()); };
    acciones.paginaWeb = [](const std::string& clave) { abrirPaginaWeb(clave); };
    acciones.cerrarSesion = [this] { iniciarSinEsperar(cerrarSesion()); };
    menu_ = new MenuLateral(std::move(acciones), this);
    borde_ = new QWidget(this);
    borde_->setAttribute(Qt::WA_NoSystemBackground);
    borde_->installEventFilter(this);
    auto* atajo = new QShortcut(QKeySequence(QStringLiteral("Ctrl+M")), this);
    connect(atajo, &QShortcut::activated, this, [this] { abrirMenuLateral(); });
    if (ProviderSystem* s = puertosPantallas().sistema) {
        fuente_ = s;
        oyente_ = s->agregarOyente([this] { redibujar(); });
    }
    reemplazos_ = CambiosDeRegistros::delProceso().alReemplazar(
        [this](const CambiosDeRegistros::Reemplazo& r) { iniciarSinEsperar(avisarReemplazo(r)); });
    fallosEspejo_ = CambiosDeRegistros::delProceso().alFallarEspejo([this](const CambiosDeRegistros::FalloDelEspejo& f) {
        MostrarAlerta::error(this, QString::fromStdString(f.aviso()));
    });
    rechazados_ = std::make_unique<AvisoCambiosRechazados>(this);
    elegirPagina(indice_);
    redibujar();
}

QCoro::Task<> menuScreen::avisarReemplazo(CambiosDeRegistros::Reemplazo reemplazo) {
    // Diet and recipe lines are named by their feeds' names, read here: the cloud document
    // holds only the feeds' ids.
    espejo::NombresDeAlimentos nombres;
    const std::vector<std::string> uids = espejo::alimentosNombrados(reemplazo);
    if (!uids.empty()) {
        GuardiaPantalla viva(this);
        std::vector<std::shared_ptr<IngredienteDieta>> lineas;
        for (const std::string& uid : uids) lineas.push_back(std::make_shared<IngredienteDieta>(IngredienteDieta{uid, 0, 0, 0}));
        try {
            const std::vector<ModeloAlimentoBase> alimentos = co_await puertosPantallas().isar().obtenerAllAlimentosDeDieta(lineas);
            for (const ModeloAlimentoBase& a : alimentos) nombres[a.uid] = a.nombre;
        } catch (const std::exception& e) {
            escribirEnConsola(std::string("Error al leer los alimentos del aviso: ") + e.what());
        }
        if (!viva) co_return;
    }
    const std::string aviso = espejo::textoDeReemplazo(reemplazo, nombres);
    if (!aviso.empty()) MostrarAlerta::info(this, QString::fromStdString(aviso));
}

menuScreen::~menuScreen() {
    if (fuente_ && puertosPantallas().sistema == fuente_) fuente_->quitarOyente(oyente_);
}

std::unique_ptr<QWidget> menuScreen::sowWidget(int indice) {
    if (indice < 0 || indice >= static_cast<int>(paginasMenu().size())) return nullptr;
    return paginasMenu()[static_cast<std::size_t>(indice)].crear();
}

void menuScreen::elegirPagina(int indice) {
    // The item already chosen repaints its page as it stands (search text, scroll and all).
    if (pagina_ && indice == indice_) {
        pagina_->update();
        return;
    }
    indice_ = indice;
    barra_->fijarSeleccion(indice);
    if (pagina_) pagina_->deleteLater();
    // Created afresh: nothing of the earlier page's state is kept.
    std::unique_ptr<QWidget> nueva = sowWidget(indice);
    pagina_ = nueva.release();
    if (pagina_) {
        pagina_->setParent(this);
        pagina_->show();
    }
    colocar();
}

void menuScreen::redibujar() {
    ++redibujos_;
    const ProviderSystem* s = puertosPantallas().sistema;
    if (s) menu_->fijarNombre(QString::fromStdString(s->userConfig.name.value_or("")));
    const bool pendientes = s && (!s->alimentosPendientes.empty() || !s->requerimientosPendientes.empty());
    // A download made meanwhile drops the pending feeds: the panel is built again with what
    // is left (unless it is applying them).
    if (pendientes && panel_ && !panel_->ocupado() &&
        panel_->pendientes() != std::pair(static_cast<int>(s->alimentosPendientes.size()),
                                          static_cast<int>(s->requerimientosPendientes.size()))) {
        panel_->hide();
        panel_->deleteLater();
        panel_ = nullptr;
    }
    if (pendientes && !panel_) {
        panel_ = new PantallaActualizarDatos(static_cast<int>(s->alimentosPendientes.size()),
                                             static_cast<int>(s->requerimientosPendientes.size()), this);
        panel_->show();
    } else if (!pendientes && panel_) {
        panel_->hide();
        panel_->deleteLater();
        panel_ = nullptr;
    }
    colocar();
    update();
}

void menuScreen::colocar() {
    const int margen = 12;
    if (pagina_) pagina_->setGeometry(0, 0, width(), height() - BarraInferior::kAlto - 2 * margen);
    barra_->setGeometry(margen, height() - BarraInferior::kAlto - margen, width() - 2 * margen, BarraInferior::kAlto);
    barra_->raise();
    borde_->setGeometry(0, 0, kBordeArrastre, height());
    borde_->raise();
    if (menu_->abierto()) menu_->abrir();
    if (panel_) {
        panel_->setGeometry(rect());
        panel_->raise();
    }
}

void menuScreen::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    colocar();
}

void menuScreen::abrirMenuLateral() {
    if (panel_) return;  // the update panel keeps the shell out of use
    menu_->abrir();
    QTimer::singleShot(500, this, [this] { redibujar(); });
}

bool menuScreen::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto != borde_) return QWidget::eventFilter(objeto, evento);
    auto* raton = dynamic_cast<QMouseEvent*>(evento);
    if (!raton) return false;
    switch (evento->type()) {
        case QEvent::MouseButtonPress:
            arrastre_ = raton->globalPosition().toPoint();
            return true;
        case QEvent::MouseMove:
            if (arrastre_ && raton->globalPosition().x() - arrastre_->x() >= kArrastreMinimo) {
                arrastre_.reset();
                abrirMenuLateral();
            }
            return true;
        case QEvent::MouseButtonRelease:
            arrastre_.reset();
            return true;
        default:
            return false;
    }
}

QCoro::Task<> menuScreen::cerrarSesion() { co_await cerrarSesionYVolverAlInicio(this); }

}  // namespace ralvenix
