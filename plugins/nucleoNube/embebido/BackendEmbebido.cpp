#include "nucleoNube/embebido/BackendEmbebido.h"

#include <sodium.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "base/Consola.h"
#include "nucleoNube/embebido/AlmacenDocumentos.h"
#include "nucleoNube/embebido/ConexionEmbebida.h"
#include "nucleoNube/embebido/CorreoSaliente.h"
#include "nucleoNube/embebido/EscuchasEmbebidas.h"
#include "nucleoNube/embebido/ReglasAcceso.h"

namespace ralvenix::plugins::embebido {

namespace fs = std::filesystem;

namespace {

std::int64_t relojSistema() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

std::string OpcionesBackend::archivoPredeterminado() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/ralvenix/nube.sqlite";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/ralvenix/nube.sqlite";
}

std::shared_ptr<BackendEmbebido> BackendEmbebido::abrir(OpcionesBackend opciones) {
    return std::shared_ptr<BackendEmbebido>(new BackendEmbebido(std::move(opciones)));
}

BackendEmbebido::BackendEmbebido(OpcionesBackend opciones) : opciones_(std::move(opciones)) {
    if (opciones_.archivo.empty()) opciones_.archivo = OpcionesBackend::archivoPredeterminado();
    if (opciones_.carpetaCorreos.empty())
        opciones_.carpetaCorreos = (fs::path(opciones_.archivo).parent_path() / "correos").string();
    if (!opciones_.reloj) opciones_.reloj = relojSistema;
    if (opciones_.versionPrograma.empty()) opciones_.versionPrograma = RALVENIX_VERSION_PROGRAMA;

    db_.reset(new ConexionSqlite(abrirConexionEmbebida(opciones_.archivo, opciones_.crearArchivo)));
    // WAL with NORMAL synchronisation: a commit survives a crash of the program, and only
    // the last ones may be lost on a power cut. The writes of a group each run in a
    // savepoint, whose copies of the pages they change SQLite keeps for a rollback; kept in
    // memory (temp_store) they are dropped as each savepoint is released, where a temporary
    // file would take every page of every write again.
    db_->ejecutar("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA temp_store=MEMORY;");
    bool archivoNuevo = false;
    {
        auto s = db_->preparar("SELECT count(*) FROM sqlite_master WHERE name = 'documentos'");
        archivoNuevo = s.paso() && s.entero(0) == 0;
    }
    // Marks this process's changes in the change log; another process's listeners read them.
    std::int64_t origen = 0;
    while (origen == 0) randombytes_buf(&origen, sizeof origen);
    almacen_ = std::make_unique<AlmacenDocumentos>(*db_, true, origen);
    reglas_ = std::make_unique<ReglasAcceso>(*almacen_, opciones_.reloj);
    cuentas_ = std::make_unique<CuentasEmbebidas>(*db_, opciones_.reloj);
    correos_ = std::make_unique<CorreoSaliente>(opciones_.carpetaCorreos, opciones_.reloj);
    if (archivoNuevo && !opciones_.documentosIniciales.empty()) {
        db_->transaccion([&] {
            for (const DocumentoInicialNube& d : opciones_.documentosIniciales)
                almacen_->guardar(d.ruta, d.datos, opciones_.reloj());
        });
        almacen_->tomarCambios();  // nobody listens yet
    }
    contexto_ = std::make_unique<QObject>();
    escuchas_ = std::make_unique<EscuchasEmbebidas>(opciones_.archivo, origen, opciones_.reloj, contexto_.get());

    // Another process's commits show only in the file: look for them while anyone listens.
    sondeo_ = std::make_unique<QTimer>();
    sondeo_->setInterval(opciones_.milisegundosSondeo);
    QObject::connect(sondeo_.get(), &QTimer::timeout, contexto_.get(), [this] {
        if (!escuchas_->vacia()) escuchas_->sondear();
    });
    if (opciones_.hiloEventos) {
        contexto_->moveToThread(opciones_.hiloEventos);
        sondeo_->moveToThread(opciones_.hiloEventos);
    }
}

BackendEmbebido::~BackendEmbebido() { sondeo_->stop(); }

void BackendEmbebido::confirmar(const std::function<void()>& trabajo) {
    almacen_->tomarCambios();  // nothing left over from a transaction that was rolled back
    db_->transaccion(trabajo);
    escuchas_->avisar(almacen_->tomarCambios());
}

void BackendEmbebido::vaciarDiarioTrasEliminar() {
    if (!db_->vaciarDiario())
        escribirEnConsola("El diario de la nube local sigue en uso; lo que se eliminó lo deja en un punto de control "
                          "posterior",
                          NivelConsola::aviso);
}

std::string BackendEmbebido::llamante(const std::string& token) {
    if (token.empty()) return {};
    const auto identidad = cuentas_->verificarToken(token);
    if (!identidad) throw ErrorNube(codigoNube::kNoAutenticado, "el token de identidad no es válido o venció");
    return identidad->uid;
}

QCoro::Task<> BackendEmbebido::asignarTipoUsuario(std::string uid, std::string tipo) {
    auto yo = shared_from_this();
    auto asignarTipo = [this, uid, tipo] {
        confirmar([&] {
            InstantaneaDocumento perfil = almacen_->leer("user/" + uid);
            if (!perfil.existe) throw ErrorNube(codigoNube::kNoEncontrado, "no existe el perfil de " + uid);
            perfil.datos.poner("tipoUsuario", tipo);
            almacen_->guardar(perfil.ruta, perfil.datos, ahora());
        });
    };
    co_await hilo_.ejecutar(std::move(asignarTipo));
}

}  // namespace ralvenix::plugins::embebido
