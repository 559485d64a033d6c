#pragma once
// INucleoNube as the program uses it: binds the default client behind the published
// interfaces. With "proyectoNube" in the settings, the hosted project's client
// (ClienteAlojado.h: its sign-in session in the secure storage given here); otherwise the
// embedded backend, whose account functions are those of "urlFuncionesCuenta" when set.

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "almacenSeguro/IAlmacenSeguro.h"
#include "nucleoNube/ClienteNube.h"
#include "nucleoNube/FuncionesCuentaPredeterminadas.h"
#include "nucleoNube/INucleoNube.h"

namespace ralvenix::plugins {

class NucleoNube : public INucleoNube {
public:
    explicit NucleoNube(std::shared_ptr<IAlmacenSeguro> almacen) : almacen_(std::move(almacen)) {}

    void usarDocumentosIniciales(std::vector<DocumentoInicialNube> documentos) override {
        documentosIniciales_ = std::move(documentos);
    }
    QCoro::Task<> inicializar(AjustesDespliegue ajustes) override;
    bool inicializado() const override { return inicializado_; }
    std::optional<std::string> sinNube() const override;

    // How long start-up waits for the embedded backend's file to open before it goes on
    // without it (the opening goes on meanwhile).
    static constexpr std::chrono::milliseconds kEsperaApertura{2000};

private:
    std::shared_ptr<IAlmacenSeguro> almacen_;
    std::shared_ptr<class AperturaEmbebida> apertura_;
    std::vector<DocumentoInicialNube> documentosIniciales_;
    bool inicializado_ = false;
};

// What the user is told while the embedded backend's file cannot be opened: that the cloud's
// data cannot be reached, the file, why (`motivo`), that the program goes on with this
// machine's data and tries again, and what the user can do, with the setting that names the
// file (`archivoAjuste`, empty for the default file).
std::string textoBackendSinAbrir(const std::string& archivoAjuste, const std::string& motivo);

// The account functions the plug-in publishes and start-up binds.
std::shared_ptr<FuncionesCuentaPredeterminadas> funcionesCuentaPredeterminadas();

}  // namespace ralvenix::plugins
