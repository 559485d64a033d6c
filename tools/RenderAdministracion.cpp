// Renders the administration screens and the diets viewer to PNG files, light and dark, on
// an embedded backend and a temporary store: the administrator home, both management lists
// at 1280 and 800, both editors, the viewer with a user's diets and the read-only view with
// its producer dialog.
// Run by tools/render_administracion.sh under Xvfb.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <iostream>

#include "ModelosFirebase/CatalogoNutrientes.h"
#include "UI/apoyo/Inspeccion.h"
#include "apoyo/RegistroEscenas.h"
#include "apoyo/EsperarTarea.h"
#include "base/UnirTexto.h"
#include "pantallas/Administrador/AgregarEditarAlimentoAdmin.h"
#include "pantallas/Administrador/AgregarEditarRequerimientos.h"
#include "pantallas/Administrador/GestionDeAlimentos.h"
#include "pantallas/Administrador/GestionDeRequerimientos.h"
#include "pantallas/Administrador/InicioAdministrador.h"
#include "pantallas/NuevasPantallas/AgregarEditarAlimentoUser.h"
#include "pantallas/NuevasPantallas/PantallaVerDietasSuperAdmin.h"
#include "pantallas/NuevasPantallas/PantallaVistaDietaSoloLectura.h"
#include "pantallas/NuevasPantallas/apoyo/CatalogoCompartidoDePrueba.h"
#include "pantallas/NuevasPantallas/visorDietas/DialogoAsignarProductor.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/ProviderSystem.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

ModeloAlimentoBase alimentoDeMuestra(int i) {
    const char* nombres[] = {"Maíz rolado", "Heno de alfalfa", "Ensilaje de maíz", "Pasta de soya", "Sorgo molido",
                             "Salvado de trigo", "Melaza de caña", "Rastrojo de maíz"};
    ModeloAlimentoBase a;
    a.uid = "a" + std::to_string(i);
    a.nombre = nombres[i % 8] + (i >= 8 ? " " + std::to_string(i) : std::string());
    a.tipos = i % 2 ? std::vector<std::string>{"forraje", "heno"} : std::vector<std::string>{"grano", "energia"};
    a.creacionUsuario = false;
    a.fechaActualizacion = FechaHora::utc(2025, 2, 1 + i % 27);
    for (const auto& fila : CatalogoComponentesNutricionales::lista())
        a.componentesNutricionales.push_back({fila.id, fila.id == 212 ? 12.5 + i : fila.id == 257 ? 3.0 : 10.0});
    return a;
}

ModeloRequerimiento requerimientoDeMuestra(const std::string& uid, const std::string& nombre, std::size_t restricciones) {
    ModeloRequerimiento r;
    r.uid = uid;
    r.nombre = nombre;
    r.descripcion = "Requerimientos para la etapa de " + nombre + ", ajustados al peso vivo y al consumo esperado";
    r.tipoGanado = EnumTipoGanado::GanadoLechero;
    const std::int64_t ids[] = {1, 3, 5, 8, 12};
    for (std::size_t k = 0; k < restricciones && k < 5; ++k) {
        RestriccionNutricional x;
        x.idNutriente = ids[k];
        x.condicion = EnumCondicionRestriccion::minimo;
        x.minimo = ConfiguracionRestriccionSimple{10.0 + k, EnumTipoRestriccion::dura, std::nullopt};
        if (k == 2) x.color = "0xFF4CAF50";
        r.restricciones.push_back(x);
    }
    r.fechaActualizacion = FechaHora::utc(2025, 3, 4);
    return r;
}

void sembrarCatalogo(CatalogoCompartidoDePrueba& c) {
    for (int i = 0; i < 24; ++i) c.publicarAlimento(unirTexto({"a", std::to_string(i)}), alimentoDeMuestra(i));
    const char* nombres[] = {"Vacas altas", "Vacas secas", "Novillos engorda", "Borregas gestantes", "Vaquillas"};
    for (int i = 0; i < 5; ++i) c.publicarRequerimiento(unirTexto({"r", std::to_string(i)}),
                                                   requerimientoDeMuestra(unirTexto({"r", std::to_string(i)}), nombres[i], 2 + i % 3));
}

template <class P>
P* abrir(EntornoPantallas& e, std::unique_ptr<P> p) {
    P* r = p.get();
    e.marco()->abrirEncima(std::move(p));
    QTest::qWait(500);
    return r;
}

