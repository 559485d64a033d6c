#include "pantallas/CerrarSesion.h"

#include "UI/Marco/Marco.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "pantallas/pantalla_inicarSesion.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix {

QCoro::Task<> cerrarSesionYVolverAlInicio(QPointer<QWidget> contexto) {
    co_await puertosPantallas().isar().cerrarSesion();
    std::optional<UserConfig> registro = co_await puertosPantallas().isar().getUserConfig();
    sistemaPantallas().set_User(registro.value_or(UserConfig{}));
    Marco* marco = contexto ? Marco::de(contexto) : Marco::principal();
    if (marco) marco->reemplazarPila(std::make_unique<pantalla_inicarSesion>());
}

}  // namespace ralvenix
