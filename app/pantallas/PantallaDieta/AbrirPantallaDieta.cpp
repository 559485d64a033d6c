/*
 * Puts a received diet into the shared classic diet state and opens an editor built on that same
 * state, so the state has to be filled before the editor is made.
 */
#include "pantallas/PantallaDieta/AbrirPantallaDieta.h"

#include "UI/Marco/Marco.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "pantallas/PantallaDieta/PantallaDieta.h"
#include "servicios/providers/ProviderDieta.h"

namespace ralvenix {

std::unique_ptr<PantallaDieta> crearPantallaDieta() {
    return std::make_unique<PantallaDieta>(puertosPantallas().dietaClasica);
}

PantallaDieta* abrirPantallaDietaRecibida(QWidget* contexto, UserDietaResult dieta, std::string idChat,
                                          std::string destinatarioId) {
    dietaClasicaPantallas().dietaMensaje(std::move(dieta.alimentos), std::move(dieta.dieta), std::move(idChat),
                                          std::move(destinatarioId), std::move(dieta.requerimiento));
    std::unique_ptr<PantallaDieta> pantalla = crearPantallaDieta();
    // Taken before ownership passes to abrirEncima(); the caller gets a pointer to use, not to
    // delete.
    PantallaDieta* r = pantalla.get();
    abrirEncima(contexto, std::move(pantalla));
    return r;
}

}  // namespace ralvenix
