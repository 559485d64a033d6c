#include "servicios/Compartir/servicio_contenido_compartido.h"

#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>

#include "ModelosFirebase/CatalogoInicial.h"
#include "comunNube/ErrorNube.h"
#include "documentosNube/RutaNube.h"
#include "servicios/api/ApiFirestore.h"
#include "servicios/baseDeDatos/IdDocumentoNube.h"
#include "servicios/baseDeDatos/IsarService.h"

namespace ralvenix {

using compartido::ErrorContenidoCompartido;

namespace {

// A code that is already taken is drawn again, a few times: with 32^10 codes a second
// collision in a row means something else is wrong.
constexpr int kIntentosCodigo = 5;

// The name the program's starter catalogue gives a feed; empty for any other.
std::string nombreInicial(const std::string& uid) {
    static const std::map<std::string, std::string> nombres = [] {
        std::map<std::string, std::string> r;
        const std::string coleccion = std::string(ApiFirestore::kColeccionAlimentos) + "/";
        for (const DocumentoCatalogo& d : documentosCatalogoInicial())
            if (d.ruta.starts_with(coleccion))
                if (const Valor* n = d.datos.buscar("nombre"); n && n->esTexto())
                    r[d.ruta.substr(coleccion.size())] = n->comoTexto();
        return r;
    }();
    const auto it = nombres.find(uid);
    return it == nombres.end() ? std::string() : it->second;
}

// What the shared catalogue holds of a feed: whether it is there and not withdrawn, and the
// name it (or the starter catalogue) gives it. None when the cloud cannot say.
struct FichaCatalogo {
    bool vigente = false;
    std::string nombre;
};
QCoro::Task<std::optional<FichaCatalogo>> fichaCatalogo(plugins::BaseDatosNube nube, std::string uid) {
    FichaCatalogo ficha{false, nombreInicial(uid)};
    if (!plugins::rutaNube::idValido(uid)) co_return ficha;
    try {
        const plugins::InstantaneaDocumento d =
            co_await nube.documento(std::string(ApiFirestore::kColeccionAlimentos) + "/" + uid).obtener();
        const Valor* retirado = d.existe ? d.datos.buscar("eliminado") : nullptr;
        ficha.vigente = d.existe && !(retirado && retirado->esBooleano() && retirado->comoBooleano());
        if (const Valor* n = d.existe ? d.datos.buscar("nombre") : nullptr; n && n->esTexto() && !n->comoTexto().empty())
            ficha.nombre = n->comoTexto();
    } catch (const plugins::ErrorNube&) {
        co_return std::nullopt;
    }
    co_return ficha;
}

}  // namespace

ServicioContenidoCompartido::ServicioContenidoCompartido(Puertos puertos) : puertos_(std::move(puertos)) {
    if (!puertos_.aleatorio) puertos_.aleatorio = [] { return QRandomGenerator::system()->generate(); };
    if (!puertos_.nuevoUid) puertos_.nuevoUid = nuevoIdDocumentoNube;
    if (!puertos_.relojMicros) puertos_.relojMicros = [] { return FechaHora::ahoraUtc().microsegundosDesdeEpoca(); };
}

std::string ServicioContenidoCompartido::codigo() const {
    std::array<std::uint8_t, plugins::kLongitudCodigoCompartido> bytes{};
    std::uint32_t palabra = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % 4 == 0) palabra = puertos_.aleatorio();
        bytes[i] = static_cast<std::uint8_t>(palabra >> (8 * (i % 4)));
    }
    return compartido::codigoDesdeBytes(bytes);
}

std::optional<std::string> ServicioContenidoCompartido::usuario() const {
    if (!puertos_.autenticacion) return std::nullopt;
    const auto u = puertos_.autenticacion->usuarioActual();
    if (!u || u->uid.empty()) return std::nullopt;
    return u->uid;
}

std::int64_t ServicioContenidoCompartido::ahoraMicros() const { return puertos_.relojMicros(); }

