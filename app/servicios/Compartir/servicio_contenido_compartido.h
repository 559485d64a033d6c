#pragma once
// Publishing a current-system diet or one of the user's own feeds under a share code, and
// importing what a code holds. A diet or feed goes to `contenidosCompartidos/{code}` with
// the user feeds it reaches (recipes followed at any depth), valid for seven days, and the
// message with the code goes to the share sheet. An import reads and checks the whole
// document first, then stores the copies (new uids) in one local transaction and hands
// them to the cloud mirror: all of it or nothing.
//
// Refusals are raised as compartido::ErrorContenidoCompartido ("Bad state: …"); failures
// of the cloud, the share sheet and the local store propagate unchanged. Holds no state
// between calls. UI thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <qcoro/qcorotask.h>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "ModelosFirebase/ModeloDieta.h"
#include "autenticacion/IAutenticacion.h"
#include "base/Valor.h"
#include "documentosNube/BaseDatosNube.h"
#include "servicios/Compartir/ContenidoCompartido.h"
#include "servicios/baseDeDatos/AperturaCompartida.h"

namespace ralvenix {

class ServicioContenidoCompartido {
public:
    // Hands the message and its subject to the user; completes when the sheet has closed.
    using HojaCompartir = std::function<QCoro::Task<>(std::string texto, std::string asunto)>;

    struct Puertos {
        plugins::BaseDatosNube nube{nullptr};
        std::shared_ptr<plugins::IAutenticacion> autenticacion;
        AperturaCompartida* apertura = &AperturaCompartida::delProceso();
        HojaCompartir hoja;
        // 32 random bits at a time; empty: the system's secure generator.
        std::function<std::uint32_t()> aleatorio;
        // New uids of the copies; empty: automatic document ids.
        compartido::NuevoUid nuevoUid;
        // Microseconds since 1970 UTC; empty: the system clock.
        std::function<std::int64_t()> relojMicros;
    };

    explicit ServicioContenidoCompartido(Puertos puertos);

    // Each gives the code once the share sheet has closed.
    QCoro::Task<std::string> compartirDieta(ModeloDieta dieta);
    QCoro::Task<std::string> compartirAlimento(ModeloAlimentoBase alimento);

    // The document of a typed code (blanks around and letter case do not matter).
    QCoro::Task<Mapa> obtener(std::string codigo);

    QCoro::Task<ModeloDieta> importarDieta(std::string nombre, Mapa documento, std::string uidProductor);
    QCoro::Task<ModeloAlimentoBase> importarAlimento(std::string nombre, Mapa documento);
    // After an import: the lines of the diet, or of the feed's recipe, that arrived without
    // a live feed here (ContenidoCompartido.h).
    QCoro::Task<std::vector<compartido::LineaSinAlimento>> lineasSinAlimento(std::vector<std::string> uids);

    // Draws a code (public for its tests).
    std::string codigo() const;

private:
    std::optional<std::string> usuario() const;
    std::int64_t ahoraMicros() const;
    // The user feeds reached from `uids`, depth first, each once, as their maps.
    QCoro::Task<Lista> alimentosUsuarioParaCompartir(std::vector<std::string> uids);
    // The feeds the document's lines name without carrying them that will never come here:
    // nothing of them held, not this account's own (the mirror brings those) and not in the
    // shared catalogue (then "Actualizar Alimentos" brings them), each with the name the
    // catalogue (a withdrawn feed) or the starter catalogue knows. A cloud that cannot say
    // leaves the feed out: its line keeps the uid and reads as this machine knows it.
    QCoro::Task<compartido::SinAlimento> alimentosQueNoVendran(const Mapa& documento);
    // Writes the document under a new code; a code already taken draws another.
    QCoro::Task<std::string> publicar(std::string tipo, std::string uid, Mapa contenido, Lista alimentos);

    Puertos puertos_;
};

}  // namespace ralvenix
