// The reports read their state and change nothing, name the diet's own producer, and
// refuse a herd without cows or servings.

#include <gtest/gtest.h>

#include "apoyo/EsperarTarea.h"
#include "pantallas/Productores/Dietas/pdf_DietaPorVaca.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "pantallas/pdf/DietaDePrueba.h"
#include "pantallas/pdf/ErrorReporte.h"
#include "pantallas/pdf/LecturaPdf.h"
#include "pantallas/pdf/LineaReporte.h"
#include "pantallas/pdf/pdf.h"
#include "servicios/baseDeDatos/IsarService.h"

namespace ralvenix::pruebas {
namespace {

std::string textoPdf(const QByteArray& pdf) {
    std::string r;
    for (const auto& pagina : prueba::leerPdf({pdf.begin(), pdf.end()}).paginas) r += pagina;
    return r;
}

// A concentrate of two feeds (half each) whose recipe now costs 3.00 and has 50 % dry
// matter, while the diet line still says 1.00 and the feed 20 %.
std::shared_ptr<AlimentoCompuesto> concentradoDesactualizado() {
    auto c = lineaDePrueba(alimentoDePrueba("Concentrado propio", 20, 10), 4, 1.0);
    c->esConcentrado = true;
    c->alimento.tipoAlimento = EnumTipoAlimentoBase::concentrado;
    for (const char* nombre : {"Grano A", "Grano B"}) {
        auto ingrediente = alimentoDePrueba(nombre, 50, 10);
        c->alimento.ingredientesConcentrado.push_back(IngredienteConcentrado{ingrediente.uid, 50, 3.0});
        c->ingredientesConcentrado.push_back(ingrediente);
    }
    return c;
}

TEST(ArreglosReportes, LaHojaNoCambiaLasLineasDelEditorPeroImprimeLaRecetaActual) {
    EntornoPantallas entorno;
    auto p = dietaDePrueba(EnumTipoGanado::GanadoLechero, 1);
    auto c = concentradoDesactualizado();
    p->dietaActual().ingredientes.push_back(c->ingrediente);
    auto entradas = p->alimentos();
    entradas.push_back(c);
    p->cargarEntradasUnidas(std::move(entradas));
    const IngredienteDieta lineaAntes = *c->ingrediente;
    const auto nutrientesAntes = c->alimento.componentesNutricionales;

    const std::string texto = textoPdf(esperarTarea(makePDF_DietaPorVaca(p, 10, 2)));

    EXPECT_EQ(*c->ingrediente, lineaAntes);
    EXPECT_EQ(c->alimento.componentesNutricionales, nutrientesAntes);
    EXPECT_NE(texto.find("Concentrado propio 3.00$ 50.00% 4.00 kg 2.00 kg"), std::string::npos) << texto;
}

// A line whose feed was deleted is printed as the editor shows it, with its kg, before the
// others, and counts in no figure: the diet report and the feeding sheet add up to the
// editor's totals.
TEST(ArreglosReportes, LaLineaDeUnAlimentoEliminadoSeImprimeFueraDeLosCalculos) {
    EntornoPantallas entorno;
    auto p = dietaConAlimentoEliminado(EnumTipoGanado::GanadoLechero, 3, 1);
    ASSERT_EQ(p->lineasFaltantes().size(), 1u);
    ASSERT_EQ(p->alimentos().size(), 2u);
    // The named line wraps in its cell: its name, then its kg alone.
    const std::string linea = "Alimento eliminado · Alfalfa henificada (no cuenta en los";
    const std::string reporte = textoPdf(esperarTarea(makePdf(p, {"1 de enero de 2025", "Ana"})));
    const std::string hoja = textoPdf(esperarTarea(makePDF_DietaPorVaca(p, 10, 2)));
    for (const std::string& texto : {reporte, hoja}) {
        const auto donde = texto.find(linea);
        ASSERT_NE(donde, std::string::npos) << texto;
        EXPECT_LT(donde, texto.find("Maíz rolado")) << texto;
        EXPECT_NE(texto.find("Total: 25.00 kg"), std::string::npos) << texto;
    }
    EXPECT_NE(reporte.find("BH TOTAL: 25.00 kg"), std::string::npos) << reporte;
    EXPECT_NE(hoja.find("Kg BH: 25.00"), std::string::npos) << hoja;
}

// A concentrate of two feeds, one of them deleted: both reports print its line with what
// counts (the 2 kg of the other feed, at its values), name the deleted one, and add up what
// the editor adds up.
TEST(ArreglosReportes, UnConcentradoConUnIngredienteEliminadoSeImprimeConLoQueCuenta) {
    EntornoPantallas entorno;
    auto p = dietaDePrueba(EnumTipoGanado::GanadoLechero, 1);
    auto c = concentradoDesactualizado();
    c->ingredientesConcentrado.pop_back();
    c->ingredientesAusentes = {{"uid-Grano B", MotivoFaltante::eliminado, "Grano B"}};
    ProviderDietaNuevo::actualizarResumenConcentrado(*c);
    p->dietaActual().ingredientes.push_back(c->ingrediente);
    auto entradas = p->alimentos();
    entradas.push_back(c);
    p->cargarEntradasUnidas(std::move(entradas));
    ASSERT_NEAR(p->kgBHTotales, 12, 1e-9);
    const std::string reporte = textoPdf(esperarTarea(makePdf(p, {"1 de enero de 2025", "Ana"})));
    const std::string hoja = textoPdf(esperarTarea(makePDF_DietaPorVaca(p, 10, 2)));
    for (const std::string& texto : {reporte, hoja}) {
        EXPECT_NE(texto.find("Concentrado propio (sin Grano B, alimento"), std::string::npos) << texto;
        EXPECT_NE(texto.find("Total: 12.00 kg"), std::string::npos) << texto;
    }
    EXPECT_NE(reporte.find("3.00$ 50.00% 2.00 kg 1.00 kg"), std::string::npos) << reporte;
    EXPECT_NE(reporte.find("BH TOTAL: 12.00 kg"), std::string::npos) << reporte;
    EXPECT_NE(hoja.find("Kg BH: 12.00"), std::string::npos) << hoja;
}

// A store beside a shared catalogue that holds, or does not hold, every feed the store
// lacks: a feed not held is then a shared one not downloaded, or an own one on its way.
class AlmacenConCatalogo : public AlmacenDietaConAlimentos {
public:
    AlmacenConCatalogo(std::vector<ModeloAlimentoBase> alimentos, bool enCatalogo)
        : AlmacenDietaConAlimentos(std::move(alimentos)), enCatalogo_(enCatalogo) {}
    bool enCatalogoCompartido(const std::string&) const override { return enCatalogo_; }

private:
    bool enCatalogo_;
};

// A diet with a line in each state the editor shows: counted, its feed deleted (held marked
// deleted, named by its mark), its feed not here (on its way, or not downloaded when the
// shared catalogue holds it). Both reports print every line, those without their feed first in the
// editor's order and in its words, and add up only the counted ones, as the editor does.
TEST(ArreglosReportes, CadaLineaSeImprimeEnElEstadoQueElEditorMuestra) {
    EntornoPantallas entorno;
    for (const auto& [enCatalogo, noAqui] :
         {std::pair{false, "Alimento por llegar"}, std::pair{true, "Alimento sin descargar"}}) {
        SCOPED_TRACE(noAqui);
        const auto base = dietaDePrueba(EnumTipoGanado::GanadoLechero, 4);  // 10, 12.5, 15, 17.5 kg
        std::vector<ModeloAlimentoBase> guardados;
        for (std::size_t i = 0; i < base->alimentos().size(); ++i) {
            if (i == 2) continue;  // not here
            guardados.push_back(base->alimentos()[i]->alimento);
            if (i == 1) guardados.back().eliminado = true;
        }
        auto p = std::make_shared<ProviderDietaNuevo>(std::make_shared<ModeloDieta>(base->dietaActual()),
                                                      std::make_shared<ModeloRequerimiento>(base->requerimiento()),
                                                      std::make_shared<AlmacenConCatalogo>(std::move(guardados), enCatalogo));
        esperarTarea(p->cargarValoresIniciales());
        ASSERT_EQ(p->alimentos().size(), 2u);
        const std::string reporte = textoPdf(esperarTarea(makePdf(p, {"1 de enero de 2025", "Ana"})));
        const std::string hoja = textoPdf(esperarTarea(makePDF_DietaPorVaca(p, 10, 2)));
        const std::string lineaNoAqui = std::string(noAqui) + " (no cuenta en los";
        for (const std::string& texto : {reporte, hoja}) {
            const auto eliminada = texto.find("Alimento eliminado · Alfalfa henificada (no cuenta en los");
            const auto faltante = texto.find(lineaNoAqui);
            ASSERT_NE(eliminada, std::string::npos) << texto;
            ASSERT_NE(faltante, std::string::npos) << texto;
            EXPECT_LT(eliminada, faltante) << texto;
            EXPECT_LT(faltante, texto.find("Maíz rolado")) << texto;
            EXPECT_NE(texto.find("Soya pasta"), std::string::npos) << texto;
            EXPECT_NE(texto.find("Total: 27.50 kg"), std::string::npos) << texto;
        }
        EXPECT_NE(reporte.find(" - - 15.00 kg - - -"), std::string::npos) << reporte;
        EXPECT_NE(reporte.find("BH TOTAL: 27.50 kg"), std::string::npos) << reporte;
        EXPECT_NE(hoja.find("Kg BH: 27.50"), std::string::npos) << hoja;
    }
}

// The line of a feed not counted says why in the editor's words and names the feed when
// its name is known; it shows only its kg as fed and adds to no total.
TEST(ArreglosReportes, LaLineaSinSuAlimentoDiceElMotivoYNombraAlAlimento) {
    using reporte::lineaSinAlimento;
    const struct {
        MotivoFaltante motivo;
        const char* nombre;
        const char* celda;
    } casos[] = {
        {MotivoFaltante::eliminado, "", "Alimento eliminado (no cuenta en los cálculos)"},
        {MotivoFaltante::eliminado, "Maíz rolado", "Alimento eliminado · Maíz rolado (no cuenta en los cálculos)"},
        {MotivoFaltante::sinDescargar, "", "Alimento sin descargar (no cuenta en los cálculos)"},
        {MotivoFaltante::porLlegar, "Silo", "Alimento por llegar · Silo (no cuenta en los cálculos)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.celda);
        const std::vector<reporte::LineaReporte> lineas{lineaSinAlimento(c.motivo, c.nombre, 4),
                                                        reporte::LineaReporte{"Heno", 6, 2, 90, false}};
        const reporte::TotalesLineas t = reporte::totalesDe(lineas);
        EXPECT_DOUBLE_EQ(t.kgBH, 6);
        EXPECT_DOUBLE_EQ(t.costo, 12);
        EXPECT_EQ(reporte::textosLinea(lineas[0], t),
                  (std::vector<std::string>{c.celda, "-", "-", "4.00 kg", "-", "-", "-"}));
    }
}

TEST(ArreglosReportes, ElReporteNombraAlProductorDeLaDieta) {
    EntornoPantallas entorno;
    for (auto [uid, nombre] : std::vector<std::pair<std::string, std::string>>{{"p-a", "Granja A"}, {"p-b", "Granja B"}}) {
        Productor productor;
        productor.uid = uid;
        productor.nombre = nombre;
        esperarTarea(puertosPantallas().isar().createProductor(productor));
    }
    struct Caso {
        std::string uid;
        std::string esperado;
    };
    for (const auto& c : std::vector<Caso>{{"p-b", "Productor: Granja B"}, {"p-a", "Productor: Granja A"},
                                           {"", "Productor: Sin productor"}, {"otro", "Productor: Sin productor"}}) {
        auto p = dietaDePrueba(EnumTipoGanado::GanadoEngorda, 1);
        p->dietaActual().uidProductor = c.uid;
        const std::string texto = textoPdf(esperarTarea(makePdf(p, {"1 de enero de 2025", "Ana"})));
        EXPECT_NE(texto.find(c.esperado), std::string::npos) << c.uid << "\n" << texto;
    }
}

TEST(ArreglosReportes, UnaHojaSinServidasFallaConSuMensaje) {
    EntornoPantallas entorno;
    auto p = dietaDePrueba(EnumTipoGanado::GanadoLechero, 2);
    try {
        esperarTarea(makePDF_DietaPorVaca(p, 10, 0));
        ADD_FAILURE() << "sin servidas";
    } catch (const reporte::ErrorReporte& e) {
        EXPECT_STREQ(e.what(), "El número de vacas y de servidas debe ser mayor que 0.");
    }
}

}  // namespace
}  // namespace ralvenix::pruebas