QCoro::Task<Lista> ServicioContenidoCompartido::alimentosUsuarioParaCompartir(std::vector<std::string> uids) {
    IsarService isar(*puertos_.apertura);
    std::set<std::string> visitados;
    Lista r;
    // Depth first with an explicit stack: a concentrate precedes its ingredients, each in
    // recipe order; base feeds are followed too (a user feed inside a base concentrate).
    std::vector<std::string> pendientes(uids.rbegin(), uids.rend());
    while (!pendientes.empty()) {
        const std::string uid = pendientes.back();
        pendientes.pop_back();
        if (uid.empty() || !visitados.insert(uid).second) continue;
        std::optional<ModeloAlimentoBase> alimento = co_await isar.obtenerAlimentoPorUid(uid);
        // Nothing of it here (a shared feed not downloaded, an own feed still on its way):
        // the code carries nothing of it, and the importer decides from what it holds. A
        // mark would call it deleted there, also where the feed is held.
        if (!alimento) continue;
        // A deleted one travels as its mark (the copy stores it as one).
        if (alimento->creacionUsuario) r.emplace_back(alimento->toMap());
        for (auto i = alimento->ingredientesConcentrado.rbegin(); i != alimento->ingredientesConcentrado.rend(); ++i)
            pendientes.push_back(i->uidAlimento);
    }
    co_return r;
}

QCoro::Task<std::string> ServicioContenidoCompartido::publicar(std::string tipo, std::string uid, Mapa contenido,
                                                              Lista alimentos) {
    const Mapa documento = compartido::documentoCompartido(tipo, uid, ahoraMicros(), std::move(contenido), std::move(alimentos));
    for (int intento = 1;; ++intento) {
        const std::string elegido = codigo();
        try {
            // Written with create: a live share under the same code is never overwritten.
            co_await puertos_.nube.documento(std::string(plugins::kColeccionCompartidos) + "/" + elegido).crear(documento);
            co_return elegido;
        } catch (const plugins::ErrorNube& e) {
            if (e.codigo() != plugins::codigoNube::kYaExiste || intento >= kIntentosCodigo) throw;
        }
    }
}

QCoro::Task<std::string> ServicioContenidoCompartido::compartirDieta(ModeloDieta dieta) {
    const std::optional<std::string> uid = usuario();
    if (!uid) throw ErrorContenidoCompartido(compartido::kInicieSesion);
    std::vector<std::string> uids;
    for (const auto& l : dieta.ingredientes) uids.push_back(l->uidAlimento);
    Lista alimentos = co_await alimentosUsuarioParaCompartir(std::move(uids));
    // Named arguments: GCC 12 cannot copy a literal or a braced list into a co_await's frame.
    const std::string tipo = "dieta";
    const std::string elegido = co_await publicar(tipo, *uid, compartido::mapaDieta(dieta), std::move(alimentos));
    const std::string asunto = compartido::kAsuntoDieta;
    if (puertos_.hoja) co_await puertos_.hoja(compartido::textoCompartirDieta(dieta.nombre, elegido), asunto);
    co_return elegido;
}

QCoro::Task<std::string> ServicioContenidoCompartido::compartirAlimento(ModeloAlimentoBase alimento) {
    if (!alimento.creacionUsuario) throw ErrorContenidoCompartido(compartido::kAlimentoBase);
    const std::optional<std::string> uid = usuario();
    if (!uid) throw ErrorContenidoCompartido(compartido::kInicieSesion);
    std::vector<std::string> raiz{alimento.uid};
    Lista alimentos = co_await alimentosUsuarioParaCompartir(std::move(raiz));
    const std::string tipo = "alimento";
    const std::string elegido = co_await publicar(tipo, *uid, alimento.toMap(), std::move(alimentos));
    const std::string asunto = compartido::kAsuntoAlimento;
    if (puertos_.hoja) co_await puertos_.hoja(compartido::textoCompartirAlimento(alimento.nombre, elegido), asunto);
    co_return elegido;
}

QCoro::Task<Mapa> ServicioContenidoCompartido::obtener(std::string tecleado) {
    const std::string codigoLeido = compartido::normalizarCodigo(tecleado);
    // The code is a document id, never a path.
    if (!plugins::rutaNube::idValido(codigoLeido)) throw ErrorContenidoCompartido(compartido::kNoExiste);
    plugins::InstantaneaDocumento d;
    try {
        d = co_await puertos_.nube.documento(std::string(plugins::kColeccionCompartidos) + "/" + codigoLeido).obtener();
    } catch (const plugins::ErrorNube& e) {
        // The backend refuses a signed-in reader nothing under a code but an expired share.
        if (e.codigo() == plugins::codigoNube::kPermisoDenegado && usuario())
            throw ErrorContenidoCompartido(compartido::kExpirado);
        throw;
    }
    compartido::comprobarDocumento(d.existe, d.datos, ahoraMicros());
    co_return d.datos;
}

