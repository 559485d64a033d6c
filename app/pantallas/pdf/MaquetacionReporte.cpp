#include "pantallas/pdf/MaquetacionReporte.h"

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <string>

namespace ralvenix::reporte {

double altoLinea(double tamano) { return tamano * 1.2; }
// Helvetica's capitals and descenders centred in the line box.
double lineaBase(double tamano) { return tamano * 0.856; }

namespace {

constexpr double kHolgura = 1e-6;

// One line of a paragraph: pieces of one style each, left to right.
struct PiezaLinea {
    std::string texto;
    double tamano = 12;
    bool negrita = false;
    double ancho = 0;
};
struct LineaTexto {
    std::vector<PiezaLinea> piezas;
    double ancho = 0;
    double tamanoMax = 0;
    double alto() const { return altoLinea(tamanoMax); }
};

// A page being filled: its drawing and, per framed box, the stretch of it on this page.
struct PaginaEnCurso {
    PaginaReporte pagina;
    struct Cobertura {
        double x, y0, y1, ancho, radio;
    };
    std::map<int, Cobertura> coberturas;

    void cubrir(int marco, double x, double y0, double y1, double ancho, double radio) {
        auto [it, nuevo] = coberturas.try_emplace(marco, Cobertura{x, y0, y1, ancho, radio});
        if (!nuevo) {
            it->second.y0 = std::min(it->second.y0, y0);
            it->second.y1 = std::max(it->second.y1, y1);
        }
    }
    PaginaReporte cerrar() {
        for (const auto& [marco, c] : coberturas)
            pagina.marcos.push_back(MarcoColocado{c.x, c.y0, c.ancho, c.y1 - c.y0, c.radio, 1});
        coberturas.clear();
        return std::move(pagina);
    }
};

// A horizontal slice of content that is placed whole; pages break only between slices.
struct Franja {
    double alto = 0;
    std::function<void(PaginaEnCurso&, double x, double y)> pintar;
};
using Franjas = std::vector<Franja>;

std::size_t largoCaracterUtf8(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    return 1;
}

class Maquetador {
public:
    Maquetador(const MedidorTexto& medidor, double proporcionLogo)
        : medidor_(medidor), proporcionLogo_(proporcionLogo) {}

    // ---- paragraphs ----

