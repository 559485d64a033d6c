#pragma once
// A layout that places its items left to right at their size hints and wraps them onto
// further rows, each row centred; the height follows the width (for scroll areas). A form's
// row of controls starts its rows at the left instead, each control centred in its row's
// height (a 34 px chip beside a 46 px drop-down).

#include <QLayout>
#include <QList>

namespace ralvenix {

class DisposicionFluida : public QLayout {
public:
    enum class Filas { Centradas, AlInicio };

    explicit DisposicionFluida(QWidget* padre = nullptr, int separacion = 16, Filas filas = Filas::Centradas);
    ~DisposicionFluida() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int indice) const override { return items_.value(indice); }
    QLayoutItem* takeAt(int indice) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int ancho) const override { return colocar(QRect(0, 0, ancho, 0), false); }
    QSize minimumSize() const override;
    QSize sizeHint() const override { return minimumSize(); }
    void setGeometry(const QRect& rect) override;

private:
    // Places the visible items in `rect` (or only measures); returns the height used.
    int colocar(const QRect& rect, bool aplicar) const;

    QList<QLayoutItem*> items_;
    int separacion_;
    Filas filas_;
};

}  // namespace ralvenix
