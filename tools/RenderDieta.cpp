// Renders the diet editor to PNG files, light and dark: wide (1280 × 720 and 1100), middle (900),
// both compact pages (600), compact rows, an open recipe card, the message layer, both
// restriction dialogs in each kind, the requirement editor (1280 and 700) and its help page,
// the optimisation dialog and diagnosis card, both feed pickers and the nutrient tests panel,
// on a temporary store seeded with a beef diet. Run by tools/render_dieta.sh under Xvfb.
#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <iostream>

#include "base/IdLocal.h"
#include "servicios/dietaNueva/FormatoErrorSolver.h"
#include "UI/apoyo/Inspeccion.h"
#include "apoyo/RegistroEscenas.h"
#include "apoyo/EsperarTarea.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/AbrirNuevaPantallaDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/BotonDatoFila.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/BuscadorAlimentosPorNutriente.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DialogoRestriccionKg.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DialogoRestriccionNutricional.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DialogoEtapaDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EditarReqDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EnviarAsolver.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/FilaAlimentoDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/FilaLineaFaltante.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/NuevaPantallaDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/PanelBalance.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "pantallas/restricciones/SeccionCondicion.h"
#include "servicios/baseDeDatos/IsarService.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/ProviderSystem.h"
#include "UI/Marco/HijosDeTipo.h"
#include "UI/Marco/Marco.h"
#include "UI/Entradas/CampoTexto.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

// An infeasible answer with eight hard bounds under `lista`, a nutrient without a source
// and peFDN not applied.
std::string respuestaInviable(const char* lista) {
    std::string items;
    const char* nombres[] = {"Proteína Cruda (PC)", "Fibra Detergente Neutra (FDN)", "Extracto Etéreo (EE)",
                             "Calcio (Ca)", "Fósforo (P)", "Magnesio (Mg)", "Alimento maiz", "Cantidad total"};
    for (const char* n : nombres)
        items += std::string(items.empty() ? "" : ",") + R"j({"nombre":")j" + n +
                 R"j(","tipo":"Restricción dura","sentido":"mínimo 16.0 %"})j";
    return std::string(R"j({"status":"infeasible","diagnostico":{"nutrientesSinFuente":[{"nombre":"Lisina (Lys)"}],")j") +
           lista + R"j(":[)j" + items +
           R"j(],"sugerencia":"Revisa los mínimos de proteína y minerales."},"restriccionesNoAplicadas":[)j"
           R"j({"idNutriente":3,"nombre":"Proteína Efectiva de la Fibra Detergente Neutra (peFDN)",)j"
           R"j("motivo":"Se muestra como FDN × factor pefFDN; aún no se optimiza con CBC."}]})j";
}

ModeloAlimentoBase alimentoDeMuestra(const std::string& uid, const std::string& nombre,
                                     std::vector<std::pair<std::int64_t, double>> valores) {
    ModeloAlimentoBase a;
    a.uid = uid;
    a.nombre = nombre;
    a.fechaActualizacion = FechaHora::ahoraUtc();
    for (auto [id, v] : valores) a.componentesNutricionales.push_back({id, v});
    return a;
}

RestriccionNutricional restriccionDeMuestra(std::int64_t id, double minimo, double maximo, bool activo = true) {
    RestriccionNutricional r;
    r.idNutriente = id;
    r.condicion = EnumCondicionRestriccion::rango;
    r.rango = ConfiguracionRango{{minimo, EnumTipoRestriccion::dura, std::nullopt},
                                 {maximo, EnumTipoRestriccion::flexible, 100.0}};
    r.activo = activo;
    return r;
}

