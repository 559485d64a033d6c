#include "nucleoNube/NucleoNube.h"

#include "autenticacion/AutenticacionPredeterminada.h"
#include "comunNube/ErrorNube.h"
#include "documentosNube/DocumentosPredeterminados.h"
#include "nucleoNube/ClienteAlojado.h"
#include "nucleoNube/AperturaEmbebida.h"
#include "nucleoNube/ClienteEmbebido.h"
#include "nucleoNube/FuncionesCuentaHttp.h"
#include "nucleoNube/embebido/ConexionEmbebida.h"

namespace ralvenix::plugins {

std::shared_ptr<FuncionesCuentaPredeterminadas> funcionesCuentaPredeterminadas() {
    static const auto instancia = std::make_shared<FuncionesCuentaPredeterminadas>();
    return instancia;
}

std::string textoBackendSinAbrir(const std::string& archivoAjuste, const std::string& motivo) {
    const std::string archivo =
        archivoAjuste.empty() ? embebido::OpcionesBackend::archivoPredeterminado() : archivoAjuste;
    const std::string ajustes = AjustesDespliegue::rutaArchivo();
    if (motivo == embebido::kMotivoArchivoNoEncontrado)
        return "No se pueden alcanzar los datos de la nube: no se encuentra su archivo \"" + archivo +
               "\". Ralvenix trabaja con los datos de este equipo, guarda sus cambios y los enviará en cuanto "
               "vuelva a encontrarlo. Compruebe que la carpeta compartida o la unidad donde está ese archivo esté "
               "conectada, y que el ajuste \"archivoBackendEmbebido\" del archivo de ajustes \"" +
               ajustes + "\" indique bien su ruta.";
    std::string texto = "No se pueden alcanzar los datos de la nube: no se pudo abrir su archivo \"" + archivo + "\" (" +
                        motivo + "). Ralvenix trabaja con los datos de este equipo y volverá a intentarlo. ";
    texto += "Si el aviso sigue, compruebe que ningún otro programa use ese archivo y que su carpeta exista y admita "
             "escritura, o ";
    texto += archivoAjuste.empty()
                 ? "indique otro archivo en el ajuste \"archivoBackendEmbebido\" del archivo de ajustes \"" + ajustes + "\"."
                 : "cambie el ajuste \"archivoBackendEmbebido\" del archivo de ajustes \"" + ajustes + "\", que lo indica.";
    return texto;
}

QCoro::Task<> NucleoNube::inicializar(AjustesDespliegue ajustes) {
    ClienteNube cliente;
    if (ajustes.proyectoNube) {
        cliente = co_await crearClienteAlojado(ajustes, almacen_);
    } else {
        embebido::OpcionesBackend opciones;
        opciones.archivo = ajustes.archivoBackendEmbebido;
        // A configured file that is missing where a backend was used before is not made anew:
        // the account's data are in it, wherever it went.
        if (!opciones.archivo.empty())
            opciones.crearArchivo = !(co_await AperturaEmbebida::usadaAntes(almacen_, opciones.archivo));
        opciones.documentosIniciales = documentosIniciales_;
        std::shared_ptr<IFuncionesCuenta> funciones;
        if (!ajustes.urlFuncionesCuenta.empty())
            funciones = std::make_shared<FuncionesCuentaHttp>(ajustes.urlFuncionesCuenta,
                                                              std::chrono::seconds(ajustes.segundosEsperaRed));
        const std::string archivoAjuste = ajustes.archivoBackendEmbebido;
        apertura_ = std::make_shared<AperturaEmbebida>(
            std::move(opciones), almacen_, std::move(funciones),
            [archivoAjuste](const std::string& motivo) { return textoBackendSinAbrir(archivoAjuste, motivo); });
        // The file is opened off this thread; a file that does not open in time leaves the
        // program on its own data, with a client that opens it when next asked.
        apertura_->intentar();
        auto apertura = apertura_;
        const bool abierta = co_await apertura->esperar(kEsperaApertura);
        cliente = abierta ? *apertura->abierto() : apertura->clienteDiferido();
    }
    autenticacionPredeterminada()->vincular(cliente.autenticacion);
    documentosPredeterminados()->vincular(cliente.documentos);
    funcionesCuentaPredeterminadas()->vincular(cliente.funciones);
    inicializado_ = true;
}

std::optional<std::string> NucleoNube::sinNube() const {
    if (!apertura_ || apertura_->abierta()) return std::nullopt;
    return apertura_->textoSinAbrir();
}

}  // namespace ralvenix::plugins
