#include "servicios/baseDeDatos/CatalogoCompartidoEnNube.h"

#include <algorithm>
#include <exception>

#include "base/Consola.h"
#include "comunNube/ErrorNube.h"
#include "documentosNube/Consulta.h"
#include "servicios/api/ApiFirestore.h"
#include "servicios/api/LimiteTiempo.h"
#include "servicios/api/NubePredeterminada.h"
#include "servicios/baseDeDatos/CambiosDeRegistros.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {
namespace {

// The most ids one "in" filter takes on every cloud backend the program speaks to.
constexpr std::size_t kIdsPorConsulta = 10;

}  // namespace

CatalogoCompartidoEnNube::CatalogoCompartidoEnNube(Nube nube) : nube_(std::move(nube)) {
    if (!nube_) nube_ = [] { return baseDatosNube(); };
}

CatalogoCompartidoEnNube& CatalogoCompartidoEnNube::delProceso() {
    static CatalogoCompartidoEnNube catalogo;
    return catalogo;
}

std::optional<bool> CatalogoCompartidoEnNube::loTiene(const std::string& uid) const {
    const auto it = respuestas_.find(uid);
    if (it == respuestas_.end()) return std::nullopt;
    return it->second;
}

void CatalogoCompartidoEnNube::preguntar(const std::vector<std::string>& uids) {
    std::vector<std::string> nuevos;
    for (const std::string& uid : uids) {
        if (uid.empty() || respuestas_.contains(uid) || !preguntados_.insert(uid).second) continue;
        nuevos.push_back(uid);
    }
    for (std::size_t i = 0; i < nuevos.size(); i += kIdsPorConsulta) {
        const auto fin = nuevos.begin() + static_cast<std::ptrdiff_t>(std::min(nuevos.size(), i + kIdsPorConsulta));
        iniciarSinEsperar(consultar(std::vector<std::string>(nuevos.begin() + static_cast<std::ptrdiff_t>(i), fin)));
    }
}

QCoro::Task<> CatalogoCompartidoEnNube::consultar(std::vector<std::string> uids) {
    ++enCurso_;
    std::set<std::string> tenidos;
    bool respondida = false;
    try {
        Lista ids(uids.begin(), uids.end());
        const plugins::ConsultaNube consulta =
            nube_().coleccion(ApiFirestore::kColeccionAlimentos).donde(plugins::kCampoIdDocumento, plugins::Operador::en, std::move(ids));
        const plugins::InstantaneaConsulta r =
            co_await conLimiteDeTiempo(consulta.obtener(), ApiFirestore::kLimiteDescarga);
        for (const auto& d : r.documentos) tenidos.insert(d.id);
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
        if (respondida) respuestas_[uid] = tenidos.contains(uid);
    }
    --enCurso_;
    // Only a feed the catalogue holds changes what its lines say (not downloaded instead of
    // on its way).
    if (!tenidos.empty()) CambiosDeRegistros::delProceso().anunciar(CambiosDeRegistros::Cambio{"alimentos", {}, {}});
}

QCoro::Task<> CatalogoCompartidoEnNube::esperarRespuestas() {
    while (enCurso_ > 0) co_await esperarDurante(std::chrono::milliseconds(5));
}

}  // namespace ralvenix
