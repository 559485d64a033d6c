#pragma once
// The entry of the shared catalogues' administration: a banner and two cards, one for the
// shared feeds' list and one for the shared requirement sets' list. It holds no data; the
// backend's rules decide what an account may do there. UI thread only.

#include <QWidget>
#include <vector>

namespace ralvenix {

class TarjetaGestion;

class InicioAdministrador : public QWidget {
public:
    explicit InicioAdministrador(QWidget* padre = nullptr);

    const std::vector<TarjetaGestion*>& tarjetas() const { return tarjetas_; }

private:
    std::vector<TarjetaGestion*> tarjetas_;
};

}  // namespace ralvenix
