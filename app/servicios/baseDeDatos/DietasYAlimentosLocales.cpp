/*
 * Keeps diets and feeds in the local database and passes their changes on to the cloud mirror. A
 * write takes the store's account first, announces the coming change under it, commits through
 * escribirAsincrono and only then starts the push or the deletion notice, under that same account
 * even if the store has moved to another since. Checks against the stored record run inside the
 * write, so they see what is stored at that moment. Records are matched by uid, while the local id
 * is looked up again where it may have changed. Feeds that are not the user's own are not
 * announced ahead.
 */
#include "servicios/baseDeDatos/DietasYAlimentosLocales.h"

#include <algorithm>

#include "ModelosFirebase/TextoUnicode.h"
#include "base/Consola.h"
#include "calculoDieta/QuitaDeEliminados.h"
#include "calculoDieta/ResumenConcentrado.h"
#include "servicios/baseDeDatos/EdicionSobreVersion.h"
#include "servicios/baseDeDatos/EscrituraAsincrona.h"
#include "servicios/baseDeDatos/IdDocumentoNube.h"
#include "servicios/baseDeDatos/ValoresDeRecetaLocal.h"
#include "servicios/baseDeDatos/esquemas/EsquemaModeloAlimentoBase.h"
#include "servicios/baseDeDatos/esquemas/EsquemaModeloDieta.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/baseDeDatos/AvisosDeEscritura.h"

