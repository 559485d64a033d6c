/*
 * Translates our query into the protobuf structured query that the hosted service runs.
 * aConsultaGrpc builds it in one pass: collection, filters, order, cursors and limit. Filters and
 * cursors share aValorDeCampo, which turns values compared with the document id into full
 * references and leaves the rest to the general value conversion. The effective order is computed
 * once and used for both the order clauses and the cursors, because cursor values are matched to
 * it by position.
 */
#include "nucleoNube/alojado/ConsultaGrpc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "documentosNube/EvaluacionConsulta.h"
#include "documentosNube/RutaNube.h"
#include "nucleoNube/alojado/RutaCampoGrpc.h"
#include "nucleoNube/alojado/ValorGrpc.h"

namespace ralvenix::plugins::alojado {
namespace {

using FiltroCampo = v1::StructuredQuery::FieldFilter;
using FiltroUnario = v1::StructuredQuery::UnaryFilter;

// aFiltro searches this table. An Operador without a pair here would leave the filter's op unset.
constexpr std::pair<Operador, FiltroCampo::Operator> kOperadores[] = {
    {Operador::igual, FiltroCampo::EQUAL},
    {Operador::distinto, FiltroCampo::NOT_EQUAL},
    {Operador::menor, FiltroCampo::LESS_THAN},
    {Operador::menorIgual, FiltroCampo::LESS_THAN_OR_EQUAL},
    {Operador::mayor, FiltroCampo::GREATER_THAN},
    {Operador::mayorIgual, FiltroCampo::GREATER_THAN_OR_EQUAL},
    {Operador::contieneEnLista, FiltroCampo::ARRAY_CONTAINS},
    {Operador::contieneAlguno, FiltroCampo::ARRAY_CONTAINS_ANY},
    {Operador::en, FiltroCampo::IN},
    {Operador::noEn, FiltroCampo::NOT_IN},
};

// A document id as a reference below the queried collection; a value that is a reference
// already (a path with slashes) is taken below the documents' root.
void aReferencia(const Valor& v, const Consulta& c, const std::string& raiz, v1::Value& salida) {
    // A value that is not text goes through the general conversion unchanged.
    if (!v.esTexto()) {
        aValorGrpc(v, salida);
        return;
    }
    const std::string& t = v.comoTexto();
    // On collection "salas", both "a1" and "salas/a1" become raiz + "/salas/a1".
    salida.set_reference_value(raiz + "/" + (t.find('/') == std::string::npos ? c.coleccion + "/" + t : t));
}

void aValorDeCampo(const std::string& campo, const Valor& v, const Consulta& c, const std::string& raiz,
                   v1::Value& salida) {
    if (campo != kCampoIdDocumento) {
        aValorGrpc(v, salida);
        return;
    }
    // Operators such as en take a list of ids, and each element must become a reference of its
    // own.
    if (v.esLista()) {
        auto* lista = salida.mutable_array_value();
        for (const auto& x : v.comoLista()) aReferencia(x, c, raiz, *lista->add_values());
        return;
    }
    aReferencia(v, c, raiz, salida);
}

// The type is checked first, so comoDecimal is only asked of a decimal.
bool esNaN(const Valor& v) { return v.esDecimal() && std::isnan(v.comoDecimal()); }

void aFiltro(const Filtro& f, const Consulta& c, const std::string& raiz, v1::StructuredQuery::Filter& salida) {
    const std::string ruta = rutaCampoDeClaves(f.campo);
    // == and != with null or NaN are unary filters there.
    if ((f.operador == Operador::igual || f.operador == Operador::distinto) && (f.valor.esNulo() || esNaN(f.valor))) {
        auto* u = salida.mutable_unary_filter();
        u->mutable_field()->set_field_path(ruta);
        const bool igual = f.operador == Operador::igual;
        // For example, igual with null gives IS_NULL, and distinto with NaN gives IS_NOT_NAN. A
        // unary filter has no value field, so the method returns here.
        u->set_op(f.valor.esNulo() ? (igual ? FiltroUnario::IS_NULL : FiltroUnario::IS_NOT_NULL)
                                   : (igual ? FiltroUnario::IS_NAN : FiltroUnario::IS_NOT_NAN));
        return;
    }
    auto* ff = salida.mutable_field_filter();
    ff->mutable_field()->set_field_path(ruta);
    for (const auto& [nuestro, suyo] : kOperadores)
        if (nuestro == f.operador) ff->set_op(suyo);
    // Takes f.campo rather than the converted path, since aValorDeCampo compares it with
    // kCampoIdDocumento.
    aValorDeCampo(f.campo, f.valor, c, raiz, *ff->mutable_value());
}

// Value i of the cursor belongs to field i of the order. A value past the end of the order is
// treated as a document id.
void aCursor(const Cursor& cursor, bool deInicio, const std::vector<Orden>& orden, const Consulta& c,
             const std::string& raiz, v1::Cursor& salida) {
    for (std::size_t i = 0; i < cursor.valores.size(); ++i) {
        const std::string campo = i < orden.size() ? orden[i].campo : std::string(kCampoIdDocumento);
        aValorDeCampo(campo, cursor.valores[i], c, raiz, *salida.add_values());
    }
    // startAt and endBefore position before the matching document.
    salida.set_before(deInicio ? cursor.incluye : !cursor.incluye);
}

}  // namespace

// For "salas/a1/mensajes" the parent is raizDocumentos + "/salas/a1"; for "salas" it is
// raizDocumentos itself.
std::string padreDeConsulta(const std::string& coleccion, const std::string& raizDocumentos) {
    const std::string padre = rutaNube::padre(coleccion);
    return padre.empty() ? raizDocumentos : raizDocumentos + "/" + padre;
}

v1::StructuredQuery aConsultaGrpc(const Consulta& c, const std::string& raiz) {
    v1::StructuredQuery q;
    q.add_from()->set_collection_id(rutaNube::ultimoSegmento(c.coleccion));
    // One filter is sent bare, several are joined by AND, and with none the where clause stays
    // unset.
    if (c.filtros.size() == 1) {
        aFiltro(c.filtros[0], c, raiz, *q.mutable_where());
    } else if (c.filtros.size() > 1) {
        auto* y = q.mutable_where()->mutable_composite_filter();
        y->set_op(v1::StructuredQuery::CompositeFilter::AND);
        for (const auto& f : c.filtros) aFiltro(f, c, raiz, *y->add_filters());
    }
    // The whole order goes explicitly: the service counts a cursor's values against the
    // order it is sent, not against the one it would add.
    const auto orden = ordenEfectivo(c);
    for (const auto& o : orden) {
        auto* ob = q.add_order_by();
        ob->mutable_field()->set_field_path(rutaCampoDeClaves(o.campo));
        ob->set_direction(o.descendente ? v1::StructuredQuery::DESCENDING : v1::StructuredQuery::ASCENDING);
    }
    if (c.inicio) aCursor(*c.inicio, true, orden, c, raiz, *q.mutable_start_at());
    if (c.fin) aCursor(*c.fin, false, orden, c, raiz, *q.mutable_end_at());
    // The field is a signed 32-bit number, so a limit of 3,000,000,000 is sent as 2147483647
    // instead of wrapping. No limit leaves the field unset.
    if (c.limite) q.mutable_limit()->set_value(static_cast<std::int32_t>(std::min<std::size_t>(*c.limite, INT32_MAX)));
    return q;
}

}  // namespace ralvenix::plugins::alojado
