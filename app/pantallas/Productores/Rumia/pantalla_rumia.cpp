#include "pantallas/Productores/Rumia/pantalla_rumia.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <array>
#include <variant>

#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Decoraciones/ZilQ_CajaCuentaMasMenos.h"
#include "UI/Decoraciones/ZilQ_CajaIcono.h"
#include "UI/Decoraciones/ZilQ_CajaTextoExp.h"
#include "UI/Dialogos/RespuestaCorral.h"
#include "UI/Dialogos/ZilQ_Dialog_1Int.h"
#include "UI/Dialogos/Zilq_Dialog_1String1Int.h"
#include "UI/Entradas/ControladorTexto.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "base/FormasTexto.h"
#include "modelos/Productores/Mediciones/CalculoRumia.h"
#include "modelos/Productores/Mediciones/CambioDeCuenta.h"
#include "modelos/Productores/RegistroDeCampo/IdentidadCorral.h"
#include "pantallas/Productores/Mediciones/EstiloGrafica.h"
#include "pantallas/Productores/Mediciones/GraficaColumnas.h"
#include "pantallas/Productores/Mediciones/GuardarMedicion.h"
#include "pantallas/Productores/Mediciones/PiezasMedicion.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {
namespace {

constexpr int kAltoSubtitulo = 30;
// The counters, "TOTAL VACAS", "% DE MASTICACION", "% META", "Masticando promedio" and
// "Meta mínimo".
constexpr int kFilasFijas = 7;

constexpr double kMetaRumia = 60;

GraficaColumnas* nuevaGraficaRumia() {
    auto* g = new GraficaColumnas(FormaGraficaColumnas{70, 5, QStringLiteral("Porcentaje"), kMetaRumia});
    g->setFixedHeight(kAltoGraficaMedicion);
    return g;
}

QString qTexto(const std::string& t) { return QString::fromStdString(t); }

QString textoCuenta(const std::optional<std::int64_t>& n) {
    return n ? QString::number(static_cast<qlonglong>(*n)) : QString();
}

QLabel* subtitulo(const QString& texto) {
    QLabel* l = textoMedicion(texto, 18, true);
    l->setFixedHeight(kAltoSubtitulo);
    return l;
}

// The pens' names as chart categories, each pen its own.
QStringList categorias(const Rumia& r) {
    QStringList nombres;
    if (r.corral)
        for (const CorralRumia& c : *r.corral) nombres << qTexto(c.nombre.value_or(""));
    return categoriasUnicas(nombres);
}

// The typed sample size; -1 when it is no whole number.
std::int64_t muestraTecleada(const std::string& texto) {
    try {
        return parseEnteroEstricto(texto);
    } catch (const std::exception&) {
        return -1;
    }
}

}  // namespace

pantalla_rumia::pantalla_rumia(Rumia registro, QWidget* padre)
    : PaginaPorCorrales(QStringLiteral("Rumia"), registro.fecha, padre),
      registro_(std::move(registro)),
      guardado_(&guardarMedicion<Rumia>, {[this](const Rumia& g) {
                                              tomarLoQueFijaElAlmacen(registro_, g);
                                              if (seguimiento_) seguimiento_->alGuardar(g);
                                          },
                                          [this](const QString& e) { avisarFalloGuardado(this, e); },
                                          [this] {
                                              if (seguimiento_) seguimiento_->alEliminar();
                                          }}) {
    const std::size_t n = registro_.corral ? registro_.corral->size() : 0;
    for (std::size_t i = 0; i < n; ++i) {
        corrales_.emplace_back();
        agregarPanel();
    }
    columna()->addWidget(encabezadoMedicion(QStringLiteral("RUMIA")));
    graficaRumia_ = nuevaGraficaRumia();
    columna()->addWidget(graficaRumia_);
    columna()->addWidget(encabezadoMedicion(QStringLiteral("MASTICANDO")));
    graficaMasticando_ = nuevaGraficaRumia();
    columna()->addWidget(graficaMasticando_);
    columna()->addSpacing(130);
    columna()->addStretch(1);

    calcularMasticando();
    calcularRumia();
    seguimiento_ = std::make_unique<SeguimientoMedicion<Rumia>>(this, registro_, guardado_, [this] { mostrarRegistro(); });
    guardar();
}

