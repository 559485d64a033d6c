#include "optimizacion/FormulacionDieta.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ModelosFirebase/CatalogoNutrientes.h"
#include "calculoDieta/AlimentoCompuesto.h"
#include "calculoDieta/CoeficienteNutriente.h"
#include "calculoDieta/IdsNutriente.h"
#include "calculoDieta/ValoresNutrientesAlimento.h"
#include "ModelosFirebase/CompatibilidadRestriccionesSolver.h"
#include "base/FormasTexto.h"
#include "optimizacion/ErrorSolicitud.h"
#include "optimizacion/ErrorTiempoAgotado.h"
#include "optimizacion/LimitesSolicitud.h"

namespace ralvenix::optimizacion {

// A quantity of the diet that bounds apply to, with what the diagnosis calls it.
struct FormulacionDieta::Magnitud {
    enum class Forma { media, suma, porcentajeBaseHumeda, inclusion };
    Forma forma = Forma::media;
    std::vector<double> coeficientes;  // per line: c, or the feed's MS for id 1
    int columna = -1;                  // the line of an inclusion bound
    std::optional<std::int64_t> idNutriente;
    std::string nombre;
    std::string unidad;  // "%", "kg", … ("" for a nutrient outside the catalogue)
    std::string tipoDura;
};

namespace {

constexpr double kInf = ProgramaLineal::kInfinito;
using idNutriente::kMS;

// How far apart the dearest cost and the unit of cost the solver works in may be. Within
// this the solver keeps every cost finite and far from the values it cannot hold; a cost
// smaller than the dearest over this counts as nothing beside it.
constexpr double kRangoCostos = 1e12;

// The least share of dry matter in a ration given in kg as fed.
constexpr double kMateriaSecaMinimaTotal = 0.001;

std::string nombreNutriente(std::int64_t id) {
    const ComponenteNutricional* fila = CatalogoComponentesNutricionales::obtenerPorId(id);
    return fila ? fila->nombre + " (" + fila->abreviatura + ")" : "Nutriente " + std::to_string(id);
}

}  // namespace

FormulacionDieta::FormulacionDieta(const SolicitudOptimizacion& solicitud, std::chrono::steady_clock::time_point limite)
    : limite_(limite) {
    for (const LineaSolicitud& linea : solicitud.lineas) {
        materiaSeca_.push_back(obtenerValorNutriente(linea.alimento, kMS) / 100);
        programa_.agregarColumna(linea.precio);
    }
    if (std::none_of(materiaSeca_.begin(), materiaSeca_.end(), [](double w) { return w > 0; }))
        throw ErrorSolicitud("Ningún alimento de la dieta tiene materia seca.");
    aplicarRequerimiento(solicitud);
    aplicarInclusiones(solicitud);
    aplicarTotal(solicitud);
    programa_.escalar(solicitud.kgTotales, escalaCostos(solicitud));
}

// The solver's unit of cost is the cheapest positive price: its tolerance then counts
// against the prices the ration is made of, never against a dear line it leaves out (a
// unit set by the dearest price made every cheap price look alike to it). Only when the
// dearest cost, price or penalty, lies more than kRangoCostos above that unit is the unit
// raised, so that no cost grows past what the solver can hold.
double FormulacionDieta::escalaCostos(const SolicitudOptimizacion& solicitud) const {
    double precioMenor = kInf, costoMayor = penalizacionMayor_;
    for (const LineaSolicitud& linea : solicitud.lineas) {
        if (linea.precio > 0) precioMenor = std::min(precioMenor, linea.precio);
        costoMayor = std::max(costoMayor, linea.precio);
    }
    if (!(costoMayor > 0)) return 1.0;
    const double unidad = precioMenor < kInf ? precioMenor : costoMayor;
    return std::max(unidad, costoMayor / kRangoCostos);
}

void FormulacionDieta::comprobarLimite() const {
    if (std::chrono::steady_clock::now() >= limite_) throw ErrorTiempoAgotado();
}

void FormulacionDieta::aplicarRequerimiento(const SolicitudOptimizacion& solicitud) {
    std::vector<ValoresNutrientesAlimento> valores;
    valores.reserve(solicitud.lineas.size());
    for (const LineaSolicitud& linea : solicitud.lineas) valores.emplace_back(linea.alimento);

    for (const RestriccionNutricional& r : solicitud.requerimiento.restricciones) {
        comprobarLimite();
        if (!r.activo || !r.usarEnSolver) continue;
        const std::int64_t id = r.idNutriente;
        if (auto motivo = CompatibilidadRestriccionesSolver::motivo(id)) {
            noAplicadas_.push_back(
                Mapa{{"idNutriente", id}, {"nombre", nombreNutriente(id)}, {"motivo", std::string(*motivo)}});
            continue;
        }
        Magnitud m;
        switch (formaAporte(id)) {
            case FormaAporte::mediaMateriaSeca: m.forma = Magnitud::Forma::media; break;
            case FormaAporte::sumaMateriaSeca: m.forma = Magnitud::Forma::suma; break;
            case FormaAporte::porcentajeBaseHumeda: m.forma = Magnitud::Forma::porcentajeBaseHumeda; break;
        }
        for (const ValoresNutrientesAlimento& v : valores)
            m.coeficientes.push_back(m.forma == Magnitud::Forma::porcentajeBaseHumeda ? v(kMS)
                                                                                      : coeficienteNutriente(id, v));
        m.idNutriente = id;
        m.nombre = nombreNutriente(id);
        const ComponenteNutricional* fila = CatalogoComponentesNutricionales::obtenerPorId(id);
        m.unidad = fila ? std::string(etiqueta(fila->unidad)) : "";
        m.tipoDura = "Restricción dura";
        aplicarCotas(m, r);
    }
}

void FormulacionDieta::aplicarInclusiones(const SolicitudOptimizacion& solicitud) {
    for (std::size_t i = 0; i < solicitud.lineas.size(); ++i) {
        const LineaSolicitud& linea = solicitud.lineas[i];
        if (!linea.restriccionIngrediente || !linea.restriccionIngrediente->activo) continue;
        Magnitud m;
        m.forma = Magnitud::Forma::inclusion;
        m.columna = static_cast<int>(i);
        m.nombre = linea.nombre();
        m.unidad = "kg";
        m.tipoDura = "Inclusión dura";
        aplicarCotas(m, *linea.restriccionIngrediente);
    }
}

void FormulacionDieta::aplicarTotal(const SolicitudOptimizacion& solicitud) {
    const double k = kgTotales_ = solicitud.kgTotales;
    ProgramaLineal::Terminos totalBH, totalMS, materiaSecaMinima;
    for (std::size_t i = 0; i < materiaSeca_.size(); ++i) {
        totalBH.emplace_back(static_cast<int>(i), 1.0);
        if (materiaSeca_[i] != 0) totalMS.emplace_back(static_cast<int>(i), materiaSeca_[i]);
        materiaSecaMinima.emplace_back(static_cast<int>(i), materiaSeca_[i] - kMateriaSecaMinimaTotal);
    }
    CotaDura cota;
    cota.nombre = "Cantidad total";
    cota.tipo = "Objetivo";
    if (solicitud.baseMateriaSeca) {
        cota.fila = programa_.agregarFila(totalMS, k, k);
        filaBaseHumeda_ = programa_.agregarFila(totalBH, -kInf, kInf);
        baseMateriaSeca_ = true;
        cota.sentido = textoNumero(k) + " kg materia seca";
    } else {
        cota.fila = programa_.agregarFila(totalBH, k, k);
        cota.sentido = textoNumero(k) + " kg base húmeda";
        programa_.agregarFila(materiaSecaMinima, 0, kInf);
    }
    filaTotal_ = cota.fila;
    cotasDuras_.push_back(std::move(cota));
}

void FormulacionDieta::soltarCota(const CotaDura& cota) {
    if (cota.fila != filaTotal_) {
        programa_.liberarFila(cota.fila);
        return;
    }
    programa_.acotarFila(cota.fila, limites::kKgTotalesSugeridoMinimo, limites::kKgTotalesSugeridoMaximo);
    if (baseMateriaSeca_) programa_.acotarFila(filaBaseHumeda_, 0, limites::kKgBaseHumedaSugeridoMaximo);
}

void FormulacionDieta::restaurarCota(const CotaDura& cota) {
    programa_.restaurarFila(cota.fila);
    if (cota.fila == filaTotal_ && baseMateriaSeca_) programa_.restaurarFila(filaBaseHumeda_);
}

double FormulacionDieta::totalDe(const std::vector<double>& solucion) const {
    double total = 0;
    for (std::size_t i = 0; i < materiaSeca_.size() && i < solucion.size(); ++i)
        total += baseMateriaSeca_ ? materiaSeca_[i] * solucion[i] : solucion[i];
    return total;
}

// Nutrient restrictions and inclusion restrictions carry the same four kinds of bound;
// only the one named by `condicion` applies, and a missing one applies nothing.
template <typename R>
void FormulacionDieta::aplicarCotas(const Magnitud& m, const R& r) {
    auto simple = [&](const ConfiguracionRestriccionSimple& cota, bool minimo) {
        acotar(m, cota.cantidad, minimo, cota.tipoRestriccion == EnumTipoRestriccion::dura, cota.penalizacion);
    };
    switch (r.condicion) {
        case EnumCondicionRestriccion::minimo:
            if (r.minimo) simple(*r.minimo, true);
            break;
        case EnumCondicionRestriccion::maximo:
            if (r.maximo) simple(*r.maximo, false);
            break;
        case EnumCondicionRestriccion::rango:
            if (r.rango) {
                simple(r.rango->cantidadMinima, true);
                simple(r.rango->cantidadMaxima, false);
            }
            break;
        case EnumCondicionRestriccion::rangoLimite:
            if (r.rangoLimite) {
                const ConfiguracionRangoLimite& z = *r.rangoLimite;
                if (z.limiteDuroMinimo) acotar(m, z.limiteDuroMinimo->valor, true, true, std::nullopt);
                if (z.limiteDuroMaximo) acotar(m, z.limiteDuroMaximo->valor, false, true, std::nullopt);
                acotar(m, z.optimo.cantidadMinima, true, false, z.optimo.penalizacionDeficit.value_or(0));
                acotar(m, z.optimo.cantidadMaxima, false, false, z.optimo.penalizacionExceso.value_or(0));
            }
            break;
    }
}

void FormulacionDieta::acotar(const Magnitud& m, double limite, bool minimo, bool dura,
                              std::optional<double> penalizacion) {
    using Forma = Magnitud::Forma;
    ProgramaLineal::Terminos terminos;
    double lado = 0;  // the row reads Σ terminos ≥ lado (a minimum) or ≤ lado (a maximum)
    bool suministrado = false;
    if (m.forma == Forma::inclusion) {
        terminos.emplace_back(m.columna, 1.0);
        lado = limite;
        suministrado = true;
    } else {
        for (std::size_t i = 0; i < m.coeficientes.size(); ++i) {
            const double c = m.coeficientes[i], w = materiaSeca_[i];
            double a = 0;
            switch (m.forma) {
                case Forma::media: a = w * (c - limite); break;
                case Forma::suma: a = w * c; break;
                case Forma::porcentajeBaseHumeda: a = c - limite; break;
                case Forma::inclusion: break;
            }
            if (!std::isfinite(a))
                throw ErrorSolicitud("Los valores de " + m.nombre + " en los alimentos son demasiado grandes.");
            if (a != 0) terminos.emplace_back(static_cast<int>(i), a);
            if (w > 0 && c > 0) suministrado = true;
        }
        lado = m.forma == Forma::suma ? limite : 0.0;
    }
    if (!std::isfinite(limite)) throw ErrorSolicitud("El límite de " + m.nombre + " no es un número finito.");

    if (dura) {
        CotaDura cota;
        cota.fila = programa_.agregarFila(terminos, minimo ? lado : -kInf, minimo ? kInf : lado);
        cota.idNutriente = m.idNutriente;
        cota.nombre = m.nombre;
        cota.tipo = m.tipoDura;
        cota.sentido = std::string(minimo ? "mínimo " : "máximo ") + textoNumero(limite) +
                       (m.unidad.empty() ? "" : " " + m.unidad);
        cotasDuras_.push_back(std::move(cota));
        if (minimo && limite > 0 && m.idNutriente && !suministrado) {
            Valor item = Mapa{{"idNutriente", *m.idNutriente}, {"nombre", m.nombre}};
            if (std::find(sinFuente_.begin(), sinFuente_.end(), item) == sinFuente_.end())
                sinFuente_.push_back(std::move(item));
        }
        return;
    }
    const double p = penalizacion.value_or(0);
    if (!(p >= 0) || !std::isfinite(p))
        throw ErrorSolicitud("La penalización de " + m.nombre + " debe ser un número no negativo.");
    penalizacionMayor_ = std::max(penalizacionMayor_, p);
    const int holgura = programa_.agregarColumna(p);
    terminos.emplace_back(holgura, minimo ? 1.0 : -1.0);
    programa_.agregarFila(terminos, minimo ? lado : -kInf, minimo ? kInf : lado);
}

}  // namespace ralvenix::optimizacion
