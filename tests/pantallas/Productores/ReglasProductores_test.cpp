// The producer screens' plain rules, each as a table: the list's order, contact lines and
// header form; the hub's tab area and header; the farm rows' texts; the add dialogs'
// records; the super-administrator check.
#include <gtest/gtest.h>

#include "base/FormasTexto.h"
#include "pantallas/Productores/DisposicionHubProductor.h"
#include "pantallas/Productores/Mediciones/TextosRegistroDeCampo.h"
#include "pantallas/Productores/RegistrosDeCampoNuevos.h"
#include "pantallas/Productores/ReglasListaProductores.h"
#include "pantallas/Productores/SuperAdministrador.h"

using namespace ralvenix;

namespace {

// The id marks each producer's place in the input, so the order can be told apart even where names
// repeat.
Productor productorLlamado(std::optional<std::string> nombre, std::int64_t id) {
    Productor p;
    p.id = id;
    p.nombre = std::move(nombre);
    return p;
}

}  // namespace

TEST(ReglasListaProductores, OrdenaPorUnidadesDeCodigoConLosSinNombrePrimero) {
    // Code units put capitals before small letters, so "Zeta" comes ahead of "alfa". The two
    // "alfa" (3 and 7) must keep their input order, which calls for a stable sort.
    std::vector<Productor> lista{productorLlamado("beta", 1), productorLlamado("Alfa", 2), productorLlamado("alfa", 3),
                                 productorLlamado(std::nullopt, 4), productorLlamado("Zeta", 5),
                                 productorLlamado("arroyo", 6), productorLlamado("alfa", 7)};
    ordenarProductoresPorNombre(lista);
    std::vector<std::int64_t> ids;
    for (const auto& p : lista) ids.push_back(p.id);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{4, 2, 5, 3, 7, 6, 1}));
}

TEST(ReglasListaProductores, LineasDeContactoYFormaDelEncabezado) {
    const struct {
        std::optional<std::string> texto;
        bool visible;
    } lineas[] = {{std::nullopt, false}, {"", false}, {"   ", false}, {"\t\n", false}, {" a@b.mx ", true}, {"5", true}};
    for (const auto& c : lineas) EXPECT_EQ(lineaContactoVisible(c.texto), c.visible) << c.texto.value_or("<none>");
    // The limit belongs to the narrow form: 900 is still narrow and 901 is not.
    const struct {
        int ancho;
        bool angosto;
    } anchos[] = {{400, true}, {899, true}, {900, true}, {901, false}, {1280, false}};
    for (const auto& c : anchos) EXPECT_EQ(encabezadoProductoresAngosto(c.ancho), c.angosto) << c.ancho;
}

TEST(DisposicionHubProductor, AlturaDeLosAccesosPorAnchoDeVentana) {
    // Each row of shortcuts takes 45: 37 high plus 8 of spacing. One row fits down to 828, two
    // give 90, three 135, and the narrowest case has seven rows: 7 * 37 + 6 * 8 + 8 = 315.
    const struct {
        int ancho;
        int alto;
    } casos[] = {{2000, 45}, {828, 45}, {827, 90}, {800, 90}, {400, 135}, {100, 7 * 37 + 6 * 8 + 8}};
    for (const auto& c : casos) EXPECT_EQ(_alturaAccesosProductor(c.ancho), c.alto) << c.ancho;
}

TEST(DisposicionHubProductor, ProporcionDelEncabezadoAlColapsar) {
    // The cases fit p = 1 - colapso / 180 held between 1/3 and 1: 90 gives 0.5, 120 gives 1/3, and
    // anything past that stays there, as does -10 at 1. The opacity equals p over this range.
    const struct {
        double colapso;
        double p;
        double opacidad;
        int lineas;
    } casos[] = {{-10, 1.0, 1.0, 2}, {0, 1.0, 1.0, 2}, {90, 0.5, 0.5, 2}, {120, 1.0 / 3, 1.0 / 3, 2}, {500, 1.0 / 3, 1.0 / 3, 2}};
    for (const auto& c : casos) {
        const double p = proporcionEncabezado(c.colapso);
        EXPECT_DOUBLE_EQ(p, c.p) << c.colapso;
        EXPECT_DOUBLE_EQ(opacidadLineasEncabezado(p), c.opacidad) << c.colapso;
        EXPECT_EQ(lineasNombreEncabezado(p), c.lineas) << c.colapso;
    }
    // Called directly because the proportions in the table stop at 1/3, which still gives two
    // lines. An opacity outside 0 to 1 becomes 0; 1.2 is not cut down to 1.
    EXPECT_EQ(lineasNombreEncabezado(0.3), 1);
    EXPECT_DOUBLE_EQ(opacidadLineasEncabezado(1.2), 0.0);
    EXPECT_DOUBLE_EQ(opacidadLineasEncabezado(-0.1), 0.0);
}

