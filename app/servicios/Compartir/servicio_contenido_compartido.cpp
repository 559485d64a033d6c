#include "servicios/Compartir/servicio_contenido_compartido.h"

#include <QRandomGenerator>

#include <array>
#include <set>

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

QCoro::Task<std::set<std::string>> ServicioContenidoCompartido::alimentosQueNoVendran(const Mapa& documento) {
    IsarService isar(*puertos_.apertura);
    const Valor* creadoPor = documento.buscar("creadoPor");
    // A code of this same account: its own feeds reach this machine through the mirror.
    const bool mismaCuenta = creadoPor && creadoPor->esTexto() && creadoPor->comoTexto() == usuario();
    std::set<std::string> r;
    for (const std::string& uid : compartido::alimentosNoTraidos(documento)) {
        // Held here, live or marked: the line names it and reads as this machine knows it.
        if (co_await isar.obtenerAlimentoPorUid(uid)) continue;
        if (mismaCuenta) continue;
        if (!plugins::rutaNube::idValido(uid)) {
            r.insert(uid);
            continue;
        }
        try {
            const plugins::InstantaneaDocumento d =
                co_await puertos_.nube.documento(std::string(ApiFirestore::kColeccionAlimentos) + "/" + uid).obtener();
            const Valor* retirado = d.existe ? d.datos.buscar("eliminado") : nullptr;
            // A shared feed not downloaded here: "Actualizar Alimentos" brings it.
            if (d.existe && !(retirado && retirado->esBooleano() && retirado->comoBooleano())) continue;
        } catch (const plugins::ErrorNube&) {
            // Not known: the line keeps its feed's uid and reads as what this machine holds.
            continue;
        }
        // Another account's own feed, or a withdrawn shared one: it will never come.
        r.insert(uid);
    }
    co_return r;
}

QCoro::Task<ModeloDieta> ServicioContenidoCompartido::importarDieta(std::string nombre, Mapa documento,
                                                                   std::string uidProductor) {
    if (uidProductor.empty()) throw ErrorContenidoCompartido(compartido::kSinProductor);
    const std::set<std::string> sinAlimento = co_await alimentosQueNoVendran(documento);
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
    const std::set<std::string> sinAlimento = co_await alimentosQueNoVendran(documento);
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
    co_return compartido::lineasSinAlimento(uids, guardados);
}

}  // namespace ralvenix
