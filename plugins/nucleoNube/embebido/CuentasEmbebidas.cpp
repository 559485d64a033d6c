#include "nucleoNube/embebido/CuentasEmbebidas.h"

#include <sodium.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "nucleoNube/embebido/Aleatorio.h"

namespace ralvenix::plugins::embebido {
namespace {

std::string base64(const std::string& bytes) {
    std::string t(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_URLSAFE_NO_PADDING), '\0');
    sodium_bin2base64(t.data(), t.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    t.resize(t.find('\0'));
    return t;
}

std::optional<std::string> desdeBase64(const std::string& texto) {
    std::string b(texto.size(), '\0');
    std::size_t n = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(b.data()), b.size(), texto.data(), texto.size(), nullptr,
                          &n, nullptr, sodium_base64_VARIANT_URLSAFE_NO_PADDING) != 0)
        return std::nullopt;
    b.resize(n);
    return b;
}

std::vector<std::string> partir(const std::string& t, char sep) {
    std::vector<std::string> partes;
    std::size_t inicio = 0;
    for (std::size_t i = 0; i <= t.size(); ++i)
        if (i == t.size() || t[i] == sep) {
            partes.push_back(t.substr(inicio, i - inicio));
            inicio = i + 1;
        }
    return partes;
}

ErrorNube noAutenticado() { return ErrorNube(codigoNube::kNoAutenticado, "la sesión ya no es válida"); }

}  // namespace

CosteHash CosteHash::interactivo() {
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}
CosteHash CosteHash::minimo() { return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}; }

std::string hashContrasena(const std::string& contrasena, const CosteHash& coste) {
    if (sodium_init() < 0) throw ErrorNube(codigoNube::kInterno, "libsodium no pudo iniciarse");
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, contrasena.data(), contrasena.size(), coste.operaciones, coste.memoria,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw ErrorNube(codigoNube::kInterno, "sin memoria para el hash de la contraseña");
    return hash;
}

bool verificarContrasena(const std::string& hash, const std::string& contrasena) {
    if (sodium_init() < 0) return false;
    return crypto_pwhash_str_verify(hash.c_str(), contrasena.data(), contrasena.size()) == 0;
}

CuentasEmbebidas::CuentasEmbebidas(ConexionSqlite& db, std::function<std::int64_t()> relojMicros)
    : db_(db), reloj_(std::move(relojMicros)) {
    if (sodium_init() < 0) throw ErrorNube(codigoNube::kInterno, "libsodium no pudo iniciarse");
    // Another instance of the program may be opening or writing the file meanwhile.
    db_.transaccion([&] {
        db_.ejecutar(R"sql(
            CREATE TABLE IF NOT EXISTS cuentas(
                uid TEXT PRIMARY KEY,
                correo TEXT NOT NULL UNIQUE,
                hash TEXT NOT NULL,
                creada INTEGER NOT NULL);
            CREATE TABLE IF NOT EXISTS sesiones(
                huella TEXT PRIMARY KEY,
                uid TEXT NOT NULL,
                inicio INTEGER NOT NULL);
            -- Sign-in attempts: counted when they start, kept as failures unless the password was right.
            CREATE TABLE IF NOT EXISTS fallosInicio(correo TEXT NOT NULL, instante INTEGER NOT NULL);
            CREATE INDEX IF NOT EXISTS fallosInicio_por_correo ON fallosInicio(correo, instante);
            CREATE TABLE IF NOT EXISTS restablecimientos(
                huella TEXT PRIMARY KEY,
                uid TEXT NOT NULL,
                vence INTEGER NOT NULL);
            CREATE TABLE IF NOT EXISTS secretos(nombre TEXT PRIMARY KEY, valor BLOB NOT NULL);
        )sql");
        auto s = db_.preparar("SELECT valor FROM secretos WHERE nombre = 'claveTokens'");
        if (s.paso()) {
            clave_ = s.texto(0);
            return;
        }
        clave_.resize(crypto_auth_hmacsha256_KEYBYTES);
        randombytes_buf(clave_.data(), clave_.size());
        db_.preparar("INSERT INTO secretos(nombre, valor) VALUES ('claveTokens', ?1)").enlazarBlob(1, clave_).ejecutar();
    });
}

std::optional<CuentaGuardada> CuentasEmbebidas::porCorreo(const std::string& correo) {
    auto s = db_.preparar("SELECT uid, correo, hash FROM cuentas WHERE correo = ?1");
    s.enlazar(1, correo);
    if (!s.paso()) return std::nullopt;
    return CuentaGuardada{s.texto(0), s.texto(1), s.texto(2)};
}

std::optional<CuentaGuardada> CuentasEmbebidas::porUid(const std::string& uid) {
    auto s = db_.preparar("SELECT uid, correo, hash FROM cuentas WHERE uid = ?1");
    s.enlazar(1, uid);
    if (!s.paso()) return std::nullopt;
    return CuentaGuardada{s.texto(0), s.texto(1), s.texto(2)};
}

