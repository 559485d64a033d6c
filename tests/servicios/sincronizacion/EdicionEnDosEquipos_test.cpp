// One account on two machines editing the same record from copies loaded before the
// other's save: neither save drops what the other changed; a field changed on both keeps
// the later save and the machine whose value gave way is told which fields. Each case runs
// on every backend of the cloud contract: the embedded one (the second machine another
// process on the same file) and a hosted project on the local emulators (skipped where
// they do not run).
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>

#include "apoyo/EsperarTarea.h"
#include "calculoDieta/ResumenConcentrado.h"
#include "plugins/nube/ContratoNube_apoyo.h"
#include "servicios/baseDeDatos/AvisosDeEscritura.h"
#include "servicios/sincronizacion/AlmacenEspejoMemoria.h"
#include "servicios/sincronizacion/AvisoDeReemplazo.h"
#include "servicios/sincronizacion/CuentaNubeDePrueba.h"
#include "servicios/sincronizacion/EspejoNube.h"
#include "servicios/sincronizacion/MapasEspejo.h"
#include "servicios/sincronizacion/MuestrasEspejo.h"
#include "servicios/sincronizacion/NubeIntermitente.h"

namespace ralvenix {
namespace {

using pruebas::esperarTarea;

// What one machine sent reaches the other through the cloud's listeners: on the emulators of
// a loaded machine that can take several seconds.
bool esperarEntreEquipos(const std::function<bool()>& condicion) {
    return pruebas::esperarQue(condicion, std::chrono::seconds(30));
}

// One machine of the account: its client, its store, its link to the cloud, its mirror
// and what the mirror announced to its screens.
struct Equipo {
    plugins::ClienteNube cliente;
    std::shared_ptr<pruebas::AlmacenEspejoMemoria> local = std::make_shared<pruebas::AlmacenEspejoMemoria>();
    std::shared_ptr<pruebas::NubeIntermitente> red;
    std::shared_ptr<EspejoNube> espejo;
    CambiosDeRegistros avisos;
    std::vector<CambiosDeRegistros::Reemplazo> reemplazos;
    std::vector<CambiosDeRegistros::Cambio> cambios;
    std::string pendientes;

    void arrancar() {
        espejo = std::make_shared<EspejoNube>(
            local, plugins::BaseDatosNube(red),
            EspejoNube::Opciones{pendientes, std::chrono::milliseconds(5), std::chrono::milliseconds(20), {}, &avisos});
    }
    template <class R>
    std::optional<R> registro(const std::string& uid) const {
        for (const auto& r : local->template de<R>())
            if (espejo::uidDe(r) == uid) return r;
        return std::nullopt;
    }
};

class EdicionEnDosEquipos : public plugins::pruebas::ContratoNube {
protected:
    void SetUp() override {
        ContratoNube::SetUp();
        if (IsSkipped()) return;
        cuenta = crearCuenta("ana");
        using Nombrado = std::pair<Equipo*, std::string>;
        for (const auto& [equipo, nombre] : {Nombrado{&uno, "uno"}, Nombrado{&dos, "dos"}}) {
            Equipo* e = equipo;
            e->cliente = e == &uno ? fabrica->cliente() : fabrica->clienteRemoto();
            esperarTarea(e->cliente.autenticacion->iniciarSesion(cuenta.correo, cuenta.contrasena));
            e->red = std::make_shared<pruebas::NubeIntermitente>(e->cliente.documentos);
            e->local->usuario = cuenta.uid;
            e->pendientes = carpeta.filePath(QString::fromStdString("pendientes-" + nombre + ".json")).toStdString();
            e->avisos.alReemplazar([e](const auto& r) { e->reemplazos.push_back(r); });
            e->avisos.alCambiar([e](const auto& c) { e->cambios.push_back(c); });
            e->arrancar();
            esperarTarea(e->espejo->iniciar(cuenta.uid));
        }
        dueno = uno.local->guardar(pruebas::productor("dueno", "Dueño"));
        esperarTarea(uno.espejo->subir(cuenta.uid, dueno));
        ASSERT_TRUE(esperarEntreEquipos([&] { return dos.registro<Productor>("dueno").has_value(); }));
    }
    void TearDown() override {
        for (Equipo* e : {&uno, &dos}) {
            if (e->red) e->red->caida = false;
            if (e->espejo) e->espejo->detener();
        }
        esperarEntreEquipos([&] { return uno.espejo.use_count() <= 1 && dos.espejo.use_count() <= 1; });
    }

