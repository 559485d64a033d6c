#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

#include "servicios/dietaNueva/ProviderDietaPrueba_apoyo.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace ediciones_estado_dieta {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinito = std::numeric_limits<double>::infinity();

bool cerca(double a, double b) { return std::abs(a - b) < 1e-9; }

RestriccionNutricional restriccion(std::int64_t idNutriente, bool activo = true) {
    RestriccionNutricional r;
    r.idNutriente = idNutriente;
    r.activo = activo;
    return r;
}

// The diet of every case: A (50 % dry matter) 10 kg at 2, B (80 %) 30 kg at 1, and one
// restriction on crude protein.
class Ediciones : public ProviderDietaPrueba {
protected:
    ProviderDietaNuevo& preparar() {
        lineaConAlimento(alimento("A", {{1, 50}}), 10, 2);
        lineaConAlimento(alimento("B", {{1, 80}}), 30, 1);
        requerimiento->restricciones.push_back(restriccion(202));
        return cargado();
    }
};

struct CasoEdicion {
    std::string nombre;
    std::function<void(ProviderDietaNuevo&)> editar;
    bool guarda;  // queues one store of the diet
    // What the state (and, for a stored edit, the diet stored) shows afterwards.
    std::function<bool(const ProviderDietaNuevo&, const ModeloDieta&)> hecho;
};

class Edicion : public Ediciones, public testing::WithParamInterface<CasoEdicion> {};

// Each edit changes the state, recalculates, queues one store when it is stored, and
// notifies once; the store, when there is one, comes before the notification and holds
// the edit.
TEST_P(Edicion, RecalculaGuardaUnaVezYNotificaUnaVez) {
    const auto& c = GetParam();
    auto& estado = preparar();
    c.editar(estado);
    esperar(estado.esperarGuardados());
    const Diario esperado = c.guarda ? Diario{"guardarModeloDieta", "notificar"} : Diario{"notificar"};
    EXPECT_EQ(tomarDiario(), esperado);
    ASSERT_EQ(almacen->dietasGuardadas.size(), c.guarda ? 1u : 0u);
    EXPECT_TRUE(c.hecho(estado, c.guarda ? almacen->dietasGuardadas[0] : *dieta));
    EXPECT_FALSE(estado.mensajeError);
}

INSTANTIATE_TEST_SUITE_P(
    Operaciones, Edicion,
    testing::Values(
        CasoEdicion{"Cantidad", [](auto& e) { e.fijarKgLinea(e.alimentos()[0], 20); }, true,
                    [](const auto& e, const auto& d) {
                        return d.ingredientes[0]->kgBH == 20 && cerca(e.kgBHTotales, 50) && cerca(e.kgMSTotales, 34);
                    }},
        CasoEdicion{"Precio", [](auto& e) { e.fijarPrecioLinea(e.alimentos()[1], 3); }, true,
                    [](const auto& e, const auto& d) {
                        return d.ingredientes[1]->costoKg == 3 && cerca(e.costoKgBH, 110.0 / 40);
                    }},
        CasoEdicion{"Nombre", [](auto& e) { e.fijarNombreDieta("Lote 2"); }, true,
                    [](const auto&, const auto& d) { return d.nombre == "Lote 2"; }},
        CasoEdicion{"Descripcion", [](auto& e) { e.fijarDescripcionDieta("Secas"); }, true,
                    [](const auto&, const auto& d) { return d.descripcion == "Secas"; }},
        CasoEdicion{"DatosDeLaDieta",
                    [](auto& e) { e.cambiarDatosDieta(9, reglas::kPrecio, [](ModeloDieta& d) { d.precioLeche = 9; }); },
                    true,
                    [](const auto&, const auto& d) { return d.precioLeche == 9; }},
        CasoEdicion{"Etapa",
                    [](auto& e) {
                        ModeloRequerimiento r;
                        r.uid = "req2";
                        e.elegirRequerimiento(r);
                    },
                    true,
                    [](const auto& e, const auto& d) {
                        return d.uidRequerimiento == "req2" && e.requerimiento().uid == "req2";
                    }},
        CasoEdicion{"EscalarEnBaseHumeda", [](auto& e) { e.escalarDieta(80, false); }, true,
                    [](const auto& e, const auto& d) {
                        return cerca(d.ingredientes[0]->kgBH, 20) && cerca(d.ingredientes[1]->kgBH, 60) &&
                               cerca(e.kgBHTotales, 80);
                    }},
        CasoEdicion{"EscalarEnBaseSeca", [](auto& e) { e.escalarDieta(58, true); }, true,
                    [](const auto& e, const auto& d) {
                        return cerca(e.kgMSTotales, 58) && cerca(d.ingredientes[0]->kgBH, 20);
                    }},
        CasoEdicion{"Requerimiento",
                    [](auto& e) {
                        ModeloRequerimiento r;
                        r.nombre = "Editado";
                        e.reemplazarRequerimiento(r);
                    },
                    false, [](const auto& e, const auto&) { return e.requerimiento().nombre == "Editado"; }},
        CasoEdicion{"Restriccion",
                    [](auto& e) { e.fijarRestriccion(0, restriccion(202, false)); },
                    false, [](const auto& e, const auto&) { return !e.requerimiento().restricciones[0].activo; }},
        CasoEdicion{"RestriccionDeUnaLinea",
                    [](auto& e) { e.fijarRestriccionIngrediente(e.alimentos()[1], RestriccionIngrediente{}); }, false,
                    [](const auto& e, const auto&) { return e.alimentos()[1]->restriccionIngrediente.has_value(); }},
        CasoEdicion{"BaseDeLasCantidades", [](auto& e) { e.fijarAjusteBS(true); }, false,
                    [](const auto& e, const auto&) { return e.ajusteBS == true; }}),
    [](const auto& info) { return info.param.nombre; });

