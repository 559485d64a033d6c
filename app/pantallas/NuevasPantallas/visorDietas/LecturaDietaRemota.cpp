#include "pantallas/NuevasPantallas/visorDietas/LecturaDietaRemota.h"

#include <algorithm>

#include "base/ErrorLecturaMapa.h"
#include "base/FormasTexto.h"

namespace ralvenix::visorDietas {
namespace {

std::string textoDe(const Valor* v) {
    if (!v || v->esNulo()) return {};
    return v->esTexto() ? v->comoTexto() : v->aTexto();
}

std::string textoCampo(const Mapa& m, const char* clave) { return textoDe(m.buscar(clave)); }

void agregarPendiente(std::vector<std::string>& pendientes, const std::set<std::string>& preguntados,
                      const std::string& uid) {
    if (uid.empty() || preguntados.count(uid)) return;
    if (std::find(pendientes.begin(), pendientes.end(), uid) == pendientes.end()) pendientes.push_back(uid);
}

}  // namespace

double numeroFirestore(const Valor* valor) {
    if (valor && valor->esNumero()) return valor->comoNumero();
    std::string t = textoDe(valor);
    std::replace(t.begin(), t.end(), ',', '.');
    try {
        return parseDecimalEstricto(t);
    } catch (const std::exception&) {
        return 0;
    }
}

FechaHora fechaFirestore(const Valor* valor) {
    if (valor && valor->esMarcaTiempo()) return valor->comoMarcaTiempo().aFechaHora();
    if (valor && valor->esFechaHora()) return valor->comoFechaHora().aUtc();
    try {
        return parseFecha(textoDe(valor)).aUtc();
    } catch (const std::exception&) {
        return FechaHora::utc(1970, 1, 1);
    }
}

ModeloDieta dietaDesdeFirestore(const Mapa& m, const std::string& idDocumento) {
    ModeloDieta d;
    d.uid = idDocumento;
    d.nombre = textoCampo(m, "nombre");
    d.descripcion = textoCampo(m, "descripcion");
    d.observaciones = textoCampo(m, "observaciones");
    d.ubicacion = textoCampo(m, "ubicacion");
    d.uidProductor = textoCampo(m, "uidProductor");
    d.uidRequerimiento = textoCampo(m, "uidRequerimiento");
    d.fechaCreacion = fechaFirestore(m.buscar("fechaCreacion"));
    d.fechaActualizacion = fechaFirestore(m.buscar("fechaActualizacion"));
    const Valor* eliminado = m.buscar("eliminado");
    d.eliminado = eliminado && eliminado->esBooleano() && eliminado->comoBooleano();
    const Valor* tipo = m.buscar("tipoGanado");
    d.tipoGanado = (tipo && tipo->esTexto() ? enumPorNombre<EnumTipoGanado>(tipo->comoTexto()) : std::nullopt)
                       .value_or(EnumTipoGanado::GanadoLechero);
    if (const Valor* lineas = m.buscar("ingredientes"); lineas && !lineas->esNulo()) {
        if (!lineas->esLista()) throw ErrorLecturaMapa("ingredientes", "se esperaba una lista");
        for (const Valor& v : lineas->comoLista()) {
            if (!v.esMapa()) continue;
            const Mapa& l = v.comoMapa();
            auto linea = std::make_shared<IngredienteDieta>();
            linea->uidAlimento = textoCampo(l, "uidAlimento");
            linea->kgBH = numeroFirestore(l.buscar("kgBH"));
            linea->costoKg = numeroFirestore(l.buscar("costoKg"));
            linea->materiaSecaAlimento = numeroFirestore(l.buscar("materiaSecaAlimento"));
            d.ingredientes.push_back(std::move(linea));
        }
    }
    const auto numero = [&](const char* clave) { return numeroFirestore(m.buscar(clave)); };
    d.pesoVivo = numero("pesoVivo");
    d.promedioLitrosAnimalLeche = numero("promedioLitrosAnimalLeche");
    d.precioLeche = numero("precioLeche");
    d.precioCompraKg = numero("precioCompraKg");
    d.mermaCompra = numero("mermaCompra");
    d.pesoVivoDeEntrada = numero("pesoVivoDeEntrada");
    d.gdpEsperado = numero("gdpEsperado");
    d.precioDeVenta = numero("precioDeVenta");
    d.mermaVenta = numero("mermaVenta");
    d.grasa = numero("grasa");
    d.prot = numero("prot");
    d.lactosa = numero("lactosa");
    // Cut toward zero; a value beyond the integers' range (or not a number) keeps 0.
    const auto entero = [&](const char* clave) -> std::int64_t {
        const double v = numero(clave);
        return v > -9.2e18 && v < 9.2e18 ? static_cast<std::int64_t>(v) : 0;
    };
    d.numeroDeAnimales = entero("numeroDeAnimales");
    d.diasEnFase = entero("diasEnFase");
    return d;
}

std::vector<ModeloDieta> dietasParaMostrar(std::vector<ModeloDieta> dietas) {
    std::erase_if(dietas, [](const ModeloDieta& d) { return d.eliminado; });
    std::stable_sort(dietas.begin(), dietas.end(),
                     [](const ModeloDieta& a, const ModeloDieta& b) { return a.fechaActualizacion > b.fechaActualizacion; });
    return dietas;
}

RecorridoAlimentos::RecorridoAlimentos(const ModeloDieta& dieta) {
    for (const auto& linea : dieta.ingredientes) agregarPendiente(pendientes_, preguntados_, linea->uidAlimento);
}

std::vector<std::string> RecorridoAlimentos::siguienteLote() {
    std::vector<std::string> lote;
    for (auto it = pendientes_.begin(); it != pendientes_.end() && lote.size() < kLote;) {
        if (!preguntados_.count(*it)) lote.push_back(*it);
        it = pendientes_.erase(it);
    }
    for (const std::string& uid : lote) preguntados_.insert(uid);
    return lote;
}

void RecorridoAlimentos::agregarIngredientes(const ModeloAlimentoBase& alimento) {
    for (const auto& i : alimento.ingredientesConcentrado) agregarPendiente(pendientes_, preguntados_, i.uidAlimento);
}

std::vector<std::string> uidsAlimentosParaGuardar(const ModeloDieta& dieta, const AlimentosPorUid& alimentos) {
    std::vector<std::string> pendientes;
    const std::set<std::string> ninguno;
    for (const auto& linea : dieta.ingredientes) agregarPendiente(pendientes, ninguno, linea->uidAlimento);
    std::set<std::string> visitados;
    std::vector<std::string> resultado;
    for (std::size_t i = 0; i < pendientes.size(); ++i) {
        const std::string uid = pendientes[i];
        if (!visitados.insert(uid).second) continue;
        const auto it = alimentos.find(uid);
        if (it == alimentos.end()) continue;
        resultado.push_back(uid);
        if (it->second.tipoAlimento != EnumTipoAlimentoBase::concentrado) continue;
        for (const auto& ingrediente : it->second.ingredientesConcentrado)
            agregarPendiente(pendientes, ninguno, ingrediente.uidAlimento);
    }
    return resultado;
}

bool propioAlDescargar(const ModeloAlimentoBase& alimento, bool delOtroUsuario) {
    return delOtroUsuario || alimento.tipoAlimento == EnumTipoAlimentoBase::concentrado || alimento.creacionUsuario;
}

}  // namespace ralvenix::visorDietas
