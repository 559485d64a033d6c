#include "pantallas/Productores/ScoreDeHeces/pantalla_ScoreDeHeces.h"

#include "UI/Dialogos/Zilq_Dialog_ScoreHeces.h"
#include "modelos/Productores/Mediciones/EscalaDePuntaje.h"

namespace ralvenix {
namespace {

const TipoConteoCorrales& tipoScoreDeHeces() {
    static const TipoConteoCorrales tipo{
        QStringLiteral("Score Heces"),
        &escalaScoreHeces,
        [](ControladorTexto& nombre) -> std::unique_ptr<DialogoCorralConEtapa> {
            return std::make_unique<Zilq_Dialog_ScoreHeces>(
                QStringLiteral("Añadir Corral"), QStringLiteral("Nombre"),
                QStringLiteral("Nota: no repetir nombres de corrales en el Score de Heces esto puede hacer que las "
                               "graficas fallen"),
                true, nombre);
        },
    };
    return tipo;
}

}  // namespace

pantalla_ScoreDeHeces::pantalla_ScoreDeHeces(ScoreHeces registro, QWidget* padre)
    : PantallaConteoCorrales(
          tipoScoreDeHeces(),
          std::make_unique<RegistroConteoDe<ScoreHeces, CorralScoreHeces, &CorralScoreHeces::hecesValor>>(std::move(registro)),
          padre) {}

}  // namespace ralvenix
