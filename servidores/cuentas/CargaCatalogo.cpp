/*
 * Gathers catalogue documents and writes those the project lacks. A caller first gets the list
 * from catalogoDeArchivos, which raises before giving back anything if one file fails, and then
 * passes it to cargarCatalogo.
 */
#include "cuentas/CargaCatalogo.h"

#include <fstream>
#include <sstream>

#include "base/FormasTexto.h"

namespace ralvenix::cuentas {

// Documents go one at a time. If a write raises, the earlier ones stay, and the next run counts
// them in yaEstaban.
ResultadoCarga cargarCatalogo(DocumentosAdmin& documentos, const std::vector<DocumentoCatalogo>& catalogo) {
    ResultadoCarga r;
    for (const DocumentoCatalogo& d : catalogo) {
        if (documentos.leer(d.ruta)) {
            ++r.yaEstaban;
            continue;
        }
        documentos.establecer(d.ruta, d.datos);
        ++r.escritos;
    }
    return r;
}

std::vector<DocumentoCatalogo> catalogoDeArchivos(const std::vector<std::string>& archivos) {
    if (archivos.empty()) return documentosCatalogoInicial();
    std::vector<DocumentoCatalogo> todos;
    for (const std::string& ruta : archivos) {
        std::ifstream archivo(ruta, std::ios::binary);
        if (!archivo) throw ErrorFormato("no se puede leer " + ruta);
        std::stringstream texto;
        texto << archivo.rdbuf();
        try {
            for (DocumentoCatalogo& d : leerArchivoCatalogo(texto.str())) todos.push_back(std::move(d));
        } catch (const ErrorFormato& e) {
            throw ErrorFormato(ruta + ": " + e.what());
        }
    }
    return todos;
}

}  // namespace ralvenix::cuentas
