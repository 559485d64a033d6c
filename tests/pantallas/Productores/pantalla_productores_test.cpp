// The producer hub on a temporary store and the embedded backend, a user signed in: the
// tab area by window width, the tabs' pictures and whole texts, the add button's picture,
// the filter kept across modules, "Editar Productor" (the record
// kept but for its three fields, the cloud copy updated in place), the super
// administrator's test action, and the diets module: the new-diet dialog, the filter
// chips, the tiles' stage, the summary, duplicating, deleting and opening a diet.
#include <gtest/gtest.h>

#include <QListView>
#include <QScrollArea>
#include <QScrollBar>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "UI/Marco/ColaAlertas.h"
#include "UI/Botones/BotonSimple.h"
#include "UI/Botones/ZilQ_DropdownButton.h"
#include "UI/Recursos/Recursos.h"
#include "apoyo/DietaClasicaDeMuestra.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/NuevaPantallaDieta.h"
#include "pantallas/Productores/AccesosProductor.h"
#include "pantallas/Productores/DelegadoFilaProductor.h"
#include "pantallas/Productores/DialogAddDieta.h"
#include "pantallas/Productores/DialogoEditProductor.h"
#include "pantallas/Productores/DialogoOpcionesProductor.h"
#include "pantallas/Productores/EncabezadoHubProductor.h"
#include "pantallas/Productores/ListaFilasProductor.h"
#include "pantallas/Productores/ModuloDietasProductor.h"
#include "pantallas/Productores/ModulosProductor.h"
#include "pantallas/Productores/SuperAdministrador.h"
#include "pantallas/Productores/apoyo/EntornoProductores.h"
#include "pantallas/Productores/pantalla_productores.h"
#include "servicios/herraminetas/Asincronia.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

ModeloRequerimiento requerimientoDeHub(std::string uid, std::string nombre, EnumTipoGanado tipo) {
    ModeloRequerimiento r;
    r.uid = std::move(uid);
    r.nombre = std::move(nombre);
    r.tipoGanado = tipo;
    return r;
}

ModeloDieta dietaDeHub(std::string uid, std::string nombre, std::string uidProductor, EnumTipoGanado tipo,
                       std::string uidRequerimiento = "reqL") {
    ModeloDieta d;
    d.uid = std::move(uid);
    d.nombre = std::move(nombre);
    d.descripcion = "Desc";
    d.uidProductor = std::move(uidProductor);
    d.uidRequerimiento = std::move(uidRequerimiento);
    d.tipoGanado = tipo;
    d.pesoVivo = 550.125;
    d.numeroDeAnimales = 30;
    return d;
}

class HubProductorTest : public ::testing::Test {
protected:
    explicit HubProductorTest(QSize tamano = {1280, 720}) : entorno(tamano) {}

    pantalla_productores* abrirHub(Productor p) {
        entorno.e.sistema().updateProductor(std::move(p));
        auto h = std::make_unique<pantalla_productores>();
        pantalla_productores* hub = h.get();
        entorno.e.marco()->abrirEncima(std::move(h));
        VentanaPrueba::procesar();
        esperarCuerpo(hub);
        return hub;
    }
    static ListaFilasProductor* filasDe(pantalla_productores* hub) {
        return hub->moduloDietas() ? hub->moduloDietas()->filas() : nullptr;
    }
    static void esperarCuerpo(pantalla_productores* hub) {
        esperarQue([hub] {
            ListaFilasProductor* f = filasDe(hub);
            if (!f) return true;
            if (f->cargando()) return false;
            for (const auto& c : f->modelo().filas())
                for (const auto& l : c.lineas)
                    if (l.valor == QStringLiteral("Cargando...")) return false;
            return true;
        });
    }
    static QStringList nombresDietas(pantalla_productores* hub) {
        QStringList n;
        for (const auto& d : hub->moduloDietas()->dietas()) n << QString::fromStdString(d.nombre);
        return n;
    }
    void guardarDieta(ModeloDieta d) { ASSERT_FALSE(esperarTarea(entorno.isar().guardarModeloDieta(d)).has_value()); }
    void guardarRequerimientos(std::vector<ModeloRequerimiento> r) {
        ASSERT_EQ(esperarTarea(entorno.isar().actualizarAlimentosYReq({}, std::move(r))).estado,
                  enumEstadoRespuesta::aceptada);
    }
    DialogoEnVentana* dialogo() { return dialogoSuperior(entorno.e.marco()); }
    template <class D>
    D* esperarDialogo() {
        esperarQue([this] { return dynamic_cast<D*>(dialogo()) != nullptr; });
        return dynamic_cast<D*>(dialogo());
    }
    QString alerta() { return entorno.e.marco()->alertas().textoVisible(); }

