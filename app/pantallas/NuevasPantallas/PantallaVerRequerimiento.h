#pragma once
// The read-only view of one requirement set, opened on top from the requirement catalogue:
// its kinds, name, description and dates, then one card per restriction with every part
// that is set. It reads nothing from the store and changes nothing. UI thread only.

#include <QWidget>

#include "ModelosFirebase/ModeloRequerimiento.h"

namespace ralvenix {

class PantallaVerRequerimiento : public QWidget {
public:
    explicit PantallaVerRequerimiento(ModeloRequerimiento requerimiento, QWidget* padre = nullptr);

    const ModeloRequerimiento& requerimiento() const { return requerimiento_; }
    // Each restriction card's texts, in order (for tests and tools).
    std::vector<QStringList> textosTarjetas() const;

    static constexpr int kAnchoTarjeta = 420;

private:
    ModeloRequerimiento requerimiento_;
    std::vector<QWidget*> tarjetas_;
};

}  // namespace ralvenix
