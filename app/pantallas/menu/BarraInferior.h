#pragma once
// The shell's floating bottom bar: one item per page in equal widths; the selected item is
// filled with the brand green and shows its icon and, in a window wider than 664, its label;
// the others show their icon in green. Changes of the selection slide over 200 ms.

#include <QVariantAnimation>
#include <QWidget>
#include <functional>
#include <vector>

namespace ralvenix {

class BarraInferior : public QWidget {
public:
    struct Item {
        QString icono;
        QString etiqueta;
    };
    BarraInferior(std::vector<Item> items, std::function<void(int)> alElegir, QWidget* padre = nullptr);

    void fijarSeleccion(int indice);
    int seleccion() const { return seleccion_; }
    // Whether the selected item shows its label (the window is wider than 664).
    bool muestraEtiqueta() const;
    QRect zonaItem(int indice) const;

    static constexpr int kAnchoMinimoEtiqueta = 664;
    static constexpr int kAlto = 64;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    std::vector<Item> items_;
    std::function<void(int)> alElegir_;
    int seleccion_ = 0;
    QVariantAnimation deslizar_;
};

}  // namespace ralvenix
