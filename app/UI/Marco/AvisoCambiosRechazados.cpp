#include "UI/Marco/AvisoCambiosRechazados.h"

#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Dialogos/Preguntar.h"
#include "UI/Marco/ColaAlertas.h"
#include "UI/Marco/Marco.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/sincronizacion/AvisoDeRechazo.h"
#include "servicios/sincronizacion/SincronizadorDatosUsuario.h"

namespace ralvenix {

AvisoCambiosRechazados::AvisoCambiosRechazados(Marco* marco) : marco_(marco) {
    oyente_ = CambiosDeRegistros::delProceso().alCambiarRechazadas(
        [this](const std::vector<CambiosDeRegistros::EscrituraRechazada>& r) { seguir(r); });
    seguir(CambiosDeRegistros::delProceso().rechazadas());
}

void AvisoCambiosRechazados::seguir(const std::vector<CambiosDeRegistros::EscrituraRechazada>& rechazadas) {
    if (!marco_) return;
    if (rechazadas.empty()) {
        marco_->alertas().quitarFija();
        return;
    }
    marco_->alertas().fijar(QColor::fromRgba(MostrarAlerta::kRojo), QStringLiteral("error"),
                            QString::fromStdString(espejo::textoDeRechazadas(rechazadas)),
                            {{kReintentar, [] { reintentar(); }},
                             {kDescartar, [marco = marco_] { iniciarSinEsperar(descartar(marco)); }}});
}

// Each goes back to the cloud; what it refuses again comes back to the bar.
void AvisoCambiosRechazados::reintentar() {
    for (const auto& r : CambiosDeRegistros::delProceso().rechazadas())
        iniciarSinEsperar(SincronizadorDatosUsuario::reintentarRechazada(r.ruta));
}

QCoro::Task<> AvisoCambiosRechazados::descartar(QPointer<Marco> marco) {
    // Those the user saw when choosing: one refused meanwhile is asked about on its own.
    const std::vector<CambiosDeRegistros::EscrituraRechazada> vistas = CambiosDeRegistros::delProceso().rechazadas();
    if (vistas.empty() || !marco) co_return;
    const bool si = co_await preguntar(marco, QStringLiteral("Descartar cambios"),
                                       QString::fromStdString(espejo::preguntaDeDescarte(vistas.size())),
                                       EfectoPrincipal::destructivo);
    if (!si) co_return;
    for (const auto& r : vistas) SincronizadorDatosUsuario::descartarRechazada(r.ruta);
}

}  // namespace ralvenix
