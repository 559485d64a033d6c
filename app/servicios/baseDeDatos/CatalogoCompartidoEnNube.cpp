#include "servicios/baseDeDatos/CatalogoCompartidoEnNube.h"

#include <algorithm>
#include <exception>

#include "base/Consola.h"
#include "comunNube/ErrorNube.h"
#include "documentosNube/Consulta.h"
#include "servicios/api/ApiFirestore.h"
#include "servicios/api/LimiteTiempo.h"
#include "servicios/api/NubePredeterminada.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {
CatalogoCompartidoEnNube::CatalogoCompartidoEnNube(Nube nube) : nube_(std::move(nube)) {
    if (!nube_) nube_ = [] { return baseDatosNube(); };
    // The mirror finds the cloud back within its short wait: what could not be asked is
    // asked then, so a line waiting on a failed question learns what it is without any other
    // change.
    oyenteConexion_ = CambiosDeRegistros::delProceso().alCambiarConexion([this](bool sinConexion) {
        if (sinConexion || fallidos_.empty()) return;
        preguntar(std::vector<std::string>(fallidos_.begin(), fallidos_.end()));
    });
}

CatalogoCompartidoEnNube& CatalogoCompartidoEnNube::delProceso() {
    static CatalogoCompartidoEnNube catalogo;
    return catalogo;
}

std::optional<bool> CatalogoCompartidoEnNube::loTiene(const std::string& uid) const {
    const auto it = respuestas_.find(uid);
    if (it == respuestas_.end()) return std::nullopt;
    return it->second.tenido;
}

std::optional<std::string> CatalogoCompartidoEnNube::retirado(const std::string& uid) const {
    const auto it = respuestas_.find(uid);
    if (it == respuestas_.end() || !it->second.retirado) return std::nullopt;
    return it->second.nombre;
}

std::vector<std::string> CatalogoCompartidoEnNube::tenidos() const {
    std::vector<std::string> uids;
    for (const auto& [uid, r] : respuestas_)
        if (r.tenido) uids.push_back(uid);
    return uids;
}

void CatalogoCompartidoEnNube::preguntar(const std::vector<std::string>& uids) {
    std::vector<std::string> nuevos;
    for (const std::string& uid : uids) {
        if (uid.empty() || respuestas_.contains(uid) || !preguntados_.insert(uid).second) continue;
        nuevos.push_back(uid);
    }
    for (std::size_t i = 0; i < nuevos.size(); i += ApiFirestore::kIdsPorConsulta) {
        const auto fin = nuevos.begin() + static_cast<std::ptrdiff_t>(std::min(nuevos.size(), i + ApiFirestore::kIdsPorConsulta));
        iniciarSinEsperar(consultar(std::vector<std::string>(nuevos.begin() + static_cast<std::ptrdiff_t>(i), fin)));
    }
}

QCoro::Task<> CatalogoCompartidoEnNube::consultar(std::vector<std::string> uids) {
    ++enCurso_;
    std::map<std::string, Respuesta> halladas;
    bool respondida = false;
    try {
        Lista ids(uids.begin(), uids.end());
        const plugins::ConsultaNube consulta =
            nube_().coleccion(ApiFirestore::kColeccionAlimentos).donde(plugins::kCampoIdDocumento, plugins::Operador::en, std::move(ids));
        const plugins::InstantaneaConsulta r =
            co_await conLimiteDeTiempo(consulta.obtener(), ApiFirestore::kLimiteDescarga);
        // A withdrawn document stays in the collection: it is not a feed the download can
        // bring, only its withdrawal.
        for (const auto& d : r.documentos) {
            Respuesta& h = halladas[d.id];
            const Valor* eliminado = d.datos.buscar("eliminado");
            h.retirado = eliminado && eliminado->esBooleano() && eliminado->comoBooleano();
            h.tenido = !h.retirado;
            const Valor* nombre = d.datos.buscar("nombre");
            if (h.retirado && nombre && nombre->esTexto()) h.nombre = nombre->comoTexto();
        }
        respondida = true;
    } catch (const plugins::ErrorNube& e) {
        // No cloud bound (a program or test without one): nothing to ask, nothing to say.
        if (e.codigo() != plugins::codigoNube::kPrecondicionFallida)
            escribirEnConsola(std::string("No se pudo consultar el catálogo compartido: ") + e.what());
    } catch (const std::exception& e) {
        escribirEnConsola(std::string("No se pudo consultar el catálogo compartido: ") + e.what());
    }
    for (const std::string& uid : uids) {
        preguntados_.erase(uid);
        if (!respondida) {
            fallidos_.insert(uid);
            continue;
        }
        fallidos_.erase(uid);
        const auto h = halladas.find(uid);
        respuestas_[uid] = h != halladas.end() ? h->second : Respuesta{};
    }
    --enCurso_;
    // Only a feed the catalogue holds changes what its lines say (not downloaded, or
    // deleted, instead of on its way).
    if (!halladas.empty()) CambiosDeRegistros::delProceso().anunciar(CambiosDeRegistros::Cambio{"alimentos", {}, {}});
}

QCoro::Task<> CatalogoCompartidoEnNube::esperarRespuestas() {
    while (enCurso_ > 0) co_await esperarDurante(std::chrono::milliseconds(5));
}

}  // namespace ralvenix
