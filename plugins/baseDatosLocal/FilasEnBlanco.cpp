/*
 * Finds rows whose columns hold only absent values although their documents say otherwise, and
 * rewrites those columns from the documents. For each table the suspect rows are first collected
 * in memory, then duplicates by uid are deleted, then a single-record collection is reduced to its
 * newest blank row, and last the surviving rows are updated. That order matters: the deletions
 * free the uids and the id that the later updates take. The steps rely on the collected ids still
 * matching the table, so nothing else may change it meanwhile.
 */
#include "baseDatosLocal/FilasEnBlanco.h"

#include <map>
#include <utility>

#include "baseDatosLocal/ErrorBaseDatos.h"
#include "baseDatosLocal/FormatoDocumento.h"

namespace ralvenix::plugins {
namespace {

struct FilaEnBlanco {
    std::int64_t id;
    std::vector<Valor> columnas;  // as its document gives them, in the order of enColumna
};

// The rows whose columns are all absent. Only the columns are compared, which SQLite reads
// from a row's first page: a store without such rows costs one pass over its rows' heads.
std::vector<FilaEnBlanco> filasEnBlanco(ConexionSqlite& conexion, const TablaColeccion& t) {
    std::string sql = "SELECT id, documento FROM " + t.tabla + " WHERE 1";
    // IS, unlike =, also matches null with null, so a property whose absent value is null is
    // compared properly.
    for (const EsquemaPropiedad* p : t.enColumna) sql += " AND " + columna(*p) + " IS ?";
    auto s = conexion.preparar(sql);
    // Parameters are numbered from 1 and bound in the order the conditions were added, while the
    // result columns read below are numbered from 0.
    int indice = 1;
    for (const EsquemaPropiedad* p : t.enColumna) enlazarValor(s, indice++, p->valorAusente);
    std::vector<FilaEnBlanco> filas;
    while (s.paso()) {
        Mapa documento;
        try {
            documento = leerDocumento(s.vista(1));
        } catch (const ErrorBaseDatos&) {
            continue;  // its reading names the fault to whoever reads it
        }
        FilaEnBlanco fila{s.entero(0), {}};
        bool difiere = false;
        for (const EsquemaPropiedad* p : t.enColumna) {
            const Valor& v = valorEnColumna(documento, *p);
            difiere = difiere || !(v == p->valorAusente);
            fila.columnas.push_back(v);
        }
        // A row whose document also gives nothing but absent values has nothing to mend, so it is
        // not returned.
        if (difiere) filas.push_back(std::move(fila));
    }
    return filas;
}

std::string cuentaDeFila(ConexionSqlite& conexion, const TablaColeccion& t, std::int64_t id) {
    // The empty account makes the grouping in repararTabla depend on the uid alone.
    if (!t.esquema.porCuenta) return "";
    auto s = conexion.preparar("SELECT " + std::string(kColumnaCuenta) + " FROM " + t.tabla + " WHERE id = ?");
    s.enlazar(1, id);
    s.paso();
    return s.texto(0);
}

void eliminarFila(ConexionSqlite& conexion, const TablaColeccion& t, std::int64_t id) {
    auto s = conexion.preparar("DELETE FROM " + t.tabla + " WHERE id = ?");
    s.enlazar(1, id);
    s.ejecutar();
}

// The rows already indexed under the uid in the account.
std::vector<std::int64_t> filasConUid(ConexionSqlite& conexion, const TablaColeccion& t, const std::string& cuenta,
                                      const Valor& uid) {
    const std::string columnaUid = columna(*t.esquema.propiedad("uid"));
    std::string sql = "SELECT id FROM " + t.tabla + " WHERE " + columnaUid + " = ? AND " + columnaUid + " <> ''";
    if (t.esquema.porCuenta) sql += std::string(" AND ") + kColumnaCuenta + " = ?";
    auto s = conexion.preparar(sql);
    enlazarValor(s, 1, uid);
    if (t.esquema.porCuenta) s.enlazar(2, cuenta);
    std::vector<std::int64_t> ids;
    while (s.paso()) ids.push_back(s.entero(0));
    return ids;
}

std::int64_t repararTabla(ConexionSqlite& conexion, const TablaColeccion& t) {
    // Without columns the query in filasEnBlanco would have no condition and select the whole
    // table.
    if (t.enColumna.empty()) return 0;
    std::vector<FilaEnBlanco> filas = filasEnBlanco(conexion, t);
    if (filas.empty()) return 0;
    std::int64_t cambios = 0;
    // The size, one past the last position, stands for "no uid to compare" and skips the grouping
    // below.
    std::size_t posicionUid = t.enColumna.size();
    if (t.esquema.indiceUnicoUid)
        for (std::size_t i = 0; i < t.enColumna.size(); ++i)
            if (t.enColumna[i]->nombre == "uid") posicionUid = i;

    // Of the mended rows sharing an account and a uid, and the rows already indexed under it,
    // the newest stays.
    std::map<std::pair<std::string, std::string>, std::vector<std::size_t>> porUid;
    // An entry turns false when its row is deleted, which keeps the final update from handling
    // that row.
    std::vector<bool> queda(filas.size(), true);
    if (posicionUid < t.enColumna.size())
        for (std::size_t i = 0; i < filas.size(); ++i) {
            const Valor& uid = filas[i].columnas[posicionUid];
            if (uid.esTexto() && !uid.comoTexto().empty())
                porUid[{cuentaDeFila(conexion, t, filas[i].id), uid.comoTexto()}].push_back(i);
        }
    for (const auto& [clave, indices] : porUid) {
        // For example, blank rows 7 and 9 and indexed row 4 share a uid: 9 is the newest, so 7 and
        // 4 are deleted and count as 2 changes, and mending 9 later makes 3. Were 9 updated first,
        // the unique index would refuse it.
        std::int64_t masNueva = 0;
        for (std::size_t i : indices) masNueva = std::max(masNueva, filas[i].id);
        const std::vector<std::int64_t> indexadas = filasConUid(conexion, t, clave.first, Valor(clave.second));
        for (std::int64_t id : indexadas) masNueva = std::max(masNueva, id);
        for (std::size_t i : indices)
            if (filas[i].id != masNueva) {
                eliminarFila(conexion, t, filas[i].id);
                queda[i] = false;
                ++cambios;
            }
        for (std::int64_t id : indexadas)
            if (id != masNueva) {
                eliminarFila(conexion, t, id);
                ++cambios;
            }
    }

    // The one record's later saves: the newest takes its id.
    if (t.esquema.idRegistroUnico != 0) {
        std::size_t masNueva = 0;
        for (std::size_t i = 1; i < filas.size(); ++i)
            if (filas[i].id > filas[masNueva].id) masNueva = i;
        for (std::size_t i = 0; i < filas.size(); ++i)
            if (i != masNueva) {
                eliminarFila(conexion, t, filas[i].id);
                queda[i] = false;
                ++cambios;
            }
        // With idRegistroUnico 1 and blank rows 5 and 8, row 5 is already gone; whatever row holds
        // id 1 is now deleted to free the id, and 8 is renumbered to 1. The id kept in `filas`
        // must follow, because the final update finds the row by it.
        if (filas[masNueva].id != t.esquema.idRegistroUnico) {
            eliminarFila(conexion, t, t.esquema.idRegistroUnico);
            auto s = conexion.preparar("UPDATE " + t.tabla + " SET id = ? WHERE id = ?");
            s.enlazar(1, t.esquema.idRegistroUnico);
            s.enlazar(2, filas[masNueva].id);
            s.ejecutar();
            filas[masNueva].id = t.esquema.idRegistroUnico;
        }
    }

    std::string sql = "UPDATE " + t.tabla + " SET ";
    for (std::size_t i = 0; i < t.enColumna.size(); ++i) sql += (i ? ", " : "") + columna(*t.enColumna[i]) + " = ?";
    sql += " WHERE id = ?";
    for (std::size_t i = 0; i < filas.size(); ++i) {
        if (!queda[i]) continue;
        auto s = conexion.preparar(sql);
        int indice = 1;
        for (const Valor& v : filas[i].columnas) enlazarValor(s, indice++, v);
        // After the loop `indice` is one past the last column: with three columns the values take
        // parameters 1 to 3 and the id takes 4.
        s.enlazar(indice, filas[i].id);
        s.ejecutar();
        ++cambios;
    }
    return cambios;
}

}  // namespace

std::int64_t repararFilasEnBlanco(ConexionSqlite& conexion, const CatalogoColecciones& catalogo) {
    std::int64_t cambios = 0;
    for (const TablaColeccion& t : catalogo.tablas()) cambios += repararTabla(conexion, t);
    return cambios;
}

}  // namespace ralvenix::plugins
