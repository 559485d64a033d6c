#include "optimizacion/ValidacionSolicitud.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "ModelosFirebase/Enums/Enums.h"
#include "calculoDieta/IdsNutriente.h"
#include "calculoDieta/IndiceCatalogo.h"
#include "base/FormasTexto.h"
#include "base/TextoVisible.h"
#include "base/Utf8.h"
#include "optimizacion/ErrorSolicitud.h"
#include "optimizacion/LimitesSolicitud.h"

namespace ralvenix::optimizacion {
namespace {

// Where a value sits in the body, as the error names it. A step only points at its parent
// and spells the path when a check fails: a valid body of some 3,000 values costs no
// string building at all.
class Ruta {
public:
    Ruta() = default;
    Ruta clave(std::string_view k) const { return Ruta(this, k, 0, false); }
    Ruta posicion(std::size_t i) const { return Ruta(this, {}, i, true); }

    [[noreturn]] void fallar(const std::string& que) const {
        const std::string t = texto();
        throw ErrorSolicitud(t.empty() ? "La solicitud " + que : t + ": " + que);
    }

private:
    Ruta(const Ruta* padre, std::string_view clave, std::size_t indice, bool esPosicion)
        : padre_(padre), clave_(clave), indice_(indice), esPosicion_(esPosicion) {}

    std::string texto() const {
        if (padre_ == nullptr) return {};
        std::string t = padre_->texto();
        if (esPosicion_) return t + "[" + std::to_string(indice_) + "]";
        return t.empty() ? textoVisible(clave_) : t + "." + textoVisible(clave_);
    }

