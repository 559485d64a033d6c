#pragma once
// The flowing grid of action cards of the settings and account pages: as many cards to a
// row as fit, each row centred, `kSeparacion` apart. The cards' texts come from the pages'
// tables, in UTF-8.

#include <QWidget>
#include <cstdint>
#include <functional>

namespace ralvenix {

class TarjetaAccion;

class RejillaTarjetas : public QWidget {
public:
    explicit RejillaTarjetas(QWidget* padre = nullptr);

    TarjetaAccion* agregar(const char* titulo, const char* descripcion, const char* icono, std::uint32_t color,
                           std::function<void()> accion);
    // After cards were shown or hidden.
    void reacomodar();

    static constexpr int kSeparacion = 16;
};

}  // namespace ralvenix
