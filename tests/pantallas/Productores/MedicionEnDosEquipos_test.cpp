// A farm measurement screen (the three-sieve separator) open here while the other machine
// of the account (a store and a mirror of its own on the same backend) edits or deletes
// its record: each machine's change of another field ends on both machines and in the
// cloud; a remote edit is shown at once when nothing is unsaved, and kept beside a change
// of the screen's still on its way; a remote deletion closes the screen with one message,
// and nothing is stored again.
#include <gtest/gtest.h>

#include <QPointer>

#include "UI/Marco/ColaAlertas.h"
#include "pantallas/Productores/Mediciones/DialogoValorMedicion.h"
#include "pantallas/Productores/Mediciones/PantallaMallas.h"
#include "pantallas/Productores/apoyo/PruebaDosEquipos.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

class MedicionEnDosEquipos : public PruebaDosEquipos {
protected:
    std::optional<Mapa> documento() { return entorno.documentoNube("mediciones_separador3", uidSeparador); }
    void cambiarRemoto() {
        otro.editar<SeparadorDeParticulas3>(uidSeparador, [](SeparadorDeParticulas3& r) { r.noAnimales = 30; });
    }
    // Weight `fila` typed and accepted; the dialog (it closes, and goes, once stored).
    QPointer<DialogoValorMedicion> pesar(PantallaMallas* p, const QString& texto, std::size_t fila = 0) {
        iniciarSinEsperar(p->editarPeso(fila));
        QPointer<DialogoValorMedicion> d = dialogo<DialogoValorMedicion>();
        if (!d) return d;
        d->controlador().fijarTexto(texto);
        botonCon(d, QStringLiteral("Aceptar"))->click();
        return d;
    }
    static bool cerrado(const QPointer<DialogoValorMedicion>& d) {
        return esperarQue([&] { return !d || d->cerrado(); }, kEsperaRemota);
    }
    // Both changes on this machine, the other and in the cloud.
    bool ambosEnTodas() {
        auto ambos = [](const SeparadorDeParticulas3& r) { return r.noAnimales == 30 && r.mallaAlta == 25.0; };
        return esperarQue([&] { return separadorLocal() && ambos(*separadorLocal()); }, kEsperaRemota) &&
               esperarQue([&] { return ambos(separadorEnLaNube()); }, kEsperaRemota) &&
               esperarQue([&] { return otro.registro<SeparadorDeParticulas3>(uidSeparador) &&
                                       ambos(*otro.registro<SeparadorDeParticulas3>(uidSeparador)); },
                          kEsperaRemota);
    }

    // The screen ends showing both machines' changes: the other's head count and these
    // weights. On its way it may show, for a moment, the other machine's version made
    // before a weight of this one reached the cloud, until the merged version comes back.
    static void muestraAmbos(PantallaMallas* p, const QStringList& pesos) {
        EXPECT_TRUE(esperarQue(
            [&] { return p->datos().at(1) == QStringLiteral("30") && p->pesos().mid(0, pesos.size()) == pesos; },
            kEsperaRemota))
            << "shows " << p->datos().at(1).toStdString() << " head and weights "
            << p->pesos().join(QStringLiteral(", ")).toStdString();
    }
};

TEST_P(MedicionEnDosEquipos, AbiertaAntesDelCambioDelOtroEquipoQuedanAmbosCampos) {
    PantallaMallas* p = abrirSeparador();
    ASSERT_NE(p, nullptr);
    cambiarRemoto();
    // Nothing unsaved here: the screen shows it.
    ASSERT_TRUE(esperarQue([&] { return p->datos().at(1) == QStringLiteral("30"); }, kEsperaRemota));

    auto d = pesar(p, QStringLiteral("25"));
    ASSERT_TRUE(d);
    ASSERT_TRUE(cerrado(d));
    EXPECT_TRUE(ambosEnTodas());
    muestraAmbos(p, {"25.0g"});
}

TEST_P(MedicionEnDosEquipos, ElCambioRemotoLlegaMientrasElPropioSeGuardaYQuedanAmbos) {
    PantallaMallas* p = abrirSeparador();
    ASSERT_NE(p, nullptr);
    // The weight's store (and its push) still on their way when the other machine saves.
    auto d = pesar(p, QStringLiteral("25"));
    ASSERT_TRUE(d);
    cambiarRemoto();
    ASSERT_TRUE(cerrado(d));
    EXPECT_TRUE(ambosEnTodas());
    muestraAmbos(p, {"25.0g"});
}

TEST_P(MedicionEnDosEquipos, SeguidasDeUnCambioRemotoLasPesadasDeAquiNoSePierden) {
    // Several weights in a row here (each store's push and echo overlapping the next
    // store), the other machine's change among them.
    PantallaMallas* p = abrirSeparador();
    ASSERT_NE(p, nullptr);
    const std::vector<QString> valores{QStringLiteral("25"), QStringLiteral("40"), QStringLiteral("35")};
    for (std::size_t i = 0; i < valores.size(); ++i) {
        auto d = pesar(p, valores[i], i);
        ASSERT_TRUE(d);
        if (i == 1) cambiarRemoto();
        ASSERT_TRUE(cerrado(d));
    }
    auto todos = [](const SeparadorDeParticulas3& r) {
        return r.noAnimales == 30 && r.mallaAlta == 25.0 && r.mallaMedia == 40.0 && r.mallaBaja == 35.0;
    };
    EXPECT_TRUE(esperarQue([&] { return separadorLocal() && todos(*separadorLocal()); }, kEsperaRemota));
    EXPECT_TRUE(esperarQue([&] { return todos(separadorEnLaNube()); }, kEsperaRemota));
    EXPECT_TRUE(esperarQue([&] {
        const auto r = otro.registro<SeparadorDeParticulas3>(uidSeparador);
        return r && todos(*r);
    }, kEsperaRemota));
    muestraAmbos(p, {"25.0g", "40.0g", "35.0g"});
}

TEST_P(MedicionEnDosEquipos, EliminadoEnElOtroEquipoCierraLaPantallaSinGuardarloOtraVez) {
    // A weight stored here just before: its push and echo may still be on their way.
    PantallaMallas* p = abrirSeparador();
    ASSERT_NE(p, nullptr);
    QPointer<QWidget> pantalla = p;
    auto d = pesar(p, QStringLiteral("25"));
    ASSERT_TRUE(d);
    ASSERT_TRUE(cerrado(d));
    entorno.e.despejarAlertas();
    otro.eliminar("mediciones_separador3", uidSeparador);
    EXPECT_TRUE(esperarQue([&] { return !pantalla || entorno.e.marco()->pantallaActual() != pantalla.data(); },
                           kEsperaRemota));
    EXPECT_TRUE(esperarQue([&] {
        return entorno.e.marco()->alertas().textoVisible() == QStringLiteral("Este registro se eliminó en otro equipo");
    }, kEsperaRemota));
    EXPECT_TRUE(esperarQue([&] { return !separadorLocal(); }, kEsperaRemota));
    VentanaPrueba::procesar();
    EXPECT_FALSE(separadorLocal()) << "stored again";
    const auto doc = documento();
    ASSERT_TRUE(doc);
    const Valor* eliminado = doc->buscar("eliminado");
    EXPECT_TRUE(eliminado && eliminado->esBooleano() && eliminado->comoBooleano()) << "pushed again";
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Nube, MedicionEnDosEquipos, ::testing::ValuesIn(plugins::pruebas::fabricasNube()),
                         plugins::pruebas::nombreFabrica);
