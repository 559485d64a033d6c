#include "pantallas/Productores/CondicionCorporal/pantalla_CondicionCorporal.h"

#include "UI/Dialogos/Zilq_Dialog_CondicionCorporal.h"
#include "modelos/Productores/Mediciones/EscalaDePuntaje.h"

namespace ralvenix {
namespace {

const TipoConteoCorrales& tipoCondicionCorporal() {
    static const TipoConteoCorrales tipo{
        QStringLiteral("Condicion Corporal"),
        &escalaCondicionCorporal,
        [](ControladorTexto& nombre) -> std::unique_ptr<DialogoCorralConEtapa> {
            return std::make_unique<Zilq_Dialog_CondicionCorporal>(
                QStringLiteral("Añadir Corral"), QStringLiteral("Nombre"),
                QStringLiteral("Nota: no repetir nombres de corrales en la Condicion Corporal esto puede hacer que las "
                               "graficas fallen"),
                true, nombre);
        },
    };
    return tipo;
}

}  // namespace

pantalla_CondicionCorporal::pantalla_CondicionCorporal(CondicionCorporal registro, QWidget* padre)
    : PantallaConteoCorrales(
          tipoCondicionCorporal(),
          std::make_unique<RegistroConteoDe<CondicionCorporal, CorralCondicionCorporal, &CorralCondicionCorporal::vacaValor>>(
              std::move(registro)),
          padre) {}

}  // namespace ralvenix
