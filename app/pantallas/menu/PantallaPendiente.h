#pragma once
// Stands for a page or screen that a later version adds: it names it. Opened on top, it has
// a back button.

#include <QWidget>

namespace ralvenix {

class PantallaPendiente : public QWidget {
public:
    PantallaPendiente(const QString& nombre, bool conVolver, QWidget* padre = nullptr);
    const QString& nombre() const { return nombre_; }

private:
    QString nombre_;
};

}  // namespace ralvenix