NuevaPantallaDieta* abrirDietaDeMuestra(EntornoPantallas& e) {
    IsarService isar(*e.apertura);
    ModeloRequerimiento req;
    req.uid = "req1";
    req.nombre = "Engorda finalización";
    req.tipoGanado = EnumTipoGanado::GanadoEngorda;
    req.restricciones = {restriccionDeMuestra(202, 12, 14), restriccionDeMuestra(214, 18, 28),
                         restriccionDeMuestra(230, 0.5, 0.8, false)};
    std::vector<ModeloAlimentoBase> alimentos = {
        alimentoDeMuestra("maiz", "Maíz rolado", {{1, 88}, {202, 9}, {214, 10}, {2, 0}, {230, 0.03}}),
        alimentoDeMuestra("silo", "Silo de maíz", {{1, 35}, {202, 8}, {214, 45}, {2, 100}, {230, 0.25}}),
        alimentoDeMuestra("heno", "Heno de alfalfa", {{1, 90}, {202, 18}, {214, 42}, {2, 100}, {230, 1.4}}),
        alimentoDeMuestra("soya", "Pasta de soya", {{1, 89}, {202, 48}, {214, 12}, {230, 0.3}}),
    };
    esperarTarea(isar.actualizarAlimentosYReq(alimentos, {req}));
    ModeloDieta d;
    d.uid = "d1";
    d.nombre = "Corral 3 · finalización";
    d.descripcion = "Toretes de 380 kg";
    d.uidRequerimiento = "req1";
    d.tipoGanado = EnumTipoGanado::GanadoEngorda;
    d.pesoVivo = 420;
    d.precioCompraKg = 48;
    d.precioDeVenta = 52;
    d.numeroDeAnimales = 60;
    d.pesoVivoDeEntrada = 380;
    d.gdpEsperado = 1.6;
    d.diasEnFase = 90;
    d.mermaCompra = 2;
    d.mermaVenta = 3;
    for (auto [uid, kg, precio] : {std::tuple{"maiz", 6.5, 6.2}, std::tuple{"silo", 9.0, 1.1},
                                   std::tuple{"heno", 1.5, 4.8}, std::tuple{"soya", 1.2, 11.5}}) {
        auto l = std::make_shared<IngredienteDieta>();
        l->uidAlimento = uid;
        l->kgBH = kg;
        l->costoKg = precio;
        d.ingredientes.push_back(l);
    }
    esperarTarea(isar.guardarModeloDieta(d));
    NuevaPantallaDieta* p = esperarTarea(abrirNuevaPantallaDieta(e.marco(), d));
    if (!QTest::qWaitFor([p] { return p->cargaTerminada(); }, 5000)) std::cerr << "dieta: la carga no terminó" << std::endl;
    return p;
}

using EscenaDieta = std::function<void(EntornoPantallas&, NuevaPantallaDieta&)>;

// The recipe scenes' concentrate: soybean meal and rolled maize moved into "Concentrado 1".
std::shared_ptr<AlimentoCompuesto> armarConcentradoDeMuestra(NuevaPantallaDieta& p) {
    auto prov = p.proveedor();
    auto c = esperarTarea(prov->crearConcentradoEnDieta("Concentrado 1"));
    esperarTarea(prov->moverAlimentoAConcentrado(prov->alimentos().at(3), c));
    esperarTarea(prov->moverAlimentoAConcentrado(prov->alimentos().at(0), c));
    return c;
}

// Deletes stored feeds as the feed page does, so the open editor hears it.
void eliminarAlimentos(EntornoPantallas& e, std::initializer_list<const char*> uids) {
    IsarService isar(*e.apertura);
    for (const char* uid : uids) {
        ModeloAlimentoBase a = *esperarTarea(isar.obtenerAlimentoPorUid(uid));
        a.eliminado = true;
        esperarTarea(isar.eliminarAlimentoBase(a));
    }
}

