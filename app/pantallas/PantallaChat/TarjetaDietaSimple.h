#pragma once
// A classic diet in the chat's diet picker: the wheat icon, "Nombre: ", "Descripción: " and
// "Etapa: " (its requirement copy's name, which the card reads itself: "Cargando..." until
// then, "Error null..." without one). A tap runs the card's action. UI thread.

#include <QFrame>
#include <functional>

#include <qcoro/qcorotask.h>

#include "modelos/userDieta.h"

class QLabel;

namespace ralvenix {

class TarjetaDietaSimple : public QFrame {
public:
    TarjetaDietaSimple(const UserDieta& dieta, std::function<void()> alTocar, QWidget* padre = nullptr);

    QString etapa() const;

protected:
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    QCoro::Task<> cargarEtapa(std::int64_t idDieta);

    std::function<void()> alTocar_;
    QLabel* etapa_;
};

}  // namespace ralvenix
