#include "UI/Tema/MenuIconosTema.h"

#include "UI/Tema/Iconos.h"
#include "UI/Tema/SeguidorTema.h"
#include "UI/Tema/TemaVisual.h"

namespace ralvenix {
namespace {

constexpr char kPropiedadIcono[] = "iconoEntrada";
constexpr int kLadoIcono = 20;

}  // namespace

MenuIconosTema::MenuIconosTema(QWidget* padre) : QMenu(padre) {
    tema_ = std::make_unique<SeguidorTema>([this](bool oscuro) {
        oscuro_ = oscuro;
        pintarIconos();
    });
}

MenuIconosTema::~MenuIconosTema() = default;

QAction* MenuIconosTema::agregarEntrada(const QString& icono, const QString& texto, std::function<void()> alElegir) {
    QAction* a = addAction(iconoDe(icono, kLadoIcono, colorTextoTema(oscuro_)), texto);
    a->setProperty(kPropiedadIcono, icono);
    connect(a, &QAction::triggered, this, [f = std::move(alElegir)] {
        if (f) f();
    });
    return a;
}

void MenuIconosTema::pintarIconos() {
    const QColor color = colorTextoTema(oscuro_);
    for (QAction* a : actions()) {
        const QString icono = a->property(kPropiedadIcono).toString();
        if (!icono.isEmpty()) a->setIcon(iconoDe(icono, kLadoIcono, color));
    }
}

}  // namespace ralvenix