    // Greedy breaking at blanks; "\n" ends a line; a word wider than the line is cut
    // between characters. Blanks at the start of a wrapped line are dropped.
    std::vector<LineaTexto> lineas(const Parrafo& p, double ancho) const {
        std::vector<LineaTexto> resultado;
        if (p.tramos.empty()) return resultado;
        const double disponible = std::max(0.0, ancho - p.sangria);
        LineaTexto actual;
        bool envuelta = false;  // the current line began by wrapping
        auto cerrarLinea = [&](double tamano) {
            actual.tamanoMax = std::max(actual.tamanoMax, tamano);
            // Trailing blanks take no room at the end of a line.
            while (!actual.piezas.empty()) {
                auto& ultima = actual.piezas.back();
                const auto fin = ultima.texto.find_last_not_of(' ');
                if (fin == std::string::npos) {
                    actual.ancho -= ultima.ancho;
                    actual.piezas.pop_back();
                    continue;
                }
                if (fin + 1 < ultima.texto.size()) {
                    ultima.texto.resize(fin + 1);
                    const double nuevo = medidor_.ancho(ultima.texto, ultima.tamano, ultima.negrita);
                    actual.ancho -= ultima.ancho - nuevo;
                    ultima.ancho = nuevo;
                }
                break;
            }
            resultado.push_back(std::move(actual));
            actual = LineaTexto{};
        };
        auto agregar = [&](const std::string& texto, const Tramo& t, double w) {
            actual.tamanoMax = std::max(actual.tamanoMax, t.tamano);
            if (!actual.piezas.empty() && actual.piezas.back().tamano == t.tamano &&
                actual.piezas.back().negrita == t.negrita) {
                auto& ultima = actual.piezas.back();
                ultima.texto += texto;
                ultima.ancho = medidor_.ancho(ultima.texto, t.tamano, t.negrita);
            } else {
                actual.piezas.push_back(PiezaLinea{texto, t.tamano, t.negrita, w});
            }
            actual.ancho = 0;
            for (const auto& pieza : actual.piezas) actual.ancho += pieza.ancho;
        };
        double ultimoTamano = p.tramos.front().tamano;
        for (const Tramo& t : p.tramos) {
            ultimoTamano = t.tamano;
            actual.tamanoMax = std::max(actual.tamanoMax, t.tamano);
            std::size_t i = 0;
            while (i < t.texto.size()) {
                const char c = t.texto[i];
                if (c == '\n') {
                    cerrarLinea(t.tamano);
                    envuelta = false;
                    ++i;
                    continue;
                }
                if (c == ' ') {
                    std::size_t fin = t.texto.find_first_not_of(' ', i);
                    if (fin == std::string::npos) fin = t.texto.size();
                    if (!(envuelta && actual.piezas.empty())) {
                        const std::string blancos = t.texto.substr(i, fin - i);
                        agregar(blancos, t, medidor_.ancho(blancos, t.tamano, t.negrita));
                    }
                    i = fin;
                    continue;
                }
                std::size_t fin = t.texto.find_first_of(" \n", i);
                if (fin == std::string::npos) fin = t.texto.size();
                std::string palabra = t.texto.substr(i, fin - i);
                i = fin;
                double w = medidor_.ancho(palabra, t.tamano, t.negrita);
                const bool lineaConTexto = std::any_of(actual.piezas.begin(), actual.piezas.end(), [](const auto& x) {
                    return x.texto.find_first_not_of(' ') != std::string::npos;
                });
                if (actual.ancho + w > disponible + kHolgura && lineaConTexto) {
                    cerrarLinea(t.tamano);
                    envuelta = true;
                }
                // A word wider than a whole line goes in pieces that fit.
                while (actual.ancho + w > disponible + kHolgura && palabra.size() > 1) {
                    std::size_t corte = 0;
                    std::size_t siguiente = largoCaracterUtf8(static_cast<unsigned char>(palabra[0]));
                    while (siguiente < palabra.size() &&
                           actual.ancho + medidor_.ancho(palabra.substr(0, siguiente), t.tamano, t.negrita) <=
                               disponible + kHolgura) {
                        corte = siguiente;
                        siguiente += largoCaracterUtf8(static_cast<unsigned char>(palabra[siguiente]));
                    }
                    if (corte == 0) {
                        if (!actual.piezas.empty()) {
                            cerrarLinea(t.tamano);
                            envuelta = true;
                            continue;
                        }
                        corte = largoCaracterUtf8(static_cast<unsigned char>(palabra[0]));
                        if (corte >= palabra.size()) break;
                    }
                    const std::string parte = palabra.substr(0, corte);
                    agregar(parte, t, medidor_.ancho(parte, t.tamano, t.negrita));
                    cerrarLinea(t.tamano);
                    envuelta = true;
                    palabra.erase(0, corte);
                    w = medidor_.ancho(palabra, t.tamano, t.negrita);
                }
                agregar(palabra, t, w);
            }
        }
        cerrarLinea(ultimoTamano);
        return resultado;
    }

    // The widest line when only "\n" breaks lines.
    double anchoNatural(const Parrafo& p) const {
        double maximo = 0, linea = 0;
        for (const Tramo& t : p.tramos) {
            std::size_t inicio = 0;
            while (true) {
                const auto salto = t.texto.find('\n', inicio);
                const auto trozo = std::string_view(t.texto).substr(
                    inicio, salto == std::string::npos ? std::string::npos : salto - inicio);
                linea += medidor_.ancho(trozo, t.tamano, t.negrita);
                if (salto == std::string::npos) break;
                maximo = std::max(maximo, linea);
                linea = 0;
                inicio = salto + 1;
            }
        }
        return std::max(maximo, linea) + p.sangria;
    }

