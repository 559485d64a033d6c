/*
 * Adapts the user feed editor to the shared catalogue by handing it three functions: one prepares
 * a new feed, one saves, one reports the result on closing. A save goes from the editor's callback
 * to a free coroutine, which completes a copy of the feed, turns it into a map and writes it under
 * the feed's uid. The save and closing callbacks share one heap flag, which is how a successful
 * edit reaches whoever opened the screen.
 */
#include "pantallas/Administrador/AgregarEditarAlimentoAdmin.h"

#include "UI/Marco/EsperarPantalla.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "base/Consola.h"
#include "pantallas/Administrador/CompletarCatalogoAlimento.h"
#include "pantallas/NuevasPantallas/AgregarEditarAlimentoUser.h"
#include "pantallas/NuevasPantallas/catalogos/SeccionesNutrientes.h"
#include "servicios/api/NubePredeterminada.h"

namespace ralvenix {
namespace {

constexpr const char* kColeccionAlimentos = "databaseAlimentos";

// Resolved again at each use: the screens' port wins when it is set, otherwise the default cloud
// database serves.
plugins::BaseDatosNube nubeAdministrador() {
    const PuertosPantallas& p = puertosPantallas();
    return p.nube ? p.nube() : baseDatosNube();
}

// A free coroutine: its arguments live in its frame, so the write goes on when the editor
// (and the function object that started it) is gone.
QCoro::Task<bool> guardarEnNube(bool agregar, std::shared_ptr<bool> guardadoAlgunaVez, ModeloAlimentoBase alimento) {
    plugins::BaseDatosNube db = nubeAdministrador();
    if (agregar)
        co_await AgregarEditarAlimentoAdmin::guardarAlimento(std::move(db), std::move(alimento));
    else
        co_await AgregarEditarAlimentoAdmin::actualizarAlimento(std::move(db), std::move(alimento));
    *guardadoAlgunaVez = true;
    // Reached only when the write did not raise, so a refused save leaves the flag as it was and
    // the exception travels on to the editor.
    co_return true;
}

}  // namespace

ModeloAlimentoBase AgregarEditarAlimentoAdmin::configurarAlimentoNuevo(const plugins::BaseDatosNube& db) {
    // Asking for a document without a name yields a reference with a fresh id; only that id is
    // taken.
    ModeloAlimentoBase a = catalogos::alimentoNuevoDeUsuario(db.coleccion(kColeccionAlimentos).documento().id());
    a.creacionUsuario = false;
    return a;
}

void AgregarEditarAlimentoAdmin::_completarComponentesDelCatalogo(ModeloAlimentoBase& alimento, bool imprimirAgregados) {
    const std::vector<std::string> notas = administrador::completarComponentesDelCatalogo(alimento);
    if (imprimirAgregados && !notas.empty())
        escribirEnConsola(administrador::lineaAgregados(alimento.nombre, notas));
}

Mapa AgregarEditarAlimentoAdmin::documento(ModeloAlimentoBase& alimento) {
    Mapa m = alimento.toMap();
    m.poner("fechaActualizacion", MarcaTiempoServidor{});
    return m;
}

QCoro::Task<> AgregarEditarAlimentoAdmin::guardarAlimento(plugins::BaseDatosNube db, ModeloAlimentoBase alimento) {
    // Works on the coroutine's own copy: rows added here reach the document, not the feed held by
    // the editor. It must come before the map is built.
    _completarComponentesDelCatalogo(alimento);
    const plugins::RefDocumento ref = db.coleccion(kColeccionAlimentos).documento(alimento.uid);
    Mapa datos = documento(alimento);
    co_await ref.establecer(std::move(datos));
}

QCoro::Task<> AgregarEditarAlimentoAdmin::actualizarAlimento(plugins::BaseDatosNube db, ModeloAlimentoBase alimento) {
    _completarComponentesDelCatalogo(alimento);
    const plugins::RefDocumento ref = db.coleccion(kColeccionAlimentos).documento(alimento.uid);
    Mapa datos = documento(alimento);
    co_await ref.actualizar(std::move(datos));
}

std::unique_ptr<AgregarEditarAlimentoUser> AgregarEditarAlimentoAdmin::crear(enumTipoEdicionAlimento modo,
                                                                            std::optional<ModeloAlimentoBase> alimento,
                                                                            AlCerrar alCerrar) {
    const bool agregar = modo == enumTipoEdicionAlimento::agregar;
    // An edited feed is completed before the editor is built, so the added rows are there from the
    // start; a new one comes from `preparar` instead.
    if (!agregar && alimento) _completarComponentesDelCatalogo(*alimento, true);
    // Set by each save of mode `editar` that reached the cloud; read when the editor goes.
    auto guardadoAlgunaVez = std::make_shared<bool>(false);
    auto guardar = [agregar, guardadoAlgunaVez](ModeloAlimentoBase& a) {
        return guardarEnNube(agregar, guardadoAlgunaVez, a);
    };
    auto alCerrarEditor = [agregar, guardadoAlgunaVez, alCerrar = std::move(alCerrar)](
                              std::optional<ModeloAlimentoBase> guardado) {
        // Adding trusts the feed the editor hands back, while editing trusts the flag: if a first
        // save succeeds and a second is refused, the flag is still true and the caller learns that
        // the feed changed.
        if (alCerrar) alCerrar(agregar ? guardado.has_value() : *guardadoAlgunaVez);
    };
    auto preparar = [] { return configurarAlimentoNuevo(nubeAdministrador()); };
    return std::make_unique<AgregarEditarAlimentoUser>(modo, std::move(alimento), std::move(alCerrarEditor),
                                                       std::move(preparar), std::move(guardar));
}

QCoro::Task<bool> AgregarEditarAlimentoAdmin::abrir(QWidget* contexto, enumTipoEdicionAlimento modo,
                                                    std::optional<ModeloAlimentoBase> alimento) {
    // The feed is moved out when this runs, so the function can build one editor only; that is
    // also why it is mutable.
    auto editor = [modo, alimento = std::move(alimento)](std::function<void(bool)> responder) mutable {
        return crear(modo, std::move(alimento), std::move(responder));
    };
    const bool resultado = co_await abrirYEsperar<bool>(contexto, std::move(editor));
    co_return resultado;
}

}  // namespace ralvenix