std::int64_t CuentasEmbebidas::anotarIntento(const std::string& correo) {
    const std::int64_t ahora = reloj_();
    db_.preparar("DELETE FROM fallosInicio WHERE instante <= ?1").enlazar(1, ahora - kVentanaFallosMicros).ejecutar();
    auto s = db_.preparar("SELECT count(*) FROM fallosInicio WHERE correo = ?1");
    s.enlazar(1, correo);
    s.paso();
    if (s.entero(0) >= kFallosPermitidos)
        throw ErrorNube(codigoNube::kDemasiadosIntentos, "demasiados intentos fallidos; espera unos minutos");
    db_.preparar("INSERT INTO fallosInicio(correo, instante) VALUES (?1, ?2)").enlazar(1, correo).enlazar(2, ahora).ejecutar();
    auto id = db_.preparar("SELECT last_insert_rowid()");
    id.paso();
    return id.entero(0);
}

void CuentasEmbebidas::olvidarIntento(std::int64_t intento) {
    db_.preparar("DELETE FROM fallosInicio WHERE rowid = ?1").enlazar(1, intento).ejecutar();
}

std::string CuentasEmbebidas::firmar(const std::string& carga) {
    std::string firma(crypto_auth_hmacsha256_BYTES, '\0');
    crypto_auth_hmacsha256(reinterpret_cast<unsigned char*>(firma.data()),
                           reinterpret_cast<const unsigned char*>(carga.data()), carga.size(),
                           reinterpret_cast<const unsigned char*>(clave_.data()));
    return firma;
}

std::string CuentasEmbebidas::emitirToken(const std::string& uid, std::int64_t inicio, std::int64_t vence) {
    const std::string carga = "1|" + uid + "|" + std::to_string(inicio) + "|" + std::to_string(vence);
    return base64(carga) + "." + base64(firmar(carga));
}

std::optional<Identidad> CuentasEmbebidas::verificarToken(const std::string& tokenId) {
    auto identidad = verificarFirma(tokenId);
    if (identidad && !porUid(identidad->uid)) return std::nullopt;
    return identidad;
}

