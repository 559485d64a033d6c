#pragma once
// The rounded box of the measurement screens: 49 high, radius 10, the theme's box colour
// (0xFF282D33 dark, 0xFFDFDFDF light), an optional text centred and an optional border.
// ZilQ_CajaTexto, ZilQ_CajaTextoExp, ZilQ_CajaIcono and ZilQ_CajaCuentaMasMenos are made
// of it.

#include <QWidget>
#include <functional>
#include <memory>

#include "UI/Herramientas/Margenes.h"
#include "UI/Tema/SeguidorTema.h"

namespace ralvenix {

class CajaTema : public QWidget {
public:
    explicit CajaTema(QWidget* padre = nullptr);

    void fijarTexto(const QString& texto, int tamano = 16, int peso = 400);
    void fijarBorde(bool borde) {
        borde_ = borde;
        update();
    }
    void fijarFondo(bool conFondo) {
        conFondo_ = conFondo;
        update();
    }
    void alTocar(std::function<void()> f) { alTocar_ = std::move(f); }
    const QString& texto() const { return texto_; }
    bool oscuro() const { return tema_->oscuro(); }

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    QString texto_;
    int tamano_ = 16;
    int peso_ = 400;
    bool borde_ = false;
    bool conFondo_ = true;
    std::function<void()> alTocar_;
    std::unique_ptr<SeguidorTema> tema_;
};

// Places `caja` inside a widget with the outer margins.
QWidget* conMargenes(QWidget* caja, Margenes m, QWidget* padre);

}  // namespace ralvenix