    static double altoLineas(const std::vector<LineaTexto>& ls) {
        double alto = 0;
        for (const auto& l : ls) alto += l.alto();
        return alto;
    }

    static void pintarLineas(PaginaEnCurso& pagina, const std::vector<LineaTexto>& ls, const Parrafo& p,
                             double x, double y, double ancho) {
        for (const auto& l : ls) {
            double xl = x + p.sangria;
            if (p.alineacion == AlineacionH::centro) xl += std::max(0.0, (ancho - p.sangria - l.ancho) / 2);
            const double base = y + lineaBase(l.tamanoMax);
            for (const auto& pieza : l.piezas) {
                if (!pieza.texto.empty())
                    pagina.pagina.textos.push_back(TextoColocado{xl, base, pieza.texto, pieza.tamano, pieza.negrita});
                xl += pieza.ancho;
            }
            y += l.alto();
        }
    }

    // ---- tables ----

    std::size_t columnas(const Tabla& t) const {
        std::size_t n = t.anchos == AnchosTabla::proporcionales ? t.proporciones.size() : 0;
        for (const auto& f : t.filas) n = std::max(n, f.celdas.size());
        return n;
    }

    std::vector<double> anchosColumnas(const Tabla& t, double ancho) const {
        const std::size_t n = columnas(t);
        std::vector<double> anchos(n, 0);
        if (t.anchos == AnchosTabla::proporcionales) {
            double suma = 0;
            for (std::size_t i = 0; i < n; ++i) suma += i < t.proporciones.size() ? t.proporciones[i] : 0;
            for (std::size_t i = 0; i < n && suma > 0; ++i)
                anchos[i] = ancho * (i < t.proporciones.size() ? t.proporciones[i] : 0) / suma;
            return anchos;
        }
        for (const auto& f : t.filas)
            for (std::size_t i = 0; i < f.celdas.size(); ++i)
                anchos[i] = std::max(anchos[i], anchoNatural(f.celdas[i].parrafo) + 2 * t.margenH);
        const double suma = std::accumulate(anchos.begin(), anchos.end(), 0.0);
        if (suma > 0 && (t.anchos == AnchosTabla::contenidoEstirado || suma > ancho))
            for (auto& a : anchos) a *= ancho / suma;
        return anchos;
    }

    // One slice per row.
    Franjas franjasTabla(const Tabla& t, double ancho) const {
        Franjas franjas;
        const auto anchos = std::make_shared<const std::vector<double>>(anchosColumnas(t, ancho));
        const double margenH = t.margenH, margenV = t.margenV;
        const bool rejilla = t.rejilla;
        for (const FilaTabla& f : t.filas) {
            auto celdas = std::make_shared<std::vector<std::pair<Celda, std::vector<LineaTexto>>>>();
            double alto = 0;
            for (std::size_t i = 0; i < anchos->size(); ++i) {
                Celda c = i < f.celdas.size() ? f.celdas[i] : Celda{};
                auto ls = lineas(c.parrafo, (*anchos)[i] - 2 * margenH);
                alto = std::max(alto, altoLineas(ls));
                celdas->emplace_back(std::move(c), std::move(ls));
            }
            alto += 2 * margenV;
            const AlineacionV alineacion = f.alineacion;
            franjas.push_back(Franja{alto, [=](PaginaEnCurso& pagina, double x, double y) {
                                         double cx = x;
                                         for (std::size_t i = 0; i < celdas->size(); ++i) {
                                             const auto& [c, ls] = (*celdas)[i];
                                             const double w = (*anchos)[i];
                                             double dy = margenV;
                                             if (alineacion == AlineacionV::centro)
                                                 dy = (alto - altoLineas(ls)) / 2;
                                             pintarLineas(pagina, ls, c.parrafo, cx + margenH, y + dy, w - 2 * margenH);
                                             auto& lineasPagina = pagina.pagina.lineas;
                                             if (c.lineaAbajo || rejilla)
                                                 lineasPagina.push_back({cx, y + alto, cx + w, y + alto, 1});
                                             if (c.lineaDerecha || rejilla)
                                                 lineasPagina.push_back({cx + w, y, cx + w, y + alto, 1});
                                             if (rejilla) {
                                                 lineasPagina.push_back({cx, y, cx + w, y, 1});
                                                 lineasPagina.push_back({cx, y, cx, y + alto, 1});
                                             }
                                             cx += w;
                                         }
                                     }});
        }
        return franjas;
    }

