#pragma once
// The three-dots button that opens a screen's menu: the "more_vert" icon on a 40×40 hit area,
// tooltip "Menú", no drop-down arrow. Reached with Tab; Enter or Space opens it as a click
// does. The icon is white over dark or picture bars, or the theme's text colour over a
// themed bar (following the theme); over a picture a round translucent background keeps it
// readable. With a menu set it pops that menu up at once; without, it only reports clicks.

#include <QToolButton>
#include <memory>

namespace ralvenix {

class SeguidorTema;

class BotonMenuPuntos : public QToolButton {
public:
    enum class Color { blanco, textoTema };
    enum class Fondo { ninguno, redondoTranslucido };

    explicit BotonMenuPuntos(Color color, Fondo fondo = Fondo::ninguno, QWidget* padre = nullptr);
    ~BotonMenuPuntos() override;

    QColor colorIcono() const;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    Color color_;
    Fondo fondo_;
    bool oscuro_ = false;
    std::unique_ptr<SeguidorTema> tema_;
};

}  // namespace ralvenix
