// What each writer puts into its map for a newly constructed record: the keys in their
// order, each value's kind, and the forms written for absent values ("null", null, the
// empty text, "0", "TMR 2013"), which other accounts and older versions rely on.

#include <gtest/gtest.h>

#include <functional>

#include "base/Json.h"
#include "modelos/Mensajes/copiaUserDieta.h"
#include "modelos/Productores/copiaProductor.h"
#include "modelos/alimentos.h"
#include "modelos/requeriments.h"

namespace ralvenix {
namespace {

const FechaHora kInstante = FechaHora::utc(2025, 3, 7, 14, 5, 9);

template <class R>
R registroDeCampoNuevo() {
    R r;
    r.fechaActualizacion = kInstante;
    return r;
}

UserDieta dietaNueva() {
    UserDieta d;
    d.fechaMod = kInstante;
    return d;
}

#define CEROS_ALIMENTO                                                                                 \
    R"("Forraje":"0.0","MS":"0.0","FDN":"0.0","PC":"0.0","Almidon":"0.0","Azucar":"0.0","FAD":"0.0",)" \
    R"("CNF":"0.0","Grasa":"0.0","ENL_Mcal_kg":"0.0","Eng_Mcal_kg":"0.0","EM_Mcal_kg":"0.0",)"         \
    R"("Enm_Mcal_kg":"0.0","Ca":"0.0","P":"0.0","PNDR":"0.0","PS":"0.0")"

#define COMUNES_NUEVOS R"("uid":"","uidProductor":"","fechaActualizacion":"2025-03-07T14:05:09.000Z","eliminado":false)"

#define DIETA_NUEVA                                                                                         \
    R"("nombre":"null","descripcion":"null","pesoVivo":"0.0","promedioLitros":"0.0","CMS":"0.0",)"          \
    R"("fechaMod":"2025-03-07 14:05:09.000Z","tipo":"","nota":"","enRevision":"false","idDeRevision":"",)"  \
    R"("kilogramosMateriaSeca":"0.0","kilogramosBaseHumeda":"0.0","porcentajeDeForrage":"0.0",)"            \
    R"("MateriaSecaDeLaRacion":"0.0","costoDeLaRacion":"0.0","costoPorKGenBaseHumeda":"0.0",)"              \
    R"("ajusteDeLaDieta":"0.0","EM_Mcal_kg":"0.0","ENL_Mcal_kg":"0.0","Eng_Mcal_kg":"0.0",)"                \
    R"("Enm_Mcal_kg":"0.0","almidon":"0.0","azucar":"0.0","CNF":"0.0","PC":"0.0","PS":"0.0","PNDR":"0.0",)" \
    R"("FDN":"0.0","FDA":"0.0","Grasa":"0.0","Ca":"0.0","P":"0.0","precioKgCompra":"0.0",)"                 \
    R"("precioKgVenta":"0.0","NumeroAnimales":"0","pesoVivoDeEntrada":"0.0","gananciaPesoEsp":"0.0",)"      \
    R"("DiasEnFase":"0","ubicacion":"","precioLeche":"0.0","mermaVenta":"0.0","mermaCompra":"0.0",)"        \
    R"("agregarBS":false)"

struct CasoEscritura {
    const char* nombre;
    std::function<Mapa()> escribir;
    const char* json;
};

class FormaDeEscritura : public testing::TestWithParam<CasoEscritura> {};

TEST_P(FormaDeEscritura, deUnRegistroNuevo) { EXPECT_EQ(escribirJson(Valor(GetParam().escribir())), GetParam().json); }

INSTANTIATE_TEST_SUITE_P(
    Registros, FormaDeEscritura,
    testing::Values(
        CasoEscritura{"UserDieta", [] { return dietaNueva().toMapNoAlimOrReq(); }, "{" DIETA_NUEVA "}"},
        CasoEscritura{"CopiaUserDieta", [] { return CopiaUserDieta::toCopyFirestore(dietaNueva(), {}, std::nullopt); },
                      R"({"Alimentos":[],"Requerimiento":{},)" DIETA_NUEVA "}"},
        CasoEscritura{"AlimentosDietas", [] { return AlimentosDietas{}.toMap(); },
                      R"({"precioKg":"0.0","materiaSecaAlim":"0.0","BH_kg":"0.0","BH_p":"0.0","nombre":"null",)"
                      R"("tipo":[],)" CEROS_ALIMENTO R"(,"databaseVersion":"0"})"},
        CasoEscritura{"Alimentos", [] { return Alimentos{}.toMap(); },
                      R"({"nombre":null,"tipo":[],)" CEROS_ALIMENTO "}"},
        CasoEscritura{"RequerimentsDietas", [] { return RequerimentsDietas(-1).toMap(); },
                      R"({"nombre":"","tipo":"","FDN":"","FAD":"","Almidon":"","Azucar":"","CNF":"",)"
                      R"("Enm_Mcal_kg":"","ENL_Mcal_kg":"","Eng_Mcal_kg":"","Grasa":"","PC":"","PNDR":"","PS":"",)"
                      R"("Ca":"","P":"","EM_Mcal_kg":""})"},
        CasoEscritura{"AnalisisDeDigestion", [] { return registroDeCampoNuevo<AnalisisDeDigestion>().toMap(); },
                      R"({"corral":null,"fecha":"null","mallaAlta":"null","mallaMedia":"null","mallaBaja":"null",)"
                      R"("noAnimales":null,)" COMUNES_NUEVOS "}"},
        CasoEscritura{"SeparadorDeParticulas3", [] { return registroDeCampoNuevo<SeparadorDeParticulas3>().toMap(); },
                      R"({"corral":"","fecha":"","mallaAlta":"","mallaMedia":"","mallaBaja":"","noAnimales":"",)"
                      R"("mallaData":"TMR 2013",)" COMUNES_NUEVOS "}"},
        CasoEscritura{"SeparadorDeParticulas4", [] { return registroDeCampoNuevo<SeparadorDeParticulas4>().toMap(); },
                      R"({"corral":"","fecha":"","mallaAlta":"","mallaMedia":"","mallaBaja":"","mallaMasBaja":"",)"
                      R"("noAnimales":"","mallaData":"TMR 2013",)" COMUNES_NUEVOS "}"},
        CasoEscritura{"Rumia", [] { return registroDeCampoNuevo<Rumia>().toMap(); },
                      R"({"fecha":"null","corrales":[],)" COMUNES_NUEVOS "}"},
        CasoEscritura{"CorralRumia", [] { return CorralRumia{}.toMap(); },
                      R"({"nombre":"","siRumia":null,"noRumia":null,"masticando":null})"},
        CasoEscritura{"CorralScoreHeces", [] { return CorralScoreHeces{}.toMap(); },
                      R"({"nombre":"","nombreTipo":"","min":"null","correcto":"null","max":"null","hecesValor":null})"},
        CasoEscritura{"CorralCondicionCorporal", [] { return CorralCondicionCorporal{}.toMap(); },
                      R"({"nombre":"","nombreTipo":"","min":"null","correcto":"null","max":"null","vacaValor":null})"},
        CasoEscritura{"CopiaProductor", [] { return CopiaProductor::toFirestore(Productor{}, {}, {}); },
                      R"({"nombre":null,"imagen":"","noTelefono":"","correo":"","dietas":[],"separadorP3":[],)"
                      R"("separadorP4":[],"rumia":[],"scoreDeHeces":[],"digestion":[],"condicionCorporal":[]})"}),
    [](const testing::TestParamInfo<CasoEscritura>& info) { return std::string(info.param.nombre); });

TEST(UserDietaEscrita, formasDeNumerosYAusencias) {
    UserDieta d = dietaNueva();
    d.pesoVivo = 600;
    d.NumeroAnimales = 50;
    d.mermaCompra.reset();
    d.agregarBS.reset();
    const Mapa m = d.toMapNoAlimOrReq();
    EXPECT_EQ(m.size(), 43u);
    EXPECT_EQ(*m.buscar("pesoVivo"), Valor("600.0"));
    EXPECT_EQ(*m.buscar("NumeroAnimales"), Valor("50"));
    EXPECT_EQ(*m.buscar("mermaCompra"), Valor("0"));  // not "0.0": the absent form
    EXPECT_EQ(*m.buscar("agregarBS"), Valor(false));
}

TEST(UserDietaEscrita, sinFechaModNoSeEscribe) {
    try {
        (void)UserDieta{}.toMapNoAlimOrReq();
        FAIL() << "a diet without fechaMod was written";
    } catch (const ErrorCampoSinValor& e) {
        EXPECT_NE(std::string(e.what()).find("fechaMod"), std::string::npos);
    }
    EXPECT_THROW((void)CopiaUserDieta::toCopyFirestore(UserDieta{}, {}, std::nullopt), ErrorCampoSinValor);
}

TEST(RegistroDeCampoNuevo, valoresDeConstruccion) {
    const FechaHora antes = FechaHora::ahoraUtc();
    const Rumia r;
    EXPECT_EQ(r.id, kIdAutomatico);
    EXPECT_EQ(r.uid, "");
    EXPECT_EQ(r.uidProductor, "");
    EXPECT_FALSE(r.eliminado);
    EXPECT_TRUE(r.fechaActualizacion.esUtc());
    EXPECT_FALSE(r.fechaActualizacion < antes);
    EXPECT_FALSE(r.idProductor || r.fecha || r.corral);
}

}  // namespace
}  // namespace ralvenix
