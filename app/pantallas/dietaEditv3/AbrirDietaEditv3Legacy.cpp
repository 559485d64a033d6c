#include "pantallas/dietaEditv3/AbrirDietaEditv3Legacy.h"

#include "UI/Marco/Marco.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "pantallas/dietaEditv3/DietaEditv3Legacy.h"
#include "servicios/providers/ProviderDieta.h"

namespace ralvenix {

std::unique_ptr<QWidget> crearDietaEditv3Legacy() {
    return std::make_unique<DietaEditv3Legacy>(puertosPantallas().dietaClasica);
}

void abrirDietaEnviada(QWidget* contexto, UserDietaResult dieta, std::string idChat, std::string destinatarioId) {
    dietaClasicaPantallas().dietaMensaje(std::move(dieta.alimentos), std::move(dieta.dieta), std::move(idChat),
                                          std::move(destinatarioId), std::move(dieta.requerimiento));
    abrirEncima(contexto, crearDietaEditv3Legacy());
}

}  // namespace ralvenix