    EntornoProductores entorno;
};

TEST_F(HubProductorTest, AlturaDeLosAccesosPorAncho) {
    pantalla_productores* hub = abrirHub(entorno.guardarProductor("Rancho", "prodHub"));
    const struct {
        int ancho;
        int alto;
    } casos[] = {{828, 45}, {827, 90}, {800, 90}, {400, 135}};
    for (const auto& c : casos) {
        entorno.e.ventana->ventana->resize(c.ancho, 720);
        VentanaPrueba::procesar();
        EXPECT_EQ(hub->accesos()->height(), c.alto) << c.ancho;
    }
}

// Each tab shows its module's picture, no two alike, and its whole text at every width the
// hub allows; the add button shows the chosen module's picture.
TEST_F(HubProductorTest, PestanasConSuImagenYTextoEntero) {
    pantalla_productores* hub = abrirHub(entorno.guardarProductor("Rancho", "prodHub"));
    std::vector<QImage> imagenes;
    for (int m = 1; m <= kModulosProductor; ++m) {
        const OpcionesBotonSimple& o = hub->accesos()->pestana(m)->opciones();
        EXPECT_TRUE(o.iconoIzquierdo) << m;
        EXPECT_EQ(o.widgetIconoIzquierdo, moduloProductor(m).icono) << m;
        const QImage imagen = imagenRecurso(o.widgetIconoIzquierdo, {20, 20}, QColor(Qt::black), 1.0).toImage();
        ASSERT_FALSE(imagen.isNull()) << m;
        for (const QImage& otra : imagenes) EXPECT_NE(imagen, otra) << m;
        imagenes.push_back(imagen);
    }
    for (int ancho : {1280, 827, 400, 320}) {
        entorno.e.ventana->ventana->resize(ancho, 720);
        VentanaPrueba::procesar();
        for (int m = 1; m <= kModulosProductor; ++m) {
            BotonSimple* pestana = hub->accesos()->pestana(m);
            const BotonSimple::TextoMostrado t = pestana->textoMostrado();
            EXPECT_EQ(t.lineas.join(QLatin1Char(' ')), moduloProductor(m).pestana) << ancho << " " << m;
            EXPECT_LE(pestana->geometry().right(), hub->width()) << ancho << " " << m;
        }
    }
    for (int m = kModulosProductor; m >= 1; --m) {
        hub->elegirModulo(m);
        EXPECT_EQ(hub->botonAgregar()->opciones().widgetIconoIzquierdo, moduloProductor(m).icono) << m;
        EXPECT_EQ(hub->botonAgregar()->text(), moduloProductor(m).etiquetaAgregar) << m;
    }
}

TEST_F(HubProductorTest, ElFiltroSeConservaEntreModulos) {
    const Productor p = entorno.guardarProductor("Rancho", "prodHub");
    guardarDieta(dietaDeHub("d1", "Engorda 1", "prodHub", EnumTipoGanado::GanadoEngorda));
    guardarDieta(dietaDeHub("d2", "Leche 1", "prodHub", EnumTipoGanado::GanadoLechero));
    pantalla_productores* hub = abrirHub(p);
    EXPECT_EQ(nombresDietas(hub), (QStringList{QStringLiteral("Engorda 1"), QStringLiteral("Leche 1")}));
    hub->moduloDietas()->chip(2)->click();
    esperarCuerpo(hub);
    EXPECT_EQ(nombresDietas(hub), QStringList{QStringLiteral("Leche 1")});
    hub->elegirModulo(3);
    EXPECT_EQ(hub->moduloDietas(), nullptr);
    hub->elegirModulo(1);
    esperarCuerpo(hub);
    EXPECT_EQ(hub->filtro(), EnumTipoGanado::GanadoLechero);
    EXPECT_EQ(nombresDietas(hub), QStringList{QStringLiteral("Leche 1")});
    EXPECT_EQ(hub->moduloDietas()->chip(2)->opciones().colorFondo, 0xFF2E7D32u);
    hub->moduloDietas()->chip(0)->click();
    esperarCuerpo(hub);
    EXPECT_EQ(nombresDietas(hub).size(), 2);
}

