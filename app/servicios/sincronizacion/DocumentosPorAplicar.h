#pragma once
// What one mirror listener still has to apply: the documents its events said were added
// or changed, the latest version of each, until the mirror takes them. The listener hears
// only the changes of each commit (BaseDatosNube's escucharCambios), so an event costs
// the mirror what changed, not the collection's size.
//
// A document that left the result before being applied is dropped, as a whole snapshot
// without it would have left it out. One that could not be applied yet (its producer has
// not arrived, or the local write failed) is put off: the next event brings it back, as
// the next whole snapshot would have, and so does the arrival of producers
// (reintentarAplazados), which a quiet collection may otherwise wait for for good.
//
// A plain value; the mirror keeps one per listener and uses it on the UI thread.

#include <map>
#include <string>
#include <vector>

#include "documentosNube/Instantaneas.h"

namespace ralvenix::espejo {

class DocumentosPorAplicar {
public:
    // Takes in one event's changes; what was put off waits again with them.
    void recibir(const std::vector<plugins::CambioDocumento>& cambios);
    bool vacio() const { return pendientes_.empty(); }
    // The waiting documents, in id order; none waits afterwards.
    std::vector<plugins::InstantaneaDocumento> tomar();
    // Documents not applied yet: they wait for the next event, unless a newer version of
    // one already waits.
    void aplazar(std::vector<plugins::InstantaneaDocumento> documentos);
    // Puts the documents put off back among those waiting, without an event of their
    // own collection (what they waited for, their producer, came by another listener).
    // Whether any was put off.
    bool reintentarAplazados();
    // Forgets everything (the listener starts again, its first event lists everything).
    void olvidar();

private:
    std::map<std::string, plugins::InstantaneaDocumento> pendientes_, aplazados_;
};

}  // namespace ralvenix::espejo
