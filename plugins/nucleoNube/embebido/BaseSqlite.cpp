#include "nucleoNube/embebido/BaseSqlite.h"

#include <filesystem>

#include "almacenSeguro/ArchivoPrivado.h"
#include "comunNube/ErrorNube.h"

namespace ralvenix::plugins::embebido {

namespace fs = std::filesystem;

Sentencia& Sentencia::enlazar(int indice, std::int64_t v) {
    sqlite3_bind_int64(s_, indice, v);
    return *this;
}

Sentencia& Sentencia::enlazar(int indice, std::string_view texto) {
    sqlite3_bind_text(s_, indice, texto.data(), static_cast<int>(texto.size()), SQLITE_TRANSIENT);
    return *this;
}

Sentencia& Sentencia::enlazarBlob(int indice, std::string_view bytes) {
    sqlite3_bind_blob(s_, indice, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    return *this;
}

bool Sentencia::paso() {
    const int r = sqlite3_step(s_);
    if (r == SQLITE_ROW) return true;
    if (r == SQLITE_DONE) return false;
    const int extendido = sqlite3_extended_errcode(sqlite3_db_handle(s_));
    const std::string mensaje = sqlite3_errmsg(sqlite3_db_handle(s_));
    sqlite3_reset(s_);
    if (extendido == SQLITE_CONSTRAINT_UNIQUE || extendido == SQLITE_CONSTRAINT_PRIMARYKEY)
        throw ErrorNube(codigoNube::kYaExiste, mensaje);
    throw ErrorNube(r == SQLITE_BUSY ? codigoNube::kNoDisponible : codigoNube::kInterno, "base embebida: " + mensaje);
}

void Sentencia::ejecutar() {
    while (paso()) {
    }
}

std::string Sentencia::texto(int columna) const {
    const void* datos = sqlite3_column_blob(s_, columna);
    const int n = sqlite3_column_bytes(s_, columna);
    return datos ? std::string(static_cast<const char*>(datos), static_cast<std::size_t>(n)) : std::string();
}

std::string_view Sentencia::bytes(int columna) const {
    const void* datos = sqlite3_column_blob(s_, columna);
    const int n = sqlite3_column_bytes(s_, columna);
    return datos ? std::string_view(static_cast<const char*>(datos), static_cast<std::size_t>(n)) : std::string_view();
}

BaseSqlite::BaseSqlite(const std::string& ruta) {
    const fs::path archivo(ruta);
    if (archivo.has_parent_path() && !crearCarpetaPrivada(archivo.parent_path()))
        throw ErrorNube(codigoNube::kNoDisponible, "no se pudo crear la carpeta " + archivo.parent_path().string());
    // Created by us first (when new) so that it never exists with wider permissions (it
    // holds password hashes); SQLite gives its journal files the same mode.
    crearArchivoPrivado(archivo);
    if (sqlite3_open_v2(ruta.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        const std::string mensaje = db_ ? sqlite3_errmsg(db_) : "sin memoria";
        sqlite3_close(db_);
        db_ = nullptr;
        throw ErrorNube(codigoNube::kNoDisponible, "no se pudo abrir " + ruta + ": " + mensaje);
    }
    sqlite3_busy_timeout(db_, 5000);
}

BaseSqlite::~BaseSqlite() {
    for (auto& [sql, s] : sentencias_) sqlite3_finalize(s);
    sqlite3_close(db_);
}

void BaseSqlite::fallo(const std::string& que) const {
    throw ErrorNube(sqlite3_errcode(db_) == SQLITE_BUSY ? codigoNube::kNoDisponible : codigoNube::kInterno,
                    "base embebida (" + que + "): " + sqlite3_errmsg(db_));
}

void BaseSqlite::ejecutar(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fallo(sql);
}

Sentencia BaseSqlite::preparada(const char* sql) {
    auto [it, nueva] = sentencias_.try_emplace(sql, nullptr);
    if (nueva && sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &it->second, nullptr) != SQLITE_OK) {
        sentencias_.erase(it);
        fallo(sql);
    }
    sqlite3_reset(it->second);
    sqlite3_clear_bindings(it->second);
    return Sentencia(it->second);
}

}  // namespace ralvenix::plugins::embebido