TEST_F(HubProductorTest, EditarProductorConservaUidEImagenYActualizaLaNube) {
    Productor p;
    p.nombre = "Viejo";
    p.uid = "prodEdit";
    p.imagen = "foto.png";
    p.correo = "a@b.mx";
    p = esperarTarea(entorno.isar().createProductor(p));
    ASSERT_TRUE(esperarQue([&] { return entorno.documentoNube("productores", "prodEdit").has_value(); }, 10000));
    pantalla_productores* hub = abrirHub(p);
    EXPECT_EQ(hub->encabezado()->nombre(), QStringLiteral("Viejo"));
    EXPECT_EQ(hub->encabezado()->lineasContacto(), QStringList{QStringLiteral("Correo: a@b.mx")});
    iniciarSinEsperar(hub->editarProductor());
    auto* d = esperarDialogo<DialogoEditProductor>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->botonPrueba(), nullptr);
    d->controladorNombre().fijarTexto(QString(41, QLatin1Char('x')));
    d->botonAceptar()->click();
    VentanaPrueba::procesar();
    EXPECT_FALSE(d->cerrado());
    d->controladorNombre().fijarTexto(QStringLiteral("  Nuevo  "));
    d->controladorCorreo().fijarTexto(QString());
    d->botonAceptar()->click();
    ASSERT_TRUE(esperarQue([&] { return hub->encabezado()->nombre() == QStringLiteral("Nuevo"); }));
    EXPECT_TRUE(hub->encabezado()->lineasContacto().isEmpty());
    const Productor guardado = *esperarTarea(entorno.isar().getProductorByID(p.id));
    EXPECT_EQ(guardado.uid, "prodEdit");
    EXPECT_EQ(guardado.imagen, "foto.png");
    EXPECT_EQ(guardado.correo, "");
    EXPECT_EQ(entorno.e.sistema().productorEdited().uid, "prodEdit");
    EXPECT_TRUE(esperarQue(
        [&] {
            auto doc = entorno.documentoNube("productores", "prodEdit");
            const Valor* n = doc ? doc->buscar("nombre") : nullptr;
            return n && n->esTexto() && n->comoTexto() == "Nuevo";
        },
        10000));
}

TEST_F(HubProductorTest, LaAccionDePruebaSoloParaSuperadminCopiaLaClasicaMasReciente) {
    const Productor p = entorno.guardarProductor("Rancho", "prodHub");
    const Productor otro = entorno.guardarProductor("Otro", "prodOtro");
    UserDieta vieja = dietaClasicaDeMuestra("Vieja").dieta;
    vieja.idProductor = otro.id;
    UserDieta nueva = dietaClasicaDeMuestra("Nueva").dieta;
    nueva.idProductor = otro.id;
    nueva.fechaMod = FechaHora::local(2025, 1, 1);
    for (const UserDieta& d : {nueva, vieja}) {
        const UserDieta guardada = esperarTarea(entorno.isar().createUserDieta(d));
        Requeriments etapa;
        etapa.nombre = "Vacas";
        esperarTarea(entorno.isar().createReDieta(etapa, guardada.id));
    }
    for (const char* tipo : {"free", "admin", "super admin"}) {
        entorno.e.sistema().userConfig.tipoUsuario = tipo;
        auto d = std::make_unique<DialogoEditProductor>(p, esSuperAdministrador(tipo));
        EXPECT_EQ(d->botonPrueba(), nullptr) << tipo;
    }
    entorno.e.sistema().userConfig.tipoUsuario = " SuperAdmin ";
    pantalla_productores* hub = abrirHub(p);
    iniciarSinEsperar(hub->editarProductor());
    auto* d = esperarDialogo<DialogoEditProductor>();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->botonPrueba(), nullptr);
    d->botonPrueba()->click();
    ASSERT_TRUE(esperarQue([&] { return botonCon(dialogo(), QStringLiteral("Generar")) != nullptr; }));
    botonCon(dialogo(), QStringLiteral("Generar"))->click();
    ASSERT_TRUE(esperarQue([&] { return !alerta().isEmpty(); }, 10000));
    EXPECT_EQ(alerta().toStdString(), "Dieta antigua de prueba generada para este productor.");
    EXPECT_FALSE(d->cerrado());
    std::vector<UserDieta> delProductor = esperarTarea(entorno.isar().getAllDietasByProductorAndFilter(p.id));
    ASSERT_EQ(delProductor.size(), 1u);
    EXPECT_EQ(delProductor[0].nombre, "Nueva");
}

