#pragma once
// The page of a farm measurement screen, opened on top by the hub's lists: the title bar,
// the header band cut by MyClipper over the upper half (black in the dark theme, brand
// green in the light one), and a scrolling column at most 900 wide, centred.
//
// `testigoDeGuardados()` is destroyed once the page is gone and its last store has
// finished; the list that opened the page reloads then, so it shows what was stored.
// UI thread only.

#include <QWidget>
#include <memory>

#include "UI/Tema/SeguidorTema.h"

class QScrollArea;
class QVBoxLayout;

namespace ralvenix {

class BarraSuperior;

class PaginaDeMedicion : public QWidget {
public:
    virtual QObject* testigoDeGuardados() const = 0;

    QScrollArea* area() const { return area_; }

protected:
    explicit PaginaDeMedicion(const QString& titulo, QWidget* padre = nullptr);
    // The centred column the screen fills.
    QVBoxLayout* columna() const { return columna_; }
    QWidget* contenido() const { return contenido_; }
    bool oscuro() const { return tema_->oscuro(); }

    void paintEvent(QPaintEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    BarraSuperior* barra_;
    QScrollArea* area_;
    QWidget* contenido_;
    QVBoxLayout* columna_;
    std::unique_ptr<SeguidorTema> tema_;
};

}  // namespace ralvenix