    Mapa documento(std::string_view tipo, const std::string& id) {
        const std::string ruta = EspejoNube::coleccion(cuenta.uid, tipo) + "/" + id;
        return esperarTarea(plugins::BaseDatosNube(uno.red).documento(ruta).obtener()).datos;
    }

    // The record made on machine one and known to both; then each machine edits the copy it
    // holds now, one first, two later (two's copy does not have one's edit), and pushes.
    template <class R>
    void editarEnAmbos(R inicial, const std::function<void(R&)>& editaUno, const std::function<void(R&)>& editaDos,
                       Equipo* desconectado = nullptr) {
        const std::string id = espejo::uidDe(inicial);
        inicial = uno.local->guardar(inicial);
        esperarTarea(uno.espejo->subir(cuenta.uid, inicial));
        ASSERT_TRUE(esperarEntreEquipos([&] { return dos.registro<R>(id).has_value(); }));
        R copiaUno = *uno.registro<R>(id);
        R copiaDos = *dos.registro<R>(id);
        auto guardarYSubir = [&](Equipo& e, R& r, const std::function<void(R&)>& edita) {
            edita(r);
            r.fechaActualizacion = FechaHora::ahoraUtc();
            r = e.local->guardar(r);
            if (&e == desconectado) e.red->caida = true;
            esperarTarea(e.espejo->subir(cuenta.uid, r));
        };
        guardarYSubir(uno, copiaUno, editaUno);
        guardarYSubir(dos, copiaDos, editaDos);
    }

    // Machine one edits the record it made and pushes; machine two, once it holds that
    // edit (`tieneLoDeUno`), makes its own; both end with both edits (`ambas`).
    template <class R>
    void editarPorTurnos(R inicial, const std::function<void(R&)>& editaUno,
                         const std::function<bool(const R&)>& tieneLoDeUno, const std::function<void(R&)>& editaDos,
                         const std::function<bool(const R&)>& ambas) {
        const std::string id = espejo::uidDe(inicial);
        R enUno = uno.local->guardar(inicial);
        esperarTarea(uno.espejo->subir(cuenta.uid, enUno));
        editaUno(enUno);
        guardarDesdeSuVersion(uno, enUno);
        ASSERT_TRUE(esperarEntreEquipos([&] {
            const auto r = dos.registro<R>(id);
            return r && tieneLoDeUno(*r);
        }));
        R enDos = *dos.registro<R>(id);
        editaDos(enDos);
        guardarDesdeSuVersion(dos, enDos);
        EXPECT_TRUE(convergen<R>(id, ambas));
    }

    // Saves the record as the local store does (stamped now, the stamp it had naming the
    // version the save started from) and pushes it.
    template <class R>
    void guardarDesdeSuVersion(Equipo& e, R& r) {
        const FechaHora versionInicial = sellarGuardado(r.fechaActualizacion);
        r = e.local->guardar(r);
        esperarTarea(e.espejo->subir(cuenta.uid, r, OrigenSubida::edicion, versionInicial));
    }

    // The record as the kind's reader rebuilds it from the cloud's document.
    template <class R>
    R enLaNube(const std::string& id) {
        plugins::InstantaneaDocumento d;
        d.id = id;
        d.existe = true;
        d.datos = documento(espejo::TipoEspejo<R>::tipo, id);
        const auto productores = uno.local->de<Productor>();
        return *espejo::desdeDocumento(Clase<R>{}, d, espejo::porUid(productores));
    }

