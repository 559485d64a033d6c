#pragma once
// What reads and listens deliver: a document as it stood at one moment, and a query's
// result with the documents changed since the listener's previous event.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Valor.h"

namespace ralvenix::plugins {

struct InstantaneaDocumento {
    std::string ruta;
    std::string id;
    bool existe = false;
    Mapa datos;                 // empty when the document does not exist
    std::int64_t version = 0;   // opaque; changes with every write, 0 when absent
};

enum class TipoCambio { agregado, modificado, eliminado };

struct CambioDocumento {
    TipoCambio tipo = TipoCambio::agregado;
    InstantaneaDocumento documento;
    int indiceAnterior = -1;  // -1 for an added document
    int indiceNuevo = -1;     // -1 for a removed document
};

struct InstantaneaConsulta {
    std::vector<InstantaneaDocumento> documentos;  // in query order
    std::vector<CambioDocumento> cambios;          // a first event lists every document as added
};

}  // namespace ralvenix::plugins
