// Renders the account screens, the menu shell, the update panel, a kit dialog, the
// settings page, the account administration and change screens, the deletion screen, the
// backups screen and the catalogue pages and editors to PNG files, light and dark, each at its widths (1280 × 720 and
// 600 × 720 unless told), on an embedded backend and a temporary store. Run by
// tools/render_pantallas.sh under Xvfb.
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QScrollArea>
#include <QTest>
#include <functional>
#include <iostream>

#include "SystemaAlerta/AvisoFalloArranque.h"
#include "UI/Dialogos/ZilQ_Dialog_2Int.h"
#include "UI/Entradas/CampoTexto.h"
#include "UI/Entradas/ControladorTexto.h"
#include "UI/Entradas/Telefono/ZilQ_TextInput_Phone.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "UI/apoyo/Inspeccion.h"
#include "apoyo/RegistroEscenas.h"
#include "apoyo/EsperarTarea.h"
#include "modelos/Mensajes/copiaUserDieta.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "pantallas/NuevasPantallas/AgregarEditarAlimentoUser.h"
#include "pantallas/NuevasPantallas/EditarConcentradoUser.h"
#include "pantallas/NuevasPantallas/PantallaVerRequerimiento.h"
#include "pantallas/NuevasPantallas/PantallaVistaAlimentos.h"
#include "pantallas/PantallaAdministraraCuenta.h"
#include "pantallas/PantallaConfiguracion.h"
#include "pantallas/cuenta/PantallaCambioPerfil.h"
#include "pantallas/menu/MenuLateral.h"
#include "pantallas/pantalla_eliminarUsuario.h"
#include "pantallas/pantalla_usuario.h"
#include "pantallas/screenCopiasDeSeguridad.h"
#include "servicios/baseDeDatos/AperturaCompartida.h"
#include "servicios/baseDeDatos/CopiaDeSeguridad.h"
#include "sqlite/ConexionSqlite.h"
#include "pantallas/menuScreen.h"
#include "servicios/baseDeDatos/CambiosDeRegistros.h"
#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Marco/ColaAlertas.h"
#include "nucleoNube/NucleoNube.h"
#include "nucleoNube/embebido/ConexionEmbebida.h"
#include "servicios/baseDeDatos/CambiosDeRegistros.h"
#include "pantallas/pantalla_inicarSesion.h"
#include "pantallas/pantalla_recuperarPass.h"
#include "pantallas/pantalla_registrarUsuario.h"
#include "servicios/herraminetas/Asincronia.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

// An account service that answers every request with its failure.
class FuncionesSinServicio : public plugins::IFuncionesCuenta {
public:
    QCoro::Task<plugins::RespuestaFuncion> llamar(std::string, std::optional<Mapa>, std::string) override {
        co_return plugins::RespuestaFuncion{500, "No se pudo completar la solicitud; inténtalo más tarde."};
    }
};

// A signed-in account with a name, e-mail and phone in the session record.
std::string entrar(EntornoPantallas& e) {
    e.crearCuenta("ana@ejemplo.com", "Clave123", "Ana Lopez");
    const std::string uid = e.entrarComo("ana@ejemplo.com", "Clave123");
    UserConfig r = e.sistema().userConfig;
    r.name = "Ana López Hernández";
    r.phone = "+525512345678";
    r.tipoUsuario = "superAdmin";
    e.sistema().set_User(r);
    return uid;
}

menuScreen* abrirMenu(EntornoPantallas& e) {
    auto m = std::make_unique<menuScreen>();
    menuScreen* menu = m.get();
    e.marco()->abrirEncima(std::move(m));
    return menu;
}