    // True once both machines and the cloud hold a record that `cumple`.
    template <class R>
    bool convergen(const std::string& id, const std::function<bool(const R&)>& cumple) {
        return esperarEntreEquipos([&] {
            auto a = uno.registro<R>(id);
            auto b = dos.registro<R>(id);
            return a && b && cumple(*a) && cumple(*b) && cumple(enLaNube<R>(id));
        });
    }

    // The rumination record "rumia1" of the producer both machines hold, of 1 March 2024,
    // with pens C1 and C2.
    Rumia rumiaDeDosCorrales() const {
        Rumia r;
        r.uid = "rumia1";
        r.uidProductor = "dueno";
        r.idProductor = dueno.id;
        r.fecha = FechaHora::utc(2024, 3, 1);
        r.corral = std::vector<CorralRumia>{{"C1", 10, 2, std::vector<std::int64_t>{50}},
                                            {"C2", 8, 4, std::vector<std::int64_t>{60}}};
        return r;
    }

    // Machine `e` was told once that its name of the producer gave way to "Rancho de uno".
    static void esperarAvisoDeNombre(const Equipo& e, const std::string& id) {
        ASSERT_EQ(e.reemplazos.size(), 1u);
        const CambiosDeRegistros::Reemplazo& r = e.reemplazos[0];
        EXPECT_EQ(r.tipo, "productores");
        EXPECT_EQ(r.uid, id);
        EXPECT_EQ(espejo::textoDeReemplazo(r),
                  "Otro equipo guardó después el productor «Rancho de uno» y quedaron sus valores: Nombre: Rancho de uno");
    }

