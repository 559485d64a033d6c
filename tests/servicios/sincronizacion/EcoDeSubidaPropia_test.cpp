// This machine's own push comes back from the cloud (its echo), dated when it was pushed.
// A save made here after that push, which lands while the mirror stores the echo (after the
// mirror read the local record, before its write), stays: the local record never goes back
// to the values pushed before, the later save still reaches the cloud, and another
// machine's version arriving the same way still merges in. On the real local store, on
// every backend of the cloud contract.
#include <gtest/gtest.h>

#include <functional>

#include "servicios/sincronizacion/AvisoDeReemplazo.h"
#include "servicios/sincronizacion/CuentaNubeDePrueba.h"
#include "servicios/sincronizacion/EquipoRealYOtro.h"
#include "servicios/sincronizacion/MapasEspejo.h"

namespace ralvenix {
namespace {

using pruebas::esperarTarea;

// The real store as the mirror reaches it, with a moment between the mirror's read of a
// record and its write: `entreacto` runs once, before the next write that stores a rumia,
// and what the store holds right after that write is kept.
class AlmacenConEntreacto : public PuertoAlmacenEspejo {
public:
    explicit AlmacenConEntreacto(std::shared_ptr<PuertoAlmacenEspejo> real) : real_(std::move(real)) {}

    std::function<QCoro::Task<>()> entreacto;
    std::optional<std::vector<Rumia>> trasElEntreacto;

    QCoro::Task<std::optional<std::string>> uidUsuario() override { return real_->uidUsuario(); }
    QCoro::Task<RegistrosEspejados> listarTipo(std::size_t posicion,
                                               std::optional<std::vector<std::string>> uids) override {
        return real_->listarTipo(posicion, std::move(uids));
    }
    QCoro::Task<std::vector<VersionEnNube>> versionesEnNube(std::string tipo,
                                                             std::optional<std::vector<std::string>> ids) override {
        return real_->versionesEnNube(std::move(tipo), std::move(ids));
    }
    QCoro::Task<std::vector<ModeloAlimentoBase>> alimentos(std::vector<std::string> uids) override {
        return real_->alimentos(std::move(uids));
    }
    QCoro::Task<> escribir(LoteLocal lote) override {
        auto real = real_;
        std::function<QCoro::Task<>()> antes;
        if (!lote.de<Rumia>().guardar.empty()) antes = std::exchange(entreacto, {});
        if (antes) co_await antes();
        co_await real->escribir(std::move(lote));
        if (antes) trasElEntreacto = co_await real->listar(Clase<Rumia>{});
    }

private:
    std::shared_ptr<PuertoAlmacenEspejo> real_;
};

class EcoDeSubidaPropia : public pruebas::EquipoRealYOtro {
protected:
    void SetUp() override {
        EquipoRealYOtro::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Productor p;
        p.nombre = "Dueño";
        p.uid = "dueno";
        dueno = esperarTarea(isar().createProductor(p));
        ASSERT_TRUE(esperarLaNube([&] { return !otro.local->de<Productor>().empty(); }));

        Rumia r;
        r.uid = "rumia1";
        r.idProductor = dueno.id;
        r.fecha = FechaHora::utc(2024, 3, 1);
        r.corral = std::vector<CorralRumia>{{"C1", 10, 2, std::vector<std::int64_t>{50}},
                                            {"C2", 8, 4, std::vector<std::int64_t>{60}}};
        esperarTarea(isar().guardarRegistroDeCampoLocal(r));
        // Its own echo stored here (dated as in the cloud), and known to the other machine.
        ASSERT_TRUE(esperarLaNube([&] {
            const auto d = documento();
            return d && local() && local()->fechaActualizacion.mismoInstante(
                                       espejo::fechaDocumento(d->buscar("fechaActualizacion"))) &&
                   otroRumia();
        }));
    }
    // The real store, with its moment between read and write.
    std::shared_ptr<PuertoAlmacenEspejo> almacenAqui() override {
        if (!almacen) almacen = std::make_shared<AlmacenConEntreacto>(base->local);
        return almacen;
    }
    std::optional<Rumia> local() {
        const auto todas = esperarTarea(isar().getAllRumiasProductor(dueno.id));
        if (todas.empty()) return std::nullopt;
        return todas.front();
    }
    std::optional<Rumia> otroRumia() {
        for (const auto& r : otro.local->de<Rumia>())
            if (r.uid == "rumia1") return r;
        return std::nullopt;
    }
    std::optional<Mapa> documento() {
        const std::string ruta = EspejoNube::coleccion(cuenta.uid, "mediciones_rumia") + "/rumia1";
        auto d = esperarTarea(plugins::BaseDatosNube(cliente.documentos).documento(ruta).obtener());
        if (!d.existe) return std::nullopt;
        return d.datos;
    }
    std::optional<Rumia> enLaNube() {
        auto d = documento();
        if (!d) return std::nullopt;
        Rumia r;
        r.fromMap(*d);
        return r;
    }
    // A screen's save here: its edit of the record as it loaded it.
    Rumia guardar(const Rumia& cargado, const std::function<void(Rumia&)>& cambia) {
        Rumia editado = cargado;
        cambia(editado);
        EdicionDe<Rumia> edicion{editado, cargado};
        return esperarTarea(isar().guardarEdicionRegistroDeCampo(std::move(edicion)));
    }
    QCoro::Task<> guardarAsincrono(Rumia cargado, std::function<void(Rumia&)> cambia, Rumia* guardado) {
        Rumia editado = cargado;
        cambia(editado);
        EdicionDe<Rumia> edicion{editado, cargado};
        *guardado = co_await isar().guardarEdicionRegistroDeCampo(std::move(edicion));
    }
    // True once this machine, the other and the cloud hold a rumia that `cumple`.
    bool convergen(const std::function<bool(const Rumia&)>& cumple) {
        return esperarLaNube([&] {
            const auto a = local();
            const auto b = otroRumia();
            const auto c = enLaNube();
            return a && b && c && cumple(*a) && cumple(*b) && cumple(*c);
        });
    }

