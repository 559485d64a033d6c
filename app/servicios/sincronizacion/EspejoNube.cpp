// The mirror's life cycle: its paths, the signed-in user it works for, start and stop.
#include "servicios/sincronizacion/EspejoNube.h"

#include "base/Consola.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/sincronizacion/AvisoEspejo.h"
#include "documentosNube/RutaNube.h"

namespace ralvenix {

EspejoNube::EspejoNube(std::shared_ptr<PuertoAlmacenEspejo> almacen, plugins::BaseDatosNube nube, Opciones opciones)
    : almacen_(std::move(almacen)),
      nube_(std::move(nube)),
      opciones_(opciones),
      bandeja_(opciones_.archivoPendientes, BandejaSalida::SinLeer{}) {
    if (bandeja_.cargada()) return;
    // A journal of many megabytes (damaged, say) must not hold the start: it is read on a
    // worker, which gets nothing of this mirror but the file's name and its reader.
    std::function<LecturaBandeja(const std::string&, std::size_t)> leer = opciones_.leerPendientes;
    if (!leer) leer = &BandejaSalida::leer;
    lecturaBandeja_ = QtConcurrent::run([leer, archivo = opciones_.archivoPendientes, hasta = bandeja_.porLeer()] {
        try {
            return leer(archivo, hasta);
        } catch (const std::exception& e) {
            escribirEnConsola(std::string("Escrituras pendientes ilegibles: ") + e.what(), NivelConsola::aviso);
        }
        return LecturaBandeja{};
    });
}

QCoro::Task<> EspejoNube::bandejaCargada() {
    if (bandeja_.cargada()) co_return;
    auto yo = shared_from_this();
    QFuture<LecturaBandeja> lectura = lecturaBandeja_;
    co_await lectura;
    if (!bandeja_.cargada()) {
        bandeja_.cargar(lectura.result());
        lecturaBandeja_ = {};
    }
}

std::string EspejoNube::coleccion(const std::string& uidUsuario, std::string_view tipo) {
    return "user/" + uidUsuario + "/datosSincronizados/" + std::string(tipo) + "/registros";
}

QCoro::Task<std::optional<std::string>> EspejoNube::uidUsuario() {
    auto almacen = almacen_;
    auto uid = co_await almacen->uidUsuario();
    // The id becomes a path segment: one that is not a plain id reaches no path.
    if (!uid || uid->empty()) co_return std::nullopt;
    if (!plugins::rutaNube::idValido(*uid)) {
        escribirEnConsola("Espejo en la nube: id de usuario no válido", NivelConsola::aviso);
        co_return std::nullopt;
    }
    co_return uid;
}

void EspejoNube::detener() {
    ++generacion_;
    cuenta_.reset();
    for (auto& e : suscripciones_) e->suscripcion.cancelar();
    suscripciones_.clear();
    // The next start reads again what the local store keeps of them.
    versiones_.clear();
    versionesLeidas_.clear();
    tiposLeidos_.clear();
    subidasPropias_.clear();
    escritosPropios_.clear();
    escritasDesdeElInicio_.clear();
    if (sinConexion_) cambios().anunciarConexion(false);
    sinConexion_ = false;
    anunciarApartadas();
}

QCoro::Task<> EspejoNube::iniciar(std::optional<std::string> uid) {
    auto yo = shared_from_this();
    detener();
    if (!uid || uid->empty()) co_return;
    if (!plugins::rutaNube::idValido(*uid)) throw std::invalid_argument("id de usuario no válido");
    const Pasada pasada{*uid, generacion_};
    cuenta_ = pasada.cuenta;
    co_await bandejaCargada();
    if (!sigue(pasada)) co_return;
    // What the cloud refused before (in an earlier run too) is told from the start.
    anunciarApartadas();
    // What the last run of the store changed and never came to push goes first, as the
    // pushes it missed (the store alone says what they were).
    co_await resolverPrevistos(pasada);
    if (!sigue(pasada)) co_return;
    if (co_await conectar(pasada)) co_return;
    // Without the cloud the start ends here; it is tried again, waiting longer each time up
    // to the maximum, and the listeners start once it can reach the cloud.
    iniciarSinEsperar(reconectar(pasada));
}

QCoro::Task<bool> EspejoNube::conectar(Pasada pasada) {
    try {
        co_await enviarPendientes();
        co_await reconciliarTodo(pasada);
    } catch (const plugins::ErrorNube& error) {
        // What no retry mends (the account's rights, a deleted account) ends the start, told.
        if (!pasajero(error)) {
            espejo::avisar("no se pudo iniciar", error);
            if (sigue(pasada)) cambios().anunciar(CambiosDeRegistros::FalloDelEspejo{error.codigo()});
            throw;
        }
        if (!sinConexion_) espejo::avisar("sin conexión al iniciar, se reintentará", error);
        inalcanzable_ = inalcanzable(error);
        if (sigue(pasada)) marcarSinConexion(true);
        co_return !sigue(pasada);
    }
    if (!sigue(pasada)) co_return true;  // stopped meanwhile
    marcarSinConexion(false);
    escucharTodo(pasada.cuenta);
    co_return true;
}

void EspejoNube::marcarSinConexion(bool sin) {
    if ((sin && !cuenta_) || sin == sinConexion_) return;
    sinConexion_ = sin;
    cambios().anunciarConexion(sin);
}

bool EspejoNube::inalcanzable(const plugins::ErrorNube& error) {
    return error.codigo() == plugins::codigoNube::kNoDisponible || error.codigo() == plugins::codigoNube::kPlazoVencido;
}

QCoro::Task<> EspejoNube::reconectar(Pasada pasada) {
    auto yo = shared_from_this();
    auto retraso = opciones_.retrasoInicial;
    while (sigue(pasada)) {
        co_await esperar(retraso);
        if (!sigue(pasada) || co_await conectar(pasada)) co_return;
        retraso = siguienteRetraso(retraso, inalcanzable_);
    }
}

}  // namespace ralvenix
