#pragma once
// A chip: a tinted rounded box with an icon and one line of plain text, cut with an
// ellipsis when too long (the whole text in its tooltip).

#include <QWidget>

class QLabel;

namespace ralvenix {

class ChipTexto : public QWidget {
public:
    ChipTexto(const QString& icono, QWidget* padre = nullptr);

    void fijarTexto(const QString& texto, const QColor& color);
    // The whole text, as given.
    const QString& texto() const { return completo_; }

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void recortar();

    QLabel* texto_;
    QString completo_;
};

}  // namespace ralvenix