// Feeds and requirement sets for the catalogue pages.
// The backups screen over two cloud copies, its restore choice open on the first.
void elegirRestauracion(EntornoPantallas& e) {
    const std::string uid = entrar(e);
    abrirMenu(e);
    copiaSeguridad::ProductorConSusDatos a;
    a.productor.nombre = "Granja A";
    const auto coleccion = e.cliente.baseDatos().coleccion("user/" + uid + "/CopiaSeguridad");
    esperarTarea(coleccion.agregar(copiaSeguridad::documento({{a}, {}}, FechaHora::local(2025, 3, 7, 17, 7))));
    Mapa antigua{{"dietas", Lista{}}, {"Alimentos", Lista{}}};
    antigua.poner("FechaCarga",
                  MarcaTiempo::desdeMicrosegundos(FechaHora::local(2024, 1, 2, 9, 5).microsegundosDesdeEpoca()));
    esperarTarea(coleccion.agregar(antigua));
    auto p = std::make_unique<screenCopiasDeSeguridad>();
    auto* r = p.get();
    e.marco()->abrirEncima(std::move(p));
    if (!QTest::qWaitFor([r] { return r->documentos().size() == 2; }, 5000))
        std::cerr << "copias: la lista no llegó" << std::endl;
    r->pedirRestaurar(r->documentos().front());
}

// The own feed "Salvado de trigo" (a4) joins the concentrate's recipe; two diets use the
// concentrate and one the feed itself.
void salvadoEnElConcentrado() {
    IsarService isar = puertosPantallas().isar();
    ModeloAlimentoBase c = *esperarTarea(isar.obtenerAlimentoPorUid("c1"));
    c.ingredientesConcentrado = {{"a0", 50, 4.5}, {"a3", 30, 9.8}, {"a4", 20, 3.2}};
    esperarTarea(isar.guardarAlimentoBase(c));
    for (auto [nombre, uid] : {std::pair{"Vacas altas · corral 1", "c1"}, std::pair{"Vacas frescas", "c1"},
                               std::pair{"Vaquillas", "a4"}}) {
        ModeloDieta d;
        d.uid = std::string("dieta ") + nombre;
        d.nombre = nombre;
        auto linea = std::make_shared<IngredienteDieta>();
        linea->uidAlimento = uid;
        linea->kgBH = 4;
        d.ingredientes.push_back(linea);
        esperarTarea(isar.guardarModeloDieta(d));
    }
}

// The menu, then the concentrate "c1" opened in its editor on top.
EditarConcentradoUser* abrirEditorConcentrado(EntornoPantallas& e) {
    abrirMenu(e);
    auto c = esperarTarea(puertosPantallas().isar().obtenerAlimentoPorUid("c1"));
    auto p = std::make_unique<EditarConcentradoUser>(*c);
    EditarConcentradoUser* editor = p.get();
    e.marco()->abrirEncima(std::move(p));
    QTest::qWait(300);
    return editor;
}

// The feed page open and its delete question asked for the feed `uid`.
void preguntarEliminar(EntornoPantallas& e, const std::string& uid) {
    menuScreen* menu = abrirMenu(e);
    activarVentana(e);
    menu->elegirPagina(0);
    QTest::qWait(300);
    auto* pagina = dynamic_cast<PantallaVistaAlimentos*>(menu->pagina());
    if (!pagina) return;
    const auto& cargados = pagina->cargados();
    for (std::size_t i = 0; i < cargados.size(); ++i)
        if (cargados[i].uid == uid)
            iniciarSinEsperar(pagina->elegirEnMenu(static_cast<int>(i), QStringLiteral("eliminar")));
    QTest::qWait(300);
}

