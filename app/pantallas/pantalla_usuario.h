#pragma once
// The account summary the side menu's "administrar cuenta" opens: the wave band with the
// user's name, the name, e-mail and phone, and the five account actions, each through the
// re-authentication dialog. Redraws at each notification of the session state. UI thread.

#include <QLabel>
#include <memory>
#include <vector>

#include "pantallas/cuenta/PantallaCuenta.h"

namespace ralvenix {

class BotonSimple;
class OyenteSesion;
class SeguidorTema;

class pantalla_usuario : public PantallaCuenta {
public:
    explicit pantalla_usuario(QWidget* padre = nullptr);
    ~pantalla_usuario() override;

    // The values shown now: name, e-mail, phone.
    QString valor(int fila) const { return valores_.at(static_cast<std::size_t>(fila))->text(); }

private:
    void redibujar();
    void aplicarTemaBotones(bool oscuro);

    std::vector<QLabel*> rotulos_;
    std::vector<QLabel*> valores_;
    std::vector<BotonSimple*> botonesTema_;
    std::unique_ptr<OyenteSesion> oyente_;
    std::unique_ptr<SeguidorTema> temaBotones_;
};

}  // namespace ralvenix