namespace ralvenix {
namespace {

using BaseDatos = std::shared_ptr<plugins::IBaseDatos>;

// A save's push after its local commit, waited for: the save stands whatever the push
// meets. A refusal for good is set aside and told by the mirror (the refused changes'
// bar), a cloud out of reach leaves it waiting in the journal; neither is the save's failure.
QCoro::Task<> subirTrasGuardar(std::string cuenta, ModeloAlimentoBase alimento, std::optional<FechaHora> versionInicial) {
    try {
        co_await anunciarGuardado(cuenta, alimento, OrigenSubida::edicion, versionInicial);
    } catch (const std::exception& e) {
        escribirEnConsola("Alimento guardado aquí; su subida a la nube no se completó: " + std::string(e.what()),
                          NivelConsola::aviso);
    }
}

// A push that nobody waits for works on its own copy: the caller's record may be gone or
// changed by the time it runs.
QCoro::Task<> subirCopiaDieta(std::string cuenta, ModeloDieta dieta,
                              std::optional<FechaHora> versionInicial = std::nullopt) {
    co_await anunciarGuardado(cuenta, dieta, OrigenSubida::edicion, versionInicial);
}

// How guardarDieta picks the record to write. delGuardadoConSuUid looks up the local id by uid
// inside the write and refuses a diet deleted meanwhile; propio uses the id the diet carries,
// without that check.
enum class IdDeLaDieta { delGuardadoConSuUid, propio };

// Inside a write: the values of a recipe merged from an edit's versions of a concentrate,
// from the feeds their recipes name as stored now (ValoresDeRecetaLocal.h).
espejo::ValoresDeReceta valoresDeRecetaDe(plugins::ILectura& bd, const EdicionDe<ModeloAlimentoBase>& edicion,
                                          const std::optional<ModeloAlimentoBase>& actual) {
    // Only concentrates have a recipe, so other feeds need no values.
    if (!edicion.editado.esConcentrado()) return {};
    // Gathers the feeds named by the edited, the loaded and the stored version, each uid once,
    // because the merged recipe may take lines from any of them. Recipes naming A and B, B and C,
    // and A give A, B, C.
    std::vector<std::string> uids;
    for (const ModeloAlimentoBase* version : {&edicion.editado, edicion.cargado ? &*edicion.cargado : nullptr,
                                              actual ? &*actual : nullptr})
        if (version)
            for (const IngredienteConcentrado& l : version->ingredientesConcentrado)
                if (std::find(uids.begin(), uids.end(), l.uidAlimento) == uids.end()) uids.push_back(l.uidAlimento);
    // A uid with no stored feed is skipped, so its values are missing from the result.
    std::vector<ModeloAlimentoBase> guardados;
    for (std::optional<ModeloAlimentoBase>& a : coleccionModeloAlimentoBase().obtenerPorUids(bd, uids))
        if (a) guardados.push_back(std::move(*a));
    return espejo::valoresDeRecetaCon(std::move(guardados));
}

// Stamps, stores and starts the upload of a diet. None, or the error text.
QCoro::Task<std::optional<std::string>> guardarDieta(QCoro::Task<BaseDatos> pendiente, ModeloDieta& dieta,
                                                     IdDeLaDieta id) {
    std::string cuenta;
    // Stamped on the caller's diet before the copies are taken, so the stored record and the
    // pushed one carry the same date.
    const FechaHora versionInicial = sellarGuardado(dieta.fechaActualizacion);
    try {
        // Waited for inside the try, so that a database that fails to open also ends as an error
        // text.
        BaseDatos bd = co_await std::move(pendiente);
        cuenta = bd->cuenta();
        anunciarPorGuardar(cuenta, "dietas", dieta.uid, versionInicial);
        auto guardar = [copia = dieta.copia(), id](plugins::IEscritura& e) mutable {
            const auto& coleccion = coleccionModeloDieta();
            if (id == IdDeLaDieta::delGuardadoConSuUid) {
                // A diet carrying id 4 whose uid is now stored under 9 replaces record 9. With no
                // record for the uid, it is inserted if its id is still automatic and refused if
                // it has one.
                const std::optional<std::int64_t> guardada = coleccion.idPorUid(e, copia.uid);
                // Stored before and gone since: deleted, here or on another machine. What is
                // still open on it must not bring it back.
                if (!guardada && copia.id != kIdAutomatico) throw ErrorRegistroEliminado();
                if (guardada) copia.id = *guardada;
            }
            return coleccion.poner(e, copia);
        };
        dieta.id = co_await escribirAsincrono(*bd, std::move(guardar));
    } catch (const ErrorRegistroEliminado&) {
        // Passed on as an exception, so callers can tell a deleted diet from the other failures,
        // which become text.
        throw;
    } catch (const std::exception& e) {
        co_return "Error al actualizar la dieta: " + std::string(e.what());
    }
    // Starts only after the commit and is not waited for: none as the answer means the diet is
    // stored here, not that the cloud has it.
    iniciarSinEsperar(subirCopiaDieta(cuenta, dieta.copia(), versionInicial));
    co_return std::nullopt;
}

}  // namespace

// Also finds feeds marked deleted, since deleting a feed keeps its record; callers have to look at
// eliminado.
QCoro::Task<std::optional<ModeloAlimentoBase>> DietasYAlimentosLocales::obtenerAlimentoPorUid(std::string uid) {
    BaseDatos bd = co_await apertura_->baseDatos();
    co_return coleccionModeloAlimentoBase().obtenerPorUid(*bd, uid);
}

// Feeds no longer stored are left out, so three lines may give two feeds. Match the result to the
// lines by uid, not by position.
QCoro::Task<std::vector<ModeloAlimentoBase>> DietasYAlimentosLocales::obtenerAllAlimentosDeDieta(
    std::vector<std::shared_ptr<IngredienteDieta>> lineas) {
    BaseDatos bd = co_await apertura_->baseDatos();
    std::vector<std::string> uids;
    uids.reserve(lineas.size());
    for (const auto& linea : lineas) uids.push_back(linea->uidAlimento);
    std::vector<ModeloAlimentoBase> alimentos;
    for (std::optional<ModeloAlimentoBase>& a : coleccionModeloAlimentoBase().obtenerPorUids(*bd, uids))
        if (a) alimentos.push_back(std::move(*a));
    co_return alimentos;
}

// Answers true once the feed is committed, whatever its push meets, and false with a console line
// when the local save fails. A feed deleted meanwhile raises ErrorRegistroEliminado instead. The
// caller's feed gets its date and its local id here.
QCoro::Task<bool> DietasYAlimentosLocales::guardarAlimentoBase(ModeloAlimentoBase& alimento) {
    std::string fallo;
    try {
        // Catalogue feeds keep the date they came with.
        std::optional<FechaHora> versionInicial;
        if (alimento.creacionUsuario) versionInicial = sellarGuardado(alimento.fechaActualizacion);
        BaseDatos bd = co_await apertura_->baseDatos();
        auto guardar = [copia = alimento](plugins::IEscritura& e) mutable {
            const auto& coleccion = coleccionModeloAlimentoBase();
            const std::optional<ModeloAlimentoBase> guardado = coleccion.obtenerPorUid(e, copia.uid);
            // A user's own feed stored before and gone since, or marked deleted since, was
            // deleted, here or on another machine: what is still open on it must not bring it back.
            const bool borrado = !guardado || (guardado->eliminado && !copia.eliminado);
            // Catalogue feeds and feeds with an automatic id pass even with no stored record. A
            // copy that is itself marked deleted may still replace a marked record.
            if (borrado && copia.creacionUsuario && copia.id != kIdAutomatico) throw ErrorRegistroEliminado();
            // The uid decides which record is replaced: the stored id wins over the one the copy
            // carries, so the same uid does not get a second record.
            if (guardado) copia.id = guardado->id;
            return coleccion.poner(e, copia);
        };
        const std::string cuenta = bd->cuenta();
        if (alimento.creacionUsuario) anunciarPorGuardar(cuenta, "alimentos", alimento.uid, versionInicial);
        alimento.id = co_await escribirAsincrono(*bd, std::move(guardar));
        // Waited for inside the try, yet a failed push does not turn the answer into false,
        // because subirTrasGuardar catches it.
        if (alimento.creacionUsuario) co_await subirTrasGuardar(cuenta, alimento, versionInicial);
        co_return true;
    } catch (const ErrorRegistroEliminado&) {
        throw;
    } catch (const std::exception& e) {
        fallo = e.what();
    }
    escribirEnConsola("Error guardar alimento: " + fallo);
    co_return false;
}

// Stores an edit merged with what the database holds by then, and gives back the record as stored,
// which may differ from the one edited. Failures of the write reach the caller as exceptions.
QCoro::Task<ModeloAlimentoBase> DietasYAlimentosLocales::guardarEdicionAlimento(EdicionDe<ModeloAlimentoBase> edicion) {
    // Carries the merged record and its initial version out of the write, since the push needs
    // both.
    struct Guardado {
        ModeloAlimentoBase alimento;
        std::optional<FechaHora> versionInicial;
    };
    BaseDatos bd = co_await apertura_->baseDatos();
    const std::string cuenta = bd->cuenta();
    // Has to come before the edit is moved into the lambda. The merged record does not exist yet,
    // so the announcement uses the version the edit was loaded with.
    if (edicion.editado.creacionUsuario)
        anunciarPorGuardar(cuenta, "alimentos", edicion.editado.uid, versionCargada(edicion));
    auto guardar = [edicion = std::move(edicion)](plugins::IEscritura& e) mutable {
        const auto& coleccion = coleccionModeloAlimentoBase();
        // Read inside the write, so the merge is made against the current record and not the one
        // the user opened.
        const std::optional<ModeloAlimentoBase> actual = coleccion.obtenerPorUid(e, edicion.editado.uid);
        if (actual) edicion.editado.id = actual->id;
        Guardado g{registroParaGuardar(coleccion, edicion, actual, actual && actual->eliminado,
                                       valoresDeRecetaDe(e, edicion, actual)),
                   std::nullopt};
        // Catalogue feeds keep the date they came with.
        if (g.alimento.creacionUsuario) g.versionInicial = sellarGuardado(g.alimento.fechaActualizacion);
        coleccion.poner(e, g.alimento);
        return g;
    };
    Guardado guardado = co_await escribirAsincrono(*bd, std::move(guardar));
    if (guardado.alimento.creacionUsuario) co_await subirTrasGuardar(cuenta, guardado.alimento, guardado.versionInicial);
    co_return std::move(guardado.alimento);
}

// Saves an edited concentrate without the ingredients that are marked deleted and shrinks the diet
// lines that use it, all in one transaction, so recipe and diets change together or not at all.
// The result tells what was taken out and which diets changed.
QCoro::Task<QuitaDeEliminados> DietasYAlimentosLocales::quitarEliminadosDeConcentrado(
    EdicionDe<ModeloAlimentoBase> edicion) {
    // versionesDietas runs parallel to quita.dietas: entry i is the initial version of diet i, and
    // the uploads pair them by index.
    struct Hecho {
        QuitaDeEliminados quita;
        std::optional<FechaHora> versionConcentrado;
        std::vector<FechaHora> versionesDietas;
    };
    BaseDatos bd = co_await apertura_->baseDatos();
    const std::string cuenta = bd->cuenta();
    // Copied out because the edit is moved into the write, while the uid is still needed by the
    // diet search.
    const std::string uid = edicion.editado.uid;
    const auto usaConcentrado = [uid](const ModeloDieta& d) {
        return std::any_of(d.ingredientes.begin(), d.ingredientes.end(),
                           [&](const auto& linea) { return linea->uidAlimento == uid; });
    };
    // Written ahead: the concentrate and the diets that use it as they are read now.
    std::vector<CambioPorHacer> cambios;
    if (edicion.editado.creacionUsuario)
        cambios.push_back({"alimentos", uid, false, OrigenSubida::edicion, versionCargada(edicion)});
    // This read is outside the transaction and only feeds the announcement; the write searches
    // again. A diet announced here may turn out to need no change.
    for (const ModeloDieta& d : coleccionModeloDieta().buscar(*bd))
        if (usaConcentrado(d)) cambios.push_back({"dietas", d.uid, false, OrigenSubida::edicion, d.fechaActualizacion});
    anunciarPorCambiar(cuenta, std::move(cambios));
    auto quitar = [edicion = std::move(edicion), uid, usaConcentrado](plugins::IEscritura& e) mutable {
        const auto& alimentos = coleccionModeloAlimentoBase();
        const std::optional<ModeloAlimentoBase> actual = alimentos.obtenerPorUid(e, uid);
        if (actual) edicion.editado.id = actual->id;
        Hecho h;
        ModeloAlimentoBase& c = h.quita.concentrado;
        c = registroParaGuardar(alimentos, edicion, actual, actual && actual->eliminado,
                                valoresDeRecetaDe(e, edicion, actual));
        // Looked up after the merge, since the merged recipe may name feeds that the edited one
        // does not.
        std::vector<std::string> uids;
        for (const IngredienteConcentrado& l : c.ingredientesConcentrado) uids.push_back(l.uidAlimento);
        std::vector<ModeloAlimentoBase> guardados;
        for (std::optional<ModeloAlimentoBase>& a : alimentos.obtenerPorUids(e, uids))
            if (a) guardados.push_back(std::move(*a));
        // Only a feed found in the store and marked deleted counts as deleted. An ingredient whose
        // feed is not stored at all stays in the recipe.
        const auto sin = recetaSinEliminados(c, [&](std::string_view u) {
            return std::any_of(guardados.begin(), guardados.end(),
                               [&](const ModeloAlimentoBase& a) { return a.uid == u && a.eliminado; });
        });
        // With no result the recipe and the diets are left alone, but the merged concentrate is
        // still saved below.
        if (sin) {
            h.quita.quitados = sin->quitados;
            h.quita.fraccion = sin->fraccion;
            h.quita.nadaQueda = sin->nadaQueda;
            // If no ingredient would remain, the recipe and its values stay as they were and
            // nadaQueda tells the caller; the diets are still gone through.
            if (!sin->nadaQueda) {
                c.ingredientesConcentrado = sin->receta;
                // The nutrients must follow the shortened recipe. When they cannot be worked out
                // from the stored feeds, the previous ones are kept.
                if (auto valores = valoresDeReceta(c.ingredientesConcentrado, guardados))
                    c.componentesNutricionales = std::move(*valores);
            }
            std::vector<ModeloDieta> dietas = coleccionModeloDieta().buscar(e);
            std::stable_sort(dietas.begin(), dietas.end(),
                             [](const ModeloDieta& a, const ModeloDieta& b) { return a.nombre < b.nombre; });
            for (ModeloDieta& d : dietas) {
                // Diets in which nothing shrinks are neither stamped, stored nor reported.
                if (!usaConcentrado(d) || !encogerLineasDe(d, uid, *sin)) continue;
                // Both lists grow in the same pass, which keeps their indexes aligned; the diet is
                // moved away only after it has been stored.
                h.versionesDietas.push_back(sellarGuardado(d.fechaActualizacion));
                coleccionModeloDieta().poner(e, d);
                h.quita.dietas.push_back(std::move(d));
            }
        }
        // Catalogue feeds keep the date they came with.
        if (c.creacionUsuario) h.versionConcentrado = sellarGuardado(c.fechaActualizacion);
        // Stored last, when the recipe, the values and the date are final.
        c.id = alimentos.poner(e, c);
        return h;
    };
    Hecho hecho = co_await escribirAsincrono(*bd, std::move(quitar));
    // Each diet goes up on its own, from a copy, because the result is handed to the caller while
    // these pushes may still be running.
    for (std::size_t i = 0; i < hecho.quita.dietas.size(); ++i)
        iniciarSinEsperar(subirCopiaDieta(cuenta, hecho.quita.dietas[i].copia(), hecho.versionesDietas[i]));
    if (hecho.quita.concentrado.creacionUsuario)
        co_await anunciarGuardado(cuenta, hecho.quita.concentrado, OrigenSubida::edicion, hecho.versionConcentrado);
    co_return std::move(hecho.quita);
}

// Marks the feed deleted and keeps its record, which is how quitarEliminadosDeConcentrado can
// later tell a deleted ingredient from an unknown one. Answers false, with a console line, when
// the write fails.
QCoro::Task<bool> DietasYAlimentosLocales::eliminarAlimentoBase(ModeloAlimentoBase alimento) {
    std::string fallo;
    try {
        BaseDatos bd = co_await apertura_->baseDatos();
        // The stored record, not the argument, says whether the feed is the user's own.
        auto marcar = [uid = alimento.uid](plugins::IEscritura& e) {
            const auto& coleccion = coleccionModeloAlimentoBase();
            std::optional<ModeloAlimentoBase> guardado = coleccion.obtenerPorUid(e, uid);
            // A uid that is not stored is no failure: nothing is written, no deletion is sent
            // after the write, and the answer is still true.
            if (!guardado) return guardado;
            guardado->eliminado = true;
            guardado->fechaActualizacion = FechaHora::ahoraUtc();
            coleccion.poner(e, *guardado);
            return guardado;
        };
        const std::string cuenta = bd->cuenta();
        if (alimento.creacionUsuario) anunciarPorEliminar(cuenta, "alimentos", alimento.uid, alimento);
        const std::optional<ModeloAlimentoBase> marcado = co_await escribirAsincrono(*bd, std::move(marcar));
        if (marcado && marcado->creacionUsuario)
            iniciarSinEsperar(anunciarEliminado(cuenta, "alimentos", marcado->uid));
        co_return true;
    } catch (const std::exception& e) {
        fallo = e.what();
    }
    escribirEnConsola("Error eliminar alimento: " + fallo);
    co_return false;
}

QCoro::Task<std::optional<std::string>> DietasYAlimentosLocales::guardarModeloDieta(ModeloDieta& dieta) {
    auto resultado = co_await guardarDieta(apertura_->baseDatos(), dieta, IdDeLaDieta::delGuardadoConSuUid);
    co_return resultado;
}

// Writes under the id the diet already carries, so that id must be the one its record is stored
// with.
QCoro::Task<std::optional<std::string>> DietasYAlimentosLocales::actualizarModeloDieta(ModeloDieta& dieta) {
    auto resultado = co_await guardarDieta(apertura_->baseDatos(), dieta, IdDeLaDieta::propio);
    co_return resultado;
}

// Unlike a feed, a diet loses its record. That absence is what guardarModeloDieta later reads as a
// deletion when a diet still open is saved.
QCoro::Task<> DietasYAlimentosLocales::eliminarModeloDieta(ModeloDieta dieta) {
    BaseDatos bd = co_await apertura_->baseDatos();
    auto quitar = [id = dieta.id](plugins::IEscritura& e) {
        // A diet with an automatic id has no record here to remove; its uid is announced as
        // deleted all the same.
        if (id != kIdAutomatico) coleccionModeloDieta().eliminar(e, id);
    };
    const std::string cuenta = bd->cuenta();
    anunciarPorEliminar(cuenta, "dietas", dieta.uid, dieta);
    co_await escribirAsincrono(*bd, std::move(quitar));
    iniciarSinEsperar(anunciarEliminado(cuenta, "dietas", dieta.uid));
}

// Stores a copy as a diet of its own, for the given producer or, without one, for the same
// producer as the original.
QCoro::Task<ModeloDieta> DietasYAlimentosLocales::duplicarModeloDieta(ModeloDieta dieta,
                                                          std::optional<std::string> uidProductorDestino) {
    const FechaHora ahora = FechaHora::ahoraUtc();
    ModeloDieta copia = dieta.copia();
    // The automatic id together with a fresh uid makes guardarDieta insert the copy; keeping the
    // old id would make it look like a deleted diet.
    copia.id = kIdAutomatico;
    copia.uid = nuevoIdDocumentoNube();
    const std::string nombre = recortarBlancosUnicode(dieta.nombre);
    // The name is trimmed first: " Lechera " gives "Lechera (copia)", and a name of blanks alone
    // gives "Dieta (copia)".
    copia.nombre = nombre.empty() ? "Dieta (copia)" : nombre + " (copia)";
    copia.fechaCreacion = ahora;
    copia.fechaActualizacion = ahora;
    // A copy starts live even when the original is marked deleted.
    copia.eliminado = false;
    if (uidProductorDestino) copia.uidProductor = *uidProductorDestino;
    const std::optional<std::string> error = co_await guardarModeloDieta(copia);
    // guardarModeloDieta reports most failures as text; here they become an exception, because the
    // result is the diet itself.
    if (error) throw std::runtime_error(*error);
    co_return copia;
}

// Stores the imported feeds and the diet, if there is one, in one transaction and with one common
// date, and gives them back with their new local ids.
QCoro::Task<DietasYAlimentosLocales::Importacion> DietasYAlimentosLocales::guardarImportacion(Importacion importacion) {
    const FechaHora ahora = FechaHora::ahoraUtc();
    for (auto& a : importacion.alimentos) a.fechaActualizacion = ahora;
    if (importacion.dieta) importacion.dieta->fechaActualizacion = ahora;
    BaseDatos bd = co_await apertura_->baseDatos();
    auto guardar = [copia = importacion](plugins::IEscritura& e) mutable {
        // `poner` of a new record: a uid already stored breaks the unique index, and the
        // whole import rolls back.
        for (auto& a : copia.alimentos) a.id = coleccionModeloAlimentoBase().poner(e, a);
        if (copia.dieta) copia.dieta->id = coleccionModeloDieta().poner(e, *copia.dieta);
        // The ids are set on the lambda's copy, so that copy is returned and used for the pushes,
        // not the argument.
        return copia;
    };
    const std::string cuenta = bd->cuenta();
    std::vector<CambioPorHacer> cambios;
    for (const auto& a : importacion.alimentos)
        if (a.creacionUsuario) cambios.push_back({"alimentos", a.uid});
    if (importacion.dieta) cambios.push_back({"dietas", importacion.dieta->uid});
    anunciarPorCambiar(cuenta, std::move(cambios));
    Importacion guardada = co_await escribirAsincrono(*bd, std::move(guardar));
    for (const auto& a : guardada.alimentos) iniciarSinEsperar(anunciarGuardado(cuenta, a));
    if (guardada.dieta) iniciarSinEsperar(subirCopiaDieta(cuenta, guardada.dieta->copia()));
    co_return guardada;
}

// The uid sits inside each diet's lines, so all the diets are read and filtered in memory. A diet
// without lines is dropped.
QCoro::Task<std::vector<ModeloDieta>> DietasYAlimentosLocales::dietasConAlimento(std::string uid) {
    BaseDatos bd = co_await apertura_->baseDatos();
    std::vector<ModeloDieta> dietas = coleccionModeloDieta().buscar(*bd);
    std::erase_if(dietas, [&](const ModeloDieta& d) {
        return std::none_of(d.ingredientes.begin(), d.ingredientes.end(),
                            [&](const auto& linea) { return linea->uidAlimento == uid; });
    });
    // Names compare by character code, so "Zeta" comes before "alfa"; diets with equal names keep
    // the order of the search.
    std::stable_sort(dietas.begin(), dietas.end(),
                     [](const ModeloDieta& a, const ModeloDieta& b) { return a.nombre < b.nombre; });
    co_return dietas;
}

// The store picks the concentrates not marked deleted, by name, and the recipe is checked in
// memory; erasing keeps that order.
QCoro::Task<std::vector<ModeloAlimentoBase>> DietasYAlimentosLocales::concentradosConAlimento(std::string uid) {
    BaseDatos bd = co_await apertura_->baseDatos();
    std::vector<ModeloAlimentoBase> concentrados = coleccionModeloAlimentoBase().buscar(
        *bd, {{{"esConcentrado", Valor(true)}, {"eliminado", Valor(false)}}, "nombre"});
    std::erase_if(concentrados, [&](const ModeloAlimentoBase& c) {
        return std::none_of(c.ingredientesConcentrado.begin(), c.ingredientesConcentrado.end(),
                            [&](const IngredienteConcentrado& l) { return l.uidAlimento == uid; });
    });
    co_return concentrados;
}

QCoro::Task<std::vector<ModeloDieta>> DietasYAlimentosLocales::obtenerModeloDietaPorproductorFiltro(
    std::string uidProductor, std::optional<EnumTipoGanado> tipoGanado) {
    BaseDatos bd = co_await apertura_->baseDatos();
    plugins::ConsultaLocal consulta{{{"uidProductor", Valor(uidProductor)}}, {}};
    // The livestock type is compared as its position number, widened to the 64-bit integer a Valor
    // holds. Without a type, the producer's diets of all types are given.
    if (tipoGanado) consulta.filtros.push_back({"tipoGanado", Valor(std::int64_t{posicion(*tipoGanado)})});
    co_return coleccionModeloDieta().buscar(*bd, consulta);
}

}  // namespace ralvenix
