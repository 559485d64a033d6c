#include "pantallas/pdf/PiezasReporte.h"

namespace ralvenix::reporte {
namespace {

constexpr double kTamanoTabla = 11;
constexpr double kAnchoCajaEconomica = 267;
constexpr double kSeparacionCajas = 10;

constexpr const char* kDescargo =
    "Given the variability in handling, the environment and other factors beyond RALVENIX's control, no "
    "guarantee of animal performance is given, nor is it implied. The diet depicted in this report is based on "
    "information available on the farm and RALVENIX cannot be held responsible for misuse and/or "
    "misrepresentation of data. It is recommended to work closely with a nutrition professional at all times. "
    "If you have questions about these statements, please contact us. ";

}  // namespace

Bloque tablaSinLineas(AnchosTabla anchos, const std::vector<std::vector<Celda>>& filas) {
    Tabla t;
    t.anchos = anchos;
    t.margenH = 5;
    t.margenV = 0;
    for (const auto& celdas : filas) t.filas.push_back(FilaTabla{celdas, AlineacionV::arriba});
    return tabla(std::move(t));
}

Bloque filaConLogo(std::vector<Bloque> izquierda) {
    FilaBloques r;
    r.columnas = {ColumnaFila{std::nullopt, false, std::move(izquierda)}, ColumnaFila{std::nullopt, true, {logo(50)}}};
    return fila(std::move(r));
}

Bloque encabezadoReporte(const std::string& banner, double sangria,
                         const std::vector<std::vector<EtiquetaValor>>& filas) {
    Parrafo titulo;
    titulo.tramos = {negrita(banner)};
    titulo.sangria = sangria;
    std::vector<std::vector<Celda>> celdas;
    for (const auto& fila : filas) {
        celdas.emplace_back();
        for (const auto& c : fila) celdas.back().push_back(celda({normal(c.etiqueta), negrita(c.valor)}));
    }
    return filaConLogo({parrafo(std::move(titulo)), tablaSinLineas(AnchosTabla::contenido, celdas)});
}

Bloque tablaAlimentos(const std::vector<double>& proporciones, const std::vector<std::string>& encabezados,
                      const std::vector<std::vector<std::string>>& lineas, const std::vector<std::string>& total) {
    Tabla t;
    t.proporciones = proporciones;
    // Heading and total rows: bold, a line under every cell and right of the first.
    auto filaMarcada = [](const std::vector<std::string>& textos) {
        FilaTabla f;
        for (std::size_t i = 0; i < textos.size(); ++i)
            f.celdas.push_back(celda({negrita(textos[i], kTamanoTabla)}, true, i == 0));
        return f;
    };
    t.filas.push_back(filaMarcada(encabezados));
    for (const auto& linea : lineas) {
        FilaTabla f;
        f.alineacion = AlineacionV::centro;
        for (std::size_t i = 0; i < linea.size(); ++i)
            f.celdas.push_back(celda({normal(linea[i], kTamanoTabla)}, false, i == 0));
        t.filas.push_back(std::move(f));
    }
    t.filas.push_back(filaMarcada(total));
    return tabla(std::move(t));
}

Bloque tablaResumen(const std::vector<std::vector<TextoResumen>>& filas) {
    std::vector<std::vector<Celda>> celdas;
    for (const auto& fila : filas) {
        celdas.emplace_back();
        for (const auto& c : fila) celdas.back().push_back(celda({c.negrita ? negrita(c.texto) : normal(c.texto)}));
    }
    return tablaSinLineas(AnchosTabla::contenidoEstirado, celdas);
}

Bloque bloqueEconomico(const std::array<std::vector<EtiquetaValor>, 3>& cajas) {
    FilaBloques r;
    r.separacion = kSeparacionCajas;
    for (const auto& filas : cajas) {
        Tabla t;
        t.proporciones = {63, 37};
        t.rejilla = true;
        t.margenV = 0;
        for (const auto& c : filas) {
            FilaTabla f;
            f.celdas = {celda({c.negrita ? negrita(c.etiqueta, kTamanoTabla) : normal(c.etiqueta, kTamanoTabla)}),
                        celda({normal(c.valor, kTamanoTabla)})};
            t.filas.push_back(std::move(f));
        }
        Caja marco;
        marco.contenido = {tabla(std::move(t))};
        r.columnas.push_back(ColumnaFila{kAnchoCajaEconomica, false, {caja(std::move(marco))}});
    }
    return fila(std::move(r));
}

std::vector<Bloque> tituloEconomico() {
    Parrafo titulo;
    titulo.tramos = {negrita("ANÁLISIS ECONÓMICO")};
    titulo.alineacion = AlineacionH::centro;
    return {hueco(20), parrafo(std::move(titulo)), hueco(5)};
}

std::vector<Bloque> cajaObservaciones(const std::string& nota) {
    if (nota.empty()) return {};
    Caja c;
    c.espacioEncima = 15;
    c.margenH = 5;
    c.margenV = 2;
    c.radio = 1;
    Parrafo p;
    p.tramos = {negrita("Observaciónes: "), normal(nota)};
    c.contenido = {parrafo(std::move(p))};
    return {caja(std::move(c))};
}

std::vector<Bloque> pieReporte(const std::string& nombreUsuario) {
    Parrafo firma;
    firma.tramos = {normal("RALVENIX autorizado para: ", 10), negrita(nombreUsuario, 10)};
    Parrafo descargo;
    descargo.tramos = {normal(kDescargo, 7.7)};
    return {hueco(20), parrafo(std::move(firma)), hueco(12), parrafo(std::move(descargo))};
}

}  // namespace ralvenix::reporte
