/*
 * Merges pages of messages into one list, adding live pages at the front and older ones at the
 * back. Both ends share one set of seen ids, so a document found in two pages is added once. An
 * older page starts with empezarPaginaAnterior, whose loading mark blocks a second request until
 * the page arrives or fails.
 */
#include "servicios/Compartir/PaginaMensajes.h"

#include "servicios/Compartir/DocumentosChat.h"

namespace ralvenix::chat {

std::vector<plugins::InstantaneaDocumento> PaginaMensajes::nuevos(const Documentos& pagina) {
    std::vector<plugins::InstantaneaDocumento> r;
    for (const auto& d : pagina) {
        // Skipping seen ids before the callback keeps it to one call per document; a malformed one
        // is still added.
        if (!vistos_.insert(d.id).second) continue;
        if (formaMensaje(d.datos) == FormaMensaje::malformado && alIlegible_) alIlegible_(d);
        r.push_back(d);
    }
    return r;
}

namespace {

template <class F>
void insertarAvisando(const PaginaMensajes::AvisoInsercion& aviso, std::size_t n, F insertar) {
    if (n == 0) return;
    if (aviso.antes) aviso.antes(n);
    insertar();
    if (aviso.despues) aviso.despues();
}

}  // namespace

std::size_t PaginaMensajes::tomarPaginaViva(const Documentos& pagina, const AvisoInsercion& aviso) {
    auto agregados = nuevos(pagina);
    insertarAvisando(aviso, agregados.size(),
                     [&] { mensajes_.insert(mensajes_.begin(), agregados.begin(), agregados.end()); });
    // The first live page that brings anything fixes where the older pages start: its
    // oldest document (later live pages only add newer ones).
    if (!ultimo_ && !pagina.empty()) ultimo_ = pagina.back();
    return agregados.size();
}

bool PaginaMensajes::empezarPaginaAnterior() {
    if (!ultimo_ || cargandoMas_ || !hayMas_) return false;
    cargandoMas_ = true;
    return true;
}

std::size_t PaginaMensajes::tomarPaginaAnterior(const Documentos& pagina, std::size_t tamanoPagina,
                                                const AvisoInsercion& aviso) {
    cargandoMas_ = false;
    if (pagina.empty()) {
        hayMas_ = false;
        return 0;
    }
    auto agregados = nuevos(pagina);
    insertarAvisando(aviso, agregados.size(), [&] { mensajes_.insert(mensajes_.end(), agregados.begin(), agregados.end()); });
    // Moves on even if every document was already held, or the same page would be requested again.
    ultimo_ = pagina.back();
    if (pagina.size() < tamanoPagina) hayMas_ = false;
    return agregados.size();
}

}  // namespace ralvenix::chat
