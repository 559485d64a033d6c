#pragma once
// One feed line of the open classic diet as a card: its name, "Delete" and the price, the
// lower and raise buttons around the amount, and a slider shown with the eye button. The
// amount is shown and typed as fed, or as dry matter while the diet's `agregarBS` is on.
// Every change goes through the classic diet state on this card's own line object and is
// stored: a drag recalculates on each step and stores once, at the release; a wheel turn,
// a click on the groove or an arrow key stores at once. refrescar() rewrites the texts;
// the card is built again only when the diet's lines are replaced. UI thread only.

#include <QFrame>
#include <memory>

#include <qcoro/qcorotask.h>

#include "modelos/alimentosDietas.h"

class QLabel;
class QPushButton;
class QSlider;
class QToolButton;

namespace ralvenix {

class ProviderDieta;
class SeguidorTema;

class sliderWid : public QFrame {
public:
    sliderWid(std::shared_ptr<ProviderDieta> estado, std::shared_ptr<AlimentosDietas> linea, QWidget* padre = nullptr);
    ~sliderWid() override;

    void refrescar();

    const std::shared_ptr<AlimentosDietas>& linea() const { return linea_; }
    double maximoDeslizador() const { return maximo_; }
    bool deslizadorVisible() const;
    QString textoCantidad() const;
    QString textoPrecio() const;

    // The controls, as a tap or a drag would use them.
    void subir();
    void bajar();
    void alternarDeslizador();
    void arrastrarA(int paso);  // 0 to 1000 of the maximum
    void soltar();
    QSlider* deslizador() const { return deslizador_; }
    QCoro::Task<> editarCantidad();
    QCoro::Task<> editarPrecio();
    QCoro::Task<> eliminar();

    static constexpr int kDivisiones = 1000;

private:
    void aplicarTema(bool oscuro);
    void colocarDeslizador();
    void moverDeslizador(int paso);

    std::shared_ptr<ProviderDieta> estado_;
    std::shared_ptr<AlimentosDietas> linea_;
    double maximo_;
    QLabel* nombre_;
    QPushButton* precio_;
    QPushButton* cantidad_;
    QToolButton* ojo_;
    QSlider* deslizador_;
    QWidget* hueco_;
    bool oscuro_ = false;
    std::unique_ptr<SeguidorTema> tema_;
};

}  // namespace ralvenix