void sembrarCatalogos() {
    IsarService isar = puertosPantallas().isar();
    const char* nombres[] = {"Maíz rolado", "Heno de alfalfa", "Ensilaje de maíz", "Pasta de soya",
                             "Salvado de trigo", "Melaza <b>de caña</b>"};
    int i = 0;
    for (const char* n : nombres) {
        ModeloAlimentoBase a;
        a.uid = "a" + std::to_string(i);
        a.nombre = n;
        a.descripcion = i % 2 ? "Alimento del catálogo compartido, con su análisis de laboratorio completo." : "";
        a.tipos = i == 1 ? std::vector<std::string>{"forraje", "heno", "pc", "fibraEfectiva", "otro"}
                         : std::vector<std::string>{"grano", "energia"};
        a.creacionUsuario = i >= 4;
        for (int id : {1, 202, 214}) a.componentesNutricionales.push_back({id, 10.0 * (i + 1)});
        esperarTarea(isar.guardarAlimentoBase(a));
        ++i;
    }
    ModeloAlimentoBase c;
    c.uid = "c1";
    c.nombre = "Concentrado lechero 18%";
    c.descripcion = "Receta propia para vacas en producción";
    c.tipos = {"concentrado"};
    c.creacionUsuario = true;
    c.convertirEnConcentrado();
    c.ingredientesConcentrado = {{"a0", 60, 4.5}, {"a3", 40, 9.8}};
    c.componentesNutricionales = {{1, 89}, {202, 18}};
    esperarTarea(isar.guardarAlimentoBase(c));
    std::vector<ModeloRequerimiento> sets;
    for (auto [nombre, tipo, desc] : {std::tuple{"Vacas altas", EnumTipoGanado::GanadoLechero, "Lactancia temprana"},
                                      {"Vacas secas", EnumTipoGanado::GanadoLechero, ""},
                                      {"Novillos engorda", EnumTipoGanado::GanadoEngorda, "Finalización en corral"}}) {
        ModeloRequerimiento r;
        r.uid = nombre;
        r.nombre = nombre;
        r.descripcion = desc;
        r.tipoGanado = tipo;
        r.tipoModelo = EnumTipoModeloRestriccion::torvial;
        RestriccionNutricional pc;
        pc.idNutriente = 202;
        pc.minimo = ConfiguracionRestriccionSimple{16, EnumTipoRestriccion::flexible, 3};
        pc.maximo = ConfiguracionRestriccionSimple{18.5, EnumTipoRestriccion::dura, std::nullopt};
        RestriccionNutricional fdn;
        fdn.idNutriente = 214;
        fdn.condicion = EnumCondicionRestriccion::rangoLimite;
        ConfiguracionRangoLimite rl;
        rl.optimo = {28, 32, 1.5, 2};
        rl.limiteDuroMinimo = ConfiguracionLimiteDuro{25};
        fdn.rangoLimite = rl;
        fdn.activo = false;
        r.restricciones = {pc, fdn};
        sets.push_back(r);
    }
    esperarTarea(isar.actualizarAlimentosYReq({}, sets));
}

ControladorTexto vacas, servidas;

QCoro::Task<> abrirDialogoKit(QWidget* marco) {
    co_await abrirDialogo<bool>(marco, std::make_unique<ZilQ_Dialog_2Int>(vacas, servidas));
}

// A long notice of another machine's save, and the error of what the user just did: the
// passing bars' scenes.
void avisoDeOtroEquipo(QWidget* p) {
    MostrarAlerta::info(p, QStringLiteral("Otro equipo guardó después la dieta «Lactancia de invierno» y quedaron sus "
                                          "valores: Alimento «Maíz molido», Cantidad: 12.5 kg; Peso vivo: 650 kg"));
}
void errorDelUsuario(QWidget* p) { MostrarAlerta::error(p, QStringLiteral("La cantidad no puede ser mayor que 100,000 kg.")); }

}  // namespace