// A copy of the open diet ("d2") with `lineas` put first, stored and opened over it.
NuevaPantallaDieta* abrirCopiaConLineas(EntornoPantallas& e, NuevaPantallaDieta& p,
                                        std::initializer_list<std::pair<const char*, double>> lineas) {
    ModeloDieta d = p.proveedor()->dietaActual().copia();
    d.id = kIdAutomatico;
    d.uid = "d2";
    for (const auto& [uid, kg] : lineas) {
        auto linea = std::make_shared<IngredienteDieta>();
        linea->uidAlimento = uid;
        linea->kgBH = kg;
        d.ingredientes.insert(d.ingredientes.begin(), linea);
    }
    esperarTarea(IsarService(*e.apertura).guardarModeloDieta(d));
    NuevaPantallaDieta* q = esperarTarea(abrirNuevaPantallaDieta(e.marco(), d));
    if (!QTest::qWaitFor([q] { return q->cargaTerminada(); }, 5000)) std::cerr << "dieta: la carga no terminó" << std::endl;
    return q;
}

// A feed of the shared catalogue that this machine has not downloaded: an administrator
// publishes it from another machine.
void publicarEnCatalogo(EntornoPantallas& e, const std::string& uid, ModeloAlimentoBase a) {
    plugins::ClienteNube admin = e.clienteDeOtroEquipo();
    e.crearCuenta("admin@ejemplo.com", "Clave123", "Admin");
    e.asignarTipoUsuario(esperarTarea(admin.autenticacion->iniciarSesion("admin@ejemplo.com", "Clave123")).uid, "admin");
    esperarTarea(admin.autenticacion->iniciarSesion("admin@ejemplo.com", "Clave123"));
    esperarTarea(admin.baseDatos().documento("databaseAlimentos/" + uid).establecer(a.toMap()));
}

void mostrarRecetasAbiertas(NuevaPantallaDieta& p) {
    p.redibujarAhora();
    for (auto* f : p.filas())
        if (f->receta()) f->receta()->fijarExpandida(true);
}

// The restriction dialogs in one kind: the first restriction of the set, the first line.
template <class Dialogo>
EscenaDieta dialogoRestriccion(EnumCondicionRestriccion condicion) {
    return [condicion](EntornoPantallas& e, NuevaPantallaDieta& p) {
        if constexpr (std::is_same_v<Dialogo, editorDieta::DialogoRestriccionKg>)
            iniciarSinEsperar(p.editarRestriccionIngrediente(p.proveedor()->alimentos().at(0)));
        else
            iniciarSinEsperar(p.editarRestriccionEn(0));
        if (!QTest::qWaitFor([&e] { return !hijosDeTipo<Dialogo>(e.marco()).empty(); }, 3000))
            std::cerr << "restricción: el diálogo no se abrió" << std::endl;
        for (Dialogo* d : hijosDeTipo<Dialogo>(e.marco())) d->seccion()->elegirCondicion(condicion);
    };
}

// The requirement editor as the super administrator sees it (and its help page).
EscenaDieta editorRequerimiento(bool ayuda) {
    return [ayuda](EntornoPantallas& e, NuevaPantallaDieta& p) {
        e.sistema().userConfig.tipoUsuario = "superAdmin";
        iniciarSinEsperar(p.editarRequerimiento());
        if (!QTest::qWaitFor([&e] { return dynamic_cast<EditarReqDieta*>(e.marco()->pantallaActual()); }, 3000))
            std::cerr << "requerimiento: la página no se abrió" << std::endl;
        auto* r = dynamic_cast<EditarReqDieta*>(e.marco()->pantallaActual());
        if (r && ayuda) r->abrirInformacion();
    };
}

struct EscenaEditor {
    QString nombre;
    EscenaDieta escena;
    std::vector<int> anchos;
};

}  // namespace

