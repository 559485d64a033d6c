#include "baseDatosLocal/ColeccionesSql.h"

#include <algorithm>

#include "base/IdLocal.h"
#include "baseDatosLocal/AjusteAlEsquema.h"
#include "baseDatosLocal/DecodificacionParalela.h"
#include "baseDatosLocal/FormatoDocumento.h"
#include "baseDatosLocal/LectorDocumentoGuardado.h"

namespace ralvenix::plugins {
namespace {

using Sentencia = ConexionSqlite::Sentencia;

struct SqlConParametros {
    std::string sql;
    std::vector<Valor> parametros;
};

const EsquemaPropiedad& propiedadEnColumna(const TablaColeccion& t, const std::string& nombre, bool esFiltro) {
    const EsquemaPropiedad* p = t.esquema.propiedad(nombre);
    const std::string donde = t.esquema.nombre + "." + nombre;
    if (!p) throw ErrorBaseDatos(donde + ": unknown property");
    if (esFiltro && !vaEnColumna(p->tipo))
        throw ErrorBaseDatos(donde + ": cannot filter on a " + std::string(nombreTipoPropiedad(p->tipo)));
    if (!esFiltro && p->tipo != TipoPropiedad::texto) throw ErrorBaseDatos(donde + ": only text properties sort");
    return *p;
}

// In a collection of accounts' own documents, the condition that keeps to the account's
// own documents and the shared ones; its one parameter is the account.
std::string soloDeLaCuenta(const TablaColeccion& t) {
    if (!t.esquema.porCuenta) return "";
    return std::string(" AND ") + kColumnaCuenta + " IN (?, '" + kCuentaCompartida + "')";
}

// Binds the account where soloDeLaCuenta put its parameter.
void ligarCuenta(const TablaColeccion& t, ConexionSqlite::Sentencia& s, int indice, const std::string& cuenta) {
    if (t.esquema.porCuenta) s.enlazar(indice, cuenta);
}

// The rows that hold to the filters: "id, [sort key,] documento", by id. Only a single row
// is sorted in SQL: for a list, SQLite's sorter would copy every document, so the list is
// sorted afterwards by its keys alone.
SqlConParametros consultaSql(const TablaColeccion& t, const ConsultaLocal& consulta, bool soloUno,
                             const std::string& cuenta) {
    std::string orden;
    if (!consulta.ordenarPor.empty()) orden = columna(propiedadEnColumna(t, consulta.ordenarPor, false));
    const bool ordenEnSql = soloUno && !orden.empty();
    SqlConParametros c{"SELECT id, " + (orden.empty() || ordenEnSql ? "" : orden + ", ") + "documento FROM " + t.tabla +
                           " WHERE 1",
                       {}};
    for (const FiltroLocal& f : consulta.filtros) {
        const EsquemaPropiedad& p = propiedadEnColumna(t, f.propiedad, true);
        if (!valorDeTipo(p.tipo, f.valor))
            throw ErrorBaseDatos(t.esquema.nombre + "." + p.nombre + ": filter value is not " +
                                 nombreTipoPropiedad(p.tipo));
        c.sql += " AND " + columna(p) + " IS ?";
        c.parametros.push_back(f.valor);
    }
    if (t.esquema.porCuenta) {
        c.sql += soloDeLaCuenta(t);
        c.parametros.push_back(Valor(cuenta));
    }
    c.sql += " ORDER BY " + (ordenEnSql ? orden + ", " : "") + "id";
    if (soloUno) c.sql += " LIMIT 1";
    return c;
}

// A stored row as the document callers see: "id" first, then the stored properties, then
// the absent values of the properties it lacks.
Mapa documentoLeido(const TablaColeccion& t, std::int64_t id, std::string_view texto) {
    Mapa guardado;
    try {
        guardado = leerDocumento(texto);
    } catch (const ErrorBaseDatos& e) {
        throw ErrorBaseDatos(t.esquema.nombre + " " + std::to_string(id) + ": " + e.what());
    }
    completarAusentes(t.esquema, guardado);
    Mapa documento;
    documento.reserve(guardado.size() + 1);
    documento.poner(std::string(kClaveId), id);
    for (auto& [clave, valor] : guardado) documento.poner(std::move(clave), std::move(valor));
    return documento;
}

// INSERT of a whole row; with `conId` it replaces the row with that id, and only that one:
// a uid held under another id is refused by its index. In a collection of accounts' own
// documents the row also takes its account, and a row of another account is not replaced
// (the last parameter is the account the store works for).
std::string sqlPoner(const TablaColeccion& t, bool conId) {
    std::string columnas = conId ? "id, documento" : "documento";
    std::string valores = conId ? "?, ?" : "?";
    std::string reemplazos = "documento = excluded.documento";
    std::vector<std::string> nombres;
    for (const EsquemaPropiedad* p : t.enColumna) nombres.push_back(columna(*p));
    if (t.esquema.porCuenta) nombres.emplace_back(kColumnaCuenta);
    for (const std::string& c : nombres) {
        columnas += ", " + c;
        valores += ", ?";
        reemplazos += ", " + c + " = excluded." + c;
    }
    std::string sql = "INSERT INTO " + t.tabla + " (" + columnas + ") VALUES (" + valores + ")";
    if (conId) {
        sql += " ON CONFLICT (id) DO UPDATE SET " + reemplazos;
        if (t.esquema.porCuenta) sql += " WHERE 1" + soloDeLaCuenta(t);
    }
    return sql;
}

// Whether `p` is a key of the collection's unique index (the uid; the account is the other).
bool esClaveDelIndice(const TablaColeccion& t, const EsquemaPropiedad& p) {
    return t.esquema.indiceUnicoUid && p.nombre == "uid";
}

// UPDATE of the row with the given id that keeps the keys of the unique index as they are:
// SQLite writes an index entry again whenever its columns are set, even to the same value,
// so rewriting a stored record through sqlPoner costs its index page too. Its parameters:
// the document, the other columns, the id, the uid the row must hold, then the account it
// must hold and the store's account. It changes no row when the row is absent, holds
// another uid or account, or is another account's: sqlPoner then settles it.
std::string sqlReescribir(const TablaColeccion& t) {
    std::string sql = "UPDATE " + t.tabla + " SET documento = ?";
    for (const EsquemaPropiedad* p : t.enColumna)
        if (!esClaveDelIndice(t, *p)) sql += ", " + columna(*p) + " = ?";
    sql += " WHERE id = ?";
    if (t.esquema.indiceUnicoUid) sql += " AND " + columna(*t.esquema.propiedad("uid")) + " IS ?";
    if (t.esquema.porCuenta) sql += std::string(" AND ") + kColumnaCuenta + " IS ?" + soloDeLaCuenta(t);
    return sql;
}

}  // namespace

void ColeccionesSql::seleccionar(const TablaColeccion& t, const ConsultaLocal& consulta, bool soloUno,
                                 const std::function<void(Mapa&&)>& alLeer) {
    if (soloUno) {
        const SqlConParametros c = consultaSql(t, consulta, true, cuenta_);
        Sentencia s = conexion_.preparar(c.sql);
        for (std::size_t i = 0; i < c.parametros.size(); ++i) enlazarValor(s, static_cast<int>(i + 1), c.parametros[i]);
        if (s.paso()) alLeer(documentoLeido(t, s.entero(0), s.vista(1)));
        return;
    }
    const FilasLeidas f = filasEnOrden(t, consulta);
    producirEnOrden(
        f.filas.size(), [&](std::size_t i) { return documentoLeido(t, f.filas[i].id, f.texto(i)); }, alLeer);
}

ColeccionesSql::FilasLeidas ColeccionesSql::filasEnOrden(const TablaColeccion& t, const ConsultaLocal& consulta) {
    const SqlConParametros c = consultaSql(t, consulta, false, cuenta_);
    Sentencia s = conexion_.preparar(c.sql);
    for (std::size_t i = 0; i < c.parametros.size(); ++i) enlazarValor(s, static_cast<int>(i + 1), c.parametros[i]);
    // Sorted by their keys as SQLite sorts texts (by bytes, null first; ties in id order).
    const bool ordenar = !consulta.ordenarPor.empty();
    FilasLeidas f;
    while (s.paso()) {
        std::optional<std::string> clave;
        if (ordenar && !s.esNulo(1)) clave.emplace(s.vista(1));
        const std::string_view texto = s.vista(ordenar ? 2 : 1);
        const auto [bloque, desde] = f.guardar(texto);
        f.filas.push_back({std::move(clave), s.entero(0), bloque, desde, texto.size()});
    }
    if (ordenar)
        std::stable_sort(f.filas.begin(), f.filas.end(),
                         [](const FilasLeidas::Fila& a, const FilasLeidas::Fila& b) { return a.clave < b.clave; });
    return f;
}

std::optional<Mapa> ColeccionesSql::porId(const TablaColeccion& t, std::int64_t id) {
    Sentencia s = conexion_.preparar("SELECT documento FROM " + t.tabla + " WHERE id = ?" + soloDeLaCuenta(t));
    s.enlazar(1, id);
    ligarCuenta(t, s, 2, cuenta_);
    if (!s.paso()) return std::nullopt;
    return documentoLeido(t, id, s.vista(0));
}

std::optional<Mapa> ColeccionesSql::obtener(std::string_view coleccion, std::int64_t id) {
    return porId(catalogo_.coleccion(coleccion), id);
}

void ColeccionesSql::recorrer(std::string_view coleccion, const ConsultaLocal& consulta,
                              const std::function<void(Mapa&&)>& alLeer) {
    seleccionar(catalogo_.coleccion(coleccion), consulta, false, alLeer);
}

void ColeccionesSql::repartirFilas(
    std::string_view coleccion, const ConsultaLocal& consulta, const std::function<void(std::size_t)>& alContar,
    const std::function<void(const TablaColeccion&, std::size_t, std::int64_t, std::string_view)>& leer) {
    const TablaColeccion& t = catalogo_.coleccion(coleccion);
    const FilasLeidas f = filasEnOrden(t, consulta);
    alContar(f.filas.size());
    repartir(f.filas.size(), [&](std::size_t i) { leer(t, i, f.filas[i].id, f.texto(i)); });
}

void ColeccionesSql::recorrerEnParalelo(std::string_view coleccion, const ConsultaLocal& consulta,
                                        const std::function<void(std::size_t)>& alContar,
                                        const std::function<void(std::size_t, Mapa&&)>& alLeer) {
    repartirFilas(coleccion, consulta, alContar,
                  [&](const TablaColeccion& t, std::size_t i, std::int64_t id, std::string_view texto) {
                      alLeer(i, documentoLeido(t, id, texto));
                  });
}

void ColeccionesSql::recorrerDirectoEnParalelo(
    std::string_view coleccion, const ConsultaLocal& consulta, const std::function<void(std::size_t)>& alContar,
    const std::function<void(std::size_t, ILectorDocumento&)>& alDecodificar,
    const std::function<void(std::size_t, Mapa&&)>& alLeer) {
    repartirFilas(coleccion, consulta, alContar,
                  [&](const TablaColeccion& t, std::size_t i, std::int64_t id, std::string_view texto) {
                      try {
                          LectorDocumentoGuardado lector(t.esquema, id, texto);
                          alDecodificar(i, lector);
                          if (lector.terminado()) return;
                      } catch (...) {
                          // Not read plainly: the usual reading gives the record or the refusal.
                      }
                      alLeer(i, documentoLeido(t, id, texto));
                  });
}

std::optional<Mapa> ColeccionesSql::buscarPrimero(std::string_view coleccion, const ConsultaLocal& consulta) {
    std::optional<Mapa> primero;
    seleccionar(catalogo_.coleccion(coleccion), consulta, true, [&](Mapa&& d) { primero = std::move(d); });
    return primero;
}

const std::string& ColeccionesSql::textoSql(const TablaColeccion& t, TextoSql cual) {
    auto [it, nuevo] = textos_.try_emplace({&t, cual});
    if (!nuevo) return it->second;
    switch (cual) {
        case TextoSql::reescribir: it->second = sqlReescribir(t); break;
        case TextoSql::ponerConId: it->second = sqlPoner(t, true); break;
        case TextoSql::ponerSinId: it->second = sqlPoner(t, false); break;
        case TextoSql::idPorUid:
        case TextoSql::documentoPorUid:
        case TextoSql::idPorUidVacio:
        case TextoSql::documentoPorUidVacio: {
            // The index holds only the uids given (not the empty one of records still without a
            // uid), so SQLite reads it only when the query itself rules the empty uid out: a
            // bound uid might be empty. Without that condition every lookup read the whole table.
            const bool vacio = cual == TextoSql::idPorUidVacio || cual == TextoSql::documentoPorUidVacio;
            const bool conDocumento = cual == TextoSql::documentoPorUid || cual == TextoSql::documentoPorUidVacio;
            const std::string uidColumna = columna(*t.esquema.propiedad("uid"));
            const std::string enElIndice = vacio ? "" : " AND " + uidColumna + " <> ''";
            it->second = std::string("SELECT ") + (conDocumento ? "id, documento" : "id") + " FROM " + t.tabla +
                         " WHERE " + uidColumna + " = ?" + enElIndice + soloDeLaCuenta(t) + " ORDER BY id";
            break;
        }
    }
    return it->second;
}

ConexionSqlite::Sentencia ColeccionesSql::seleccionarPorUid(const TablaColeccion& t, bool conDocumento,
                                                            std::string_view uid) {
    if (!t.esquema.indiceUnicoUid) throw ErrorBaseDatos(t.esquema.nombre + " has no uid index");
    const TextoSql cual = conDocumento ? (uid.empty() ? TextoSql::documentoPorUidVacio : TextoSql::documentoPorUid)
                                       : (uid.empty() ? TextoSql::idPorUidVacio : TextoSql::idPorUid);
    Sentencia s = conexion_.preparar(textoSql(t, cual));
    s.enlazar(1, uid);
    ligarCuenta(t, s, 2, cuenta_);
    return s;
}

std::optional<Mapa> ColeccionesSql::porUid(const TablaColeccion& t, std::string_view uid) {
    Sentencia s = seleccionarPorUid(t, true, uid);
    if (!s.paso()) return std::nullopt;
    return documentoLeido(t, s.entero(0), s.vista(1));
}

std::optional<std::int64_t> ColeccionesSql::idPorUid(std::string_view coleccion, std::string_view uid) {
    Sentencia s = seleccionarPorUid(catalogo_.coleccion(coleccion), false, uid);
    if (!s.paso()) return std::nullopt;
    return s.entero(0);
}

std::optional<Mapa> ColeccionesSql::obtenerPorUid(std::string_view coleccion, std::string_view uid) {
    return porUid(catalogo_.coleccion(coleccion), uid);
}

std::vector<std::optional<Mapa>> ColeccionesSql::obtenerPorUids(std::string_view coleccion,
                                                                const std::vector<std::string>& uids) {
    const TablaColeccion& t = catalogo_.coleccion(coleccion);
    std::vector<std::optional<Mapa>> documentos;
    documentos.reserve(uids.size());
    conexion_.lectura([&] {
        for (const std::string& uid : uids) documentos.push_back(porUid(t, uid));
    });
    return documentos;
}

std::int64_t ColeccionesSql::contar(std::string_view coleccion) {
    const TablaColeccion& t = catalogo_.coleccion(coleccion);
    Sentencia s = conexion_.preparar("SELECT count(*) FROM " + t.tabla + " WHERE 1" + soloDeLaCuenta(t));
    ligarCuenta(t, s, 1, cuenta_);
    s.paso();
    return s.entero(0);
}

void ColeccionesSql::exigirTransaccion() const {
    if (!conexion_.enTransaccion())
        throw ErrorBaseDatos("Changes to the local database go inside a write transaction");
}

std::int64_t ColeccionesSql::poner(std::string_view coleccion, Mapa& documento) {
    exigirTransaccion();
    const TablaColeccion& t = catalogo_.coleccion(coleccion);
    std::int64_t id = kIdAutomatico;
    if (const Valor* v = documento.buscar(kClaveId)) {
        if (!v->esEntero()) throw ErrorBaseDatos(t.esquema.nombre + ".id: expected integer");
        id = v->comoEntero();
    }
    comprobarDocumento(t.esquema, documento);
    const bool conId = id != kIdAutomatico;
    const std::string texto = escribirDocumento(documento);
    if (conId) {
        // A stored record written again under its own uid and account, as most saves are.
        Sentencia s = conexion_.preparar(textoSql(t, TextoSql::reescribir));
        int indice = 1;
        s.enlazar(indice++, texto);
        for (const EsquemaPropiedad* p : t.enColumna)
            if (!esClaveDelIndice(t, *p)) enlazarValor(s, indice++, valorEnColumna(documento, *p));
        s.enlazar(indice++, id);
        if (t.esquema.indiceUnicoUid) enlazarValor(s, indice++, valorEnColumna(documento, *t.esquema.propiedad("uid")));
        if (t.esquema.porCuenta) {
            s.enlazar(indice++, cuentaDe(t, documento));
            ligarCuenta(t, s, indice++, cuenta_);
        }
        s.paso();
        if (conexion_.cambios() > 0) {
            documento.poner(std::string(kClaveId), id);
            return id;
        }
    }
    Sentencia s = conexion_.preparar(textoSql(t, conId ? TextoSql::ponerConId : TextoSql::ponerSinId));
    int indice = 1;
    if (conId) s.enlazar(indice++, id);
    s.enlazar(indice++, texto);
    for (const EsquemaPropiedad* p : t.enColumna) enlazarValor(s, indice++, valorEnColumna(documento, *p));
    if (t.esquema.porCuenta) {
        s.enlazar(indice++, cuentaDe(t, documento));
        if (conId) ligarCuenta(t, s, indice++, cuenta_);
    }
    try {
        s.paso();
    } catch (const ErrorSqlite& e) {
        if (!e.unicidad()) throw;
        const Valor* uid = documento.buscar("uid");
        throw ErrorUidDuplicado(t.esquema.nombre + ": another record already holds uid \"" +
                                (uid ? uid->aTexto() : std::string()) + "\"");
    }
    if (!conId) id = conexion_.ultimoIdInsertado();
    if (conId && conexion_.cambios() == 0)
        throw ErrorBaseDatos(t.esquema.nombre + " " + std::to_string(id) + " belongs to another account");
    documento.poner(std::string(kClaveId), id);
    return id;
}

bool ColeccionesSql::eliminar(std::string_view coleccion, std::int64_t id) {
    exigirTransaccion();
    const TablaColeccion& t = catalogo_.coleccion(coleccion);
    Sentencia s = conexion_.preparar("DELETE FROM " + t.tabla + " WHERE id = ?" + soloDeLaCuenta(t));
    s.enlazar(1, id);
    ligarCuenta(t, s, 2, cuenta_);
    s.paso();
    return conexion_.cambios() > 0;
}

std::int64_t ColeccionesSql::vaciar(std::string_view coleccion) {
    exigirTransaccion();
    const TablaColeccion& t = catalogo_.coleccion(coleccion);
    Sentencia s = conexion_.preparar("DELETE FROM " + t.tabla + " WHERE 1" + soloDeLaCuenta(t));
    ligarCuenta(t, s, 1, cuenta_);
    s.paso();
    return conexion_.cambios();
}

std::int64_t ColeccionesSql::adoptarSinCuenta() {
    exigirTransaccion();
    if (cuenta_.empty()) return 0;
    std::int64_t adoptados = 0;
    for (const TablaColeccion& t : catalogo_.tablas()) {
        if (!t.esquema.porCuenta) continue;
        // A record whose uid the account already holds stays with no account rather than
        // break the account's unique uids.
        Sentencia s = conexion_.preparar("UPDATE OR IGNORE " + t.tabla + " SET " + kColumnaCuenta + " = ? WHERE " +
                                         kColumnaCuenta + " = ''");
        s.enlazar(1, cuenta_);
        s.paso();
        adoptados += conexion_.cambios();
    }
    return adoptados;
}

std::int64_t ColeccionesSql::eliminarLoDeLaCuenta() {
    exigirTransaccion();
    if (cuenta_.empty()) return 0;
    cuentaEliminada_ = true;
    std::int64_t eliminados = 0;
    for (const TablaColeccion& t : catalogo_.tablas()) {
        if (!t.esquema.porCuenta) continue;
        Sentencia s = conexion_.preparar("DELETE FROM " + t.tabla + " WHERE " + kColumnaCuenta + " = ?");
        s.enlazar(1, cuenta_);
        s.paso();
        eliminados += conexion_.cambios();
    }
    return eliminados;
}

std::string ColeccionesSql::cuentaDe(const TablaColeccion& t, const Mapa& documento) const {
    if (!t.esquema.propiedadPropia.empty()) {
        const Valor* propio = documento.buscar(t.esquema.propiedadPropia);
        if (!propio) propio = &t.esquema.propiedad(t.esquema.propiedadPropia)->valorAusente;
        if (!(propio->esBooleano() && propio->comoBooleano())) return kCuentaCompartida;
    }
    return cuenta_;
}

}  // namespace ralvenix::plugins
