#pragma once
// The window's lasting, quiet mark while the cloud cannot be reached: a small pill in the
// top right corner saying so, shown as long as the mirror keeps trying and gone once it
// reaches the cloud (the start's blue bar says why only for its few seconds). It takes no
// clicks and no focus. The frame owns it. UI thread only.

#include <QWidget>

#include "UI/Tema/SeguidorTema.h"
#include "servicios/baseDeDatos/CambiosDeRegistros.h"

namespace ralvenix {

class MarcaSinNube : public QWidget {
public:
    // Follows the process's mirror (CambiosDeRegistros::delProceso()).
    explicit MarcaSinNube(QWidget* marco);

    static inline const QString kTexto = QStringLiteral("Sin conexión con la nube");

    // Places itself in the frame's top right corner.
    void recolocar();
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void seguir(bool sinConexion);

    OyenteCambios oyente_;
    SeguidorTema tema_;
};

}  // namespace ralvenix