GrupoEscenas ralvenix::pruebas::escenasDieta() {
    std::vector<EscenaEditor> escenas = {
        {QStringLiteral("dieta"), [](EntornoPantallas&, NuevaPantallaDieta&) {}, {1280, 1100, 900, 600}},
        // The focus ring as the keyboard leaves it: on a line's quantity cell, and on the
        // filled "Optimizar" button.
        {QStringLiteral("dieta_foco_cantidad"),
         [](EntornoPantallas&, NuevaPantallaDieta& p) {
             if (p.filas().empty()) return;
             if (auto* celda = p.filas().front()->findChild<editorDieta::BotonDatoFila*>()) celda->setFocus(Qt::TabFocusReason);
         },
         {1280}},
        {QStringLiteral("dieta_foco_optimizar"),
         [](EntornoPantallas&, NuevaPantallaDieta& p) {
             for (auto* b : p.findChildren<QAbstractButton*>())
                 if (b->text() == QStringLiteral("Optimizar")) b->setFocus(Qt::TabFocusReason);
         },
         {1280}},
        // Deleting a line: "No" focused, with its ring, however the dialog was opened.
        {QStringLiteral("dieta_eliminar_linea"),
         [](EntornoPantallas& e, NuevaPantallaDieta& p) {
             activarVentana(e);
             if (!p.proveedor()->alimentos().empty())
                 iniciarSinEsperar(p.eliminarAlimento(p.proveedor()->alimentos().front()));
         },
         {1280}},
        {QStringLiteral("dieta_alimento_eliminado"),
         [](EntornoPantallas& e, NuevaPantallaDieta& p) {
             // A copy of the diet naming a concentrate deleted since, and a feed of another
             // machine that has not arrived yet: one line shows as deleted, the other waits.
             IsarService isar(*e.apertura);
             ModeloAlimentoBase eliminado;
             eliminado.uid = "concentrado_eliminado";
             eliminado.nombre = "Concentrado eliminado";
             eliminado.creacionUsuario = true;
             esperarTarea(isar.guardarAlimentoBase(eliminado));
             esperarTarea(isar.eliminarAlimentoBase(eliminado));
             abrirCopiaConLineas(e, p, {{"alimento_en_camino", 1.5}, {"concentrado_eliminado", 2.5}});
         },
         {1280, 800, 600}},
        // A shared feed this machine has not downloaded, on a line of the diet and in the
        // recipe of an own concentrate: once the shared catalogue answers both read "Alimento
        // sin descargar", offering "Actualizar Alimentos"; an own feed on its way still waits.
        {QStringLiteral("dieta_alimento_sin_descargar"),
         [](EntornoPantallas& e, NuevaPantallaDieta& p) {
             ModeloAlimentoBase girasol;
             girasol.nombre = "Pasta de girasol";
             girasol.componentesNutricionales = {{1, 91}, {202, 34}};
             girasol.fechaActualizacion = FechaHora::ahoraUtc();
             publicarEnCatalogo(e, "girasol", girasol);
             // The catalogue answers a signed-in user, as the program's always is.
             e.crearCuenta("ana@ejemplo.com", "Clave123", "Ana");
             esperarTarea(e.cliente.autenticacion->iniciarSesion("ana@ejemplo.com", "Clave123"));
             ModeloAlimentoBase casa;
             casa.uid = "concentrado_casa";
             casa.nombre = "Concentrado de la casa";
             casa.creacionUsuario = true;
             casa.convertirEnConcentrado();
             casa.componentesNutricionales = {{1, 89}, {202, 22}};
             casa.ingredientesConcentrado = {{"maiz", 70, 6.2}, {"girasol", 30, 7.5}};
             IsarService isar(*e.apertura);
             esperarTarea(isar.guardarAlimentoBase(casa));
             NuevaPantallaDieta* q = abrirCopiaConLineas(
                 e, p, {{"alimento_en_camino", 1.5}, {"girasol", 0.8}, {"concentrado_casa", 2.0}});
             auto prov = q->proveedor();
             if (!QTest::qWaitFor([prov] {
                     return std::any_of(prov->lineasEnEspera().begin(), prov->lineasEnEspera().end(), [&](const auto& l) {
                         return prov->motivoLinea(l) == MotivoFaltante::sinDescargar;
                     });
                 }, 5000))
                 std::cerr << "sin descargar: el catálogo no respondió" << std::endl;
             q->fijarPagina(editorDieta::kPaginaAlimentos);
             mostrarRecetasAbiertas(*q);
         },
         {1280, 600}},
        // "Quitar de la dieta" on a line whose feed is on its way: the question says the feed
        // may still come before the line goes.
        {QStringLiteral("dieta_quitar_linea_por_llegar"),
         [](EntornoPantallas& e, NuevaPantallaDieta& p) {
             NuevaPantallaDieta* q = abrirCopiaConLineas(e, p, {{"alimento_en_camino", 1.5}});
             q->fijarPagina(editorDieta::kPaginaAlimentos);
             if (!q->filasEnEspera().empty() && q->filasEnEspera()[0]->botonQuitar())
                 q->filasEnEspera()[0]->botonQuitar()->click();
         },
         {1280, 600}},
        // "Optimizar" while a line waits for its feed: what holds it back, before the target.
        {QStringLiteral("dieta_optimizar_lineas_en_espera"),
         [](EntornoPantallas& e, NuevaPantallaDieta& p) {
             NuevaPantallaDieta* q = abrirCopiaConLineas(e, p, {{"alimento_en_camino", 1.5}});
             iniciarSinEsperar(q->optimizar());
         },
         {1280, 600}},
        {QStringLiteral("dieta_alimentos"),
         [](EntornoPantallas&, NuevaPantallaDieta& p) { p.fijarPagina(editorDieta::kPaginaAlimentos); },
         {600}},
        {QStringLiteral("dieta_restricciones"),
         [](EntornoPantallas&, NuevaPantallaDieta& p) { p.fijarPagina(editorDieta::kPaginaRestricciones); },
         {1280}},
        {QStringLiteral("dieta_balance"),
         [](EntornoPantallas&, NuevaPantallaDieta& p) {
             // The summary column scrolled down to the balance rows.
             QWidget* panel = p.panelBalance();
             for (QWidget* w = panel; w; w = w->parentWidget())
                 if (auto* desplazable = qobject_cast<QScrollArea*>(w)) {
                     QApplication::processEvents();
                     desplazable->verticalScrollBar()->setValue(panel->mapTo(desplazable->widget(), QPoint(0, 0)).y() - 8);
                     break;
                 }
         },
         {1280}},
        {QStringLiteral("dieta_redimensionada"),
         [](EntornoPantallas& e, NuevaPantallaDieta&) {
             // Opened wide and narrowed to 900: the panels moved into the middle arrangement
             // must look as the editor opened at 900.
             e.ventana->ventana->resize(900, 720);
             QApplication::processEvents();
         },
         {1280}},
        {QStringLiteral("dieta_filas_compactas"),
         [](EntornoPantallas&, NuevaPantallaDieta& p) { p.alternarVistaCompacta(); },
         {1280}},
        {QStringLiteral("dieta_receta"),
         [](EntornoPantallas&, NuevaPantallaDieta& p) {
             armarConcentradoDeMuestra(p);
             mostrarRecetasAbiertas(p);
         },
         {1280}},
        // A feed of the concentrate's recipe deleted while the diet is open: the recipe keeps
        // its line, told as deleted, out of the values, with the button that removes it.
        {QStringLiteral("dieta_receta_ingrediente_eliminado"),
         [](EntornoPantallas& e, NuevaPantallaDieta& p) {
             auto c = armarConcentradoDeMuestra(p);
             eliminarAlimentos(e, {"soya"});
             if (!QTest::qWaitFor([c] { return c->ingredientesConcentrado.size() == 1u; }, 3000))
                 std::cerr << "receta: el ingrediente eliminado no se notó" << std::endl;
             mostrarRecetasAbiertas(p);
         },
         {1280, 800}},
        // Taking that feed out of the recipe: asked first, naming the diets that change with
        // the concentrate (this one and another that uses it).
        {QStringLiteral("dieta_quitar_ingrediente_eliminado"),
         [](EntornoPantallas& e, NuevaPantallaDieta& p) {
             auto c = armarConcentradoDeMuestra(p);
             ModeloDieta otra;
             otra.uid = "vacas_frescas";
             otra.nombre = "Vacas frescas · corral 2";
             otra.ingredientes.push_back(std::make_shared<IngredienteDieta>(IngredienteDieta{c->alimento.uid, 3, 0, 0}));
             esperarTarea(IsarService(*e.apertura).guardarModeloDieta(otra));
             eliminarAlimentos(e, {"soya"});
             if (!QTest::qWaitFor([c] { return c->ingredientesConcentrado.size() == 1u; }, 3000))
                 std::cerr << "quitar: el ingrediente eliminado no se notó" << std::endl;
             mostrarRecetasAbiertas(p);
             activarVentana(e);
             iniciarSinEsperar(p.quitarIngredienteEliminado(c, "soya"));
             if (!QTest::qWaitFor([&e] { return dialogoSuperior(e.marco()) != nullptr; }, 3000))
                 std::cerr << "quitar: la pregunta no se abrió" << std::endl;
         },
         {1280, 600}},
        // A plain line's feed deleted while the diet is open: the line is shown deleted,
        // named by its mark, with its removal; a recipe feed deleted the same way.
        {QStringLiteral("dieta_linea_eliminada"),
         [](EntornoPantallas& e, NuevaPantallaDieta& p) {
             armarConcentradoDeMuestra(p);
             eliminarAlimentos(e, {"heno", "soya"});
             auto prov = p.proveedor();
             if (!QTest::qWaitFor([prov] { return !prov->lineasFaltantes().empty(); }, 3000))
                 std::cerr << "líneas: la línea eliminada no se notó" << std::endl;
             mostrarRecetasAbiertas(p);
         },
         {1280, 600}},
        {QStringLiteral("dieta_mensaje"),
         [](EntornoPantallas&, NuevaPantallaDieta& p) {
             p.proveedor()->mostrarMensaje(
                 "Se quitaron de la dieta los alimentos que ya no existen: Melaza de caña, Premezcla mineral.");
         },
         {1280, 600}},
        // The requirement list ("Requerimiento"), long names whole on their tiles.
        {QStringLiteral("dieta_lista_requerimientos"),
         [](EntornoPantallas& e, NuevaPantallaDieta& p) {
             std::vector<ModeloRequerimiento> otros;
             for (const char* nombre : {"Novillos en crecimiento (300 kg, 1,2 kg/día), corral de recepción y adaptación",
                                        "Novillos en finalización (450 kg, 1,5 kg/día)"}) {
                 ModeloRequerimiento r;
                 r.uid = "req" + std::to_string(otros.size() + 2);
                 r.nombre = nombre;
                 r.tipoGanado = EnumTipoGanado::GanadoEngorda;
                 otros.push_back(std::move(r));
             }
             esperarTarea(IsarService(*e.apertura).actualizarAlimentosYReq({}, otros));
             iniciarSinEsperar(p.cambiarEtapa());
             if (!QTest::qWaitFor([&e] { return !hijosDeTipo<editorDieta::DialogoEtapaDieta>(e.marco()).empty(); }, 3000))
                 std::cerr << "requerimientos: la lista no se abrió" << std::endl;
             QTest::qWait(200);
         },
         {1280, 600}},
        {QStringLiteral("requerimiento"), editorRequerimiento(false), {1280, 700}},
        {QStringLiteral("requerimiento_ayuda"), editorRequerimiento(true), {1280}},
        {QStringLiteral("dieta_optimizar"),
         [](EntornoPantallas&, NuevaPantallaDieta& p) { iniciarSinEsperar(p.optimizar()); },
         {1280}},
        {QStringLiteral("dieta_optimizar_fuera_de_limite"),
         [](EntornoPantallas& e, NuevaPantallaDieta& p) {
             // A target past the diet total's ceiling: refused under the field.
             iniciarSinEsperar(p.optimizar());
             QTest::qWait(100);
             if (auto* d = dynamic_cast<editorDieta::EnviarAsolver*>(dialogoSuperior(e.marco()))) {
                 QLineEdit* edicion = d->campo()->edicion();
                 edicion->selectAll();
                 QTest::keyClick(edicion, Qt::Key_Delete);
                 QTest::keyClicks(edicion, QStringLiteral("500000"));
                 d->aceptar();
             }
         },
         {1280, 800}},
        {QStringLiteral("dieta_diagnostico"),
         [](EntornoPantallas&, NuevaPantallaDieta& p) {
             p.proveedor()->mostrarMensaje(formatearErrorSolver(200, respuestaInviable("restriccionesBloqueantes")));
         },
         {1280}},
        {QStringLiteral("dieta_diagnostico_sin_cambio_unico"),
         [](EntornoPantallas&, NuevaPantallaDieta& p) {
             // No single bound unlocks the diet; its list opened past the sixth item.
             p.proveedor()->mostrarMensaje(formatearErrorSolver(200, respuestaInviable("restriccionesDurasActivas")));
             QApplication::processEvents();
             if (auto* abrir = p.findChild<QPushButton*>(QStringLiteral("abrirRestricciones"))) abrir->click();
         },
         {1280, 600}},
        {QStringLiteral("dieta_lista_alimentos"),
         [](EntornoPantallas&, NuevaPantallaDieta& p) { p.enlaces().agregarAlimento(&p, p.proveedor()); },
         {1280}},
        {QStringLiteral("dieta_buscador"),
         [](EntornoPantallas& e, NuevaPantallaDieta& p) {
             p.enlaces().buscarPorNutriente(&p, p.proveedor());
             QTest::qWait(100);
             if (auto* d = dynamic_cast<editorDieta::BuscadorAlimentosPorNutriente*>(dialogoSuperior(e.marco())))
                 d->elegirNutriente(202);
         },
         {1280, 700, 600}},
        {QStringLiteral("dieta_pruebas"),
         [](EntornoPantallas& e, NuevaPantallaDieta& p) {
             e.sistema().userConfig.tipoUsuario = "superAdmin";
             p.enlaces().pruebasNutrientes(&p, p.proveedor());
         },
         {1280, 700}},
    };
    for (EnumCondicionRestriccion c : valoresEnum<EnumCondicionRestriccion>()) {
        const QString tipo = QString::fromUtf8(nombreValor(c).data());
        escenas.push_back({QStringLiteral("restriccion_nutricional_") + tipo,
                           dialogoRestriccion<editorDieta::DialogoRestriccionNutricional>(c), {1280}});
        escenas.push_back({QStringLiteral("restriccion_kg_") + tipo,
                           dialogoRestriccion<editorDieta::DialogoRestriccionKg>(c), {1280}});
    }
    // A bound of -5 refused under its field.
    escenas.push_back({QStringLiteral("restriccion_nutricional_rechazo"),
                       [](EntornoPantallas& e, NuevaPantallaDieta& p) {
                           dialogoRestriccion<editorDieta::DialogoRestriccionNutricional>(
                               EnumCondicionRestriccion::minimo)(e, p);
                           for (auto* d : hijosDeTipo<editorDieta::DialogoRestriccionNutricional>(e.marco()))
                               if (auto* campo = d->findChild<QLineEdit*>()) {
                                   campo->setText(QStringLiteral("-5"));
                                   emit campo->textEdited(campo->text());
                               }
                       },
                       {1280, 600}});
    // Every scene starts on the sample diet's editor.
    std::vector<EscenaRender> sobreLaDieta;
    for (const EscenaEditor& escena : escenas)
        sobreLaDieta.push_back({escena.nombre,
                                [preparar = escena.escena](EntornoPantallas& e) { preparar(e, *abrirDietaDeMuestra(e)); },
                                escena.anchos});
    return {QStringLiteral("dieta"), std::move(sobreLaDieta),
            {.esperaMs = 150}};
}