void pantalla_rumia::mostrarRegistro() {
    quitarPaneles();
    corrales_.clear();
    const std::size_t n = registro_.corral ? registro_.corral->size() : 0;
    for (std::size_t i = 0; i < n; ++i) {
        corrales_.emplace_back();
        agregarPanel();
    }
    calcularMasticando();
    calcularRumia();
}

pantalla_rumia::~pantalla_rumia() = default;

int pantalla_rumia::altoPanel(std::size_t corral) const {
    const auto& chews = (*registro_.corral)[corral].masticando;
    const std::size_t filas = masticandoIzquierda(chews ? chews->size() : 0);
    return kAltoNombreCorral + 2 * kAltoSubtitulo + (kFilasFijas + static_cast<int>(filas)) * kAltoFilaCorral +
           kAltoDivisorMedicion;
}

QWidget* pantalla_rumia::construirPanel(std::size_t corral) {
    Panel& p = corrales_[corral];
    const CorralRumia& c = (*registro_.corral)[corral];
    auto* panel = new QWidget;
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    v->addWidget(nombreCorral(qTexto(c.nombre.value_or(""))));
    v->addWidget(subtitulo(QStringLiteral("Rumia")));
    auto contador = [&](const QString& etiqueta, const std::optional<std::int64_t>& cuenta, bool si) {
        auto* fila = new ZilQ_CajaCuentaMasMenos(
            0, etiqueta, [this, corral, si] { cambiarCuenta(corral, si, false); },
            [this, corral, si] { cambiarCuenta(corral, si, true); }, Margenes{8, 0, 0, 0});
        fila->fijarTexto(textoCuenta(cuenta));
        fila->setFixedHeight(kAltoFilaCorral);
        v->addWidget(fila);
        return fila;
    };
    p.si = contador(QStringLiteral("si"), c.siRumia, true);
    p.no = contador(QStringLiteral("no"), c.noRumia, false);
    auto figura = [&](const QString& etiqueta) {
        CajaTema* valor = nullptr;
        v->addWidget(filaFiguraMedicion(etiqueta, &valor));
        return valor;
    };
    p.total = figura(QStringLiteral("TOTAL VACAS"));
    p.porcentaje = figura(QStringLiteral("% DE MASTICACION"));
    p.fijas.push_back(figura(QStringLiteral("% META")));
    p.fijas.back()->fijarTexto(QStringLiteral("60%"), 16, 700);

    v->addWidget(subtitulo(QStringLiteral("Masticando")));
    auto* columnas = new QWidget;
    auto* h = new QHBoxLayout(columnas);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(8);
    const std::vector<std::int64_t> ninguno;
    const std::vector<std::int64_t>& chews = c.masticando ? *c.masticando : ninguno;
    const std::size_t izquierda = masticandoIzquierda(chews.size());
    std::array<QVBoxLayout*, 2> mitades{};
    for (std::size_t k = 0; k < 2; ++k) {
        mitades[k] = new QVBoxLayout;
        mitades[k]->setContentsMargins(0, 0, 0, 0);
        mitades[k]->setSpacing(0);
        if (k == 1) {
            auto* vertical = new QFrame;
            vertical->setFrameShape(QFrame::VLine);
            vertical->setFrameShadow(QFrame::Plain);
            vertical->setStyleSheet(QStringLiteral("color: #9E9E9E;"));
            h->addWidget(vertical);
        }
        h->addLayout(mitades[k], 1);
    }
    for (std::size_t i = 0; i < chews.size(); ++i) {
        auto* fila = new QWidget;
        fila->setFixedHeight(kAltoFilaCorral);
        auto* f = new QHBoxLayout(fila);
        f->setContentsMargins(0, 0, 0, 0);
        f->setSpacing(0);
        f->addWidget(new ZilQ_CajaIcono(Margenes{8, 8, 0, 0}, QStringLiteral("images/icons/icon-condicionCorporal.svg")));
        auto* caja = new ZilQ_CajaTextoExp(Margenes{8, 8, 0, 0}, QString::number(static_cast<qlonglong>(chews[i])),
                                           [this, corral, i] { iniciarSinEsperar(editarMasticando(corral, i)); });
        f->addWidget(caja, 1);
        p.masticando.push_back(caja->caja());
        mitades[i < izquierda ? 0 : 1]->addWidget(fila);
    }
    for (QVBoxLayout* m : mitades) m->addStretch(1);
    columnas->setFixedHeight(static_cast<int>(izquierda) * kAltoFilaCorral);
    v->addWidget(columnas);

    p.promedio = figura(QStringLiteral("Masticando promedio"));
    p.fijas.push_back(figura(QStringLiteral("Meta mínimo")));
    p.fijas.back()->fijarTexto(QStringLiteral("65"), 16, 700);
    v->addWidget(divisorMedicion());
    mostrarFiguras(corral);
    return panel;
}

