#pragma once
// The cloud mirror's pushes, as the local store calls them right after each local write.
// Until the mirror itself is built, every push only notes itself in a journal (so the call
// sites, and whether they wait, are already right and testable); the mirror replaces the
// bodies, not the calls.

#include <string>
#include <vector>

#include <qcoro/qcorotask.h>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "ModelosFirebase/ModeloDieta.h"
#include "modelos/Productores/AnalisisDeDigestion/AnalisisDeDigestion.h"
#include "modelos/Productores/CondicionCorporal/CondicionCorporal.h"
#include "modelos/Productores/Rumia/Rumia.h"
#include "modelos/Productores/ScoreHeces/ScoreHeces.h"
#include "modelos/Productores/SeparadorDeParticulas3/SeparadorDeParticulas3.h"
#include "modelos/Productores/SeparadorDeParticulas4/SeparadorDeParticulas4.h"
#include "modelos/Productores/productor.h"

namespace ralvenix {

class SincronizadorDatosUsuario {
public:
    // One push as the journal notes it: the operation and the record's uid.
    struct Subida {
        std::string operacion;  // "subirDieta", "subirEliminacion:dietas", …
        std::string uid;
        bool operator==(const Subida&) const = default;
    };

    static QCoro::Task<> subirDieta(const ModeloDieta& dieta);
    static QCoro::Task<> subirProductor(const Productor& productor);
    static QCoro::Task<> subirAlimento(const ModeloAlimentoBase& alimento);
    static QCoro::Task<> subirSeparador3(const SeparadorDeParticulas3& registro);
    static QCoro::Task<> subirSeparador4(const SeparadorDeParticulas4& registro);
    static QCoro::Task<> subirRumia(const Rumia& registro);
    static QCoro::Task<> subirScoreHeces(const ScoreHeces& registro);
    static QCoro::Task<> subirAnalisisDigestion(const AnalisisDeDigestion& registro);
    static QCoro::Task<> subirCondicionCorporal(const CondicionCorporal& registro);

    // Merges the delete mark into the document `uid` of the kind `tipo` ("dietas", …).
    static QCoro::Task<> subirEliminacion(std::string tipo, std::string uid);

    // Cancels every live listener of the mirror (logout).
    static QCoro::Task<> detener();

    // Journal of the pushes made so far (until the mirror exists).
    static std::vector<Subida>& registroDeSubidas();
};

}  // namespace ralvenix