    std::shared_ptr<AlmacenConEntreacto> almacen;
    Productor dueno;
};

int rumianEn(const Rumia& r, std::size_t i) { return static_cast<int>((*r.corral)[i].siRumia.value_or(-1)); }
int noRumianEn(const Rumia& r, std::size_t i) { return static_cast<int>((*r.corral)[i].noRumia.value_or(-1)); }

TEST_P(EcoDeSubidaPropia, ElEcoDeLaPrimeraNoDeshaceUnGuardadoPosterior) {
    const Rumia cargado = *local();
    // Saved, its push sent; the user saves again (another pen) while its echo is stored.
    Rumia segundo;
    bool segundoHecho = false;
    almacen->entreacto = [&]() -> QCoro::Task<> {
        // From the first save as the screen holds it (the record stored now).
        const std::optional<Rumia> primero = co_await isar().obtenerRegistroDeCampo<Rumia>(cargado.id);
        co_await guardarAsincrono(*primero, [](Rumia& r) { (*r.corral)[1].noRumia = 1; }, &segundo);
        segundoHecho = true;
    };
    guardar(cargado, [](Rumia& r) { (*r.corral)[0].siRumia = 11; });
    ASSERT_TRUE(esperarLaNube([&] { return almacen->trasElEntreacto.has_value(); }));
    ASSERT_TRUE(segundoHecho);
    ASSERT_EQ(almacen->trasElEntreacto->size(), 1u);
    const Rumia& trasElEco = almacen->trasElEntreacto->front();
    EXPECT_EQ(rumianEn(trasElEco, 0), 11);
    EXPECT_EQ(noRumianEn(trasElEco, 1), 1) << "the echo took the record back to the first save";

    // A third save from the second: all three changes end everywhere.
    guardar(segundo, [](Rumia& r) { (*r.corral)[0].noRumia = 3; });
    EXPECT_TRUE(convergen([](const Rumia& r) { return rumianEn(r, 0) == 11 && noRumianEn(r, 1) == 1 && noRumianEn(r, 0) == 3; }));
}

TEST_P(EcoDeSubidaPropia, LaVersionDelOtroEquipoQueLlegaDuranteUnGuardadoSeFusiona) {
    const Rumia cargado = *local();
    Rumia aqui;
    almacen->entreacto = [&]() -> QCoro::Task<> {
        co_await guardarAsincrono(cargado, [](Rumia& r) { (*r.corral)[0].siRumia = 11; }, &aqui);
    };
    // The other machine changes another pen, as its store saves.
    Rumia alla = *otroRumia();
    (*alla.corral)[1].noRumia = 1;
    const FechaHora versionInicial = sellarGuardado(alla.fechaActualizacion);
    alla = otro.local->guardar(alla);
    esperarTarea(otro.espejo->subir(cuenta.uid, alla, OrigenSubida::edicion, versionInicial));
    ASSERT_TRUE(esperarLaNube([&] { return almacen->trasElEntreacto.has_value(); }));
    EXPECT_TRUE(convergen([](const Rumia& r) { return rumianEn(r, 0) == 11 && noRumianEn(r, 1) == 1; }));
}

// A user clicking a counter: ten saves of the record within a second, each from the one
// before, while the echoes of the earlier pushes come back. Nobody is told that another
// machine saved after, and the last count ends everywhere.
TEST_P(EcoDeSubidaPropia, DiezGuardadosSeguidosNoAvisanDeOtroEquipo) {
    int reemplazos = 0;
    std::string aviso;
    OyenteCambios oyente(CambiosDeRegistros::delProceso().alReemplazar([&](const CambiosDeRegistros::Reemplazo& r) {
        ++reemplazos;
        aviso = espejo::textoDeReemplazo(r);
    }));
    Rumia r = *local();
    for (int vez = 1; vez <= 10; ++vez) {
        r = guardar(r, [vez](Rumia& x) { (*x.corral)[0].siRumia = 20 + vez; });
        QTest::qWait(vez % 3 * 60);
    }
    EXPECT_TRUE(convergen([](const Rumia& x) { return rumianEn(x, 0) == 30; }));
    ASSERT_TRUE(esperarLaNube([&] { return espejo->bandeja().vacia(); }));
    plugins::pruebas::dejarPasar();
    EXPECT_EQ(reemplazos, 0) << aviso;
    EXPECT_EQ(rumianEn(*local(), 0), 30);
}

INSTANTIATE_TEST_SUITE_P(Nube, EcoDeSubidaPropia, ::testing::ValuesIn(plugins::pruebas::fabricasNube()),
                         plugins::pruebas::nombreFabrica);

}  // namespace
}  // namespace ralvenix
