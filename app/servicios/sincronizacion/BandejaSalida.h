#pragma once
// Cloud writes that could not be sent (the cloud was unreachable), kept in a file until
// they are: they survive restarts and logouts. A newer write of the same document
// replaces the older one, so each document waits with its latest content only.

#include <string>
#include <vector>

#include "base/Valor.h"

namespace ralvenix {

struct EscrituraPendiente {
    std::string ruta;       // the document's path
    bool fusionar = false;  // merge (the delete mark) or whole set
    bool revivir = false;   // a whole set that also replaces a document marked deleted
    Mapa datos;
    bool operator==(const EscrituraPendiente&) const = default;
};

class BandejaSalida {
public:
    // `archivo` empty: kept in memory only. A file that cannot be read is logged and set
    // aside (renamed with ".danado"), never overwritten blindly.
    explicit BandejaSalida(std::string archivo);

    void poner(EscrituraPendiente escritura);
    // Removes the write when it is still the one waiting for its document.
    void quitar(const EscrituraPendiente& escritura);
    const std::vector<EscrituraPendiente>& pendientes() const { return pendientes_; }
    bool vacia() const { return pendientes_.empty(); }

private:
    void guardar() const;

    std::string archivo_;
    std::vector<EscrituraPendiente> pendientes_;
};

}  // namespace ralvenix
