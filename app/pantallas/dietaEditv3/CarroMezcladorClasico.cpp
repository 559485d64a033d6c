#include "pantallas/dietaEditv3/CarroMezcladorClasico.h"

#include "UI/Dialogos/ZilQ_Dialog_2Int.h"
#include "UI/Entradas/ControladorTexto.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Marco/Marco.h"
#include "base/FormasTexto.h"
#include "pantallas/pdf/pdfCreatorCarroMezcladorClasica.h"
#include "servicios/providers/ProviderDieta.h"

namespace ralvenix {

QCoro::Task<> pedirCarroMezcladorClasico(QWidget* contexto, std::shared_ptr<ProviderDieta> estado) {
    GuardiaPantalla viva(contexto);
    ControladorTexto vacas;
    ControladorTexto servidas;
    std::optional<bool> r = co_await abrirDialogo<bool>(contexto, std::make_unique<ZilQ_Dialog_2Int>(vacas, servidas));
    if (!viva || !r || !*r) co_return;
    // The dialog lets only whole numbers through; anything else opens nothing.
    try {
        const std::int64_t nVacas = parseEnteroEstricto(vacas.texto().trimmed().toStdString());
        const std::int64_t nServidas = parseEnteroEstricto(servidas.texto().trimmed().toStdString());
        abrirEncima(contexto, std::make_unique<PdfCreatorCarroMezcladorClasica>(estado, nVacas, nServidas));
    } catch (const ErrorFormato&) {
    }
}

}  // namespace ralvenix