QCoro::Task<compartido::SinAlimento> ServicioContenidoCompartido::alimentosQueNoVendran(const Mapa& documento) {
    IsarService isar(*puertos_.apertura);
    const Valor* creadoPor = documento.buscar("creadoPor");
    // A code of this same account: its own feeds reach this machine through the mirror.
    const bool mismaCuenta = creadoPor && creadoPor->esTexto() && creadoPor->comoTexto() == usuario();
    compartido::SinAlimento r;
    for (const std::string& uid : compartido::alimentosNoTraidos(documento)) {
        // Held here, live or marked: the line names it and reads as this machine knows it.
        if (co_await isar.obtenerAlimentoPorUid(uid)) continue;
        if (mismaCuenta) continue;
        const std::optional<FichaCatalogo> ficha = co_await fichaCatalogo(puertos_.nube, uid);
        // Not known: the line keeps its feed's uid and reads as what this machine holds. A
        // shared feed not downloaded here: "Actualizar Alimentos" brings it.
        if (!ficha || ficha->vigente) continue;
        // Another account's own feed, or a withdrawn shared one: it will never come.
        r[uid] = ficha->nombre;
    }
    co_return r;
}

QCoro::Task<ModeloDieta> ServicioContenidoCompartido::importarDieta(std::string nombre, Mapa documento,
                                                                   std::string uidProductor) {
    if (uidProductor.empty()) throw ErrorContenidoCompartido(compartido::kSinProductor);
    const compartido::SinAlimento sinAlimento = co_await alimentosQueNoVendran(documento);
    compartido::PlanImportacion plan =
        compartido::planImportarDieta(documento, nombre, uidProductor, puertos_.nuevoUid,
                                      FechaHora::desdeMicrosegundos(ahoraMicros(), true), sinAlimento);
    IsarService isar(*puertos_.apertura);
    if (const std::string req = plan.dieta->uidRequerimiento; !req.empty()) {
        const ModeloRequerimiento guardado = co_await isar.obtenerRequerimientoPorUid(req);
        if (guardado.uid != req) throw ErrorContenidoCompartido(compartido::kFaltaRequerimiento);
    }
    DietasYAlimentosLocales::Importacion importacion{std::move(plan.alimentos), std::move(plan.dieta)};
    DietasYAlimentosLocales::Importacion guardada;
    try {
        guardada = co_await isar.guardarImportacion(std::move(importacion));
    } catch (const std::exception& e) {
        throw ErrorContenidoCompartido("Error al actualizar la dieta: " + std::string(e.what()));
    }
    co_return std::move(*guardada.dieta);
}

QCoro::Task<ModeloAlimentoBase> ServicioContenidoCompartido::importarAlimento(std::string nombre, Mapa documento) {
    const compartido::SinAlimento sinAlimento = co_await alimentosQueNoVendran(documento);
    compartido::PlanImportacion plan =
        compartido::planImportarAlimento(documento, nombre, puertos_.nuevoUid, sinAlimento);
    IsarService isar(*puertos_.apertura);
    DietasYAlimentosLocales::Importacion importacion{std::move(plan.alimentos), std::nullopt};
    try {
        co_await isar.guardarImportacion(std::move(importacion));
    } catch (const std::exception&) {
        throw ErrorContenidoCompartido(compartido::kAlimentoNoGuardado);
    }
    std::optional<ModeloAlimentoBase> leido = co_await isar.obtenerAlimentoPorUid(plan.uidAlimentoImportado);
    if (!leido) throw ErrorContenidoCompartido(compartido::kAlimentoNoGuardado);
    co_return std::move(*leido);
}

QCoro::Task<std::vector<compartido::LineaSinAlimento>> ServicioContenidoCompartido::lineasSinAlimento(
    std::vector<std::string> uids) {
    IsarService isar(*puertos_.apertura);
    std::vector<std::shared_ptr<IngredienteDieta>> lineas;
    for (const std::string& uid : uids) lineas.push_back(std::make_shared<IngredienteDieta>(IngredienteDieta{uid, 0, 0, 0}));
    const std::vector<ModeloAlimentoBase> guardados = co_await isar.obtenerAllAlimentosDeDieta(std::move(lineas));
    // A feed not held is told as the editor will show it: not downloaded when the shared
    // catalogue holds it, on its way (an own feed of the account) when not.
    std::set<std::string> enCatalogo;
    for (const std::string& uid : uids) {
        const bool tenido = std::any_of(guardados.begin(), guardados.end(),
                                        [&](const ModeloAlimentoBase& a) { return a.uid == uid; });
        if (tenido || enCatalogo.contains(uid)) continue;
        const std::optional<FichaCatalogo> ficha = co_await fichaCatalogo(puertos_.nube, uid);
        if (ficha && ficha->vigente) enCatalogo.insert(uid);
    }
    co_return compartido::lineasSinAlimento(uids, guardados, enCatalogo);
}

}  // namespace ralvenix
