#pragma once
// The producer hub's pinned tab area: the seven module tabs (37 high, each its own width)
// flowing in rows 8 apart on the page background, 8 below its top; the selected tab green,
// the others light grey. Its height for a window width is _alturaAccesosProductor. A tap
// selects a module. UI thread only.

#include <QWidget>
#include <functional>
#include <vector>

namespace ralvenix {

class BotonSimple;

class AccesosProductor : public QWidget {
public:
    AccesosProductor(std::function<void(int)> alElegir, QWidget* padre = nullptr);

    void fijarElegido(int modulo);
    // Places the tabs for a window this wide and takes the matching height.
    void colocar(int anchoVentana);
    BotonSimple* pestana(int modulo) const { return pestanas_[static_cast<std::size_t>(modulo - 1)]; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    std::vector<BotonSimple*> pestanas_;
    int elegido_ = 1;
};

}  // namespace ralvenix