struct CasoRechazo {
    std::string nombre;
    std::function<void(ProviderDietaNuevo&)> editar;
};

class Rechazo : public Ediciones, public testing::WithParamInterface<CasoRechazo> {};

// A refused edit raises the text for the user and changes, stores and notifies nothing.
TEST_P(Rechazo, NoCambiaNiGuardaNiNotifica) {
    auto& estado = preparar();
    const ModeloDieta antes = dieta->copia();
    const auto lineas = [](const ModeloDieta& d) {
        std::vector<IngredienteDieta> l;
        for (const auto& i : d.ingredientes) l.push_back(*i);
        return l;
    };
    const auto restricciones = requerimiento->restricciones;
    EXPECT_THROW(GetParam().editar(estado), ErrorEstadoDieta);
    QCoreApplication::processEvents();
    EXPECT_TRUE(diario->empty());
    EXPECT_EQ(lineas(*dieta), lineas(antes));
    EXPECT_EQ(dieta->nombre, antes.nombre);
    EXPECT_EQ(requerimiento->restricciones, restricciones);
    EXPECT_TRUE(cerca(estado.kgBHTotales, 40));
}

INSTANTIATE_TEST_SUITE_P(
    Operaciones, Rechazo,
    testing::Values(CasoRechazo{"CantidadNoNumero", [](auto& e) { e.fijarKgLinea(e.alimentos()[0], kNaN); }},
                    CasoRechazo{"CantidadInfinita", [](auto& e) { e.fijarKgLinea(e.alimentos()[0], kInfinito); }},
                    CasoRechazo{"CantidadNegativa", [](auto& e) { e.fijarKgLinea(e.alimentos()[0], -1); }},
                    CasoRechazo{"LineaAjena", [](auto& e) { e.fijarKgLinea(entrada(alimento("A"), 10), 5); }},
                    CasoRechazo{"CantidadSobreElTecho", [](auto& e) { e.fijarKgLinea(e.alimentos()[0], 1e11); }},
                    CasoRechazo{"PrecioNoNumero", [](auto& e) { e.fijarPrecioLinea(e.alimentos()[0], kNaN); }},
                    CasoRechazo{"PrecioInfinito", [](auto& e) { e.fijarPrecioLinea(e.alimentos()[0], kInfinito); }},
                    CasoRechazo{"PrecioNegativo", [](auto& e) { e.fijarPrecioLinea(e.alimentos()[0], -1); }},
                    CasoRechazo{"PrecioSobreElTecho", [](auto& e) { e.fijarPrecioLinea(e.alimentos()[0], 1e7); }},
                    CasoRechazo{"PesoVivoNoNumero",
                                [](auto& e) {
                                    e.cambiarDatosDieta(kNaN, reglas::kPesoVivo, [](ModeloDieta& d) { d.nombre = "x"; });
                                }},
                    CasoRechazo{"LitrosNegativos",
                                [](auto& e) {
                                    e.cambiarDatosDieta(-1, reglas::kLitrosLeche, [](ModeloDieta& d) { d.nombre = "x"; });
                                }},
                    CasoRechazo{"PrecioLecheSobreElTecho",
                                [](auto& e) {
                                    e.cambiarDatosDieta(1e12, reglas::kPrecio, [](ModeloDieta& d) { d.nombre = "x"; });
                                }},
                    CasoRechazo{"EscalaSobreElTecho", [](auto& e) { e.escalarDieta(1e11, false); }},
                    CasoRechazo{"NombreVacio", [](auto& e) { e.fijarNombreDieta(""); }},
                    CasoRechazo{"RestriccionQueYaNoExiste",
                                [](auto& e) { e.fijarRestriccion(1, RestriccionNutricional{}); }},
                    CasoRechazo{"RestriccionDeLineaAjena",
                                [](auto& e) {
                                    e.fijarRestriccionIngrediente(entrada(alimento("A"), 1), RestriccionIngrediente{});
                                }},
                    // 100,000 kg of dry matter over feeds of 72.5 % dry matter are 137,931 kg as fed.
                    CasoRechazo{"EscalaEnBaseSecaSobreElTechoComoSeDa", [](auto& e) { e.escalarDieta(100'000, true); }},
                    CasoRechazo{"EscalaNegativa", [](auto& e) { e.escalarDieta(-5, false); }},
                    CasoRechazo{"EscalaInfinitaEnBaseSeca", [](auto& e) { e.escalarDieta(kInfinito, true); }}),
    [](const auto& info) { return info.param.nombre; });

// Two edits in a row while the store is slow: the second store starts only when the first
// has ended, so an older diet never lands over a newer one.
TEST_F(Ediciones, LosGuardadosNoSeAdelantan) {
    auto& estado = preparar();
    almacen->esperar = true;
    estado.fijarKgLinea(estado.alimentos()[0], 5);
    estado.fijarKgLinea(estado.alimentos()[0], 7);
    esperar(estado.esperarGuardados());
    EXPECT_EQ(tomarDiario(), (Diario{"guardarModeloDieta", "notificar", "notificar", "fin guardarModeloDieta",
                                     "guardarModeloDieta", "fin guardarModeloDieta"}));
    ASSERT_EQ(almacen->dietasGuardadas.size(), 2u);
    EXPECT_EQ(almacen->dietasGuardadas.back().ingredientes[0]->kgBH, 7);
}

// A failed store becomes the pending message; the edit stays in memory and the next store
// carries it.
TEST_F(Ediciones, UnGuardadoFallidoQuedaComoMensaje) {
    auto& estado = preparar();
    almacen->errorDieta = "Error guardar alimento: disco lleno";
    estado.fijarKgLinea(estado.alimentos()[0], 20);
    esperar(estado.esperarGuardados());
    ASSERT_TRUE(estado.mensajeError);
    EXPECT_EQ(estado.mensajeError->mensaje, "Error guardar alimento: disco lleno");
    EXPECT_EQ(tomarDiario(), (Diario{"guardarModeloDieta", "notificar", "notificar"}));
    EXPECT_TRUE(almacen->dietasGuardadas.empty());
    EXPECT_TRUE(cerca(estado.kgBHTotales, 50));

    almacen->errorDieta.reset();
    estado.descartarMensaje();
    EXPECT_FALSE(estado.mensajeError);
    estado.fijarPrecioLinea(estado.alimentos()[1], 3);
    esperar(estado.esperarGuardados());
    ASSERT_EQ(almacen->dietasGuardadas.size(), 1u);
    EXPECT_EQ(almacen->dietasGuardadas[0].ingredientes[0]->kgBH, 20);
}

// A store during a nutrient test writes the lines the feeds' own values give (the dry
// matter of each line included); the end of the test gives the calculation those values back.
TEST_F(Ediciones, UnaPruebaDeNutrientesNoLlegaALoGuardado) {
    auto& estado = preparar();
    const auto lineas = [](const ModeloDieta& d) {
        std::vector<IngredienteDieta> l;
        for (const auto& i : d.ingredientes) l.push_back(*i);
        return l;
    };
    const auto materiaSecaDeA = [&]() -> double& {
        for (auto& v : estado.alimentos()[0]->alimento.componentesNutricionales)
            if (v.idComponente == 1) return v.valor;
        throw std::logic_error("sin materia seca");
    };
    estado.fijarKgLinea(estado.alimentos()[0], 20);
    esperar(estado.esperarGuardados());
    const auto sinPrueba = lineas(almacen->dietasGuardadas.back());

    estado.iniciarPruebas();
    materiaSecaDeA() = 90;
    estado.calcularDieta();
    EXPECT_TRUE(cerca(estado.kgMSTotales, 18 + 24));
    estado.fijarKgLinea(estado.alimentos()[0], 20);  // stored again while the test runs
    esperar(estado.esperarGuardados());
    ASSERT_EQ(almacen->dietasGuardadas.size(), 2u);
    EXPECT_EQ(lineas(almacen->dietasGuardadas.back()), sinPrueba);

    estado.terminarPruebas();
    EXPECT_EQ(materiaSecaDeA(), 50);
    EXPECT_TRUE(cerca(estado.kgMSTotales, 10 + 24));
    EXPECT_EQ(lineas(*dieta), sinPrueba);
}

// A line whose amount cannot be stored (written before the editor refused such amounts)
// is reported instead of stored.
TEST_F(Ediciones, UnaCantidadGuardadaInvalidaSeInformaSinGuardar) {
    auto& estado = preparar();
    dieta->ingredientes[1]->kgBH = kNaN;
    estado.fijarKgLinea(estado.alimentos()[0], 20);
    esperar(estado.esperarGuardados());
    EXPECT_TRUE(almacen->dietasGuardadas.empty());
    ASSERT_TRUE(estado.mensajeError);
    EXPECT_EQ(estado.mensajeError->mensaje,
              "No se guardó la dieta: la cantidad de Alimento B debe ser un número mayor o igual a cero.");
}

}  // namespace ediciones_estado_dieta
