#pragma once
// The cloud core: start-up hands it the deployment settings once; it then binds the
// program's default cloud client behind the published sign-in (IAutenticacion), documents
// (IDocumentosNube) and account functions (IFuncionesCuenta). Without a cloud project in
// the settings, the client is the embedded backend's, in its file on this machine.

#include <qcoro/qcorotask.h>

#include <optional>
#include <string>
#include <vector>

#include "base/AjustesDespliegue.h"
#include "base/Valor.h"
#include "nucleoNube/embebido/DocumentoInicialNube.h"

namespace ralvenix::plugins {

class INucleoNube {
public:
    virtual ~INucleoNube() = default;
    // The documents an embedded backend file gets when inicializar creates it (the starter
    // shared catalogue); an existing file, and a hosted project, are left as they are.
    virtual void usarDocumentosIniciales(std::vector<DocumentoInicialNube> documentos) { (void)documentos; }
    // Raises ErrorNube when the cloud cannot be set up (start-up stops there). An embedded
    // backend whose file does not open at once is no such failure: see sinNube().
    virtual QCoro::Task<> inicializar(AjustesDespliegue ajustes) = 0;
    virtual bool inicializado() const = 0;
    // Why the cloud's data could not be reached at start, said to the user (the embedded
    // backend's file that did not open: the program goes on with its own data, and the
    // file is opened again later); none when they could.
    virtual std::optional<std::string> sinNube() const { return std::nullopt; }
};

}  // namespace ralvenix::plugins
