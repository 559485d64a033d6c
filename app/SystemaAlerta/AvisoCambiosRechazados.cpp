#include "SystemaAlerta/AvisoCambiosRechazados.h"

#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Dialogos/Preguntar.h"
#include "UI/Marco/ColaAlertas.h"
#include "UI/Marco/Marco.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/sincronizacion/AvisoDeRechazo.h"
#include "servicios/sincronizacion/SincronizadorDatosUsuario.h"

namespace ralvenix {

AvisoCambiosRechazados::AvisoCambiosRechazados(QWidget* contexto) : contexto_(contexto) {
    oyente_ = CambiosDeRegistros::delProceso().alCambiarRechazadas(
        [this](const std::vector<CambiosDeRegistros::EscrituraRechazada>& r) { seguir(r); });
    seguir(CambiosDeRegistros::delProceso().rechazadas());
}

AvisoCambiosRechazados::~AvisoCambiosRechazados() {
    if (Marco* m = marco()) m->alertas().quitarFija();
}

Marco* AvisoCambiosRechazados::marco() const { return contexto_ ? Marco::de(contexto_) : nullptr; }

void AvisoCambiosRechazados::seguir(const std::vector<CambiosDeRegistros::EscrituraRechazada>& rechazadas) {
    Marco* m = marco();
    if (!m) return;
    if (rechazadas.empty()) {
        m->alertas().quitarFija();
        return;
    }
    m->alertas().fijar(QColor::fromRgba(MostrarAlerta::kRojo), QStringLiteral("error"),
                       QString::fromStdString(espejo::textoDeRechazadas(rechazadas)),
                       {{kReintentar, [] { reintentar(); }},
                        {kDescartar, [marco = QPointer<Marco>(m)] { iniciarSinEsperar(descartar(marco)); }}});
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
    // Over whichever screen shows now.
    const bool si = co_await preguntar(marco, QStringLiteral("Descartar cambios"),
                                       QString::fromStdString(espejo::preguntaDeDescarte(vistas.size())),
                                       EfectoPrincipal::destructivo);
    if (!si) co_return;
    for (const auto& r : vistas) SincronizadorDatosUsuario::descartarRechazada(r.ruta);
}

}  // namespace ralvenix
