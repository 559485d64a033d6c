#pragma once
// Brings a catalogue (the starter one built in, or catalogue files in its format) into a
// hosted project's shared collections. A document already there is left alone, so running
// the load again changes nothing and never undoes an administrator's edits. Every file is
// read whole before anything is written: one entry the readers refuse stops the load.

#include <string>
#include <vector>

#include "ModelosFirebase/CatalogoInicial.h"
#include "cuentas/DocumentosAdmin.h"

namespace ralvenix::cuentas {

struct ResultadoCarga {
    int escritos = 0;
    int yaEstaban = 0;
};

ResultadoCarga cargarCatalogo(DocumentosAdmin& documentos, const std::vector<DocumentoCatalogo>& catalogo);

// The files' documents in order, or, without files, the starter catalogue. Raises
// ErrorFormato naming the file and the entry.
std::vector<DocumentoCatalogo> catalogoDeArchivos(const std::vector<std::string>& archivos);

}  // namespace ralvenix::cuentas
