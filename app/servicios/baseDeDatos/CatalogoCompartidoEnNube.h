#pragma once
// Whether the shared catalogue in the cloud holds feeds that a diet or recipe line of this
// machine names and the local store does not hold. A feed the catalogue holds is a shared
// one this machine has not downloaded ("Actualizar Alimentos" brings it); one it does not
// hold is an own feed of the account on its way from another machine. An own feed's id is
// never a catalogue document's, so the answer does not depend on which of the mirror's
// listeners brought what first.
//
// The catalogue is asked once per feed and the answers are kept for the session: the store's
// switch to another account, or to none, forgets them (olvidar). A query that fails is
// forgotten, so the next look at the lines asks again. When an answer says the catalogue holds a feed
// the open screens hear it as a change of the feeds (CambiosDeRegistros, "alimentos"), as
// they hear a feed arrive, and look at their lines again.
//
// Threads: the UI thread; the queries run on the cloud client's own threads.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <qcoro/qcorotask.h>

#include "documentosNube/BaseDatosNube.h"

namespace ralvenix {

class CatalogoCompartidoEnNube {
public:
    using Nube = std::function<plugins::BaseDatosNube()>;
    // `nube`: the cloud database to ask; the app's default one (NubePredeterminada.h).
    explicit CatalogoCompartidoEnNube(Nube nube = {});

    // Whether the catalogue holds the feed `uid`: none until it has answered.
    std::optional<bool> loTiene(const std::string& uid) const;

    // Asks, without waiting, about every uid of `uids` that it has neither answered for nor
    // is being asked about: all of them in one query (split only past what one query of the
    // cloud takes).
    void preguntar(const std::vector<std::string>& uids);

    // Forgets every answer: the next question asks the catalogue again.
    void olvidar() { respuestas_.clear(); }

    // Completes once every query started so far has ended (tests).
    QCoro::Task<> esperarRespuestas();

    // The process's one, bound to the default cloud database.
    static CatalogoCompartidoEnNube& delProceso();

private:
    QCoro::Task<> consultar(std::vector<std::string> uids);

    Nube nube_;
    std::map<std::string, bool> respuestas_;
    std::set<std::string> preguntados_;
    int enCurso_ = 0;
};

}  // namespace ralvenix
