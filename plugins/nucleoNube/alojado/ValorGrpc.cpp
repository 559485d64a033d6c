/*
 * Converts values between the program's own type and the service's protobuf messages, in both
 * directions. Each direction is a pair of functions that call each other: one handles a single
 * value by its kind, the other a map's fields, so nested lists and maps are followed to any depth.
 * Writing fills a message the caller owns, while reading returns a new value.
 */
#include "nucleoNube/alojado/ValorGrpc.h"

#include <algorithm>

#include "comunNube/ErrorNube.h"

namespace ralvenix::plugins::alojado {

void aValorGrpc(const Valor& valor, v1::Value& salida) {
    switch (valor.tipo()) {
        case Valor::Tipo::nulo:
            salida.set_null_value(google::protobuf::NULL_VALUE);
            return;
        case Valor::Tipo::booleano:
            salida.set_boolean_value(valor.comoBooleano());
            return;
        case Valor::Tipo::entero:
            salida.set_integer_value(valor.comoEntero());
            return;
        case Valor::Tipo::decimal:
            salida.set_double_value(valor.comoDecimal());
            return;
        case Valor::Tipo::texto:
            salida.set_string_value(valor.comoTexto());
            return;
        case Valor::Tipo::marcaTiempo:
        // Dates and instants share one kind in the service, so a date written here reads back as a
        // marcaTiempo.
        case Valor::Tipo::fechaHora: {
            const MarcaTiempo m = valor.esMarcaTiempo()
                                      ? valor.comoMarcaTiempo()
                                      : MarcaTiempo::desdeMicrosegundos(valor.comoFechaHora().microsegundosDesdeEpoca());
            auto* t = salida.mutable_timestamp_value();
            t->set_seconds(m.segundos);
            t->set_nanos(m.nanosegundos);
            return;
        }
        // The throw may come from deep inside a map, after earlier fields were already written, so
        // the output is then incomplete and must not be sent.
        case Valor::Tipo::marcaTiempoServidor:
            throw ErrorNube(codigoNube::kArgumentoInvalido, "una marca de tiempo del servidor no es un valor guardable aquí");
        case Valor::Tipo::lista: {
            // Taking the mutable list selects the list kind even when there are no elements, so an
            // empty list does not end up as a value of no kind; the map case below works alike.
            auto* lista = salida.mutable_array_value();
            for (const auto& v : valor.comoLista()) aValorGrpc(v, *lista->add_values());
            return;
        }
        case Valor::Tipo::mapa:
            aCamposGrpc(valor.comoMapa(), *salida.mutable_map_value()->mutable_fields());
            return;
    }
}

void aCamposGrpc(const Mapa& datos, CamposGrpc& salida) {
    // Adds to what salida already holds: the same key is overwritten, other keys stay.
    for (const auto& [clave, v] : datos) aValorGrpc(v, salida[clave]);
}

Valor desdeValorGrpc(const v1::Value& valor) {
    switch (valor.value_type_case()) {
        case v1::Value::kNullValue:
            return Valor();
        case v1::Value::kBooleanValue:
            return Valor(valor.boolean_value());
        case v1::Value::kIntegerValue:
            // The protobuf integer is long on some platforms and long long on others; the cast
            // gives the constructor the same type on each.
            return Valor(static_cast<long long>(valor.integer_value()));
        case v1::Value::kDoubleValue:
            return Valor(valor.double_value());
        case v1::Value::kTimestampValue:
            return Valor(MarcaTiempo{valor.timestamp_value().seconds(), valor.timestamp_value().nanos()});
        case v1::Value::kStringValue:
            return Valor(valor.string_value());
        case v1::Value::kBytesValue:
            // One-way: written back, these bytes would go out as a string value, and likewise a
            // reference.
            return Valor(valor.bytes_value());
        case v1::Value::kReferenceValue:
            return Valor(valor.reference_value());
        case v1::Value::kGeoPointValue:
            return Valor(Mapa{{"latitude", valor.geo_point_value().latitude()},
                              {"longitude", valor.geo_point_value().longitude()}});
        case v1::Value::kArrayValue: {
            Lista lista;
            lista.reserve(static_cast<std::size_t>(valor.array_value().values_size()));
            for (const auto& v : valor.array_value().values()) lista.push_back(desdeValorGrpc(v));
            return Valor(std::move(lista));
        }
        case v1::Value::kMapValue:
            return Valor(desdeCamposGrpc(valor.map_value().fields()));
        // Also catches a message in which no kind was set.
        default:
            throw ErrorNube(codigoNube::kInterno, "el servicio envió un valor sin tipo conocido");
    }
}

Mapa desdeCamposGrpc(const CamposGrpc& campos) {
    // Pointers spare copying the values before the sort, and hold because campos is not changed
    // meanwhile.
    std::vector<const CamposGrpc::value_type*> ordenados;
    ordenados.reserve(campos.size());
    for (const auto& par : campos) ordenados.push_back(&par);
    // A protobuf map iterates in no fixed order. Comparison is by bytes, so "Z" comes before "a".
    std::sort(ordenados.begin(), ordenados.end(), [](auto* a, auto* b) { return a->first < b->first; });
    Mapa m;
    m.reserve(ordenados.size());
    for (const auto* par : ordenados) m.poner(par->first, desdeValorGrpc(par->second));
    return m;
}

}  // namespace ralvenix::plugins::alojado