    // ---- blocks ----

    // The width a block needs when a row fits a column to its content.
    double anchoPropio(const Bloque& b, double ancho) const {
        switch (b.tipo) {
            case Bloque::Tipo::logo: return b.logo.alto * proporcionLogo_;
            case Bloque::Tipo::tabla: {
                const auto a = anchosColumnas(b.tabla, ancho);
                return std::accumulate(a.begin(), a.end(), 0.0);
            }
            case Bloque::Tipo::parrafo: return std::min(ancho, anchoNatural(b.parrafo));
            case Bloque::Tipo::caja: return b.caja->ancho.value_or(ancho);
            default: return ancho;
        }
    }

    // `divisible`: a table may break between its rows (top level only); `porLineas`: a
    // paragraph between its lines (in a framed box at the top level).
    Franjas franjas(const Bloque& b, double ancho, bool divisible, bool porLineas = false) {
        switch (b.tipo) {
            case Bloque::Tipo::hueco: return {Franja{b.hueco.alto, [](PaginaEnCurso&, double, double) {}}};
            case Bloque::Tipo::regla: {
                const double g = b.regla.grosor;
                return {Franja{g, [=](PaginaEnCurso& p, double x, double y) {
                                   p.pagina.lineas.push_back({x, y + g / 2, x + ancho, y + g / 2, g});
                               }}};
            }
            case Bloque::Tipo::logo: {
                const double alto = b.logo.alto, w = alto * proporcionLogo_;
                return {Franja{alto, [=](PaginaEnCurso& p, double x, double y) {
                                   p.pagina.logos.push_back({x, y, w, alto});
                               }}};
            }
            case Bloque::Tipo::parrafo: {
                auto ls = std::make_shared<const std::vector<LineaTexto>>(lineas(b.parrafo, ancho));
                const auto p = std::make_shared<const Parrafo>(b.parrafo);
                if (!porLineas)
                    return {Franja{altoLineas(*ls), [=](PaginaEnCurso& pagina, double x, double y) {
                                       pintarLineas(pagina, *ls, *p, x, y, ancho);
                                   }}};
                Franjas r;
                for (std::size_t i = 0; i < ls->size(); ++i)
                    r.push_back(Franja{(*ls)[i].alto(), [=](PaginaEnCurso& pagina, double x, double y) {
                                           pintarLineas(pagina, {(*ls)[i]}, *p, x, y, ancho);
                                       }});
                return r;
            }
            case Bloque::Tipo::tabla: {
                auto filas = franjasTabla(b.tabla, ancho);
                return divisible ? filas : Franjas{unir(std::move(filas))};
            }
            case Bloque::Tipo::caja: return franjasCaja(*b.caja, ancho, divisible);
            case Bloque::Tipo::fila: return {franjaFila(*b.fila, ancho)};
        }
        return {};
    }

