#include "servicios/sincronizacion/EtiquetasDeRegistros.h"

#include "modelos/Productores/Mediciones/TablaDeMallas.h"

namespace ralvenix::espejo {
namespace {

constexpr auto nombrado = ValorDeCampo::nombrado;

// A sieve weight is named as its edit dialog names it ("Editar Malla Alta": "Malla Alta").
std::string mallaDe(const TablaDeMallas& tabla, std::size_t fila) {
    const std::string& titulo = tabla.filas.at(fila).tituloDialogo;
    constexpr std::string_view kEditar = "Editar ";
    return titulo.starts_with(kEditar) ? titulo.substr(kEditar.size()) : titulo;
}

constexpr auto decimal = ValorDeCampo::decimal;

// The sieve records: the pen as typed, its animals, the sample type and each weight, in the
// unit the weights table writes after it.
std::vector<CampoEtiquetado> camposDeMallas(const TablaDeMallas& tabla, bool conTipoDeMuestra) {
    static constexpr std::string_view kPesos[] = {"mallaAlta", "mallaMedia", "mallaBaja", "mallaMasBaja"};
    std::vector<CampoEtiquetado> campos{
        {"fecha", "Fecha", ValorDeCampo::fecha}, {"corral", "Corral"}, {"noAnimales", "Animales"}};
    if (conTipoDeMuestra) campos.push_back({"mallaData", "Malla"});
    for (std::size_t i = 0; i < tabla.filas.size() && i < std::size(kPesos); ++i)
        campos.push_back({kPesos[i], mallaDe(tabla, i), decimal, tabla.sufijoPeso});
    return campos;
}

// The pens of the counting records, named by their own names; `conteos` is the key of
// each pen's counts by score.
TablaDeRegistro porCorrales(std::string_view tipo, std::string_view nombre, std::vector<CampoEtiquetado> delCorral) {
    std::vector<CampoEtiquetado> campos{{"fecha", "Fecha", ValorDeCampo::fecha}, {"nombre", "Nombre"}};
    campos.insert(campos.end(), delCorral.begin(), delCorral.end());
    return {tipo,
            nombre,
            false,
            std::move(campos),
            {{"corrales", "Corral", FilaNombradaPor::nombre}, {"corral", "Corral", FilaNombradaPor::nombre}}};
}

std::vector<CampoEtiquetado> metasYConteos(std::string_view conteos) {
    return {{"nombreTipo", "Etapa"}, {"min", "Mínimo", decimal}, {"correcto", "Meta", decimal}, {"max", "Máximo", decimal},
            {conteos, "Puntajes", nombrado}};
}

std::vector<TablaDeRegistro> crearTablas() {
    std::vector<TablaDeRegistro> tablas;
    tablas.push_back({"productores",
                      "el productor",
                      true,
                      {{"nombre", "Nombre"}, {"correo", "Correo"}, {"noTelefono", "Telefono"}, {"imagen", "Imagen", nombrado}},
                      {}});
    tablas.push_back({"dietas",
                      "la dieta",
                      true,
                      {{"nombre", "Título"},
                       {"descripcion", "Descripción"},
                       {"observaciones", "Observaciones"},
                       {"ubicacion", "Ubicación"},
                       {"uidRequerimiento", "Etapa", nombrado},
                       {"tipoGanado", "Tipo de ganado", nombrado},
                       {"pesoVivo", "Peso vivo", ValorDeCampo::texto, "kg"},
                       {"promedioLitrosAnimalLeche", "Promedio litros animal/leche"},
                       {"precioLeche", "Precio de la Leche ($)"},
                       {"precioCompraKg", "Costo de compra"},
                       {"mermaCompra", "Merma Compra %"},
                       {"numeroDeAnimales", "Número de Animales"},
                       {"pesoVivoDeEntrada", "Peso Vivo de Entrada (KG)"},
                       {"gdpEsperado", "GDP esperado (KG)"},
                       {"diasEnFase", "Dias Fase"},
                       {"precioDeVenta", "Precio de venta"},
                       {"mermaVenta", "Merma venta %"},
                       {"grasa", "Grasa"},
                       {"prot", "Proteína"},
                       {"lactosa", "Lactosa"},
                       {"kgBH", "Cantidad", ValorDeCampo::texto, "kg"},
                       {"costoKg", "Costo / kg"},
                       // The line's copy of its feed's dry matter: it follows the feed.
                       {"materiaSecaAlimento", "MS incluida", ValorDeCampo::derivado}},
                      {{"ingredientes", "Alimento", FilaNombradaPor::alimento}}});
    tablas.push_back({"alimentos",
                      "el alimento",
                      true,
                      {{"nombre", "Nombre"},
                       {"nombreMinusculas", "Nombre", ValorDeCampo::derivado},
                       {"descripcion", "Descripción"},
                       {"tipos", "Categoría / Tipos", nombrado},
                       {"tipoAlimento", "Tipo de alimento", nombrado},
                       {"valor", ""},
                       {"porcentajeBH", "Porcentaje", ValorDeCampo::texto, "%"},
                       {"costoKg", "Costo"},
                       {"usarPrecioManualConcentrado", "Usar precio manual"},
                       {"precioManualConcentrado", "Precio por kg"},
                       // A recipe that gave way whole (both machines rewrote its shares).
                       {"ingredientesConcentrado", "Receta"},
                       {"zIngredientesConcentrado", "Receta"}},
                      {{"componentesNutricionales", "", FilaNombradaPor::nutriente},
                       {"ingredientesConcentrado", "Ingrediente", FilaNombradaPor::alimento},
                       {"zIngredientesConcentrado", "Ingrediente", FilaNombradaPor::alimento}}});
    tablas.push_back({"mediciones_separador3", "el separador de partículas 3", false,
                      camposDeMallas(tablaSeparador3(), true), {}});
    tablas.push_back({"mediciones_separador4", "el separador de partículas 4", false,
                      camposDeMallas(tablaSeparador4(), true), {}});
    tablas.push_back({"mediciones_digestion", "el análisis de digestión", false,
                      camposDeMallas(tablaDigestion(), false), {}});
    tablas.push_back(porCorrales("mediciones_rumia", "la rumia",
                                 {{"siRumia", "Rumia si"}, {"noRumia", "Rumia no"}, {"masticando", "Masticando", nombrado}}));
    tablas.push_back(porCorrales("mediciones_score_heces", "el score de heces", metasYConteos("hecesValor")));
    tablas.push_back(porCorrales("mediciones_condicion_corporal", "la condición corporal", metasYConteos("vacaValor")));
    return tablas;
}

}  // namespace

const std::vector<TablaDeRegistro>& tablasDeRegistros() {
    static const std::vector<TablaDeRegistro> tablas = crearTablas();
    return tablas;
}

const TablaDeRegistro* tablaDeRegistro(std::string_view tipo) {
    for (const TablaDeRegistro& t : tablasDeRegistros())
        if (t.tipo == tipo) return &t;
    return nullptr;
}

const CampoEtiquetado* campoDe(const TablaDeRegistro& tabla, std::string_view clave) {
    for (const CampoEtiquetado& c : tabla.campos)
        if (c.clave == clave) return &c;
    return nullptr;
}

const ListaDeFilas* listaDe(const TablaDeRegistro& tabla, std::string_view clave) {
    for (const ListaDeFilas& l : tabla.listas)
        if (l.clave == clave) return &l;
    return nullptr;
}

}  // namespace ralvenix::espejo
