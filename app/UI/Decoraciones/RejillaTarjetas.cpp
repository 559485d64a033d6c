#include "UI/Decoraciones/RejillaTarjetas.h"

#include "UI/Decoraciones/TarjetaAccion.h"
#include "UI/Marco/DisposicionFluida.h"
#include "UI/Textos/TextoUtf8.h"

namespace ralvenix {

RejillaTarjetas::RejillaTarjetas(QWidget* padre) : QWidget(padre) { new DisposicionFluida(this, kSeparacion); }

TarjetaAccion* RejillaTarjetas::agregar(const char* titulo, const char* descripcion, const char* icono,
                                        std::uint32_t color, std::function<void()> accion) {
    auto* tarjeta = new TarjetaAccion(textoUtf8(titulo), textoUtf8(descripcion), textoUtf8(icono), color,
                                      std::move(accion), this);
    layout()->addWidget(tarjeta);
    return tarjeta;
}

void RejillaTarjetas::reacomodar() { layout()->invalidate(); }

}  // namespace ralvenix