TEST(TextosRegistroDeCampo, FechaLargaEnHoraLocalYCorral) {
    EXPECT_EQ(textoFechaRegistroDeCampo(FechaHora::local(2025, 3, 7, 10)), "7 de marzo de 2025");
    // The same instant held as UTC must still print the local day.
    EXPECT_EQ(textoFechaRegistroDeCampo(FechaHora::local(2025, 3, 7, 10).aUtc()), "7 de marzo de 2025");
    EXPECT_EQ(textoFechaRegistroDeCampo(std::nullopt), "");
    EXPECT_EQ(textoCorralRegistroDeCampo(std::string("Corral 1")), "Corral 1");
    EXPECT_EQ(textoCorralRegistroDeCampo(std::nullopt), "");
}

TEST(RegistrosDeCampoNuevos, CuentaDeAnimales) {
    // Blank text counts as 0 animals. The last case is the largest 64-bit signed value, which a
    // detour through a double would not keep exactly.
    const struct {
        const char* texto;
        std::int64_t cuenta;
    } casos[] = {{"", 0}, {"  ", 0}, {" 12 ", 12}, {"0", 0}, {"9223372036854775807", 9223372036854775807}};
    for (const auto& c : casos) EXPECT_EQ(cuentaAnimalesNueva(c.texto), c.cuenta) << c.texto;
    // Digits followed by a letter are refused as a whole; the leading 12 is not taken.
    EXPECT_THROW(cuentaAnimalesNueva("12a"), ErrorFormato);
}

TEST(RegistrosDeCampoNuevos, CadaTipoPoneSusValoresYVuelveIgualPorSuMapa) {
    const FechaHora fecha = FechaHora::local(2025, 3, 7, 9, 30);
    // Name and count come with blanks to show that both are trimmed. The sieve value starts at 0.0
    // rather than missing, and uid stays empty in a new record.
    auto s4 = registroConCorralNuevo<SeparadorDeParticulas4>(7, fecha, "  Corral A ", " 12 ", std::string("TMR 2020"));
    EXPECT_EQ(s4.corral, "Corral A");
    EXPECT_EQ(s4.noAnimales, 12);
    EXPECT_EQ(s4.mallaMasBaja, 0.0);
    EXPECT_EQ(s4.mallaData, "TMR 2020");
    EXPECT_EQ(s4.idProductor, 7);
    EXPECT_TRUE(s4.uid.empty());
    EXPECT_FALSE(s4.eliminado);
    // A blank name is stored as empty text and a blank count as 0.
    auto d = registroConCorralNuevo<AnalisisDeDigestion>(7, fecha, "   ", "", std::nullopt);
    EXPECT_EQ(d.corral, "");
    EXPECT_EQ(d.noAnimales, 0);
    EXPECT_EQ(d.mallaAlta, 0.0);
    auto r = registroPorCorralesNuevo<Rumia>(7, fecha);
    // The pen list is present but empty, which is not the same as missing.
    ASSERT_TRUE(r.corral.has_value());
    EXPECT_TRUE(r.corral->empty());

    // Sends a record through its map into a fresh one of the same type. The two local ids are
    // copied by hand, so the comparison does not depend on the map carrying them.
    auto idaYVuelta = [](const auto& original) {
        std::decay_t<decltype(original)> leido;
        leido.id = original.id;
        leido.idProductor = original.idProductor;
        leido.fromMap(original.toMap());
        return leido;
    };
    const FechaHora enUtc = fecha.aUtc();
    // Takes the record by value so it can set the update time, which then has to survive the trip
    // as well; full equality covers the remaining compared fields.
    auto comprobar = [&](auto registro) {
        registro.fechaActualizacion = enUtc;
        EXPECT_EQ(idaYVuelta(registro), registro) << typeid(registro).name();
    };
    comprobar(registroConCorralNuevo<SeparadorDeParticulas3>(7, enUtc, "C", "3", std::string("HENILAJE")));
    comprobar(registroConCorralNuevo<SeparadorDeParticulas4>(7, enUtc, "C", "", std::string("TMR 2013")));
    comprobar(registroConCorralNuevo<AnalisisDeDigestion>(7, enUtc, "C", "4", std::nullopt));
    comprobar(registroPorCorralesNuevo<Rumia>(7, enUtc));
    comprobar(registroPorCorralesNuevo<ScoreHeces>(7, enUtc));
    comprobar(registroPorCorralesNuevo<CondicionCorporal>(7, enUtc));
}

TEST(SuperAdministrador, SoloSuperadminTrasRecortarYMinusculas) {
    // Blanks and tabs at the ends and letter case are ignored, but the rest must match whole: an
    // inner blank or a trailing "s" is enough to fail.
    const struct {
        const char* tipo;
        bool si;
    } casos[] = {{"superadmin", true}, {" SuperAdmin ", true}, {"SUPERADMIN\t", true}, {"super admin", false},
                 {"admin", false}, {"free", false}, {"", false}, {"superadmins", false}};
    for (const auto& c : casos) EXPECT_EQ(esSuperAdministrador(c.tipo), c.si) << c.tipo;
}
