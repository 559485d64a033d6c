#pragma once
// One live listener on the hosted service: a Listen stream of its own, whose result set is
// kept here. Each consistent point the service marks after the target is current gives an
// event when the result changed, ordered by the same comparator as the embedded backend's
// queries. A stream that breaks (network, an identity token that expired) is opened again
// with a growing pause, a fresh token and the resume token of the last consistent point, so
// the changes made meanwhile arrive once each; an existence-filter mismatch starts the
// target over, and so do a query's first current result that a read as of the same moment
// contradicts (a commit the service let slip while taking the target in would be missing
// from it) and a stream that falls silent before its result is consistent. A refusal
// (rules, a bad query) ends the listen with one call of alFallar.
//
// The stream's blocking reads run on a thread of the listener's own; everything else, and
// every callback, on the thread that started the listen.

#include <memory>
#include <string>

#include "autenticacion/IAutenticacion.h"
#include "documentosNube/IDocumentosNube.h"
#include "nucleoNube/alojado/GrpcCanal.h"

namespace ralvenix::plugins::alojado {

class EscuchaGrpc {
public:
    // `partePrivada` (not empty): the private part of one's own profile, listened to on
    // the same stream and merged into each event (PerfilAlojado.h).
    static Suscripcion deDocumento(std::shared_ptr<CanalGrpc> canal, std::shared_ptr<IAutenticacion> autenticacion,
                                   std::string ruta, std::string partePrivada, AlCambiarDocumento alCambiar,
                                   AlFallarEscucha alFallar);
    // `soloCambios`: events carry the changes only (IDocumentosNube::escucharCambios).
    static Suscripcion deConsulta(std::shared_ptr<CanalGrpc> canal, std::shared_ptr<IAutenticacion> autenticacion,
                                  Consulta consulta, AlCambiarConsulta alCambiar, AlFallarEscucha alFallar,
                                  bool soloCambios);

    // The first pause after a broken stream; each further one doubles, up to a maximum.
    static constexpr int kPausaInicialMs = 200;
    static constexpr int kPausaMaximaMs = 30'000;
    // How long a stream whose result is not consistent yet may stay silent before it is
    // opened again; doubled at each reopening in a row, up to a maximum.
    static constexpr int kSilencioInicialMs = 2'000;
    static constexpr int kSilencioMaximoMs = 60'000;
};

}  // namespace ralvenix::plugins::alojado