void pantalla_rumia::mostrarFiguras(std::size_t corral) {
    Panel& p = corrales_[corral];
    if (!p.total) return;  // not built yet
    const CorralRumia& c = (*registro_.corral)[corral];
    const FigurasRumia f = figurasRumia(c);
    p.si->fijarTexto(textoCuenta(c.siRumia));
    p.no->fijarTexto(textoCuenta(c.noRumia));
    p.total->fijarTexto(qTexto(f.textoTotal), 16, 700);
    p.porcentaje->fijarTexto(qTexto(f.textoPorcentaje), 16, 700);
    p.promedio->fijarTexto(qTexto(f.textoPromedio), 16, 700);
}

void pantalla_rumia::calcularRumia() { calcular(graficaRumia_, &FigurasRumia::porcentaje); }

void pantalla_rumia::calcularMasticando() { calcular(graficaMasticando_, &FigurasRumia::promedio); }

void pantalla_rumia::calcular(GraficaColumnas* grafica, double FigurasRumia::*valor) {
    std::vector<double> valores;
    if (registro_.corral)
        for (const CorralRumia& c : *registro_.corral) valores.push_back(figurasRumia(c).*valor);
    grafica->mostrar(categorias(registro_), valores);
    grafica->fijarMaximo(maximoEjeRumia(valores));
}

void pantalla_rumia::guardar() {
    if (registro_.corral && !registro_.corral->empty()) guardado_.guardar(registro_);
}

void pantalla_rumia::cambiarCuenta(std::size_t corral, bool si, bool subir) {
    if (!registro_.corral || corral >= registro_.corral->size()) return;
    std::optional<std::int64_t>& cuenta = si ? (*registro_.corral)[corral].siRumia : (*registro_.corral)[corral].noRumia;
    // A count the record lacks starts at 0 with a plus; a minus has nothing to lower.
    if (!cuenta) {
        if (!subir) return;
        cuenta = 0;
    }
    if (!ralvenix::cambiarCuenta(*cuenta, subir)) return;
    mostrarFiguras(corral);
    calcularRumia();
    guardar();
}

