/*
 * Converts between the service's full document names and our relative paths, and builds snapshots
 * from its documents.
 */
#include "nucleoNube/alojado/DocumentoGrpc.h"

#include "comunNube/ErrorNube.h"
#include "documentosNube/RutaNube.h"
#include "nucleoNube/alojado/ValorGrpc.h"

namespace ralvenix::plugins::alojado {

std::string rutaDeNombre(const std::string& nombre, const std::string& raizDocumentos) {
    // Checking the slash as well as the prefix refuses a sibling: with root "p/documents",
    // "p/documentsX/a" is rejected and "p/documents/a" gives "a". At least one character must
    // follow the slash.
    if (nombre.size() <= raizDocumentos.size() + 1 || nombre.compare(0, raizDocumentos.size(), raizDocumentos) != 0 ||
        nombre[raizDocumentos.size()] != '/')
        throw ErrorNube(codigoNube::kInterno, "el servicio nombró un documento ajeno a la base de datos: " + nombre);
    return nombre.substr(raizDocumentos.size() + 1);
}

InstantaneaDocumento instantaneaDeDocumento(const google::firestore::v1::Document& documento,
                                            const std::string& raizDocumentos) {
    InstantaneaDocumento d;
    d.ruta = rutaDeNombre(documento.name(), raizDocumentos);
    d.id = rutaNube::ultimoSegmento(d.ruta);
    d.existe = true;
    d.datos = desdeCamposGrpc(documento.fields());
    // 5 seconds and 123456789 nanoseconds give 5123456; the digits below a microsecond are
    // dropped.
    d.version = documento.update_time().seconds() * 1'000'000 + documento.update_time().nanos() / 1000;
    return d;
}

// Only the path and id are set; the other fields keep their defaults.
InstantaneaDocumento instantaneaAusente(const std::string& ruta) {
    InstantaneaDocumento d;
    d.ruta = ruta;
    d.id = rutaNube::ultimoSegmento(ruta);
    return d;
}

}  // namespace ralvenix::plugins::alojado
