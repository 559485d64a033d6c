#pragma once
// The hub's one-column option dialogs (a diet's menu, a farm record's "Eliminar
// Análisis"): one flat entry per option, an icon and a text, red for destructive ones. An
// entry runs its action and the dialog stays open; the actions close it when they are
// done. UI thread only.

#include <QString>
#include <functional>
#include <vector>

#include "UI/Dialogos/DialogoEnVentana.h"

namespace ralvenix {

struct OpcionProductor {
    QString icono;  // icon-font name
    QString texto;
    bool roja = false;
    std::function<void()> accion;
};

class DialogoOpcionesProductor : public DialogoEnVentana {
public:
    explicit DialogoOpcionesProductor(std::vector<OpcionProductor> opciones);

    QAbstractButton* entrada(const QString& texto) const;

protected:
    void aplicarTema(bool oscuro) override;

private:
    std::vector<std::pair<QAbstractButton*, bool>> entradas_;
};

}  // namespace ralvenix