QCoro::Task<> pantalla_rumia::editarMasticando(std::size_t corral, std::size_t indice) {
    if (!registro_.corral || corral >= registro_.corral->size()) co_return;
    const auto& chews = (*registro_.corral)[corral].masticando;
    if (!chews || indice >= chews->size()) co_return;
    GuardiaPantalla viva(this);
    // Another machine's version taken while the dialog is open may move or remove the pen:
    // the value goes to the pen found again by its identity, or nowhere.
    const IdentidadCorral identidad = identidadCorral(*registro_.corral, corral);
    ControladorTexto valor(QString::number(static_cast<qlonglong>((*chews)[indice])));
    auto dialogo = std::make_unique<ZilQ_Dialog_1Int>(QStringLiteral("Editar Valor"), QStringLiteral("Valor"), true, valor);
    const std::optional<std::monostate> aceptado = co_await abrirDialogo<std::monostate>(this, std::move(dialogo));
    if (!viva || !aceptado || valor.texto().isEmpty()) co_return;
    std::int64_t n = 0;
    try {
        n = parseEnteroEstricto(valor.texto().toStdString());
    } catch (const std::exception&) {
        co_return;  // the field's check lets only whole numbers through
    }
    const std::optional<std::size_t> ahora =
        registro_.corral ? ubicarCorral(*registro_.corral, identidad) : std::nullopt;
    auto* muestras = ahora ? &(*registro_.corral)[*ahora].masticando : nullptr;
    if (!muestras || !*muestras || indice >= (*muestras)->size()) {
        MostrarAlerta::error(this, QStringLiteral("El corral ") + qTexto(identidad.nombre) +
                                       QStringLiteral(" cambió en otro equipo mientras lo editabas; el valor no se guardó."));
        co_return;
    }
    corral = *ahora;
    (**muestras)[indice] = n;
    if (panel(corral)) corrales_[corral].masticando[indice]->fijarTexto(QString::number(static_cast<qlonglong>(n)));
    mostrarFiguras(corral);
    calcularMasticando();
    guardar();
}

std::unique_ptr<DialogoEnVentana> pantalla_rumia::dialogoAgregar(ControladorTexto& nombre, ControladorTexto& numero) {
    // A refused sample size is told over the dialog, which keeps the typed pen name.
    return std::make_unique<Zilq_Dialog_1String1Int>(nombre, numero, [pantalla = QPointer<QWidget>(this)](const QString& texto) {
        if (muestraRumiaValida(muestraTecleada(texto.toStdString()))) return false;
        if (pantalla) MostrarAlerta::error(pantalla, QString::fromUtf8(kErrorMuestraRumia));
        return true;
    });
}

void pantalla_rumia::agregar(const RespuestaCorral& respuesta) {
    const std::int64_t muestra = muestraTecleada(valorRespuesta(respuesta, "int"));
    if (!muestraRumiaValida(muestra)) {
        MostrarAlerta::error(this, QString::fromUtf8(kErrorMuestraRumia));
        return;
    }
    if (!registro_.corral) registro_.corral.emplace();
    registro_.corral->push_back(corralRumiaNuevo(valorRespuesta(respuesta, "string"), muestra));
    corrales_.emplace_back();
    agregarPanel();
    calcularRumia();
    calcularMasticando();
    guardar();
}

QStringList pantalla_rumia::figuras(std::size_t corral) const {
    QStringList t;
    if (!panel(corral)) return t;
    const Panel& p = corrales_[corral];
    t << p.total->texto() << p.porcentaje->texto() << p.fijas[0]->texto() << p.promedio->texto() << p.fijas[1]->texto();
    return t;
}

QStringList pantalla_rumia::masticando(std::size_t corral, int columna) const {
    QStringList t;
    if (!panel(corral)) return t;
    const Panel& p = corrales_[corral];
    const std::size_t izquierda = masticandoIzquierda(p.masticando.size());
    for (std::size_t i = columna == 0 ? 0 : izquierda; i < (columna == 0 ? izquierda : p.masticando.size()); ++i)
        t << p.masticando[i]->texto();
    return t;
}

ZilQ_CajaCuentaMasMenos* pantalla_rumia::contador(std::size_t corral, bool si) const {
    if (!panel(corral)) return nullptr;
    return si ? corrales_[corral].si : corrales_[corral].no;
}

}  // namespace ralvenix