    Franjas franjasCaja(const Caja& c, double ancho, bool divisible) {
        const double w = std::min(ancho, c.ancho.value_or(ancho));
        const double interior = w - 2 * c.margenH;
        Franjas dentro;
        for (const Bloque& b : c.contenido)
            for (auto& f : franjas(b, interior, divisible, divisible)) dentro.push_back(std::move(f));
        if (dentro.empty()) dentro.push_back(Franja{0, [](PaginaEnCurso&, double, double) {}});
        const int marco = siguienteMarco_++;
        const double margenH = c.margenH, radio = c.radio;
        Franjas r;
        if (c.espacioEncima > 0) r.push_back(Franja{c.espacioEncima, [](PaginaEnCurso&, double, double) {}});
        for (std::size_t i = 0; i < dentro.size(); ++i) {
            const double arriba = i == 0 ? c.margenV : 0;
            const double abajo = i + 1 == dentro.size() ? c.margenV : 0;
            auto interiorPintar = std::move(dentro[i].pintar);
            const double alto = dentro[i].alto + arriba + abajo;
            r.push_back(Franja{alto, [=](PaginaEnCurso& p, double x, double y) {
                                   interiorPintar(p, x + margenH, y + arriba);
                                   p.cubrir(marco, x, y, y + alto, w, radio);
                               }});
        }
        return divisible ? r : Franjas{unir(std::move(r))};
    }

    Franja franjaFila(const FilaBloques& f, double ancho) {
        const std::size_t n = f.columnas.size();
        std::vector<double> anchos(n, 0);
        double ocupado = f.separacion * (n > 0 ? double(n - 1) : 0.0);
        std::size_t libres = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const auto& col = f.columnas[i];
            if (col.ancho) {
                anchos[i] = *col.ancho;
            } else if (col.segunContenido) {
                for (const auto& b : col.bloques) anchos[i] = std::max(anchos[i], anchoPropio(b, ancho));
            } else {
                ++libres;
                continue;
            }
            ocupado += anchos[i];
        }
        for (std::size_t i = 0; i < n; ++i)
            if (!f.columnas[i].ancho && !f.columnas[i].segunContenido)
                anchos[i] = std::max(0.0, (ancho - ocupado) / double(libres));
        std::vector<Franja> columnas;
        double alto = 0;
        for (std::size_t i = 0; i < n; ++i) {
            Franjas fs;
            for (const auto& b : f.columnas[i].bloques)
                for (auto& fr : franjas(b, anchos[i], false)) fs.push_back(std::move(fr));
            columnas.push_back(unir(std::move(fs)));
            alto = std::max(alto, columnas.back().alto);
        }
        const double separacion = f.separacion;
        return Franja{alto, [=](PaginaEnCurso& p, double x, double y) {
                          double cx = x;
                          for (std::size_t i = 0; i < columnas.size(); ++i) {
                              columnas[i].pintar(p, cx, y);
                              cx += anchos[i] + separacion;
                          }
                      }};
    }

    // Slices placed one under the other as one.
    static Franja unir(Franjas fs) {
        double alto = 0;
        for (const auto& f : fs) alto += f.alto;
        auto partes = std::make_shared<const Franjas>(std::move(fs));
        return Franja{alto, [=](PaginaEnCurso& p, double x, double y) {
                          for (const auto& f : *partes) {
                              f.pintar(p, x, y);
                              y += f.alto;
                          }
                      }};
    }

private:
    const MedidorTexto& medidor_;
    double proporcionLogo_;
    int siguienteMarco_ = 0;
};

}  // namespace

std::vector<PaginaReporte> maquetar(const std::vector<Bloque>& bloques, const MedidorTexto& medidor,
                                    double proporcionLogo, const FormatoPagina& formato) {
    Maquetador maquetador(medidor, proporcionLogo);
    const double ancho = formato.anchoUtil(), altoUtil = formato.altoUtil();
    std::vector<PaginaReporte> paginas;
    PaginaEnCurso pagina;
    double y = 0;
    for (const Bloque& b : bloques) {
        for (const Franja& f : maquetador.franjas(b, ancho, true)) {
            if (y + f.alto > altoUtil + kHolgura && y > 0) {
                paginas.push_back(pagina.cerrar());
                pagina = PaginaEnCurso{};
                y = 0;
            }
            if (f.alto > altoUtil + kHolgura)
                throw ErrorReporte("Un bloque del reporte no cabe en una página.");
            f.pintar(pagina, formato.margen, formato.margen + y);
            y += f.alto;
        }
    }
    paginas.push_back(pagina.cerrar());
    return paginas;
}

}  // namespace ralvenix::reporte
