#include "nucleoNube/embebido/BackendEmbebido.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "almacenSeguro/ArchivoPrivado.h"
#include "documentosNube/AplicacionEscrituras.h"
#include "documentosNube/EvaluacionConsulta.h"
#include "documentosNube/RutaNube.h"
#include "nucleoNube/embebido/Aleatorio.h"
#include "nucleoNube/embebido/AlmacenDocumentos.h"
#include "nucleoNube/embebido/EscuchasEmbebidas.h"
#include "nucleoNube/embebido/ReglasAcceso.h"

namespace ralvenix::plugins::embebido {

namespace fs = std::filesystem;

namespace {

std::int64_t relojSistema() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

ErrorNube denegado(const std::string& que) { return ErrorNube(codigoNube::kPermisoDenegado, "sin permiso: " + que); }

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

    db_ = std::make_unique<BaseSqlite>(opciones_.archivo);
    db_->ejecutar("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
    almacen_ = std::make_unique<AlmacenDocumentos>(*db_);
    reglas_ = std::make_unique<ReglasAcceso>(*almacen_, opciones_.reloj);
    cuentas_ = std::make_unique<CuentasEmbebidas>(*db_, opciones_.reloj);
    contexto_ = std::make_unique<QObject>();
    escuchas_ = std::make_unique<EscuchasEmbebidas>(*almacen_, *reglas_, contexto_.get());

    // Another process's commits show only in the file: look for them while anyone listens.
    sondeo_ = std::make_unique<QTimer>();
    sondeo_->setInterval(opciones_.milisegundosSondeo);
    QObject::connect(sondeo_.get(), &QTimer::timeout, contexto_.get(), [this] {
        hilo_.enviar([this] {
            if (escuchas_->vacia()) return;
            auto s = db_->preparada("PRAGMA data_version");
            s.paso();
            const std::int64_t version = s.entero(0);
            if (version == versionDatos_) return;
            versionDatos_ = version;
            escuchas_->procesarCambios();
        });
    });
}

BackendEmbebido::~BackendEmbebido() { sondeo_->stop(); }

std::string BackendEmbebido::llamante(const std::string& token) {
    if (token.empty()) return {};
    const auto identidad = cuentas_->verificarToken(token);
    if (!identidad) throw ErrorNube(codigoNube::kNoAutenticado, "el token de identidad no es válido o venció");
    return identidad->uid;
}

// ---- Documents ----

QCoro::Task<InstantaneaDocumento> BackendEmbebido::leer(std::string token, std::string ruta) {
    auto yo = shared_from_this();
    rutaNube::exigirRuta(ruta, true);
    auto trabajo1 = [this, token, ruta] {
        const std::string uid = llamante(token);
        InstantaneaDocumento d = almacen_->leer(ruta);
        const DecisionLectura decision = reglas_->lectura(uid, d, false);
        if (decision == DecisionLectura::denegada) throw denegado("leer " + ruta);
        if (decision == DecisionLectura::perfilReducido) ReglasAcceso::reducirPerfil(d);
        return d;
    };
    auto resultado = co_await hilo_.ejecutar(std::move(trabajo1));
    co_return resultado;
}

QCoro::Task<std::vector<InstantaneaDocumento>> BackendEmbebido::consultar(std::string token, Consulta consulta) {
    auto yo = shared_from_this();
    rutaNube::exigirRuta(consulta.coleccion, false);
    auto trabajo2 = [this, token, consulta] {
        const std::string uid = llamante(token);
        if (!reglas_->consultaAdmisible(uid, consulta)) throw denegado("consultar " + consulta.coleccion);
        std::vector<InstantaneaDocumento> resultado;
        for (auto& d : almacen_->deColeccion(consulta.coleccion))
            if (cumpleConsulta(d, consulta)) resultado.push_back(std::move(d));
        ordenarYRecortar(resultado, consulta);
        // Rules are not filters: a query that would return one forbidden document fails.
        for (auto& d : resultado) {
            const DecisionLectura decision = reglas_->lectura(uid, d, true);
            if (decision == DecisionLectura::denegada) throw denegado("consultar " + consulta.coleccion);
            if (decision == DecisionLectura::perfilReducido) ReglasAcceso::reducirPerfil(d);
        }
        return resultado;
    };
    auto resultado = co_await hilo_.ejecutar(std::move(trabajo2));
    co_return resultado;
}

QCoro::Task<> BackendEmbebido::escribir(std::string token, std::vector<Escritura> escrituras,
                                        std::vector<VersionLeida> lecturas) {
    auto yo = shared_from_this();
    for (const auto& e : escrituras) rutaNube::exigirRuta(e.ruta, true);
    auto trabajo3 = [this, token, escrituras = std::move(escrituras), lecturas = std::move(lecturas)] {
        const std::string uid = llamante(token);
        const std::int64_t instante = ahora();
        const MarcaTiempo marca = MarcaTiempo::desdeMicrosegundos(instante);
        db_->enTransaccion([&] {
            for (const auto& l : lecturas)
                if (almacen_->leer(l.ruta).version != l.version)
                    throw ErrorNube(codigoNube::kAbortado, "otro cambio llegó antes: " + l.ruta);
            // Each document's state before the batch and after it, in order of first write.
            struct Estado {
                std::string ruta;
                std::optional<Mapa> antes, despues;
            };
            std::vector<Estado> estados;
            std::map<std::string, std::size_t> indice;
            for (const auto& e : escrituras) {
                auto [it, nuevo] = indice.try_emplace(e.ruta, estados.size());
                if (nuevo) {
                    InstantaneaDocumento d = almacen_->leer(e.ruta);
                    Estado s{e.ruta, std::nullopt, std::nullopt};
                    if (d.existe) s.antes = std::move(d.datos);
                    s.despues = s.antes;
                    estados.push_back(std::move(s));
                }
                Estado& s = estados[it->second];
                s.despues = aplicarEscritura(s.despues ? &*s.despues : nullptr, e, marca);
            }
            for (const auto& s : estados) {
                if (s.despues)
                    almacen_->guardar(s.ruta, *s.despues, instante);
                else if (s.antes)
                    almacen_->borrar(s.ruta);
            }
            for (const auto& s : estados)
                if (!reglas_->escritura(uid, s.ruta, s.antes ? &*s.antes : nullptr, s.despues ? &*s.despues : nullptr))
                    throw denegado("escribir " + s.ruta);
        });
        escuchas_->procesarCambios();
        // The change log only has to reach listeners that are a little behind; one that
        // falls further behind evaluates everything again.
        if (++escriturasDesdePoda_ >= 1000) {
            escriturasDesdePoda_ = 0;
            almacen_->podarCambios(10'000);
        }
    };
    co_await hilo_.ejecutar(std::move(trabajo3));
}

Suscripcion BackendEmbebido::escuchar(std::string token, std::shared_ptr<Escucha> escucha) {
    const std::uint64_t id = siguienteEscucha_++;
    auto activa = escucha->activa;
    hilo_.enviar([this, id, token, escucha] {
        try {
            escucha->uid = llamante(token);
        } catch (const ErrorNube& error) {
            QMetaObject::invokeMethod(
                contexto_.get(),
                [activa = escucha->activa, cb = escucha->alFallar, error] {
                    if (activa->exchange(false) && cb) cb(error);
                },
                Qt::QueuedConnection);
            return;
        }
        escuchas_->agregar(id, escucha);
    });
    if (!sondeo_->isActive()) sondeo_->start();
    std::weak_ptr<BackendEmbebido> debil = weak_from_this();
    return Suscripcion([debil, activa, id] {
        activa->store(false);
        if (auto backend = debil.lock()) backend->hilo_.enviar([b = backend.get(), id] { b->escuchas_->quitar(id); });
    });
}

Suscripcion BackendEmbebido::escucharDocumento(std::string token, std::string ruta, AlCambiarDocumento alCambiar,
                                               AlFallarEscucha alFallar) {
    rutaNube::exigirRuta(ruta, true);
    auto e = std::make_shared<Escucha>();
    e->documento = std::move(ruta);
    e->alDocumento = std::move(alCambiar);
    e->alFallar = std::move(alFallar);
    return escuchar(std::move(token), std::move(e));
}

Suscripcion BackendEmbebido::escucharConsulta(std::string token, Consulta consulta, AlCambiarConsulta alCambiar,
                                              AlFallarEscucha alFallar) {
    rutaNube::exigirRuta(consulta.coleccion, false);
    auto e = std::make_shared<Escucha>();
    e->consulta = std::move(consulta);
    e->alConsulta = std::move(alCambiar);
    e->alFallar = std::move(alFallar);
    return escuchar(std::move(token), std::move(e));
}

// ---- Sign-in ----

QCoro::Task<CuentaGuardada> BackendEmbebido::verificarCredencial(std::string correo, std::string contrasena) {
    auto yo = shared_from_this();
    const std::string normal = CuentasEmbebidas::normalizarCorreo(correo);
    auto trabajo4 = [this, normal] {
        cuentas_->exigirIntentosDisponibles(normal);
        return cuentas_->porCorreo(normal);
    };
    const auto cuenta = co_await hilo_.ejecutar(std::move(trabajo4));
    // The slow hash check runs off the backend thread, so other callers are not held up.
    // Named copies, not init-captures: GCC 12 mislays texts init-captured in a coroutine.
    const std::string hash = cuenta ? cuenta->hash : std::string();
    auto trabajo5 = [hash, contrasena] { return verificarContrasena(hash, contrasena); };
    const bool valida = cuenta && co_await hiloHash_.ejecutar(std::move(trabajo5));
    if (!valida) {
        auto trabajo6 = [this, normal] { cuentas_->anotarFallo(normal); };
        co_await hilo_.ejecutar(std::move(trabajo6));
        throw ErrorNube(codigoNube::kCredencialInvalida, "correo o contraseña incorrectos");
    }
    co_return *cuenta;
}

QCoro::Task<SesionEmitida> BackendEmbebido::iniciarSesion(std::string correo, std::string contrasena) {
    auto yo = shared_from_this();
    const CuentaGuardada cuenta = co_await verificarCredencial(std::move(correo), std::move(contrasena));
    auto trabajo7 = [this, cuenta] { return cuentas_->abrirSesion(cuenta); };
    auto resultado = co_await hilo_.ejecutar(std::move(trabajo7));
    co_return resultado;
}

QCoro::Task<SesionEmitida> BackendEmbebido::reautenticar(std::string tokenRefresco, std::string correo,
                                                         std::string contrasena) {
    auto yo = shared_from_this();
    const SesionEmitida actual = co_await renovar(tokenRefresco);
    const CuentaGuardada cuenta = co_await verificarCredencial(std::move(correo), std::move(contrasena));
    if (cuenta.uid != actual.usuario.uid)
        throw ErrorNube("user-mismatch", "las credenciales son de otra cuenta");
    auto trabajo8 = [this, cuenta, tokenRefresco] {
        cuentas_->cerrarSesion(tokenRefresco);
        return cuentas_->abrirSesion(cuenta);
    };
    auto resultado = co_await hilo_.ejecutar(std::move(trabajo8));
    co_return resultado;
}

QCoro::Task<SesionEmitida> BackendEmbebido::renovar(std::string tokenRefresco) {
    auto yo = shared_from_this();
    auto trabajo9 = [this, tokenRefresco] { return cuentas_->renovar(tokenRefresco); };
    auto resultado = co_await hilo_.ejecutar(std::move(trabajo9));
    co_return resultado;
}

QCoro::Task<> BackendEmbebido::cerrarSesion(std::string tokenRefresco) {
    auto yo = shared_from_this();
    auto trabajo10 = [this, tokenRefresco] { cuentas_->cerrarSesion(tokenRefresco); };
    co_await hilo_.ejecutar(std::move(trabajo10));
}

QCoro::Task<> BackendEmbebido::enviarCorreoRestablecimiento(std::string correo) {
    auto yo = shared_from_this();
    const std::string normal = CuentasEmbebidas::normalizarCorreo(correo);
    auto trabajo11 = [this, normal] {
        const auto cuenta = cuentas_->porCorreo(normal);
        if (!cuenta) return;  // not told apart from a known address
        const std::string codigo = cuentas_->nuevoCodigoRestablecimiento(cuenta->uid);
        escribirCorreo(normal, "Restablece tu contraseña de Ralvenix",
                       "Hola:\n\nAlguien pidió restablecer la contraseña de tu cuenta de Ralvenix.\n"
                       "Tu código de restablecimiento (vale una hora) es:\n\n    " +
                           codigo + "\n\nSi no fuiste tú, ignora este correo.\n");
    };
    co_await hilo_.ejecutar(std::move(trabajo11));
}

QCoro::Task<> BackendEmbebido::restablecerContrasena(std::string codigo, std::string nueva) {
    auto yo = shared_from_this();
    CuentasEmbebidas::exigirContrasenaValida(nueva);
    auto trabajo12 = [nueva, coste = opciones_.costeHash] { return hashContrasena(nueva, coste); };
    const std::string hash =
        co_await hiloHash_.ejecutar(std::move(trabajo12));
    auto trabajo13 = [this, codigo, hash] {
        db_->enTransaccion([&] {
            const auto uid = cuentas_->canjearCodigoRestablecimiento(codigo);
            if (!uid) throw ErrorNube(codigoNube::kArgumentoInvalido, "el código no es válido o ya venció");
            cuentas_->cambiarHash(*uid, hash);
            cuentas_->cerrarSesionesDe(*uid);
        });
    };
    co_await hilo_.ejecutar(std::move(trabajo13));
}

QCoro::Task<SesionEmitida> BackendEmbebido::cambiarContrasena(std::string tokenId, std::string nueva) {
    auto yo = shared_from_this();
    CuentasEmbebidas::exigirContrasenaValida(nueva);
    auto trabajo14 = [this, tokenId] { return cuentas_->verificarToken(tokenId); };
    const auto identidad = co_await hilo_.ejecutar(std::move(trabajo14));
    if (!identidad) throw ErrorNube(codigoNube::kNoAutenticado, "inicia sesión de nuevo");
    if (ahora() - identidad->inicioMicros > CuentasEmbebidas::kInicioRecienteMicros)
        throw ErrorNube(codigoNube::kRequiereInicioReciente, "vuelve a iniciar sesión para cambiar la contraseña");
    auto trabajo15 = [nueva, coste = opciones_.costeHash] { return hashContrasena(nueva, coste); };
    const std::string hash =
        co_await hiloHash_.ejecutar(std::move(trabajo15));
    const std::string uid = identidad->uid;
    auto trabajo16 = [this, uid, hash] {
        return db_->enTransaccion([&] {
            const auto cuenta = cuentas_->porUid(uid);
            if (!cuenta) throw ErrorNube(codigoNube::kNoAutenticado, "la cuenta ya no existe");
            cuentas_->cambiarHash(uid, hash);
            // Other sessions end with the old password; this client gets a new one.
            cuentas_->cerrarSesionesDe(uid);
            return cuentas_->abrirSesion(*cuenta);
        });
    };
    auto resultado = co_await hilo_.ejecutar(std::move(trabajo16));
    co_return resultado;
}

QCoro::Task<> BackendEmbebido::eliminarCuenta(std::string tokenId) {
    auto yo = shared_from_this();
    auto trabajo17 = [this, tokenId] {
        const auto identidad = cuentas_->verificarToken(tokenId);
        if (!identidad) throw ErrorNube(codigoNube::kNoAutenticado, "inicia sesión de nuevo");
        if (ahora() - identidad->inicioMicros > CuentasEmbebidas::kInicioRecienteMicros)
            throw ErrorNube(codigoNube::kRequiereInicioReciente, "vuelve a iniciar sesión para eliminar la cuenta");
        db_->enTransaccion([&] { cuentas_->eliminar(identidad->uid); });
    };
    co_await hilo_.ejecutar(std::move(trabajo17));
}

void BackendEmbebido::escribirCorreo(const std::string& para, const std::string& asunto, const std::string& cuerpo) {
    crearCarpetaPrivada(opciones_.carpetaCorreos);  // when it cannot be made, the file below fails
    const fs::path archivo = fs::path(opciones_.carpetaCorreos) / (std::to_string(ahora()) + "-" + idAlfanumerico(8) + ".eml");
    // The e-mail carries a secret code: readable by the owner only.
    const std::string texto = "To: " + para + "\r\nFrom: Ralvenix <no-responder@localhost>\r\nSubject: " + asunto +
                              "\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n" + cuerpo;
    if (!crearArchivoPrivado(archivo, texto))
        throw ErrorNube(codigoNube::kNoDisponible, "no se pudo escribir el correo en " + archivo.string());
}

QCoro::Task<> BackendEmbebido::asignarTipoUsuario(std::string uid, std::string tipo) {
    auto yo = shared_from_this();
    auto trabajo18 = [this, uid, tipo] {
        db_->enTransaccion([&] {
            InstantaneaDocumento perfil = almacen_->leer("user/" + uid);
            if (!perfil.existe) throw ErrorNube(codigoNube::kNoEncontrado, "no existe el perfil de " + uid);
            perfil.datos.poner("tipoUsuario", tipo);
            almacen_->guardar(perfil.ruta, perfil.datos, ahora());
        });
        escuchas_->procesarCambios();
    };
    co_await hilo_.ejecutar(std::move(trabajo18));
}

}  // namespace ralvenix::plugins::embebido
