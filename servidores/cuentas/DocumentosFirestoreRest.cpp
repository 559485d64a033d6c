/*
 * Reads, writes, lists and deletes cloud documents through Firestore's REST API. Values cross in
 * the API's typed form, where each one is an object with a single key naming its type; two sets of
 * mutually recursive functions convert to and from it. All requests go through pedir, which adds
 * the credential, turns failures into ErrorNube and can report an absent document as null.
 * Listings come in pages and are followed until no page token is returned. The object keeps only
 * its base URL and credential, neither replaced after construction.
 */
#include "cuentas/DocumentosFirestoreRest.h"

#include <cmath>
#include <cstdio>

#include "base/FechaHora.h"
#include "base/FormasTexto.h"
#include "base/Json.h"
#include "comunNube/ErrorNube.h"
#include "cuentas/ClienteSaliente.h"

namespace ralvenix::cuentas {
namespace {

using plugins::ErrorNube;
namespace codigo = plugins::codigoNube;

// FechaHora counts microseconds and would lose the last three digits, so only whole seconds pass
// through it and the nanoseconds are appended as nine digits. 0 seconds and 5 nanoseconds give
// "1970-01-01T00:00:00.000000005Z".
std::string textoMarca(const MarcaTiempo& m) {
    std::string base = textoFechaIso(FechaHora::desdeMicrosegundos(m.segundos * 1'000'000, true));
    base = base.substr(0, base.find_first_of(".Z"));  // whole seconds: the nanoseconds follow
    char nanos[16];
    std::snprintf(nanos, sizeof nanos, ".%09d", static_cast<int>(m.nanosegundos));
    return base + nanos + "Z";
}

MarcaTiempo leerMarca(const std::string& t) {
    // "2024-01-02T03:04:05.123456789Z": whole seconds, then up to nine digits.
    const auto punto = t.find('.');
    // Without a fraction the last character, taken to be the "Z", is cut off and put back; with
    // one, everything from the point on is dropped.
    const std::string segundos = (punto == std::string::npos ? t.substr(0, t.size() - 1) : t.substr(0, punto)) + "Z";
    MarcaTiempo m;
    m.segundos = parseFecha(segundos).microsegundosDesdeEpoca() / 1'000'000;
    if (punto != std::string::npos) {
        std::string fraccion = t.substr(punto + 1, t.find_first_not_of("0123456789", punto + 1) - punto - 1);
        // Padded on the right, because the digits are a fraction: "12" becomes "120000000", which
        // is 120 million nanoseconds, not 12. Nine digits at most also fit an int.
        fraccion = (fraccion + "000000000").substr(0, 9);
        m.nanosegundos = std::stoi(fraccion);
    }
    return m;
}

// Wraps a value in its typed form, going down into lists and maps. The integer 7 becomes
// {"integerValue": "7"}: the API carries 64-bit integers as text, since many JSON readers hold
// numbers as doubles and lose precision above 2^53.
Valor aValorRest(const Valor& v) {
    switch (v.tipo()) {
        case Valor::Tipo::nulo: return Mapa{{"nullValue", nullptr}};
        case Valor::Tipo::booleano: return Mapa{{"booleanValue", v.comoBooleano()}};
        case Valor::Tipo::entero: return Mapa{{"integerValue", std::to_string(v.comoEntero())}};
        case Valor::Tipo::decimal: {
            const double d = v.comoDecimal();
            // JSON has no NaN or infinities; the API takes them as texts.
            if (std::isnan(d)) return Mapa{{"doubleValue", "NaN"}};
            if (std::isinf(d)) return Mapa{{"doubleValue", d > 0 ? "Infinity" : "-Infinity"}};
            return Mapa{{"doubleValue", d}};
        }
        case Valor::Tipo::texto: return Mapa{{"stringValue", v.comoTexto()}};
        case Valor::Tipo::marcaTiempo: return Mapa{{"timestampValue", textoMarca(v.comoMarcaTiempo())}};
        // Shares the API's timestamp type with marcaTiempo, so a fechaHora that is written comes
        // back as a MarcaTiempo.
        case Valor::Tipo::fechaHora:
            return Mapa{{"timestampValue",
                         textoMarca(MarcaTiempo::desdeMicrosegundos(v.comoFechaHora().microsegundosDesdeEpoca()))}};
        case Valor::Tipo::lista: {
            Lista valores;
            for (const Valor& e : v.comoLista()) valores.push_back(aValorRest(e));
            return Mapa{{"arrayValue", Mapa{{"values", std::move(valores)}}}};
        }
        case Valor::Tipo::mapa: return Mapa{{"mapValue", Mapa{{"fields", DocumentosFirestoreRest::aCamposRest(v.comoMapa())}}}};
        // A server timestamp leaves the switch and reaches the throw, even when nested deep inside
        // a map or list.
        case Valor::Tipo::marcaTiempoServidor: break;
    }
    throw ErrorNube(codigo::kArgumentoInvalido, "valor sin forma en la base de documentos");
}

// Declared ahead because the two functions call each other: the elements of a list go back through
// desdeValorRest.
Valor desdeValorRestSinComprobar(const Valor& v);

// A malformed number or date is an error with a code like any other unreadable value.
Valor desdeValorRest(const Valor& v) {
    // Nested values pass through here once per level. An error that already has a code goes up
    // unchanged, so its text is not wrapped again at each level.
    try {
        return desdeValorRestSinComprobar(v);
    } catch (const ErrorNube&) {
        throw;
    } catch (const std::exception& e) {
        throw ErrorNube(codigo::kInterno, std::string("valor ilegible de la base de documentos: ") + e.what());
    }
}

Valor desdeValorRestSinComprobar(const Valor& v) {
    // Exactly one key is required, since that key is what tells the type.
    if (!v.esMapa() || v.comoMapa().size() != 1)
        throw ErrorNube(codigo::kInterno, "valor ilegible de la base de documentos");
    const auto& [tipo, dato] = *v.comoMapa().begin();
    if (tipo == "nullValue") return nullptr;
    if (tipo == "booleanValue" && dato.esBooleano()) return dato.comoBooleano();
    if (tipo == "integerValue" && dato.esTexto()) return parseEnteroEstricto(dato.comoTexto());
    if (tipo == "doubleValue" && dato.esNumero()) return dato.comoNumero();
    if (tipo == "doubleValue" && dato.esTexto()) return parseDecimalEstricto(dato.comoTexto());
    if (tipo == "stringValue" && dato.esTexto()) return dato.comoTexto();
    if (tipo == "timestampValue" && dato.esTexto()) return leerMarca(dato.comoTexto());
    if (tipo == "arrayValue" && dato.esMapa()) {
        Lista r;
        // An empty array may come without "values", and gives an empty list.
        if (const Valor* valores = dato.comoMapa().buscar("values"); valores && valores->esLista())
            for (const Valor& e : valores->comoLista()) r.push_back(desdeValorRest(e));
        return r;
    }
    if (tipo == "mapValue" && dato.esMapa()) {
        // Likewise, a map without "fields" is an empty map and not an error.
        const Valor* campos = dato.comoMapa().buscar("fields");
        return campos ? DocumentosFirestoreRest::desdeCamposRest(*campos) : Mapa{};
    }
    // Types with no counterpart here, such as "geoPointValue", end in this error, and so does a
    // known type whose content has the wrong form. Reading the whole document then fails, instead
    // of dropping the field silently.
    throw ErrorNube(codigo::kInterno, "valor ilegible de la base de documentos: " + tipo);
}

// "projects/p/databases/(default)/documents/c/7" gives "7". Without a slash rfind gives npos, npos
// + 1 wraps to 0 and the whole name is kept.
std::string idDeNombre(const std::string& nombre) { return nombre.substr(nombre.rfind('/') + 1); }

// Picks a code from the "status" text in the error body or from the HTTP status. A body that
// cannot be read leaves the reason empty and the HTTP status decides alone. 429 counts as
// unavailable, like the 5xx statuses; a 400 ends as an internal error whose text carries the
// status and the reason.
ErrorNube errorRest(int estado, const std::string& cuerpo) {
    std::string motivo;
    try {
        const Valor v = leerJson(cuerpo);
        if (const Valor* e = v.comoMapa().buscar("error"); e && e->esMapa())
            if (const Valor* s = e->comoMapa().buscar("status"); s && s->esTexto()) motivo = s->comoTexto();
    } catch (const std::exception&) {
    }
    if (motivo == "PERMISSION_DENIED" || estado == 403) return ErrorNube(codigo::kPermisoDenegado, "acceso denegado a los documentos");
    if (motivo == "UNAUTHENTICATED" || estado == 401) return ErrorNube(codigo::kNoAutenticado, "credencial de servicio rechazada");
    if (estado >= 500 || estado == 429) return ErrorNube(codigo::kNoDisponible, "base de documentos no disponible");
    return ErrorNube(codigo::kInterno, "la base de documentos respondió " + std::to_string(estado) + " " + motivo);
}

}  // namespace

Valor DocumentosFirestoreRest::aCamposRest(const Mapa& datos) {
    Mapa campos;
    for (const auto& [clave, valor] : datos) campos.poner(clave, aValorRest(valor));
    return campos;
}

Mapa DocumentosFirestoreRest::desdeCamposRest(const Valor& campos) {
    Mapa r;
    // Anything but an object counts as having no fields.
    if (!campos.esMapa()) return r;
    for (const auto& [clave, valor] : campos.comoMapa()) r.poner(clave, desdeValorRest(valor));
    return r;
}

// The base URL ends in a slash, so the paths given to the other methods start without one, as in
// "c/7".
DocumentosFirestoreRest::DocumentosFirestoreRest(std::string projectId, std::string emulador,
                                                 std::shared_ptr<CredencialAdmin> credencial)
    : urlDocumentos_((emulador.empty() ? std::string("https://firestore.googleapis.com") : "http://" + emulador) +
                     "/v1/projects/" + projectId + "/databases/(default)/documents/"),
      credencial_(std::move(credencial)) {}

// Sends one request and gives back the parsed answer. `ruta` enters the URL as it stands, query
// included, so callers encode what needs it. With `ausenteEsNulo` a 404 gives a null Valor, which
// callers detect with esMapa(); otherwise it raises like any other failure.
Valor DocumentosFirestoreRest::pedir(const std::string& metodo, const std::string& ruta, const std::string& cuerpo,
                                     bool ausenteEsNulo) {
    PeticionSaliente p;
    p.metodo = metodo;
    p.url = urlDocumentos_ + ruta;
    p.cabeceras["Authorization"] = credencial_->cabecera();
    p.cuerpo = cuerpo;
    const RespuestaSaliente r = enviarSaliente(p);
    if (r.estado == 404 && ausenteEsNulo) return nullptr;
    if (r.estado < 200 || r.estado > 299) throw errorRest(r.estado, r.cuerpo);
    try {
        // An empty body becomes an empty map and not null, so success is not taken for an absent
        // document.
        return r.cuerpo.empty() ? Valor(Mapa{}) : leerJson(r.cuerpo);
    } catch (const std::exception&) {
        throw ErrorNube(codigo::kInterno, "respuesta ilegible de la base de documentos");
    }
}

std::optional<Mapa> DocumentosFirestoreRest::leer(const std::string& ruta) {
    const Valor d = pedir("GET", ruta, "", true);
    if (!d.esMapa()) return std::nullopt;
    // A document that exists without fields gives an empty map; nullopt is kept for one that does
    // not exist.
    const Valor* campos = d.comoMapa().buscar("fields");
    return campos ? desdeCamposRest(*campos) : Mapa{};
}

// Creates the document when there is none. The fields are converted before the request is sent, so
// a value without a REST form raises and leaves the stored document as it was.
void DocumentosFirestoreRest::establecer(const std::string& ruta, const Mapa& datos) {
    // Without an update mask the document becomes exactly these fields.
    pedir("PATCH", ruta, escribirJson(Valor(Mapa{{"fields", aCamposRest(datos)}})), false);
}

// Gives the ids of a collection's documents for borrarArbol. showMissing adds those that do not
// exist themselves but have documents below them; without it their subtrees would be left behind.
// The mask asks for names only, to keep the answers small.
std::vector<std::string> DocumentosFirestoreRest::idsEn(const std::string& coleccion) {
    std::vector<std::string> ids;
    std::string pagina;
    do {
        const Valor r = pedir("GET", coleccion + "?pageSize=300&showMissing=true&mask.fieldPaths=__name__" +
                                         (pagina.empty() ? "" : "&pageToken=" + codificarUrl(pagina)),
                              "", true);
        // Cleared before the answer is read, so that an answer without "nextPageToken" ends the
        // loop instead of asking for the same page again.
        pagina.clear();
        if (!r.esMapa()) break;
        if (const Valor* docs = r.comoMapa().buscar("documents"); docs && docs->esLista())
            for (const Valor& d : docs->comoLista())
                if (const Valor* n = d.esMapa() ? d.comoMapa().buscar("name") : nullptr; n && n->esTexto())
                    ids.push_back(idDeNombre(n->comoTexto()));
        if (const Valor* t = r.comoMapa().buscar("nextPageToken"); t && t->esTexto()) pagina = t->comoTexto();
    } while (!pagina.empty());
    return ids;
}

// Deletes from the bottom up, because Firestore does not remove subcollections along with their
// document. For "c/7" with a subcollection "n" holding "a" and "b", it deletes "c/7/n/a",
// "c/7/n/b" and then "c/7". If a request fails midway, "c/7" has not been deleted yet, and calling
// again goes on with what remains.
void DocumentosFirestoreRest::borrarArbol(const std::string& ruta) {
    std::vector<std::string> colecciones;
    std::string pagina;
    do {
        Mapa pedido{{"pageSize", 300}};
        if (!pagina.empty()) pedido.poner("pageToken", pagina);
        const Valor r = pedir("POST", ruta + ":listCollectionIds", escribirJson(Valor(pedido)), true);
        pagina.clear();
        if (!r.esMapa()) break;
        if (const Valor* ids = r.comoMapa().buscar("collectionIds"); ids && ids->esLista())
            for (const Valor& id : ids->comoLista())
                if (id.esTexto()) colecciones.push_back(id.comoTexto());
        if (const Valor* t = r.comoMapa().buscar("nextPageToken"); t && t->esTexto()) pagina = t->comoTexto();
    } while (!pagina.empty());
    // All the ids of a collection are gathered before its first document is deleted, so deletions
    // do not shift pages still to be read.
    for (const auto& c : colecciones)
        for (const auto& id : idsEn(ruta + "/" + c)) borrarArbol(ruta + "/" + c + "/" + id);
    // A 404 is accepted: the document may be gone already, or may never have existed above its
    // subcollections.
    pedir("DELETE", ruta, "", true);
}

// Unlike idsEn, it asks for whole documents and leaves out the missing ones. One unreadable field
// raises and no partial list is returned; an absent collection gives an empty list.
std::vector<std::pair<std::string, Mapa>> DocumentosFirestoreRest::listar(const std::string& coleccion) {
    std::vector<std::pair<std::string, Mapa>> r;
    std::string pagina;
    do {
        const Valor v = pedir("GET", coleccion + "?pageSize=300" + (pagina.empty() ? "" : "&pageToken=" + codificarUrl(pagina)), "", true);
        pagina.clear();
        if (!v.esMapa()) break;
        if (const Valor* docs = v.comoMapa().buscar("documents"); docs && docs->esLista())
            for (const Valor& d : docs->comoLista()) {
                if (!d.esMapa()) continue;
                const Valor* n = d.comoMapa().buscar("name");
                const Valor* campos = d.comoMapa().buscar("fields");
                // An entry without a text name is skipped, as it would have no id; one without
                // fields is kept with an empty map.
                if (n && n->esTexto()) r.emplace_back(idDeNombre(n->comoTexto()), campos ? desdeCamposRest(*campos) : Mapa{});
            }
        if (const Valor* t = v.comoMapa().buscar("nextPageToken"); t && t->esTexto()) pagina = t->comoTexto();
    } while (!pagina.empty());
    return r;
}

}  // namespace ralvenix::cuentas