    QTemporaryDir carpeta;
    plugins::pruebas::Cuenta cuenta;
    Equipo uno, dos;
    Productor dueno;
};

ModeloDieta dietaInicial() {
    ModeloDieta d;
    d.uid = "dieta1";
    d.nombre = "Lactancia";
    d.descripcion = "inicial";
    d.uidProductor = "dueno";
    d.ingredientes.push_back(std::make_shared<IngredienteDieta>(IngredienteDieta{"maiz", 10, 3, 9}));
    d.ingredientes.push_back(std::make_shared<IngredienteDieta>(IngredienteDieta{"soya", 2, 8, 1.8}));
    return d;
}

TEST_P(EdicionEnDosEquipos, ElPesoVivoDeUnoYLaDescripcionDeDosQuedanEnAmbosYEnLaNube) {
    ModeloDieta copiaDeUno;  // what machine one edited, without two's description
    editarEnAmbos<ModeloDieta>(
        dietaInicial(),
        [&](ModeloDieta& d) {
            d.pesoVivo = 650;
            copiaDeUno = d.copia();
        },
        [](ModeloDieta& d) { d.descripcion = "nueva"; });
    EXPECT_TRUE(convergen<ModeloDieta>("dieta1", [](const ModeloDieta& d) {
        return d.pesoVivo == 650 && d.descripcion == "nueva";
    }));

    // Machine one saves again from that copy: two's description still stays.
    copiaDeUno.nombre = "Lactancia 2";
    copiaDeUno.fechaActualizacion = FechaHora::ahoraUtc();
    copiaDeUno = uno.local->guardar(copiaDeUno);
    esperarTarea(uno.espejo->subir(cuenta.uid, copiaDeUno));
    EXPECT_TRUE(convergen<ModeloDieta>("dieta1", [](const ModeloDieta& d) {
        return d.nombre == "Lactancia 2" && d.pesoVivo == 650 && d.descripcion == "nueva";
    }));
    EXPECT_TRUE(uno.reemplazos.empty());
    EXPECT_TRUE(dos.reemplazos.empty()) << "nothing clashed";
}

TEST_P(EdicionEnDosEquipos, UnaLineaAnadidaEnUnoYLosKgDeOtraCambiadosEnDos) {
    editarEnAmbos<ModeloDieta>(
        dietaInicial(),
        [](ModeloDieta& d) { d.ingredientes.push_back(std::make_shared<IngredienteDieta>(IngredienteDieta{"heno", 5, 1, 4})); },
        [](ModeloDieta& d) { d.ingredientes[1] = std::make_shared<IngredienteDieta>(IngredienteDieta{"soya", 3, 8, 1.8}); });
    EXPECT_TRUE(convergen<ModeloDieta>("dieta1", [](const ModeloDieta& d) {
        return d.ingredientes.size() == 3 && d.ingredientes[0]->uidAlimento == "maiz" && d.ingredientes[1]->kgBH == 3 &&
               d.ingredientes[2]->uidAlimento == "heno";
    }));
}

TEST_P(EdicionEnDosEquipos, UnaDietaQueVuelveAUnaVersionAnteriorConservaLoDelOtroEquipo) {
    // Machine one puts the diet's lines into a concentrate; machine two, holding that
    // version, changes the description; machine one, from the version it saved, dissolves
    // the concentrate, which brings the lines back to exactly those of the first version.
    const std::string id = "dieta1";
    ModeloDieta enUno = uno.local->guardar(dietaInicial());
    esperarTarea(uno.espejo->subir(cuenta.uid, enUno));
    enUno.ingredientes = {std::make_shared<IngredienteDieta>(IngredienteDieta{"conc", 12, 4, 10.8})};
    guardarDesdeSuVersion(uno, enUno);
    ASSERT_TRUE(esperarEntreEquipos([&] {
        const auto d = dos.registro<ModeloDieta>(id);
        return d && d->ingredientes.size() == 1;
    }));
    ModeloDieta enDos = *dos.registro<ModeloDieta>(id);
    enDos.descripcion = "nueva";
    guardarDesdeSuVersion(dos, enDos);

    enUno.ingredientes = dietaInicial().ingredientes;
    guardarDesdeSuVersion(uno, enUno);
    EXPECT_TRUE(convergen<ModeloDieta>(id, [](const ModeloDieta& d) {
        return d.ingredientes.size() == 2 && d.ingredientes[0]->uidAlimento == "maiz" &&
               d.ingredientes[1]->uidAlimento == "soya" && d.descripcion == "nueva";
    }));
    EXPECT_TRUE(uno.reemplazos.empty());
    EXPECT_TRUE(dos.reemplazos.empty()) << "nothing clashed";
}

TEST_P(EdicionEnDosEquipos, DosCamposDistintosDeUnProductor) {
    editarEnAmbos<Productor>(
        pruebas::productor("prod1", "Rancho"), [](Productor& p) { p.correo = "nuevo@ejemplo.com"; },
        [](Productor& p) { p.noTelefono = "555-9999"; });
    EXPECT_TRUE(convergen<Productor>("prod1", [](const Productor& p) {
        return p.correo == "nuevo@ejemplo.com" && p.noTelefono == "555-9999" && p.nombre == "Rancho";
    }));
}

TEST_P(EdicionEnDosEquipos, DosCorralesDistintosDeUnaRumia) {
    const Rumia r = rumiaDeDosCorrales();
    editarEnAmbos<Rumia>(
        r, [](Rumia& x) { (*x.corral)[0].siRumia = 11; }, [](Rumia& x) { (*x.corral)[1].noRumia = 1; });
    EXPECT_TRUE(convergen<Rumia>("rumia1", [](const Rumia& x) {
        return x.corral && x.corral->size() == 2 && (*x.corral)[0].siRumia == 11 && (*x.corral)[1].noRumia == 1;
    }));
}

TEST_P(EdicionEnDosEquipos, UnMismoCampoEnAmbosQuedaConElGuardadoPosteriorYSeAvisaAlOtro) {
    // Two saves offline, the later one's push reaches the cloud first: the earlier save's
    // value gives way, and machine two, whose value it was, is told.
    const std::string id = "prod1";
    Productor inicial = uno.local->guardar(pruebas::productor(id, "Rancho"));
    esperarTarea(uno.espejo->subir(cuenta.uid, inicial));
    ASSERT_TRUE(esperarEntreEquipos([&] { return dos.registro<Productor>(id).has_value(); }));
    Productor enDos = *dos.registro<Productor>(id);
    enDos.nombre = "Rancho de dos";
    enDos.correo = "dos@ejemplo.com";
    enDos.fechaActualizacion = FechaHora::ahoraUtc();
    enDos = dos.local->guardar(enDos);
    dos.red->caida = true;
    esperarTarea(dos.espejo->subir(cuenta.uid, enDos));
    ASSERT_FALSE(dos.espejo->bandeja().vacia());

    Productor enUno = *uno.registro<Productor>(id);
    enUno.nombre = "Rancho de uno";
    enUno.fechaActualizacion = FechaHora::ahoraUtc();
    enUno = uno.local->guardar(enUno);
    esperarTarea(uno.espejo->subir(cuenta.uid, enUno));
    dos.red->caida = false;

    EXPECT_TRUE(convergen<Productor>(id, [](const Productor& p) {
        return p.nombre == "Rancho de uno" && p.correo == "dos@ejemplo.com";
    }));
    esperarAvisoDeNombre(dos, id);
    EXPECT_TRUE(uno.reemplazos.empty());
}

TEST_P(EdicionEnDosEquipos, UnMismoCampoGuardadoAntesYSubidoPrimeroSeAvisaAlQueCedio) {
    // The other order: machine two's earlier save reaches the cloud first, as it is;
    // machine one's later save, sent once it is back online, merges over it and keeps its
    // value. Machine two, whose value gave way, is told when the merge arrives.
    const std::string id = "prod1";
    Productor inicial = uno.local->guardar(pruebas::productor(id, "Rancho"));
    esperarTarea(uno.espejo->subir(cuenta.uid, inicial));
    ASSERT_TRUE(esperarEntreEquipos([&] { return dos.registro<Productor>(id).has_value(); }));
    Productor enDos = *dos.registro<Productor>(id);
    enDos.nombre = "Rancho de dos";
    Productor enUno = *uno.registro<Productor>(id);
    enUno.nombre = "Rancho de uno";
    enUno.correo = "uno@ejemplo.com";
    guardarDesdeSuVersion(dos, enDos);

    uno.red->caida = true;
    guardarDesdeSuVersion(uno, enUno);  // saved after two's, sent later
    ASSERT_FALSE(uno.espejo->bandeja().vacia());
    uno.red->caida = false;  // two's push was waited for: the cloud holds two's name

    EXPECT_TRUE(convergen<Productor>(id, [](const Productor& p) {
        return p.nombre == "Rancho de uno" && p.correo == "uno@ejemplo.com";
    }));
    ASSERT_TRUE(esperarEntreEquipos([&] { return !dos.reemplazos.empty(); }));
    esperarAvisoDeNombre(dos, id);
    EXPECT_TRUE(uno.reemplazos.empty());
}

// One machine edits one row of a list, the other, once it holds that edit, another row:
// nothing of either machine gave way, so neither is told, whatever the kind of list.
TEST_P(EdicionEnDosEquipos, UnaListaEditadaPorTurnosNoAvisaANadie) {
    const Rumia r = rumiaDeDosCorrales();
    ModeloAlimentoBase alimento;
    alimento.uid = "alim1";
    alimento.nombre = "Silo";
    alimento.creacionUsuario = true;
    alimento.componentesNutricionales = {{1, 10.0}, {2, 20.0}};
    editarPorTurnos<Rumia>(
        r, [](Rumia& x) { (*x.corral)[0].siRumia = 11; },
        [](const Rumia& x) { return x.corral && (*x.corral)[0].siRumia == 11; },
        [](Rumia& x) { (*x.corral)[1].noRumia = 1; },
        [](const Rumia& x) { return x.corral && (*x.corral)[0].siRumia == 11 && (*x.corral)[1].noRumia == 1; });
    editarPorTurnos<ModeloDieta>(
        dietaInicial(),
        [](ModeloDieta& d) { d.ingredientes[0] = std::make_shared<IngredienteDieta>(IngredienteDieta{"maiz", 12, 3, 9}); },
        [](const ModeloDieta& d) { return d.ingredientes.size() == 2 && d.ingredientes[0]->kgBH == 12; },
        [](ModeloDieta& d) { d.ingredientes.push_back(std::make_shared<IngredienteDieta>(IngredienteDieta{"heno", 5, 1, 4})); },
        [](const ModeloDieta& d) { return d.ingredientes.size() == 3 && d.ingredientes[0]->kgBH == 12; });
    editarPorTurnos<ModeloAlimentoBase>(
        alimento, [](ModeloAlimentoBase& a) { a.componentesNutricionales[0].valor = 11; },
        [](const ModeloAlimentoBase& a) {
            return a.componentesNutricionales.size() == 2 && a.componentesNutricionales[0].valor == 11;
        },
        [](ModeloAlimentoBase& a) { a.componentesNutricionales[1].valor = 22; },
        [](const ModeloAlimentoBase& a) {
            return a.componentesNutricionales.size() == 2 && a.componentesNutricionales[0].valor == 11 &&
                   a.componentesNutricionales[1].valor == 22;
        });
    EXPECT_TRUE(uno.reemplazos.empty()) << espejo::textoDeReemplazo(uno.reemplazos.front());
    EXPECT_TRUE(dos.reemplazos.empty()) << espejo::textoDeReemplazo(dos.reemplazos.front());
}

// One machine changes a value, the other, once it holds that change, changes the same value
// again on purpose: the second save was made over the first, nothing clashed, nobody is told.
TEST_P(EdicionEnDosEquipos, UnMismoCampoEditadoPorTurnosNoAvisaANadie) {
    editarPorTurnos<Productor>(
        pruebas::productor("prod1", "Rancho"), [](Productor& p) { p.noTelefono = "4441112233"; },
        [](const Productor& p) { return p.noTelefono == "4441112233"; },
        [](Productor& p) { p.noTelefono = "4449998877"; },
        [](const Productor& p) { return p.noTelefono == "4449998877"; });
    editarPorTurnos<Rumia>(
        rumiaDeDosCorrales(), [](Rumia& x) { (*x.corral)[0].siRumia = 11; },
        [](const Rumia& x) { return x.corral && (*x.corral)[0].siRumia == 11; },
        [](Rumia& x) { (*x.corral)[0].siRumia = 12; },
        [](const Rumia& x) { return x.corral && (*x.corral)[0].siRumia == 12; });
    // A notice follows the arrival that brings it at once.
    EXPECT_FALSE(pruebas::esperarQue([&] { return !uno.reemplazos.empty() || !dos.reemplazos.empty(); },
                                     std::chrono::seconds(1)))
        << espejo::textoDeReemplazo(uno.reemplazos.empty() ? dos.reemplazos.front() : uno.reemplazos.front());
}

// Both machines change the same pen's count, offline each: the later save's count stays,
// and the machine whose count gave way is told which record, which pen and which count.
TEST_P(EdicionEnDosEquipos, UnCorralCambiadoEnAmbosAvisaConElRegistroElCampoYElValor) {
    Rumia enUno = uno.local->guardar(rumiaDeDosCorrales());
    esperarTarea(uno.espejo->subir(cuenta.uid, enUno));
    ASSERT_TRUE(esperarEntreEquipos([&] { return dos.registro<Rumia>("rumia1").has_value(); }));
    Rumia enDos = *dos.registro<Rumia>("rumia1");
    (*enDos.corral)[0].siRumia = 20;
    (*enUno.corral)[0].siRumia = 30;
    dos.red->caida = true;
    guardarDesdeSuVersion(dos, enDos);  // saved first, sent last
    guardarDesdeSuVersion(uno, enUno);
    dos.red->caida = false;
    EXPECT_TRUE(convergen<Rumia>("rumia1", [](const Rumia& x) { return (*x.corral)[0].siRumia == 30; }));
    ASSERT_EQ(dos.reemplazos.size(), 1u);
    EXPECT_EQ(espejo::textoDeReemplazo(dos.reemplazos[0]),
              "Otro equipo guardó después la rumia del 1 de marzo de 2024 y quedaron sus valores: Corral «C1», Rumia si: 30");
    EXPECT_TRUE(uno.reemplazos.empty());
}

// A concentrate's recipe and the values computed from it, on a machine holding its feeds.
struct Receta {
    std::vector<ModeloAlimentoBase> alimentos;  // the recipe's feeds
    ModeloAlimentoBase concentrado;