TEST_F(HubProductorTest, NuevaDietaSinRequerimientosDeOvinosYTextosLargos) {
    guardarRequerimientos({requerimientoDeHub("reqE", "Engorda A", EnumTipoGanado::GanadoEngorda),
                           requerimientoDeHub("reqL", "Lactancia", EnumTipoGanado::GanadoLechero)});
    pantalla_productores* hub = abrirHub(entorno.guardarProductor("Rancho", "prodHub"));
    iniciarSinEsperar(hub->agregar());
    auto* d = esperarDialogo<DialogAddDieta>();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->cierraAlTocarFuera());
    EXPECT_EQ(d->requerimientosDelTipo()->currentText(), QStringLiteral("Engorda A"));
    for (auto [titulo, descripcion] : {std::pair{41, 3}, std::pair{3, 41}}) {
        d->titulo().fijarTexto(QString(titulo, QLatin1Char('t')));
        d->descripcion().fijarTexto(QString(descripcion, QLatin1Char('d')));
        botonCon(d, QStringLiteral("Aceptar"))->click();
        VentanaPrueba::procesar();
        EXPECT_FALSE(d->cerrado());
    }
    d->titulo().fijarTexto(QStringLiteral(" Mi dieta "));
    d->descripcion().fijarTexto(QStringLiteral("Para ovejas"));
    d->tipos()->elegir(QStringLiteral("Ovinos"));
    EXPECT_FALSE(d->requerimientosDelTipo()->isEnabled());
    botonCon(d, QStringLiteral("Aceptar"))->click();
    ASSERT_TRUE(esperarQue([&] { return !alerta().isEmpty(); }));
    EXPECT_EQ(alerta(), QStringLiteral("No existen requerimientos disponibles para este tipo de ganado."));
    EXPECT_FALSE(d->cerrado());
    d->tipos()->elegir(QStringLiteral("Ganado Lechero"));
    EXPECT_TRUE(d->requerimientosDelTipo()->isEnabled());
    botonCon(d, QStringLiteral("Aceptar"))->click();
    ASSERT_TRUE(esperarCierre(d));
    esperarQue([&] { return hub->moduloDietas() && hub->moduloDietas()->dietas().size() == 1; });
    esperarCuerpo(hub);
    ASSERT_EQ(hub->moduloDietas()->dietas().size(), 1u);
    const ModeloDieta nueva = hub->moduloDietas()->dietas()[0];
    EXPECT_EQ(nueva.nombre, " Mi dieta ");
    EXPECT_EQ(nueva.uidRequerimiento, "reqL");
    EXPECT_EQ(nueva.tipoGanado, EnumTipoGanado::GanadoLechero);
    EXPECT_EQ(nueva.uidProductor, "prodHub");
    EXPECT_EQ(hub->moduloDietas()->filas()->modelo().fila(0).lineas[2].valor, QStringLiteral("Lactancia"));
}