// Jefa, super administrator, looking at Ana's diets.
PantallaVerDietasSuperAdmin* visorConDietas(EntornoPantallas& e) {
    puertosPantallas().ajustes.correoSuperAdministrador = "jefa@ejemplo.com";
    e.crearCuenta("ana@ejemplo.com", "Clave123", "Ana López");
    const std::string ana = esperarTarea(e.cliente.autenticacion->iniciarSesion("ana@ejemplo.com", "Clave123")).uid;
    const auto escribir = [&](const std::string& tipo, const std::string& id, Mapa m) {
        esperarTarea(e.cliente.baseDatos().documento("user/" + ana + "/datosSincronizados/" + tipo + "/registros/" + id).establecer(std::move(m)));
    };
    for (int i = 0; i < 3; ++i) escribir("alimentos", "a" + std::to_string(i), alimentoDeMuestra(i).toMap());
    Lista lineas;
    for (int i = 0; i < 3; ++i) lineas.push_back(Mapa{{"uidAlimento", "a" + std::to_string(i)}, {"kgBH", 4.5 + i}, {"costoKg", 3.2 + i}});
    lineas.push_back(Mapa{{"uidAlimento", "perdido"}, {"kgBH", 1}, {"costoKg", 1}});
    escribir("dietas", "d1", {{"nombre", "Lactancia temprana"}, {"uidRequerimiento", "r0"}, {"tipoGanado", "GanadoLechero"},
                              {"fechaActualizacion", FechaHora::utc(2025, 3, 9)}, {"ingredientes", lineas}});
    escribir("dietas", "d2", {{"nombre", "Secas invierno"}, {"uidRequerimiento", "r1"}, {"tipoGanado", "GanadoLechero"},
                              {"fechaActualizacion", FechaHora::utc(2025, 2, 9)}, {"ingredientes", Lista{}}});
    e.crearCuenta("jefa@ejemplo.com", "Clave123", "Jefa");
    const std::string jefa = esperarTarea(e.cliente.autenticacion->iniciarSesion("jefa@ejemplo.com", "Clave123")).uid;
    esperarTarea(e.backend->asignarTipoUsuario(jefa, "superAdmin"));
    e.entrarComo("jefa@ejemplo.com", "Clave123");
    e.sistema().userConfig.tipoUsuario = "superAdmin";
    esperarTarea(puertosPantallas().isar().actualizarAlimentosYReq({}, {requerimientoDeMuestra("r0", "Vacas altas", 4)}));
    auto* v = abrir(e, std::make_unique<PantallaVerDietasSuperAdmin>());
    v->campoBusqueda()->setText(QStringLiteral("ana"));
    esperarTarea(v->_buscarUsuarios());
    esperarTarea(v->_verDietas(v->usuarios().at(0)));
    return v;
}

struct Escena {
    QString nombre;
    std::function<void(EntornoPantallas&, CatalogoCompartidoDePrueba&)> escena;
    std::vector<int> anchos;
};

}  // namespace

GrupoEscenas ralvenix::pruebas::escenasAdministracion() {
    const std::vector<Escena> escenas = {
        {QStringLiteral("admin_inicio"),
         [](EntornoPantallas& e, CatalogoCompartidoDePrueba&) { abrir(e, std::make_unique<InicioAdministrador>()); },
         {1280}},
        {QStringLiteral("admin_alimentos"),
         [](EntornoPantallas& e, CatalogoCompartidoDePrueba& c) {
             sembrarCatalogo(c);
             abrir(e, std::make_unique<GestionDeAlimentos>());
         },
         {1280, 800}},
        {QStringLiteral("admin_requerimientos"),
         [](EntornoPantallas& e, CatalogoCompartidoDePrueba& c) {
             sembrarCatalogo(c);
             abrir(e, std::make_unique<GestionDeRequerimientos>());
         },
         {1280, 800}},
        {QStringLiteral("admin_editor_alimento"),
         [](EntornoPantallas& e, CatalogoCompartidoDePrueba&) {
             abrir(e, AgregarEditarAlimentoAdmin::crear(enumTipoEdicionAlimento::editar, alimentoDeMuestra(1), {}));
         },
         {1280}},
        {QStringLiteral("admin_editor_requerimiento"),
         [](EntornoPantallas& e, CatalogoCompartidoDePrueba&) {
             abrir(e, std::make_unique<AgregarEditarRequerimientos>(enumTipoEdicionRequerimiento::editar,
                                                                     requerimientoDeMuestra("r9", "Vacas altas", 3)));
         },
         {1280, 800}},
        {QStringLiteral("visor_dietas"), [](EntornoPantallas& e, CatalogoCompartidoDePrueba&) { visorConDietas(e); },
         {1280}},
        {QStringLiteral("vista_solo_lectura"),
         [](EntornoPantallas& e, CatalogoCompartidoDePrueba&) {
             auto* v = visorConDietas(e);
             iniciarSinEsperar(v->_abrirDieta(v->dietas().at(0)));
             QTest::qWait(800);
         },
         {1280}},
        {QStringLiteral("vista_asignar_productor"),
         [](EntornoPantallas& e, CatalogoCompartidoDePrueba&) {
             auto* v = visorConDietas(e);
             iniciarSinEsperar(v->_abrirDieta(v->dietas().at(0)));
             QTest::qWait(800);
             Productor conDatos;
             conDatos.nombre = "Rancho El Encino";
             conDatos.correo = "encino@ejemplo.com";
             const std::vector<Productor> productores{conDatos, Productor{}};
             iniciarSinEsperar(abrirDialogoSinValor(e.marco()->pantallaActual(),
                                                    std::make_unique<DialogoAsignarProductor>(productores)));
         },
         {1280}},
    };
    // Every scene starts with the administrator signed in.
    std::vector<EscenaRender> conAdministrador;
    for (const Escena& escena : escenas)
        conAdministrador.push_back({escena.nombre,
                                    [preparar = escena.escena](EntornoPantallas& e) {
                                        CatalogoCompartidoDePrueba catalogo(e);
                                        preparar(e, catalogo);
                                    },
                                    escena.anchos});
    return {QStringLiteral("administracion"), std::move(conAdministrador), {.esperaMs = 600}};
}