    Receta() {
        const std::pair<const char*, std::vector<ValorComponenteNutricional>> kAlimentos[] = {
            {"maiz", {{1, 88}, {202, 9}}},
            {"soya", {{1, 90}, {202, 46}}},
            {"heno", {{1, 85}, {202, 16}}},
            {"urea", {{1, 99}, {202, 280}}}};
        for (const auto& [uid, valores] : kAlimentos) {
            ModeloAlimentoBase a;
            a.uid = uid;
            a.nombre = uid;
            a.componentesNutricionales = valores;
            alimentos.push_back(a);
        }
        concentrado.uid = "conc1";
        concentrado.nombre = "Mezcla";
        concentrado.creacionUsuario = true;
        concentrado.convertirEnConcentrado();
        escribir(concentrado, {{"maiz", 50}, {"soya", 50}});
    }
    // The recipe as the diet editor stores it: shares, and the values of its mix.
    void escribir(ModeloAlimentoBase& c, const std::vector<std::pair<const char*, double>>& partes) const {
        c.ingredientesConcentrado.clear();
        for (const auto& [uid, porcentaje] : partes) c.ingredientesConcentrado.push_back({uid, porcentaje, 3});
        c.componentesNutricionales = resumen(c);
    }
    std::vector<ValorComponenteNutricional> resumen(const ModeloAlimentoBase& c) const {
        AlimentoCompuesto entrada;
        entrada.esConcentrado = true;
        entrada.alimento = c;
        entrada.ingredientesConcentrado = alimentos;
        actualizarResumenConcentrado(entrada);
        return entrada.alimento.componentesNutricionales;
    }
    // Shares adding to 100 % and the values of that recipe's mix.
    bool entera(const ModeloAlimentoBase& c) const {
        return c.recetaConcentradoCompleta() && c.componentesNutricionales == resumen(c);
    }
};

// One machine adds a line to a concentrate and rescales every share, the other rewrites
// every share: the later recipe stays whole, with its own values, and the machine whose
// recipe gave way is told so; merged line by line, the shares added to 120 % and the values
// were one machine's.
TEST_P(EdicionEnDosEquipos, UnaRecetaReescritaEnAmbosQuedaEnteraConSusValores) {
    const Receta receta;
    editarEnAmbos<ModeloAlimentoBase>(
        receta.concentrado,
        [&](ModeloAlimentoBase& c) { receta.escribir(c, {{"maiz", 40}, {"soya", 40}, {"heno", 20}}); },
        [&](ModeloAlimentoBase& c) { receta.escribir(c, {{"maiz", 70}, {"soya", 30}}); });
    EXPECT_TRUE(convergen<ModeloAlimentoBase>("conc1", [&](const ModeloAlimentoBase& c) {
        return receta.entera(c) && c.ingredientesConcentrado.size() == 2 && c.ingredientesConcentrado[0].porcentajeBH == 70;
    })) << "shares: " << uno.registro<ModeloAlimentoBase>("conc1")->totalPorcentajeConcentrado();
    ASSERT_TRUE(esperarEntreEquipos([&] { return !uno.reemplazos.empty(); }));
    EXPECT_EQ(espejo::textoDeReemplazo(uno.reemplazos[0]),
              "Otro equipo guardó después el alimento «Mezcla» y quedaron sus valores: Receta: entera, de 2 ingredientes");
    EXPECT_TRUE(dos.reemplazos.empty());
}

// One machine moves 5 points of a four-line recipe from maiz to soya, the other from heno
// to urea: merged by line the shares still add to 100 %, so both moves stay, with the values
// of the merged mix, and nobody is told anything gave way.
TEST_P(EdicionEnDosEquipos, UnaRecetaConPartesMovidasEnLineasDistintasSeFusionaPorLinea) {
    Receta receta;
    receta.escribir(receta.concentrado, {{"heno", 20}, {"maiz", 40}, {"soya", 30}, {"urea", 10}});
    // The recipe's feeds are the shared catalogue's, held on both machines.
    for (Equipo* e : {&uno, &dos})
        for (const ModeloAlimentoBase& a : receta.alimentos) e->local->guardar(a);
    editarEnAmbos<ModeloAlimentoBase>(
        receta.concentrado,
        [&](ModeloAlimentoBase& c) { receta.escribir(c, {{"heno", 20}, {"maiz", 35}, {"soya", 35}, {"urea", 10}}); },
        [&](ModeloAlimentoBase& c) { receta.escribir(c, {{"heno", 15}, {"maiz", 40}, {"soya", 30}, {"urea", 15}}); });
    const std::vector<double> ambas{15, 35, 35, 15};
    EXPECT_TRUE(convergen<ModeloAlimentoBase>("conc1", [&](const ModeloAlimentoBase& c) {
        std::vector<double> partes;
        for (const auto& linea : c.ingredientesConcentrado) partes.push_back(linea.porcentajeBH);
        return receta.entera(c) && partes == ambas;
    }));
    EXPECT_TRUE(uno.reemplazos.empty());
    EXPECT_TRUE(dos.reemplazos.empty());
}

TEST_P(EdicionEnDosEquipos, UnaEdicionSinRedEsperaUnReinicioYSeFusionaAlVolver) {
    const std::string id = "dieta1";
    ModeloDieta inicial = uno.local->guardar(dietaInicial());
    esperarTarea(uno.espejo->subir(cuenta.uid, inicial));
    ASSERT_TRUE(esperarEntreEquipos([&] { return dos.registro<ModeloDieta>(id).has_value(); }));
    ModeloDieta enDos = *dos.registro<ModeloDieta>(id);
    enDos.descripcion = "sin red";
    enDos.fechaActualizacion = FechaHora::ahoraUtc();
    enDos = dos.local->guardar(enDos);
    dos.red->caida = true;
    esperarTarea(dos.espejo->subir(cuenta.uid, enDos));
    dos.espejo->detener();
    dos.espejo.reset();  // the program ends with the write unsent

    ModeloDieta enUno = *uno.registro<ModeloDieta>(id);
    enUno.pesoVivo = 650;
    enUno.fechaActualizacion = FechaHora::ahoraUtc();
    enUno = uno.local->guardar(enUno);
    esperarTarea(uno.espejo->subir(cuenta.uid, enUno));

    // Machine two starts again, online: its waiting write merges into the cloud's.
    dos.red->caida = false;
    dos.arrancar();
    esperarTarea(dos.espejo->iniciar(cuenta.uid));
    EXPECT_TRUE(convergen<ModeloDieta>(id, [](const ModeloDieta& d) {
        return d.pesoVivo == 650 && d.descripcion == "sin red";
    }));
}

TEST_P(EdicionEnDosEquipos, LoQueTraeLaEscuchaSeAnunciaALasPantallasDelOtroEquipo) {
    dos.cambios.clear();
    Productor nuevo = uno.local->guardar(pruebas::productor("prod9", "Nuevo"));
    esperarTarea(uno.espejo->subir(cuenta.uid, nuevo));
    ASSERT_TRUE(esperarEntreEquipos([&] {
        for (const auto& c : dos.cambios)
            if (c.toca("productores") && c.guardado("prod9")) return true;
        return false;
    }));
    esperarTarea(uno.espejo->subirEliminacion(cuenta.uid, "productores", "prod9"));
    EXPECT_TRUE(esperarEntreEquipos([&] {
        for (const auto& c : dos.cambios)
            if (c.toca("productores") && c.eliminado("prod9")) return true;
        return false;
    }));
}

INSTANTIATE_TEST_SUITE_P(Nube, EdicionEnDosEquipos, ::testing::ValuesIn(plugins::pruebas::fabricasNube()),
                         plugins::pruebas::nombreFabrica);

}  // namespace
}  // namespace ralvenix
