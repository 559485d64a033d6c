#include "pantallas/dietaEditv3/CarroMezcladorClasico.h"

#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Dialogos/ZilQ_Dialog_2Int.h"
#include "UI/Entradas/ControladorTexto.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Marco/Marco.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/LecturaEntradas.h"
#include "pantallas/pdf/pdfCreatorCarroMezcladorClasica.h"
#include "servicios/providers/ProviderDieta.h"

namespace ralvenix {

QCoro::Task<> pedirCarroMezcladorClasico(QWidget* contexto, std::shared_ptr<ProviderDieta> estado) {
    GuardiaPantalla viva(contexto);
    ControladorTexto vacas;
    ControladorTexto servidas;
    std::optional<bool> r = co_await abrirDialogo<bool>(contexto, std::make_unique<ZilQ_Dialog_2Int>(vacas, servidas));
    if (!viva || !r || !*r) co_return;
    std::string mensaje;
    const auto numeros =
        editorDieta::leerVacasYServidas(vacas.texto().toStdString(), servidas.texto().toStdString(), &mensaje);
    if (!numeros) {
        MostrarAlerta::error(contexto, QString::fromStdString(mensaje));
        co_return;
    }
    abrirEncima(contexto, std::make_unique<PdfCreatorCarroMezcladorClasica>(estado, numeros->vacas, numeros->servidas));
}

}  // namespace ralvenix
