/*
 * Answers a query over documents already in memory: cumpleConsulta decides document by document
 * which ones belong, then ordenarYRecortar sorts the survivors, drops those outside the cursors
 * and cuts to the limit. Filters, sorting and cursors all rest on the order that compararValores
 * defines, so a change there shifts matching and paging together. ordenEfectivo completes the
 * asked order, and the same completed order must serve both the sort and the cursors. Nothing is
 * kept between calls; a malformed list filter or an overlong cursor raises ErrorNube.
 */
#include "documentosNube/EvaluacionConsulta.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "comunNube/ErrorNube.h"

namespace ralvenix::plugins {
namespace {

// Kinds in the cloud's order; values of different kinds compare by kind alone.
int claseDe(const Valor& v) {
    // Only the relative order of these numbers matters to sorting, but compararValores also
    // switches on them, so a change here needs the same change there.
    switch (v.tipo()) {
        case Valor::Tipo::nulo:
        case Valor::Tipo::marcaTiempoServidor: return 0;
        case Valor::Tipo::booleano: return 1;
        case Valor::Tipo::entero:
        case Valor::Tipo::decimal: return 2;
        case Valor::Tipo::marcaTiempo:
        case Valor::Tipo::fechaHora: return 3;
        case Valor::Tipo::texto: return 4;
        case Valor::Tipo::lista: return 8;
        case Valor::Tipo::mapa: return 9;
    }
    return 0;
}

// Uses only "<", so unsigned sizes compare correctly: 2 against 3 gives -1, where a subtraction
// would wrap around.
int signo(auto a, auto b) { return a < b ? -1 : (b < a ? 1 : 0); }

int compararNumeros(const Valor& a, const Valor& b) {
    // Two integers are compared as integers because a double cannot tell some neighbours above
    // 2^53 apart; a mixed pair goes through double, so 1 equals 1.0.
    if (a.esEntero() && b.esEntero()) return signo(a.comoEntero(), b.comoEntero());
    const double x = a.comoNumero(), y = b.comoNumero();
    // NaN against 5 gives signo(false, true) = -1, and two NaN tie. Without this step NaN would
    // tie with every number, which std::sort does not allow.
    if (std::isnan(x) || std::isnan(y)) return signo(!std::isnan(x), !std::isnan(y));  // NaN first
    return signo(x, y);
}

int compararMapas(const Mapa& a, const Mapa& b) {
    // Sorting pointers to the entries makes the result independent of the order in which each map
    // holds its keys, without copying values.
    auto ordenadas = [](const Mapa& m) {
        std::vector<const Mapa::Entrada*> e;
        for (const auto& par : m) e.push_back(&par);
        std::sort(e.begin(), e.end(), [](auto* x, auto* y) { return x->first < y->first; });
        return e;
    };
    const auto ea = ordenadas(a), eb = ordenadas(b);
    for (std::size_t i = 0; i < ea.size() && i < eb.size(); ++i) {
        // The key decides before its value: {a:1, b:2} comes before {a:1, c:0} because "b" < "c",
        // and the 2 and 0 are not compared.
        if (int c = ea[i]->first.compare(eb[i]->first)) return c < 0 ? -1 : 1;
        if (int c = compararValores(ea[i]->second, eb[i]->second)) return c;
    }
    return signo(ea.size(), eb.size());
}

// The value a filter, order or cursor sees for `campo` (the id for kCampoIdDocumento).
const Valor* valorDeCampo(const InstantaneaDocumento& d, const std::string& campo, Valor& id) {
    // `id` is storage lent by the caller, since the result may point into it; it must live as long
    // as the pointer is used. A missing field gives null.
    if (campo == kCampoIdDocumento) {
        id = Valor(d.id);
        return &id;
    }
    return valorEnRuta(d.datos, campo);
}

// An id filter value may name the document by id or by whole path.
Valor valorIdComparable(const InstantaneaDocumento& d, const Valor& filtro) {
    // For usuarios/ana, the filter text "ana" is compared with the id and "usuarios/ana" with the
    // path.
    if (filtro.esTexto() && filtro.comoTexto().find('/') != std::string::npos) return Valor(d.ruta);
    return Valor(d.id);
}

// Equality is that of compararValores, so a list holding the integer 1 contains the decimal 1.0.
bool contiene(const Lista& lista, const Valor& v) {
    return std::any_of(lista.begin(), lista.end(), [&](const Valor& x) { return compararValores(x, v) == 0; });
}

// Returns a reference into the filter, valid only while the filter lives.
const Lista& listaDeFiltro(const Filtro& f) {
    if (!f.valor.esLista())
        throw ErrorNube(codigoNube::kArgumentoInvalido, "el filtro de \"" + f.campo + "\" espera una lista");
    return f.valor.comoLista();
}

bool cumpleFiltro(const InstantaneaDocumento& d, const Filtro& f) {
    Valor id;
    const Valor* v = valorDeCampo(d, f.campo, id);
    // A missing field fails whatever the operator, including distinto and noEn.
    if (!v) return false;
    Valor comparable = f.campo == kCampoIdDocumento ? valorIdComparable(d, f.valor) : Valor();
    if (f.campo == kCampoIdDocumento) v = &comparable;
    switch (f.operador) {
        case Operador::igual: return compararValores(*v, f.valor) == 0;
        case Operador::distinto: return compararValores(*v, f.valor) != 0;
        case Operador::menor:
        case Operador::menorIgual:
        case Operador::mayor:
        case Operador::mayorIgual: {
            // Without this test the text "10" would pass "> 5", since texts sort after numbers.
            if (claseDe(*v) != claseDe(f.valor)) return false;  // ranges stay within one kind
            const int c = compararValores(*v, f.valor);
            if (f.operador == Operador::menor) return c < 0;
            if (f.operador == Operador::menorIgual) return c <= 0;
            if (f.operador == Operador::mayor) return c > 0;
            return c >= 0;
        }
        case Operador::contieneEnLista: return v->esLista() && contiene(v->comoLista(), f.valor);
        case Operador::contieneAlguno: {
            if (!v->esLista()) return false;
            const auto& buscados = listaDeFiltro(f);
            return std::any_of(buscados.begin(), buscados.end(), [&](const Valor& b) { return contiene(v->comoLista(), b); });
        }
        case Operador::en: return contiene(listaDeFiltro(f), *v);
        // A null field fails noEn even when the list holds no null.
        case Operador::noEn: return !v->esNulo() && !contiene(listaDeFiltro(f), *v);
    }
    return false;
}

// The document's place against a cursor, over the cursor's values only.
int compararConCursor(const std::vector<Orden>& orden, const InstantaneaDocumento& d, const Cursor& cursor) {
    // A cursor may have fewer values than the order has fields: with the order edad, id and the
    // cursor {30}, every document with edad 30 ties with it.
    if (cursor.valores.size() > orden.size())
        throw ErrorNube(codigoNube::kArgumentoInvalido, "el cursor tiene más valores que campos de orden");
    for (std::size_t i = 0; i < cursor.valores.size(); ++i) {
        Valor id;
        const Valor* v = valorDeCampo(d, orden[i].campo, id);
        int c = compararValores(v ? *v : Valor(), cursor.valores[i]);
        // Flipping the sign makes negative mean "earlier in the query's order": with edad
        // descending, 40 against a cursor at 30 gives 1, returned as -1.
        if (c != 0) return orden[i].descendente ? -c : c;
    }
    return 0;
}

}  // namespace

MarcaTiempo instanteDe(const Valor& v) {
    // Anything that is not a timestamp is read as a date, so callers must pass one of those two
    // kinds.
    return v.esMarcaTiempo() ? v.comoMarcaTiempo() : MarcaTiempo::desdeMicrosegundos(v.comoFechaHora().microsegundosDesdeEpoca());
}

int compararValores(const Valor& a, const Valor& b) {
    const int ca = claseDe(a), cb = claseDe(b);
    if (ca != cb) return signo(ca, cb);
    switch (ca) {
        case 1: return signo(a.comoBooleano(), b.comoBooleano());
        case 2: return compararNumeros(a, b);
        case 3: {
            const MarcaTiempo x = instanteDe(a), y = instanteDe(b);
            return x.segundos != y.segundos ? signo(x.segundos, y.segundos) : signo(x.nanosegundos, y.nanosegundos);
        }
        case 4: {
            // compare may return any magnitude; signo reduces it to -1, 0 or 1.
            const int c = a.comoTexto().compare(b.comoTexto());
            return signo(c, 0);
        }
        case 8: {
            const Lista &x = a.comoLista(), &y = b.comoLista();
            // The first differing member decides, then the length: [1,2] comes before [1,2,0], and
            // both before [1,3].
            for (std::size_t i = 0; i < x.size() && i < y.size(); ++i)
                if (int c = compararValores(x[i], y[i])) return c;
            return signo(x.size(), y.size());
        }
        case 9: return compararMapas(a.comoMapa(), b.comoMapa());
        // Kind 0 has nothing further to compare, so null and a pending server timestamp tie.
        default: return 0;
    }
}

// For example, an order of nombre descending with the filter edad > 18 becomes nombre, edad, id,
// all descending.
std::vector<Orden> ordenEfectivo(const Consulta& c) {
    std::vector<Orden> orden = c.orden;
    const auto ordenado = [&](const std::string& campo) {
        return std::any_of(orden.begin(), orden.end(), [&](const Orden& o) { return o.campo == campo; });
    };
    // As the hosted service orders: the fields of inequality filters not ordered by yet come
    // next, by their paths, in the direction of the last asked order.
    const bool descendente = !orden.empty() && orden.back().descendente;
    std::vector<std::string> desiguales;
    for (const auto& f : c.filtros) {
        const bool desigualdad = f.operador == Operador::distinto || f.operador == Operador::menor ||
                                 f.operador == Operador::menorIgual || f.operador == Operador::mayor ||
                                 f.operador == Operador::mayorIgual || f.operador == Operador::noEn;
        if (desigualdad && f.campo != kCampoIdDocumento && !ordenado(f.campo)) desiguales.push_back(f.campo);
    }
    std::sort(desiguales.begin(), desiguales.end());
    // unique removes only adjacent repeats, hence the sort before it; edad > 18 with edad < 65
    // adds edad once.
    desiguales.erase(std::unique(desiguales.begin(), desiguales.end()), desiguales.end());
    for (auto& campo : desiguales) orden.push_back({std::move(campo), descendente});
    // Ids differ within a collection, so ending with the id leaves no ties between its documents
    // and makes the order repeatable.
    if (!ordenado(kCampoIdDocumento)) orden.push_back({kCampoIdDocumento, descendente});
    return orden;
}

int compararSegun(const std::vector<Orden>& orden, const InstantaneaDocumento& a, const InstantaneaDocumento& b) {
    static const Valor nulo;
    for (const auto& o : orden) {
        int c;
        if (o.campo == kCampoIdDocumento) {
            c = signo(a.id.compare(b.id), 0);  // as texts, without copying the ids into values
        } else {
            const Valor* va = valorEnRuta(a.datos, o.campo);
            const Valor* vb = valorEnRuta(b.datos, o.campo);
            c = compararValores(va ? *va : nulo, vb ? *vb : nulo);
        }
        if (c != 0) return o.descendente ? -c : c;
    }
    return 0;
}

// `orden` should come from ordenEfectivo for the same query, so that cursor values line up with
// the added fields as well.
bool dentroDeCursores(const std::vector<Orden>& orden, const InstantaneaDocumento& d, const Consulta& consulta) {
    if (consulta.inicio) {
        const int c = compararConCursor(orden, d, *consulta.inicio);
        // With edad ascending and a start at 30, a document with 30 stays only if the cursor
        // includes its position; 31 stays either way.
        if (consulta.inicio->incluye ? c < 0 : c <= 0) return false;
    }
    if (consulta.fin) {
        const int c = compararConCursor(orden, d, *consulta.fin);
        if (consulta.fin->incluye ? c > 0 : c >= 0) return false;
    }
    return true;
}

bool cumpleConsulta(const InstantaneaDocumento& documento, const Consulta& consulta) {
    if (!documento.existe) return false;
    for (const auto& f : consulta.filtros)
        if (!cumpleFiltro(documento, f)) return false;
    // Only the asked fields need this check: those that ordenEfectivo adds come from filters,
    // which already fail on a missing field.
    for (const auto& o : consulta.orden)
        if (o.campo != kCampoIdDocumento && !valorEnRuta(documento.datos, o.campo)) return false;
    return true;
}

void ordenarYRecortar(std::vector<InstantaneaDocumento>& documentos, const Consulta& consulta) {
    const auto orden = ordenEfectivo(consulta);
    std::sort(documentos.begin(), documentos.end(),
              [&](const InstantaneaDocumento& a, const InstantaneaDocumento& b) { return compararSegun(orden, a, b) < 0; });
    // Cursors go before the limit, which must count from the first document inside them: ids a to
    // e, starting at b inclusive with limit 2, give b and c.
    if (consulta.inicio || consulta.fin)
        std::erase_if(documentos, [&](const InstantaneaDocumento& d) { return !dentroDeCursores(orden, d, consulta); });
    if (consulta.limite && documentos.size() > *consulta.limite) documentos.resize(*consulta.limite);
}

}  // namespace ralvenix::plugins
