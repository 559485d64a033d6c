#include "UI/Marco/Marco.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "UI/Marco/ColaAlertas.h"
#include "UI/Marco/MarcaSinNube.h"
#include "UI/Teclado/AnilloFoco.h"
#include "UI/Teclado/EnterEnBotones.h"
#include "UI/Teclado/RuedaConFoco.h"
#include "UI/Tema/TemaVisual.h"

namespace ralvenix {
namespace {

std::vector<QPointer<Marco>>& marcos() {
    static std::vector<QPointer<Marco>> lista;
    return lista;
}

// Dialog barriers are told apart from screens by this property.
constexpr const char* kPropiedadCapa = "ralvenixCapa";

bool hayCapaVisible(const QWidget* marco) {
    for (const QObject* o : marco->children())
        if (o->property(kPropiedadCapa).toBool() && static_cast<const QWidget*>(o)->isVisible()) return true;
    return false;
}

}  // namespace

Marco::Marco(QWidget* vista)
    : QWidget(vista),
      alertas_(std::make_unique<ColaAlertas>(this)),
      tema_([](bool oscuro) { aplicarTemaAplicacion(oscuro); }) {
    if (vista) {
        auto* disposicion = qobject_cast<QVBoxLayout*>(vista->layout());
        if (!vista->layout()) {
            disposicion = new QVBoxLayout(vista);
            disposicion->setContentsMargins(0, 0, 0, 0);
        }
        if (disposicion) disposicion->addWidget(this);
    }
    setAutoFillBackground(true);
    instalarAnilloFoco();
    instalarEnterEnBotones();
    instalarRuedaConFoco();
    sinNube_ = new MarcaSinNube(this);
    marcos().emplace_back(this);
}

Marco::~Marco() {
    auto& lista = marcos();
    lista.erase(
        std::remove_if(lista.begin(), lista.end(), [this](const QPointer<Marco>& m) { return !m || m == this; }),
        lista.end());
}

Marco* Marco::de(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (auto* m = dynamic_cast<const Marco*>(w)) return const_cast<Marco*>(m);
    return principal();
}

Marco* Marco::principal() {
    auto& lista = marcos();
    for (auto it = lista.rbegin(); it != lista.rend(); ++it)
        if (*it) return *it;
    return nullptr;
}

void Marco::abrirEncima(std::unique_ptr<QWidget> pantalla) {
    QWidget* nueva = pantalla.release();
    nueva->setParent(this);
    nueva->setGeometry(rect());
    pila_.emplace_back(nueva);
    mostrarCima();
}

void Marco::reemplazarPila(std::unique_ptr<QWidget> pantalla) {
    std::vector<QPointer<QWidget>> anteriores;
    anteriores.swap(pila_);
    abrirEncima(std::move(pantalla));
    for (auto& p : anteriores)
        if (p) {
            p->hide();
            p->deleteLater();
        }
}

void Marco::cerrar(QWidget* pantalla) {
    auto it = std::find(pila_.begin(), pila_.end(), pantalla);
    if (it == pila_.end()) return;
    pila_.erase(it);
    pantalla->hide();
    pantalla->deleteLater();
    mostrarCima();
}

bool Marco::cerrarConLasDeEncima(QWidget* pantalla) {
    const auto desde = std::find(pila_.begin(), pila_.end(), pantalla);
    if (desde == pila_.end()) return false;
    // A dialog over a screen that goes has nothing left to answer to: it closes first,
    // the latest first, answering nothing.
    const std::vector<QPointer<QWidget>> quitadas(desde, pila_.end());
    std::vector<Capa> abiertas;
    abiertas.swap(capas_);
    for (auto it = abiertas.rbegin(); it != abiertas.rend(); ++it) {
        if (!it->capa) continue;
        if (!it->pantalla || std::find(quitadas.begin(), quitadas.end(), it->pantalla) == quitadas.end()) {
            capas_.insert(capas_.begin(), std::move(*it));
            continue;
        }
        if (it->cerrar) {
            it->cerrar();
        } else {
            it->capa->hide();
            it->capa->deleteLater();
        }
    }
    while (!pila_.empty()) {
        QPointer<QWidget> cima = pila_.back();
        pila_.pop_back();
        if (!cima) continue;
        cima->hide();
        cima->deleteLater();
        if (cima == pantalla) break;
    }
    mostrarCima();
    return true;
}

QWidget* Marco::pantallaActual() const {
    for (auto it = pila_.rbegin(); it != pila_.rend(); ++it)
        if (*it) return *it;
    return nullptr;
}

int Marco::profundidad() const {
    return static_cast<int>(std::count_if(pila_.begin(), pila_.end(), [](const auto& p) { return !p.isNull(); }));
}

void Marco::colocarCapa(QWidget* capa, const QWidget* contexto, std::function<void()> cerrar) {
    QWidget* sobre = contexto ? pantallaDe(contexto) : pantallaActual();
    capas_.erase(std::remove_if(capas_.begin(), capas_.end(), [](const Capa& c) { return !c.capa; }), capas_.end());
    capas_.push_back({capa, sobre, std::move(cerrar)});
    capa->setParent(this);
    capa->setProperty(kPropiedadCapa, true);
    capa->setGeometry(rect());
    capa->show();
    ordenarCapas();
}

QWidget* Marco::pantallaDe(const QWidget* w) const {
    for (; w; w = w->parentWidget()) {
        if (std::find(pila_.begin(), pila_.end(), w) != pila_.end()) return const_cast<QWidget*>(w);
        for (const Capa& c : capas_)
            if (c.capa == w) return c.pantalla;
    }
    return pantallaActual();
}

void Marco::mostrarCima() {
    QWidget* cima = pantallaActual();
    for (auto& p : pila_)
        if (p && p != cima) p->hide();
    if (cima) {
        cima->setGeometry(rect());
        cima->show();
        cima->raise();
        QWidget* enfocado = cima->focusWidget();
        if (!enfocado)
            cima->setFocus();
        else if (!hayCapaVisible(this) && enfocado->isVisibleTo(cima))
            enfocado->setFocus();  // back where the keyboard left it before the screen above opened
    }
    ordenarCapas();
    // The bars keep clear of the new screen's bottom buttons, once it is laid out.
    QTimer::singleShot(0, this, [this] { alertas_->recolocar(); });
}

void Marco::ordenarCapas() {
    // The cloud's mark and the lasting bar sit above the screens; dialogs keep the order they
    // were opened in, above them; the passing bars stay on top. raise() moves a widget to
    // the end of the very list being walked: walk a copy.
    sinNube_->raise();
    if (QWidget* fija = alertas_->barraFija()) fija->raise();
    const QObjectList hijos = children();
    for (QObject* hijo : hijos)
        if (auto* w = qobject_cast<QWidget*>(hijo); w && w->property(kPropiedadCapa).toBool()) w->raise();
    alertas_->elevar();
}

namespace {

// The back action a screen gave for Escape, kept as a child of the screen.
class AccionVolver : public QObject {
public:
    AccionVolver(QWidget* pantalla, std::function<void()> volver) : QObject(pantalla), volver(std::move(volver)) {
        setObjectName(kNombre);
    }
    static AccionVolver* de(const QWidget* pantalla) {
        return dynamic_cast<AccionVolver*>(pantalla->findChild<QObject*>(kNombre, Qt::FindDirectChildrenOnly));
    }
    static constexpr const char* kNombre = "ralvenixAccionVolver";
    std::function<void()> volver;
};

}  // namespace

void Marco::fijarVolverConEscape(QWidget* pantalla, std::function<void()> volver) {
    delete AccionVolver::de(pantalla);
    new AccionVolver(pantalla, std::move(volver));
}

void Marco::keyPressEvent(QKeyEvent* evento) {
    QWidget* cima = pantallaActual();
    if (evento->key() != Qt::Key_Escape || evento->modifiers() != Qt::NoModifier || !cima) {
        QWidget::keyPressEvent(evento);
        return;
    }
    if (auto* accion = AccionVolver::de(cima)) {
        if (accion->volver) accion->volver();
        return;
    }
    for (auto* boton : cima->findChildren<QAbstractButton*>(QStringLiteral("volver")))
        if (boton->isVisibleTo(cima) && boton->isEnabled()) {
            boton->click();
            return;
        }
    QWidget::keyPressEvent(evento);
}

void Marco::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    for (QObject* hijo : children())
        if (auto* w = qobject_cast<QWidget*>(hijo);
            w && w != alertas_->barra() && w != alertas_->barraFija() && w != sinNube_)
            w->setGeometry(rect());
    sinNube_->recolocar();
    alertas_->recolocar();
}

void abrirEncima(QWidget* contexto, std::unique_ptr<QWidget> pantalla) {
    Marco* m = Marco::de(contexto);
    if (!m) throw std::logic_error("no hay marco de pantallas");
    m->abrirEncima(std::move(pantalla));
}

void reemplazarPila(QWidget* contexto, std::unique_ptr<QWidget> pantalla) {
    Marco* m = Marco::de(contexto);
    if (!m) throw std::logic_error("no hay marco de pantallas");
    m->reemplazarPila(std::move(pantalla));
}

void cerrarPantalla(QWidget* pantalla) {
    if (Marco* m = Marco::de(pantalla)) m->cerrar(pantalla);
}

}  // namespace ralvenix
