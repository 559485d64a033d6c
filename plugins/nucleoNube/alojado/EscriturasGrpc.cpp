#include "nucleoNube/alojado/EscriturasGrpc.h"

#include <vector>

#include "documentosNube/LimitesDocumento.h"
#include "nucleoNube/alojado/RutaCampoGrpc.h"
#include "nucleoNube/alojado/ValorGrpc.h"
#include "nucleoNube/embebido/ValidacionDocumento.h"

namespace ralvenix::plugins::alojado {
namespace {

using Claves = std::vector<std::string>;

void exigirClave(const std::string& clave) {
    if (clave.empty()) throw ErrorNube(codigoNube::kArgumentoInvalido, "un campo no puede tener nombre vacío");
}

Claves clavesDeRuta(const std::string& rutaConPuntos) {
    Claves claves;
    std::size_t inicio = 0;
    while (true) {
        const auto punto = rutaConPuntos.find('.', inicio);
        claves.push_back(rutaConPuntos.substr(inicio, punto == std::string::npos ? punto : punto - inicio));
        exigirClave(claves.back());
        if (punto == std::string::npos) return claves;
        inicio = punto + 1;
    }
}

Claves mas(Claves base, const std::string& clave) {
    base.push_back(clave);
    return base;
}

// Takes the server timestamps out of `datos` (below the path `base`), noting their paths.
void sacarMarcasServidor(Mapa& datos, const Claves& base, std::vector<Claves>& marcas) {
    Mapa resto;
    for (auto& [clave, v] : datos) {
        exigirClave(clave);
        if (v.esMarcaTiempoServidor()) {
            marcas.push_back(mas(base, clave));
            continue;
        }
        if (v.esMapa()) sacarMarcasServidor(v.comoMapa(), mas(base, clave), marcas);
        resto.poner(clave, std::move(v));
    }
    datos = std::move(resto);
}

// The leaf paths a merge sets: every key whose value is not a map with keys of its own.
void hojas(const Mapa& datos, const Claves& base, std::vector<Claves>& salida) {
    for (const auto& [clave, v] : datos) {
        if (v.esMapa() && !v.comoMapa().empty())
            hojas(v.comoMapa(), mas(base, clave), salida);
        else
            salida.push_back(mas(base, clave));
    }
}

void ponerEn(Mapa& destino, const Claves& claves, std::size_t i, Valor valor) {
    if (i + 1 == claves.size()) {
        destino.poner(claves[i], std::move(valor));
        return;
    }
    Valor* hijo = destino.buscar(claves[i]);
    if (!hijo || !hijo->esMapa()) hijo = &destino.poner(claves[i], Valor(Mapa{}));
    ponerEn(hijo->comoMapa(), claves, i + 1, std::move(valor));
}

}  // namespace

google::firestore::v1::Write aEscrituraGrpc(const Escritura& e, const std::string& raizDocumentos) {
    google::firestore::v1::Write w;
    const std::string nombre = raizDocumentos + "/" + e.ruta;
    if (e.tipo == TipoEscritura::eliminar) {
        w.set_delete_(nombre);
        return w;
    }
    Mapa campos;
    std::vector<Claves> marcas, mascara;
    if (e.tipo == TipoEscritura::actualizar) {
        // Keys are field paths: each path is set whole (a map value replaces the map).
        for (const auto& [ruta, v] : e.datos) {
            const Claves claves = clavesDeRuta(ruta);
            if (v.esMarcaTiempoServidor()) {
                marcas.push_back(claves);
                continue;
            }
            Valor valor = v;
            if (valor.esMapa()) sacarMarcasServidor(valor.comoMapa(), claves, marcas);
            ponerEn(campos, claves, 0, std::move(valor));
            mascara.push_back(claves);
        }
        w.mutable_current_document()->set_exists(true);
    } else {
        campos = e.datos;
        sacarMarcasServidor(campos, {}, marcas);
        if (e.tipo == TipoEscritura::fusionar) hojas(campos, {}, mascara);
        if (e.tipo == TipoEscritura::crear) w.mutable_current_document()->set_exists(false);
    }
    // What is sent must be storable on its own; the service also checks what it makes of it.
    exigirDocumentoGuardable(e.ruta, campos);
    embebido::exigirDocumentoAdmisible(campos);
    auto* documento = w.mutable_update();
    documento->set_name(nombre);
    aCamposGrpc(campos, *documento->mutable_fields());
    if (e.tipo == TipoEscritura::fusionar || e.tipo == TipoEscritura::actualizar) {
        auto* m = w.mutable_update_mask();
        for (const auto& claves : mascara) m->add_field_paths(rutaCampo(claves));
    }
    for (const auto& claves : marcas) {
        auto* t = w.add_update_transforms();
        t->set_field_path(rutaCampo(claves));
        t->set_set_to_server_value(google::firestore::v1::DocumentTransform::FieldTransform::REQUEST_TIME);
    }
    return w;
}

}  // namespace ralvenix::plugins::alojado
