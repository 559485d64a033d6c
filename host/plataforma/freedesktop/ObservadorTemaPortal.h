#pragma once
// Listens to the desktop portal's settings and reports changes of the colour scheme.

#include <QDBusVariant>
#include <QObject>
#include <functional>

namespace ralvenix::host {

class ObservadorTemaPortal : public QObject {
    Q_OBJECT
public:
    ObservadorTemaPortal(std::function<void()> alCambiar, QObject* padre);

private slots:
    void alCambiarAjuste(const QString& espacio, const QString& clave, const QDBusVariant& valor);

private:
    std::function<void()> alCambiar_;
};

}  // namespace ralvenix::host