TEST_F(HubProductorTest, EtapaVaciaEnLaTarjetaYNoDisponibleEnElResumen) {
    const Productor p = entorno.guardarProductor("Rancho", "prodHub");
    ModeloDieta d = dietaDeHub("d1", "Sin set", "prodHub", EnumTipoGanado::GanadoLechero, "noGuardado");
    auto linea = std::make_shared<IngredienteDieta>();
    linea->uidAlimento = "noEsta";
    linea->kgBH = 2.5;
    linea->materiaSecaAlimento = 2.125;
    d.ingredientes.push_back(linea);
    // Two deleted feeds: one deleted here (its record kept, marked), one whose bare mark came
    // from another machine.
    ModeloAlimentoBase silo;
    silo.uid = "silo";
    silo.nombre = "Silo viejo";
    silo.creacionUsuario = true;
    ModeloAlimentoBase marca;
    marca.uid = "marca";
    marca.creacionUsuario = true;
    marca.eliminado = true;
    ASSERT_TRUE(esperarTarea(puertosPantallas().isar().guardarAlimentoBase(silo)));
    ASSERT_TRUE(esperarTarea(puertosPantallas().isar().eliminarAlimentoBase(silo)));
    ASSERT_TRUE(esperarTarea(puertosPantallas().isar().guardarAlimentoBase(marca)));
    for (const char* uid : {"silo", "marca"})
        d.ingredientes.push_back(std::make_shared<IngredienteDieta>(IngredienteDieta{uid, 1, 0, 0}));
    guardarDieta(d);
    pantalla_productores* hub = abrirHub(p);
    ASSERT_EQ(hub->moduloDietas()->filas()->modelo().filas().size(), 1u);
    const auto& lineas = hub->moduloDietas()->filas()->modelo().fila(0).lineas;
    EXPECT_EQ(lineas[2].etiqueta, QStringLiteral("Etapa: "));
    EXPECT_EQ(lineas[2].valor, QString());
    hub->moduloDietas()->abrirMenu(0, false);
    auto* menu = esperarDialogo<DialogoOpcionesProductor>();
    ASSERT_NE(menu, nullptr);
    menu->entrada(QStringLiteral("Información Dieta"))->click();
    ASSERT_TRUE(esperarQue([&] { return dialogo() != menu; }));
    const QStringList textos = textosDe(dialogo());
    EXPECT_TRUE(textos.contains(QStringLiteral("Etapa: No disponible")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Ingrediente no disponible")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Alimento eliminado · Silo viejo")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Alimento eliminado")));
    EXPECT_FALSE(textos.contains(QStringLiteral("Silo viejo")));
    EXPECT_FALSE(textos.contains(QString()));
    EXPECT_TRUE(textos.contains(QStringLiteral("Peso vivo: 550.13 kg")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Número de animales: 30")));
    EXPECT_TRUE(textos.contains(QStringLiteral("2.50 kg BH · 2.13 kg MS")));
    botonCon(dialogo(), QStringLiteral("Cerrar"))->click();
    VentanaPrueba::procesar();
    EXPECT_EQ(dialogo(), menu);
}

TEST_F(HubProductorTest, DuplicarYEliminarDietas) {
    const Productor p = entorno.guardarProductor("Rancho", "prodHub");
    entorno.guardarProductor("Sin uid");
    entorno.guardarProductor("Destino", "prodDestino");
    guardarDieta(dietaDeHub("d1", "  Base ", "prodHub", EnumTipoGanado::GanadoLechero));
    guardarDieta(dietaDeHub("d2", "   ", "prodHub", EnumTipoGanado::GanadoLechero));
    pantalla_productores* hub = abrirHub(p);
    auto usarMenu = [&](int fila, const QString& entrada) {
        hub->moduloDietas()->abrirMenu(fila, false);
        auto* menu = esperarDialogo<DialogoOpcionesProductor>();
        menu->entrada(entrada)->click();
        esperarQue([&] { return dialogo() != menu; });
    };
    for (int fila : {0, 1}) {
        usarMenu(fila, QStringLiteral("Duplicar Dieta"));
        EXPECT_TRUE(textosDe(dialogo()).contains(QStringLiteral("Al hacer clic en aceptar la dieta se duplicara")));
        botonCon(dialogo(), QStringLiteral("Aceptar"))->click();
        ASSERT_TRUE(esperarQue([&] { return dialogo() == nullptr; }));
        esperarQue([&] { return hub->moduloDietas()->dietas().size() == static_cast<std::size_t>(3 + fila); });
        esperarCuerpo(hub);
    }
    EXPECT_EQ(nombresDietas(hub), (QStringList{QStringLiteral("  Base "), QStringLiteral("   "),
                                               QStringLiteral("Base (copia)"), QStringLiteral("Dieta (copia)")}));
    EXPECT_EQ(alerta(), QStringLiteral("Dieta duplicada correctamente."));

    // To a producer without uid: refused, nothing stored; to another one: stored there.
    auto aProductor = [&](const QString& nombre) {
        usarMenu(0, QStringLiteral("Duplicar Dieta a Productor"));
        ASSERT_TRUE(esperarQue([&] { return botonCon(dialogo(), nombre) != nullptr; }));
        botonCon(dialogo(), nombre)->click();
        ASSERT_TRUE(esperarQue([&] { return botonCon(dialogo(), QStringLiteral("Aceptar")) != nullptr; }));
        botonCon(dialogo(), QStringLiteral("Aceptar"))->click();
    };
    aProductor(QStringLiteral("Sin uid"));
    // Bars queue behind the two earlier ones (4 s each).
    ASSERT_TRUE(esperarQue([&] { return alerta() == QStringLiteral("No se encontró el productor destino."); }, 15000));
    EXPECT_NE(dialogo(), nullptr);
    while (dialogo()) {
        dialogo()->cerrarSinValor();
        VentanaPrueba::procesar();
    }
    aProductor(QStringLiteral("Destino"));
    ASSERT_TRUE(esperarQue([&] { return dialogo() == nullptr; }));
    const auto enDestino = esperarTarea(entorno.isar().obtenerModeloDietaPorproductorFiltro("prodDestino", std::nullopt));
    ASSERT_EQ(enDestino.size(), 1u);
    EXPECT_EQ(enDestino[0].nombre, "Base (copia)");

    esperarCuerpo(hub);
    usarMenu(0, QStringLiteral("Eliminar Dieta"));
    botonCon(dialogo(), QStringLiteral("Aceptar"))->click();
    ASSERT_TRUE(esperarQue([&] { return dialogo() == nullptr; }));
    esperarQue([&] { return hub->moduloDietas()->dietas().size() == 3; });
    esperarCuerpo(hub);
    EXPECT_EQ(nombresDietas(hub).front(), QStringLiteral("   "));
    EXPECT_TRUE(esperarQue([&] { return alerta() == QStringLiteral("Dieta eliminada correctamente."); }, 15000));
    EXPECT_TRUE(entorno.marcadoEliminadoEnNube("dietas", "d1"));
}

TEST_F(HubProductorTest, AbrirUnaDietaYVolverRedibuja) {
    const Productor p = entorno.guardarProductor("Rancho", "prodHub");
    guardarDieta(dietaDeHub("d1", "Abierta", "prodHub", EnumTipoGanado::GanadoLechero));
    pantalla_productores* hub = abrirHub(p);
    const int antes = hub->redibujados();
    const QRect fila = hub->moduloDietas()->filas()->vista()->visualRect(
        hub->moduloDietas()->filas()->vista()->model()->index(0, 0));
    QTest::mouseClick(hub->moduloDietas()->filas()->vista()->viewport(), Qt::LeftButton, {}, fila.center());
    ASSERT_TRUE(esperarQue([&] { return dynamic_cast<NuevaPantallaDieta*>(entorno.e.marco()->pantallaActual()); }));
    cerrarPantalla(entorno.e.marco()->pantallaActual());
    ASSERT_TRUE(esperarQue([&] { return hub->redibujados() > antes; }));
    EXPECT_EQ(entorno.e.marco()->pantallaActual(), hub);
}

}  // namespace