    // Each step lives on the stack of the check that made it, below its parent's.
    const Ruta* padre_ = nullptr;
    std::string_view clave_;
    std::size_t indice_ = 0;
    bool esPosicion_ = false;
};

// 1e9, 1e12 as such; 100 as it is.
std::string enNotacion(double limite) {
    if (limite <= 1000) return std::to_string(static_cast<int>(limite));
    return "1e" + std::to_string(static_cast<int>(std::lround(std::log10(limite))));
}

const Mapa& objeto(const Valor& v, const Ruta& r) {
    if (!v.esMapa()) r.fallar("debe ser un objeto.");
    return v.comoMapa();
}

const Lista& lista(const Valor& v, const Ruta& r, std::size_t maximo) {
    if (!v.esLista()) r.fallar("debe ser una lista.");
    if (v.comoLista().size() > maximo) r.fallar("admite como mucho " + std::to_string(maximo) + " elementos.");
    return v.comoLista();
}

// Refuses a key the object may not have; the key's own text may be what is wrong with it.
void soloClaves(const Mapa& m, const Ruta& r, std::initializer_list<std::string_view> admitidas) {
    for (const Mapa::Entrada& entrada : m) {
        const std::string_view clave = entrada.first;
        bool conocida = false;
        for (std::string_view a : admitidas) conocida = conocida || a == clave;
        if (conocida) continue;  // an admitted key is valid UTF-8 already
        if (!esUtf8Valido(clave)) r.fallar("tiene una clave que no es texto UTF-8 válido.");
        r.clave(clave).fallar("no es una clave admitida.");
    }
}

// The value under `clave`, or nothing when absent or null; a required one must be there.
const Valor* campo(const Mapa& m, const Ruta& r, std::string_view clave, bool requerido) {
    const Valor* v = m.buscar(clave);
    if (v != nullptr && v->esNulo()) v = nullptr;
    if (v == nullptr && requerido) r.clave(clave).fallar("es obligatorio.");
    return v;
}

void texto(const Valor* v, const Ruta& r) {
    if (v == nullptr) return;
    if (!v->esTexto()) r.fallar("debe ser un texto.");
    if (!esUtf8Valido(v->comoTexto())) r.fallar("no es texto UTF-8 válido.");
}

void booleano(const Valor* v, const Ruta& r) {
    if (v != nullptr && !v->esBooleano()) r.fallar("debe ser true o false.");
}

template <typename E>
void enumerado(const Valor* v, const Ruta& r) {
    texto(v, r);
    if (v != nullptr && !enumPorNombre<E>(v->comoTexto())) r.fallar("no es un valor conocido: " + textoVisible(v->comoTexto()));
}

// A finite number in [minimo, maximo]; the text names 0.001 as it is.
void numero(const Valor* v, const Ruta& r, double minimo, double maximo) {
    if (v == nullptr) return;
    const bool enRango = v->esNumero() && std::isfinite(v->comoNumero()) && v->comoNumero() >= minimo &&
                         v->comoNumero() <= maximo;
    if (enRango) return;
    const std::string desde = minimo == 0 ? "0" : minimo > 0 ? textoNumero(minimo) : "-" + enNotacion(maximo);
    r.fallar("debe ser un número entre " + desde + " y " + enNotacion(maximo) + ".");
}

void idCatalogo(const Valor* v, const Ruta& r) {
    if (v == nullptr) return;
    if (!v->esEntero() || v->comoEntero() < 1 || v->comoEntero() >= indiceCatalogo::kLimiteIds)
        r.fallar("debe ser un id del catálogo de nutrientes (1 a " + std::to_string(indiceCatalogo::kLimiteIds - 1) + ").");
}

void cantidad(const Mapa& m, const Ruta& r, std::string_view clave) {
    numero(campo(m, r, clave, true), r.clave(clave), -limites::kCantidad, limites::kCantidad);
}

void penalizacion(const Mapa& m, const Ruta& r, std::string_view clave) {
    numero(campo(m, r, clave, false), r.clave(clave), 0, limites::kPenalizacion);
}

void cotaSimple(const Valor& v, const Ruta& r) {
    const Mapa& m = objeto(v, r);
    soloClaves(m, r, {"cantidad", "tipoRestriccion", "penalizacion"});
    cantidad(m, r, "cantidad");
    enumerado<EnumTipoRestriccion>(campo(m, r, "tipoRestriccion", true), r.clave("tipoRestriccion"));
    penalizacion(m, r, "penalizacion");
}

void rango(const Valor& v, const Ruta& r) {
    const Mapa& m = objeto(v, r);
    soloClaves(m, r, {"cantidadMinima", "cantidadMaxima"});
    cotaSimple(*campo(m, r, "cantidadMinima", true), r.clave("cantidadMinima"));
    cotaSimple(*campo(m, r, "cantidadMaxima", true), r.clave("cantidadMaxima"));
}

void limiteDuro(const Valor* v, const Ruta& r) {
    if (v == nullptr) return;
    const Mapa& m = objeto(*v, r);
    soloClaves(m, r, {"valor"});
    cantidad(m, r, "valor");
}

void rangoLimite(const Valor& v, const Ruta& r) {
    const Mapa& m = objeto(v, r);
    soloClaves(m, r, {"optimo", "limiteDuroMinimo", "limiteDuroMaximo"});
    const Ruta ro = r.clave("optimo");
    const Mapa& optimo = objeto(*campo(m, r, "optimo", true), ro);
    soloClaves(optimo, ro, {"cantidadMinima", "cantidadMaxima", "penalizacionDeficit", "penalizacionExceso"});
    cantidad(optimo, ro, "cantidadMinima");
    cantidad(optimo, ro, "cantidadMaxima");
    penalizacion(optimo, ro, "penalizacionDeficit");
    penalizacion(optimo, ro, "penalizacionExceso");
    limiteDuro(campo(m, r, "limiteDuroMinimo", false), r.clave("limiteDuroMinimo"));
    limiteDuro(campo(m, r, "limiteDuroMaximo", false), r.clave("limiteDuroMaximo"));
}

// The four bound fields a nutrient restriction and a line restriction share.
void cotas(const Mapa& m, const Ruta& r) {
    enumerado<EnumCondicionRestriccion>(campo(m, r, "condicion", true), r.clave("condicion"));
    if (const Valor* v = campo(m, r, "minimo", false)) cotaSimple(*v, r.clave("minimo"));
    if (const Valor* v = campo(m, r, "maximo", false)) cotaSimple(*v, r.clave("maximo"));
    if (const Valor* v = campo(m, r, "rango", false)) rango(*v, r.clave("rango"));
    if (const Valor* v = campo(m, r, "rangoLimite", false)) rangoLimite(*v, r.clave("rangoLimite"));
    booleano(campo(m, r, "activo", false), r.clave("activo"));
}

void restriccionNutricional(const Valor& v, const Ruta& r) {
    const Mapa& m = objeto(v, r);
    soloClaves(m, r,
               {"idNutriente", "condicion", "minimo", "maximo", "rango", "rangoLimite", "observaciones", "activo",
                "color", "usarEnSolver", "usoSolverConfigurado"});
    idCatalogo(campo(m, r, "idNutriente", true), r.clave("idNutriente"));
    cotas(m, r);
    texto(campo(m, r, "observaciones", false), r.clave("observaciones"));
    texto(campo(m, r, "color", false), r.clave("color"));
    booleano(campo(m, r, "usarEnSolver", false), r.clave("usarEnSolver"));
    booleano(campo(m, r, "usoSolverConfigurado", false), r.clave("usoSolverConfigurado"));
}

void requerimiento(const Valor& v, const Ruta& r) {
    const Mapa& m = objeto(v, r);
    // The dates are what older programs still sent; the optimiser does not read them.
    soloClaves(m, r,
               {"uid", "nombre", "descripcion", "tipoModelo", "restricciones", "eliminado", "creacionUsuario",
                "tipoGanado", "fechaCreacion", "fechaActualizacion"});
    for (std::string_view k : {"uid", "nombre", "descripcion"}) texto(campo(m, r, k, false), r.clave(k));
    enumerado<EnumTipoModeloRestriccion>(campo(m, r, "tipoModelo", false), r.clave("tipoModelo"));
    enumerado<EnumTipoGanado>(campo(m, r, "tipoGanado", false), r.clave("tipoGanado"));
    booleano(campo(m, r, "eliminado", false), r.clave("eliminado"));
    booleano(campo(m, r, "creacionUsuario", false), r.clave("creacionUsuario"));
    const Ruta rr = r.clave("restricciones");
    const Lista& restricciones = lista(*campo(m, r, "restricciones", true), rr, limites::kRestricciones);
    for (std::size_t i = 0; i < restricciones.size(); ++i) restriccionNutricional(restricciones[i], rr.posicion(i));
}

void valorNutriente(const Valor& v, const Ruta& r) {
    const Mapa& m = objeto(v, r);
    soloClaves(m, r, {"idComponente", "valor"});
    idCatalogo(campo(m, r, "idComponente", true), r.clave("idComponente"));
    // A null value counts 0, as the feed editor leaves an empty field. Dry matter is a
    // share of the kg as fed: none (water), or enough that a ration given in dry matter
    // does not call for kg as fed past what the solver can count.
    const Valor* id = m.buscar("idComponente");
    if (id->comoEntero() == idNutriente::kMS) {
        const Valor* valor = campo(m, r, "valor", false);
        numero(valor, r.clave("valor"), 0, 100);
        if (valor != nullptr && valor->comoNumero() > 0 && valor->comoNumero() < limites::kMateriaSecaMinima)
            r.clave("valor").fallar("debe ser 0 (sin materia seca) o un número entre 0.01 y 100.");
    } else
        numero(campo(m, r, "valor", false), r.clave("valor"), -limites::kValorNutriente, limites::kValorNutriente);
}

void linea(const Valor& v, const Ruta& r) {
    const Mapa& m = objeto(v, r);
    soloClaves(m, r, {"uid", "nombre", "componentesNutricionales", "precio", "restriccionIngrediente"});
    texto(campo(m, r, "uid", true), r.clave("uid"));
    texto(campo(m, r, "nombre", false), r.clave("nombre"));
    const Ruta rc = r.clave("componentesNutricionales");
    const Lista& valores = lista(*campo(m, r, "componentesNutricionales", true), rc, limites::kValoresPorAlimento);
    for (std::size_t i = 0; i < valores.size(); ++i) valorNutriente(valores[i], rc.posicion(i));
    numero(campo(m, r, "precio", true), r.clave("precio"), 0, limites::kPrecio);
    if (const Valor* ri = campo(m, r, "restriccionIngrediente", false)) {
        const Ruta rr = r.clave("restriccionIngrediente");
        const Mapa& restriccion = objeto(*ri, rr);
        soloClaves(restriccion, rr, {"condicion", "minimo", "maximo", "rango", "rangoLimite", "activo"});
        cotas(restriccion, rr);
    }
}

}  // namespace

void validarSolicitud(const Valor& solicitud) {
    const Ruta raiz;
    const Mapa& m = objeto(solicitud, raiz);
    soloClaves(m, raiz, {"requerimiento", "alimentos", "kgTotales", "baseKgTotales"});
    requerimiento(*campo(m, raiz, "requerimiento", true), raiz.clave("requerimiento"));
    const Ruta ra = raiz.clave("alimentos");
    const Lista& alimentos = lista(*campo(m, raiz, "alimentos", true), ra, limites::kLineas);
    for (std::size_t i = 0; i < alimentos.size(); ++i) linea(alimentos[i], ra.posicion(i));
    // Below a gram a ration has no amount to speak of, and the bounds over it would grow
    // past what the solver holds.
    numero(campo(m, raiz, "kgTotales", true), raiz.clave("kgTotales"), limites::kKgTotalesMinimo, limites::kKgTotales);
    const Ruta rb = raiz.clave("baseKgTotales");
    const Valor* base = campo(m, raiz, "baseKgTotales", true);
    texto(base, rb);
    if (base->comoTexto() != "bh" && base->comoTexto() != "ms") rb.fallar("debe ser \"bh\" o \"ms\".");
}

}  // namespace ralvenix::optimizacion
