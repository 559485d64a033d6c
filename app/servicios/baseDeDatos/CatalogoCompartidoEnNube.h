#pragma once
// Whether the shared catalogue in the cloud holds feeds that a diet or recipe line of this
// machine names and the local store does not hold. A feed the catalogue holds live is a
// shared one this machine has not downloaded ("Actualizar Alimentos" brings it); one it
// holds withdrawn will not come (an earlier version removed it here without keeping its
// mark): its line reads deleted; one it does not hold is an own feed of the account on its
// way from another machine. An own feed's id is never a catalogue document's, so the answer
// does not depend on which of the mirror's listeners brought what first.
//
// The catalogue is asked once per feed and the answers are kept for the session: the store's
// switch to another account, or to none, forgets them (olvidar). A query that fails is
// asked again at the next look at the lines, and as soon as the mirror reaches the cloud
// again (CambiosDeRegistros::alCambiarConexion). When an answer says the catalogue holds a
// feed, live or withdrawn, the open screens hear it as a change of the feeds
// (CambiosDeRegistros, "alimentos"), as they hear a feed arrive, and look at their lines
// again.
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
#include "servicios/baseDeDatos/CambiosDeRegistros.h"

namespace ralvenix {

class CatalogoCompartidoEnNube {
public:
    using Nube = std::function<plugins::BaseDatosNube()>;
    // `nube`: the cloud database to ask; the app's default one (NubePredeterminada.h).
    explicit CatalogoCompartidoEnNube(Nube nube = {});

    // Whether the catalogue holds the feed `uid` live: none until it has answered.
    std::optional<bool> loTiene(const std::string& uid) const;
    // For a feed the catalogue answered it holds withdrawn: the name its document holds
    // (empty when none); none otherwise.
    std::optional<std::string> retirado(const std::string& uid) const;
    // The feeds it answered it holds live: shared feeds this machine has not downloaded,
    // which the download asks for by id (changed before the last download's date, its
    // changes would not bring them).
    std::vector<std::string> tenidos() const;

    // Asks, without waiting, about every uid of `uids` that it has neither answered for nor
    // is being asked about: all of them in one query (split only past what one query of the
    // cloud takes).
    void preguntar(const std::vector<std::string>& uids);

    // Forgets every answer and every failed question: the next question asks the catalogue
    // again.
    void olvidar() {
        respuestas_.clear();
        fallidos_.clear();
    }

    // Completes once every query started so far has ended (tests).
    QCoro::Task<> esperarRespuestas();

    // The process's one, bound to the default cloud database.
    static CatalogoCompartidoEnNube& delProceso();

private:
    struct Respuesta {
        bool tenido = false;    // live
        bool retirado = false;  // withdrawn
        std::string nombre;     // of a withdrawn one
    };
    QCoro::Task<> consultar(std::vector<std::string> uids);

    Nube nube_;
    std::map<std::string, Respuesta> respuestas_;
    std::set<std::string> preguntados_;
    // Asked and not answered (the query failed): asked again when the cloud is reached again.
    std::set<std::string> fallidos_;
    OyenteCambios oyenteConexion_;
    int enCurso_ = 0;
};

}  // namespace ralvenix
