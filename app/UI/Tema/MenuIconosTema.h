#pragma once
// A drop-down menu whose entries carry a named icon drawn in the theme's text colour, redrawn
// when the theme changes while the menu lives (the menu's background follows the theme).
// UI thread only.

#include <QMenu>
#include <functional>
#include <memory>

namespace ralvenix {

class SeguidorTema;

class MenuIconosTema : public QMenu {
public:
    explicit MenuIconosTema(QWidget* padre = nullptr);
    ~MenuIconosTema() override;

    // Adds an entry with the icon font's icon `icono` ("print", "share", ...).
    QAction* agregarEntrada(const QString& icono, const QString& texto, std::function<void()> alElegir);

private:
    void pintarIconos();

    bool oscuro_ = false;
    std::unique_ptr<SeguidorTema> tema_;
};

}  // namespace ralvenix
