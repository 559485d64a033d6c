#pragma once
// The messages a conversation shows, merged from its live newest page and the older pages
// fetched on demand. Newest first; a message already held is never replaced or dropped,
// so later snapshots of the live page only add what is new, and a message that arrives
// while older pages load lands at the newest end. Plain code; the screen draws it.
//
// Documents of the wrong shape are held too (`alIlegible` is told once for each), so that
// nothing vanishes from a conversation: the screen shows them as unsupported messages.

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "documentosNube/Instantaneas.h"

namespace ralvenix::chat {

class PaginaMensajes {
public:
    using Documentos = std::vector<plugins::InstantaneaDocumento>;
    // Told how many messages are about to be added, before the list changes, and again
    // once it has (a list view's model announces its rows so).
    struct AvisoInsercion {
        std::function<void(std::size_t)> antes;
        std::function<void()> despues;
    };

    explicit PaginaMensajes(std::function<void(const plugins::InstantaneaDocumento&)> alIlegible = {})
        : alIlegible_(std::move(alIlegible)) {}

    // Newest first.
    const std::deque<plugins::InstantaneaDocumento>& mensajes() const { return mensajes_; }
    // Where the next older page starts; unset until the live page has brought a message.
    const std::optional<plugins::InstantaneaDocumento>& ultimoDocumento() const { return ultimo_; }
    bool hayMas() const { return hayMas_; }
    bool cargandoMas() const { return cargandoMas_; }

    // A snapshot of the live page (newest first): its new documents go before all held
    // ones. Gives how many messages were added at the newest end.
    std::size_t tomarPaginaViva(const Documentos& pagina, const AvisoInsercion& aviso = {});

    // Whether an older page may be asked for now (marks it as loading when so).
    bool empezarPaginaAnterior();
    // The older page (newest first): its new documents go after all held ones. Gives how
    // many messages were added at the oldest end.
    std::size_t tomarPaginaAnterior(const Documentos& pagina, std::size_t tamanoPagina,
                                    const AvisoInsercion& aviso = {});
    // The older page could not be fetched: it may be asked for again.
    void falloPaginaAnterior() { cargandoMas_ = false; }

private:
    // The documents of `pagina` not yet seen, in order, with those of the wrong shape left out.
    std::vector<plugins::InstantaneaDocumento> nuevos(const Documentos& pagina);

    std::function<void(const plugins::InstantaneaDocumento&)> alIlegible_;
    std::deque<plugins::InstantaneaDocumento> mensajes_;
    std::unordered_set<std::string> vistos_;
    std::optional<plugins::InstantaneaDocumento> ultimo_;
    bool hayMas_ = true;
    bool cargandoMas_ = false;
};

}  // namespace ralvenix::chat