GrupoEscenas ralvenix::pruebas::escenasPantallas() {
    std::vector<EscenaRender> escenas = {
        {QStringLiteral("inicio_sesion"),
         [](EntornoPantallas& e) {
             e.marco()->abrirEncima(std::make_unique<pantalla_inicarSesion>());
             QTest::qWait(1700);  // past the opening fade
         }},
        {QStringLiteral("registro_errores"),
         [](EntornoPantallas& e) {
             auto p = std::make_unique<pantalla_registrarUsuario>();
             auto* r = p.get();
             e.marco()->abrirEncima(std::move(p));
             r->campoNombre()->controlador().fijarTexto(QStringLiteral("Peña"));
             QTest::keyClicks(r->campoContrasena()->edicion(), QStringLiteral("abc"));
             QTest::keyClicks(r->telefono()->campo()->edicion(), QStringLiteral("5512"));
             esperarTarea(r->validateUserv2());
         }},
        {QStringLiteral("recuperacion_panel"),
         [](EntornoPantallas& e) {
             auto p = std::make_unique<pantalla_recuperarPass>();
             auto* r = p.get();
             e.marco()->abrirEncima(std::move(p));
             QTest::keyClicks(r->campoCorreo()->edicion(), QStringLiteral("ana@ejemplo.com"));
             esperarTarea(r->solicitar());
         }},
        {QStringLiteral("menu"), [](EntornoPantallas& e) { e.marco()->abrirEncima(std::make_unique<menuScreen>()); }},
        {QStringLiteral("menu_lateral"),
         [](EntornoPantallas& e) {
             e.sistema().userConfig.name = "Ana López";
             auto m = std::make_unique<menuScreen>();
             auto* menu = m.get();
             e.marco()->abrirEncima(std::move(m));
             menu->abrirMenuLateral();
         }},
        // Another machine's later save: a long notice, each quantity with its unit.
        {QStringLiteral("menu_aviso_otro_equipo"),
         [](EntornoPantallas& e) {
             e.marco()->abrirEncima(std::make_unique<menuScreen>());
             CambiosDeRegistros::delProceso().anunciar(CambiosDeRegistros::Reemplazo{
                 "dietas", "d1", "la dieta «Vacas en producción»",
                 {{"ingredientes", "alimento_sin_nombre", "kgBH", "12.5"},
                  {"ingredientes", "alimento_sin_nombre", "materiaSecaAlimento", "88"},
                  {"pesoVivo", std::nullopt, "", "650"},
                  {"descripcion", std::nullopt, "", "Ración de verano con ensilado de maíz"}}});
         }},
        {QStringLiteral("panel_actualizacion"),
         [](EntornoPantallas& e) {
             e.sistema().alimentosPendientes.resize(12);
             e.sistema().requerimientosPendientes.resize(3);
             e.marco()->abrirEncima(std::make_unique<menuScreen>());
         }},
        {QStringLiteral("dialogo_kit"),
         [](EntornoPantallas& e) {
             e.marco()->abrirEncima(std::make_unique<menuScreen>());
             vacas.fijarTexto(QStringLiteral("12"));
             iniciarSinEsperar(abrirDialogoKit(e.marco()));
             QApplication::processEvents();
             if (auto* d = dialogoSuperior(e.marco())) botonCon(d, QStringLiteral("Aceptar"))->click();
         }},
        // A start whose cloud data cannot be reached (the embedded backend's file held by
        // another program): the menu on this machine's data, and why, in a blue bar.
        {QStringLiteral("arranque_sin_nube"),
         [](EntornoPantallas& e) {
             e.marco()->abrirEncima(std::make_unique<menuScreen>());
             const std::string aviso =
                 plugins::textoBackendSinAbrir("/home/ana/Datos de Ralvenix/nube.sqlite", "otro programa lo está usando");
             MostrarAlerta::info(e.marco()->pantallaActual(), QString::fromStdString(aviso));
         },
         {1280, 800}},
        // A start whose configured backend file is not where the settings say (a share not
        // mounted): the menu on this machine's data, why in the blue bar, and the lasting mark
        // in the corner while the cloud stays out of reach.
        {QStringLiteral("arranque_sin_archivo_nube"),
         [](EntornoPantallas& e) {
             CambiosDeRegistros::delProceso().anunciarConexion(true);
             e.marco()->abrirEncima(std::make_unique<menuScreen>());
             const std::string aviso = plugins::textoBackendSinAbrir("/mnt/compartida/Ralvenix/nube.sqlite",
                                                                     plugins::embebido::kMotivoArchivoNoEncontrado);
             MostrarAlerta::info(e.marco()->pantallaActual(), QString::fromStdString(aviso));
         },
         {1280, 800}},
        // The mark alone, once the bar has gone, over a page of the menu.
        {QStringLiteral("marca_sin_nube"),
         [](EntornoPantallas& e) {
             CambiosDeRegistros::delProceso().anunciarConexion(true);
             e.marco()->abrirEncima(std::make_unique<menuScreen>());
         }},
        // A change the cloud refused for good: the lasting red bar over the menu, naming the
        // record and why, with its two buttons.
        {QStringLiteral("cambio_rechazado"),
         [](EntornoPantallas& e) {
             CambiosDeRegistros::delProceso().anunciarRechazadas(
                 {{"ruta/d1", "la dieta «Lactancia temprana»", false, "permission-denied"}});
             e.marco()->abrirEncima(std::make_unique<menuScreen>());
         }},
        // Several, with a passing bar shown above the lasting one.
        {QStringLiteral("cambios_rechazados"),
         [](EntornoPantallas& e) {
             CambiosDeRegistros::delProceso().anunciarRechazadas(
                 {{"ruta/d1", "la dieta «Lactancia temprana»", false, "permission-denied"},
                  {"ruta/p1", "el productor «Rancho Norte»", true, "permission-denied"},
                  {"ruta/r1", "la rumia del 1 de marzo de 2024", false, "invalid-argument"},
                  {"ruta/r2", "la rumia del 2 de marzo de 2024", false, "invalid-argument"}});
             e.marco()->abrirEncima(std::make_unique<menuScreen>());
             MostrarAlerta::exito(e.marco()->pantallaActual(), QStringLiteral("Dieta guardada"));
         }},
        // Two notices waiting and the user's own outcome shown first, with its close mark.
        {QStringLiteral("alertas_en_cola"),
         [](EntornoPantallas& e) {
             e.marco()->abrirEncima(std::make_unique<menuScreen>());
             QWidget* p = e.marco()->pantallaActual();
             avisoDeOtroEquipo(p);
             MostrarAlerta::info(p, QStringLiteral("Otro equipo guardó después el separador de partículas 3 del 7 de "
                                                   "marzo de 2024 y quedaron sus valores: Malla Alta: 120.5 g"));
             errorDelUsuario(p);
         }},
        // The user put that bar away: the notice it had interrupted shows again.
        {QStringLiteral("alerta_quitada"),
         [](EntornoPantallas& e) {
             e.marco()->abrirEncima(std::make_unique<menuScreen>());
             QWidget* p = e.marco()->pantallaActual();
             avisoDeOtroEquipo(p);
             errorDelUsuario(p);
             e.marco()->alertas().quitarVisible();
         }},
        {QStringLiteral("fallo_arranque"),
         [](EntornoPantallas& e) {
             const std::string motivo = AperturaCompartida::textoBaseDatosSinAbrir(
                 "/home/ana/Documentos/Ralvenix/default.sqlite", plugins::motivoFalloSqlite(14));  // SQLITE_CANTOPEN
             mostrarFalloArranque(e.ventana->ventana.get(), QString::fromStdString(motivo), [] {});
         }},
        {QStringLiteral("configuracion"),
         [](EntornoPantallas& e) {
             entrar(e);
             abrirMenu(e)->elegirPagina(3);
         },
         {1280, 900}},
        {QStringLiteral("administrar_cuenta"),
         [](EntornoPantallas& e) {
             entrar(e);
             abrirMenu(e);
             e.marco()->abrirEncima(std::make_unique<PantallaAdministraraCuenta>());
         },
         {951, 950, 600}},
        {QStringLiteral("usuario"),
         [](EntornoPantallas& e) {
             entrar(e);
             abrirMenu(e);
             e.marco()->abrirEncima(std::make_unique<pantalla_usuario>());
         }},
        {QStringLiteral("cambio_nombre_hecho"),
         [](EntornoPantallas& e) {
             entrar(e);
             abrirMenu(e);
             auto p = std::make_unique<PantallaCambioPerfil>(cuenta::CambioPerfil::nombre);
             auto* r = p.get();
             e.marco()->abrirEncima(std::move(p));
             r->campo()->controlador().fijarTexto(QStringLiteral("Ana Maria"));
             esperarTarea(r->guardar());
         }},
        {QStringLiteral("cambio_telefono"),
         [](EntornoPantallas& e) {
             entrar(e);
             abrirMenu(e);
             e.marco()->abrirEncima(pantalla_cambiarTelefono());
         }},
        {QStringLiteral("eliminar_cuenta"),
         [](EntornoPantallas& e) {
             const std::string uid = entrar(e);
             abrirMenu(e);
             e.marco()->abrirEncima(std::make_unique<pantalla_eliminarUsuario>(plugins::UsuarioNube{uid, "ana@ejemplo.com"}));
         }},
        {QStringLiteral("eliminar_cuenta_fallida"),
         [](EntornoPantallas& e) {
             const std::string uid = entrar(e);
             abrirMenu(e);
             puertosPantallas().funciones = std::make_shared<FuncionesSinServicio>();
             auto p = std::make_unique<pantalla_eliminarUsuario>(plugins::UsuarioNube{uid, "ana@ejemplo.com"});
             auto* r = p.get();
             e.marco()->abrirEncima(std::move(p));
             esperarTarea(r->eliminar());
         }},
        {QStringLiteral("copias_eleccion"), [](EntornoPantallas& e) { elegirRestauracion(e); }},
        // The restore that wipes the device asks again, "Cancelar" its default.
        {QStringLiteral("copias_restaurar_eliminando"),
         [](EntornoPantallas& e) {
             elegirRestauracion(e);
             activarVentana(e);
             if (DialogoEnVentana* d = dialogoSuperior(e.marco()))
                 if (QAbstractButton* b = botonCon(d, QStringLiteral("Copia + (Eliminar)"))) b->click();
         }},
        {QStringLiteral("alimentos"),
         [](EntornoPantallas& e) {
             entrar(e);
             sembrarCatalogos();
             abrirMenu(e)->elegirPagina(0);
             QTest::qWait(300);
         },
         {1280, 800}},
        {QStringLiteral("alimentos_al_final"),
         [](EntornoPantallas& e) {
             entrar(e);
             sembrarCatalogos();
             menuScreen* menu = abrirMenu(e);
             menu->elegirPagina(0);
             QTest::qWait(300);
             auto* pagina = dynamic_cast<PantallaVistaAlimentos*>(menu->pagina());
             if (!pagina) return;
             // Enough cards to scroll: the last ones must stand clear of "Nuevo alimento".
             std::vector<ModeloAlimentoBase> muchos = pagina->cargados();
             for (int i = 0; i < 12; ++i) {
                 ModeloAlimentoBase a = muchos.front();
                 a.uid = "extra" + std::to_string(i);
                 a.nombre = "Alimento de relleno " + std::to_string(i + 1);
                 muchos.push_back(a);
             }
             pagina->mostrarCargados(std::move(muchos));
             QTest::qWait(50);
             pagina->lista()->verticalScrollBar()->setValue(pagina->lista()->verticalScrollBar()->maximum());
             QTest::qWait(50);
         },
         {1280}},
        {QStringLiteral("alimentos_eliminar_en_uso"),
         [](EntornoPantallas& e) {
             entrar(e);
             sembrarCatalogos();
             // Two diets use the concentrate: the question names them before it deletes.
             for (const char* nombre : {"Vacas altas · corral 1", "Vacas frescas"}) {
                 ModeloDieta d;
                 d.uid = std::string("dieta ") + nombre;
                 d.nombre = nombre;
                 auto linea = std::make_shared<IngredienteDieta>();
                 linea->uidAlimento = "c1";
                 linea->kgBH = 4;
                 d.ingredientes.push_back(linea);
                 esperarTarea(puertosPantallas().isar().guardarModeloDieta(d));
             }
             preguntarEliminar(e, "c1");
         },
         {1280, 800}},
        // Deleting an own feed that a concentrate holds: the question names the concentrate
        // and its diets, and the diet that uses the feed itself.
        {QStringLiteral("alimentos_eliminar_ingrediente"),
         [](EntornoPantallas& e) {
             entrar(e);
             sembrarCatalogos();
             salvadoEnElConcentrado();
             preguntarEliminar(e, "a4");
         },
         {1280, 800}},
        {QStringLiteral("requerimientos"),
         [](EntornoPantallas& e) {
             entrar(e);
             sembrarCatalogos();
             abrirMenu(e)->elegirPagina(2);
             QTest::qWait(300);
         },
         {1280, 800}},
        {QStringLiteral("visor_requerimiento"),
         [](EntornoPantallas& e) {
             entrar(e);
             sembrarCatalogos();
             abrirMenu(e);
             auto sets = esperarTarea(puertosPantallas().isar().cargarRequerimientosNuevos());
             e.marco()->abrirEncima(std::make_unique<PantallaVerRequerimiento>(sets.front()));
         },
         {1280}},
        {QStringLiteral("editor_alimento"),
         [](EntornoPantallas& e) {
             entrar(e);
             abrirMenu(e);
             e.marco()->abrirEncima(
                 std::make_unique<AgregarEditarAlimentoUser>(enumTipoEdicionAlimento::agregar, std::nullopt));
         },
         {1280}},
        {QStringLiteral("dialogo_categorias"),
         [](EntornoPantallas& e) {
             entrar(e);
             abrirMenu(e);
             auto p = std::make_unique<AgregarEditarAlimentoUser>(enumTipoEdicionAlimento::agregar, std::nullopt);
             auto* editor = p.get();
             e.marco()->abrirEncima(std::move(p));
             iniciarSinEsperar(editor->elegirCategorias());
         },
         {1280}},
        {QStringLiteral("editor_concentrado"),
         [](EntornoPantallas& e) {
             entrar(e);
             sembrarCatalogos();
             abrirMenu(e);
             auto c = esperarTarea(puertosPantallas().isar().obtenerAlimentoPorUid("c1"));
             e.marco()->abrirEncima(std::make_unique<EditarConcentradoUser>(*c));
             QTest::qWait(300);
         },
         {1280, 600}},
        // A concentrate whose ingredient was deleted: the line stays, told as deleted and
        // named; below it an ingredient not on this machine yet, told as on its way.
        {QStringLiteral("editor_concentrado_ingrediente_eliminado"),
         [](EntornoPantallas& e) {
             entrar(e);
             sembrarCatalogos();
             salvadoEnElConcentrado();
             ModeloAlimentoBase salvado = *esperarTarea(puertosPantallas().isar().obtenerAlimentoPorUid("a4"));
             salvado.eliminado = true;
             esperarTarea(puertosPantallas().isar().eliminarAlimentoBase(salvado));
             ModeloAlimentoBase c = *esperarTarea(puertosPantallas().isar().obtenerAlimentoPorUid("c1"));
             c.ingredientesConcentrado.push_back({"lejano", 10, 6.1});
             esperarTarea(puertosPantallas().isar().guardarAlimentoBase(c));
             EditarConcentradoUser* editor = abrirEditorConcentrado(e);
             // Scrolled to the recipe's end, where the deleted feed's line is.
             if (auto* area = editor->findChild<QScrollArea*>())
                 area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
         },
         {1280, 800}},
        // An amount below 0, refused under its own field as it is typed.
        {QStringLiteral("editor_concentrado_cantidad_rechazada"),
         [](EntornoPantallas& e) {
             entrar(e);
             sembrarCatalogos();
             auto c = esperarTarea(puertosPantallas().isar().obtenerAlimentoPorUid("c1"));
             EditarConcentradoUser* editor = abrirEditorConcentrado(e);
             if (!c->ingredientesConcentrado.empty())
                 if (CampoTexto* campo = editor->campoKilos(c->ingredientesConcentrado.front().uidAlimento)) {
                     campo->edicion()->selectAll();
                     QTest::keyClicks(campo->edicion(), QStringLiteral("-2"));
                     // Scrolled to, as the user does in a short window, message included.
                     if (auto* area = editor->findChild<QScrollArea*>()) {
                         QTest::qWait(50);
                         area->ensureWidgetVisible(campo);
                     }
                 }
         },
         {1280, 600}},
    };
    // Only the scenes that say so show the cloud out of reach, or changes it refused.
    return {QStringLiteral("pantallas"), std::move(escenas),
            {.antes =
                 [](EntornoPantallas&) {
                     CambiosDeRegistros::delProceso().anunciarConexion(false);
                     CambiosDeRegistros::delProceso().anunciarRechazadas({});
                 },
             .esperaMs = 150}};
}
