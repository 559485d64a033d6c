/*
 * Keeps each document id in at most one of two maps, waiting or put off: an event or a retry
 * empties the second into the first, and putting off skips ids already waiting.
 */
#include "servicios/sincronizacion/DocumentosPorAplicar.h"

namespace ralvenix::espejo {

void DocumentosPorAplicar::recibir(const std::vector<plugins::CambioDocumento>& cambios) {
    for (const auto& c : cambios) {
        const auto& d = c.documento;
        // Must precede the loop below, which would otherwise bring a removed document back from
        // its put-off copy.
        aplazados_.erase(d.id);
        if (c.tipo == plugins::TipoCambio::eliminado)
            pendientes_.erase(d.id);
        else
            pendientes_.insert_or_assign(d.id, d);
    }
    for (auto& [id, d] : aplazados_) pendientes_.try_emplace(id, std::move(d));
    aplazados_.clear();
}

std::vector<plugins::InstantaneaDocumento> DocumentosPorAplicar::tomar() {
    std::vector<plugins::InstantaneaDocumento> documentos;
    documentos.reserve(pendientes_.size());
    for (auto& [id, d] : pendientes_) documentos.push_back(std::move(d));
    // The map still holds moved-from snapshots under their ids.
    pendientes_.clear();
    return documentos;
}

void DocumentosPorAplicar::aplazar(std::vector<plugins::InstantaneaDocumento> documentos) {
    // If version 2 of a document arrived after tomar handed out version 1, version 1 is dropped
    // here.
    for (auto& d : documentos)
        if (!pendientes_.contains(d.id)) aplazados_.insert_or_assign(d.id, std::move(d));
}

bool DocumentosPorAplicar::reintentarAplazados() {
    if (aplazados_.empty()) return false;
    for (auto& [id, d] : aplazados_) pendientes_.try_emplace(id, std::move(d));
    aplazados_.clear();
    return true;
}

void DocumentosPorAplicar::olvidar() {
    pendientes_.clear();
    aplazados_.clear();
}

}  // namespace ralvenix::espejo
