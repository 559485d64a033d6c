#pragma once
// What the local store file keeps of an account: its rows in every table that records
// accounts, read straight from SQLite, as another program would.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "sqlite/ConexionSqlite.h"

namespace ralvenix::pruebas {

inline std::int64_t filasDeLaCuenta(const std::string& ruta, const std::string& cuenta) {
    plugins::ConexionSqlite db(ruta, [](const plugins::FalloSqlite& f) { throw std::runtime_error(f.mensaje); });
    std::vector<std::string> tablas;
    for (auto s = db.preparar("SELECT name FROM sqlite_master WHERE type = 'table'"); s.paso();) tablas.push_back(s.texto(0));
    std::int64_t filas = 0;
    for (const std::string& t : tablas) {
        auto columna = db.preparar("SELECT count(*) FROM pragma_table_info(?1) WHERE name = 'cuenta'");
        columna.enlazar(1, t);
        if (!columna.paso() || columna.entero(0) == 0) continue;
        auto s = db.preparar("SELECT count(*) FROM \"" + t + "\" WHERE cuenta = ?1");
        s.enlazar(1, cuenta);
        s.paso();
        filas += s.entero(0);
    }
    return filas;
}

}  // namespace ralvenix::pruebas