std::optional<Identidad> CuentasEmbebidas::verificarFirma(const std::string& tokenId) {
    const auto punto = tokenId.find('.');
    if (tokenId.empty() || punto == std::string::npos) return std::nullopt;
    const auto carga = desdeBase64(tokenId.substr(0, punto));
    const auto firma = desdeBase64(tokenId.substr(punto + 1));
    if (!carga || !firma || firma->size() != crypto_auth_hmacsha256_BYTES) return std::nullopt;
    if (crypto_auth_hmacsha256_verify(reinterpret_cast<const unsigned char*>(firma->data()),
                                      reinterpret_cast<const unsigned char*>(carga->data()), carga->size(),
                                      reinterpret_cast<const unsigned char*>(clave_.data())) != 0)
        return std::nullopt;
    const auto partes = partir(*carga, '|');
    if (partes.size() != 4 || partes[0] != "1") return std::nullopt;
    try {
        const std::int64_t inicio = std::stoll(partes[2]), vence = std::stoll(partes[3]);
        if (vence <= reloj_()) return std::nullopt;
        return Identidad{partes[1], inicio};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

SesionEmitida CuentasEmbebidas::abrirSesion(const CuentaGuardada& cuenta) {
    const std::int64_t ahora = reloj_();
    db_.preparar("DELETE FROM fallosInicio WHERE correo = ?1").enlazar(1, cuenta.correo).ejecutar();
    SesionEmitida s;
    s.usuario = {cuenta.uid, cuenta.correo};
    // The refresh token names its account, so that a renewal after the account's deletion
    // can say the account is gone rather than merely that the session ended.
    s.tokenRefresco = cuenta.uid + "." + aleatorioBase64(32);
    s.venceMicros = ahora + kVidaTokenMicros;
    s.tokenId = emitirToken(cuenta.uid, ahora, s.venceMicros);
    db_.preparar("INSERT INTO sesiones(huella, uid, inicio) VALUES (?1, ?2, ?3)")
        .enlazar(1, huella(s.tokenRefresco))
        .enlazar(2, cuenta.uid)
        .enlazar(3, ahora)
        .ejecutar();
    return s;
}

SesionEmitida CuentasEmbebidas::renovar(const std::string& tokenRefresco) {
    auto q = db_.preparar("SELECT uid, inicio FROM sesiones WHERE huella = ?1");
    q.enlazar(1, huella(tokenRefresco));
    if (!q.paso()) {
        // Ended here (signed out, password changed) or with its account: the token says which.
        const auto punto = tokenRefresco.find('.');
        if (punto != std::string::npos && punto > 0 && !porUid(tokenRefresco.substr(0, punto)))
            throw ErrorNube(codigoNube::kCuentaInexistente, "la cuenta ya no existe");
        throw noAutenticado();
    }
    const std::string uid = q.texto(0);
    const std::int64_t inicio = q.entero(1);
    const auto cuenta = porUid(uid);
    if (!cuenta) throw ErrorNube(codigoNube::kCuentaInexistente, "la cuenta ya no existe");
    SesionEmitida s;
    s.usuario = {cuenta->uid, cuenta->correo};
    s.tokenRefresco = tokenRefresco;
    s.venceMicros = reloj_() + kVidaTokenMicros;
    s.tokenId = emitirToken(uid, inicio, s.venceMicros);
    return s;
}

void CuentasEmbebidas::cerrarSesion(const std::string& tokenRefresco) {
    db_.preparar("DELETE FROM sesiones WHERE huella = ?1").enlazar(1, huella(tokenRefresco)).ejecutar();
}

bool CuentasEmbebidas::sesionAbierta(const Identidad& identidad) {
    auto s = db_.preparar("SELECT EXISTS(SELECT 1 FROM sesiones WHERE uid = ?1 AND inicio = ?2)");
    s.enlazar(1, identidad.uid).enlazar(2, identidad.inicioMicros);
    s.paso();
    return s.entero(0) != 0;
}

void CuentasEmbebidas::exigirInicioReciente(const Identidad& identidad, std::int64_t ahora) {
    if (ahora - identidad.inicioMicros > kInicioRecienteMicros)
        throw ErrorNube(codigoNube::kRequiereInicioReciente, "vuelve a iniciar sesión para eliminar la cuenta");
    if (!sesionAbierta(identidad)) throw noAutenticado();
}

void CuentasEmbebidas::cerrarSesionesDe(const std::string& uid) {
    db_.preparar("DELETE FROM sesiones WHERE uid = ?1").enlazar(1, uid).ejecutar();
}

std::string CuentasEmbebidas::crear(const std::string& correo, const std::string& hash, const std::string& uid) {
    if (porCorreo(correo)) throw ErrorNube(codigoNube::kCorreoEnUso, "el correo ya está registrado");
    db_.preparar("INSERT INTO cuentas(uid, correo, hash, creada) VALUES (?1, ?2, ?3, ?4)")
        .enlazar(1, uid)
        .enlazar(2, correo)
        .enlazar(3, hash)
        .enlazar(4, reloj_())
        .ejecutar();
    return uid;
}

void CuentasEmbebidas::cambiarHash(const std::string& uid, const std::string& hash) {
    db_.preparar("UPDATE cuentas SET hash = ?2 WHERE uid = ?1").enlazar(1, uid).enlazar(2, hash).ejecutar();
}

void CuentasEmbebidas::cambiarCorreo(const std::string& uid, const std::string& correo) {
    if (auto otra = porCorreo(correo); otra && otra->uid != uid)
        throw ErrorNube(codigoNube::kCorreoEnUso, "el correo ya está registrado");
    db_.preparar("UPDATE cuentas SET correo = ?2 WHERE uid = ?1").enlazar(1, uid).enlazar(2, correo).ejecutar();
}

void CuentasEmbebidas::eliminar(const std::string& uid) {
    // Its failed sign-ins name its e-mail: they go with it.
    if (const auto cuenta = porUid(uid))
        db_.preparar("DELETE FROM fallosInicio WHERE correo = ?1").enlazar(1, cuenta->correo).ejecutar();
    db_.preparar("DELETE FROM cuentas WHERE uid = ?1").enlazar(1, uid).ejecutar();
    cerrarSesionesDe(uid);
    db_.preparar("DELETE FROM restablecimientos WHERE uid = ?1").enlazar(1, uid).ejecutar();
}

bool CuentasEmbebidas::hayCuentas() {
    auto s = db_.preparar("SELECT EXISTS(SELECT 1 FROM cuentas)");
    s.paso();
    return s.entero(0) != 0;
}

std::string CuentasEmbebidas::nuevoCodigoRestablecimiento(const std::string& uid) {
    const std::string codigo = aleatorioBase64(18);
    db_.preparar("INSERT INTO restablecimientos(huella, uid, vence) VALUES (?1, ?2, ?3)")
        .enlazar(1, huella(codigo))
        .enlazar(2, uid)
        .enlazar(3, reloj_() + kVidaRestablecimientoMicros)
        .ejecutar();
    return codigo;
}

std::optional<std::string> CuentasEmbebidas::canjearCodigoRestablecimiento(const std::string& codigo) {
    auto s = db_.preparar("SELECT uid, vence FROM restablecimientos WHERE huella = ?1");
    s.enlazar(1, huella(codigo));
    if (!s.paso()) return std::nullopt;
    const std::string uid = s.texto(0);
    const bool vigente = s.entero(1) > reloj_();
    db_.preparar("DELETE FROM restablecimientos WHERE huella = ?1").enlazar(1, huella(codigo)).ejecutar();
    if (!vigente) return std::nullopt;
    return uid;
}

}  // namespace ralvenix::plugins::embebido
