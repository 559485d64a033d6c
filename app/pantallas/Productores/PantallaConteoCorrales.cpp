#include "pantallas/Productores/PantallaConteoCorrales.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Botones/ZilQ_BotonTextoIcon.h"
#include "UI/Decoraciones/ZilQ_CajaCuentaMasMenos.h"
#include "UI/Decoraciones/ZilQ_CajaTexto.h"
#include "UI/Decoraciones/ZilQ_CajaTextoExp.h"
#include "UI/Dialogos/DialogoCorralConEtapa.h"
#include "UI/Dialogos/RespuestaCorral.h"
#include "UI/Entradas/ControladorTexto.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "pantallas/Productores/GraficaPuntaje.h"
#include "pantallas/Productores/PiezasMedicion.h"
#include "pantallas/Productores/TextosRegistroDeCampo.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {
namespace {

// Every piece of a panel has a fixed height, so a panel's height is known before it is
// built and building it never moves what lies below.
constexpr int kAltoNombreCorral = 40;
constexpr int kAltoEtapaCorral = 26;
constexpr int kAltoFilaCorral = 57;  // a 49 box under an 8 margin
constexpr int kFigurasCorral = 3;

int altoPanelCorral(std::size_t contadores) {
    return kAltoNombreCorral + kAltoEtapaCorral + static_cast<int>(contadores + kFigurasCorral) * kAltoFilaCorral +
           kAltoDivisorMedicion;
}

// Building ahead of the view by this much keeps a slow scroll from showing empty space.
constexpr int kMargenConstruccion = 400;

}  // namespace

PantallaConteoCorrales::PantallaConteoCorrales(const TipoConteoCorrales& tipo, std::unique_ptr<RegistroConteo> registro,
                                               QWidget* padre)
    : PaginaDeMedicion(tipo.titulo, padre), tipo_(tipo), registro_(std::move(registro)) {
    textoFecha_ = QString::fromStdString(textoFechaRegistroDeCampo(registro_->fecha()));
    columna()->addWidget(filaFechaMedicion(textoFecha_));
    columna()->addWidget(divisorMedicion());
    auto* paneles = new QWidget;
    paneles_ = new QVBoxLayout(paneles);
    paneles_->setContentsMargins(0, 0, 0, 0);
    paneles_->setSpacing(0);
    columna()->addWidget(paneles);
    for (std::size_t i = 0; i < registro_->corrales(); ++i) agregarReserva(i);

    botonAgregar_ = new ZilQ_BotonTextoIcon([this] { iniciarSinEsperar(agregarCorral()); }, QStringLiteral("Añadir Corral"),
                                            QStringLiteral("images/icons/icon-corral.svg"));
    columna()->addSpacing(12);
    columna()->addWidget(botonAgregar_, 0, Qt::AlignHCenter);
    columna()->addWidget(encabezadoMedicion(QStringLiteral("Datos")));
    grafica_ = new GraficaPuntaje;
    grafica_->setFixedHeight(kAltoGraficaMedicion);
    columna()->addWidget(grafica_);
    columna()->addSpacing(130);
    columna()->addStretch(1);

    registro_->alFallarGuardado([this](const QString& error) { avisarFalloGuardado(this, error); });
    connect(area()->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { construirVisibles(); });
    calcularScore();
}

PantallaConteoCorrales::~PantallaConteoCorrales() = default;

void PantallaConteoCorrales::agregarReserva(std::size_t corral) {
    Panel p;
    p.reserva = new QWidget;
    p.reserva->setFixedHeight(altoPanelCorral(registro_->cuentas(corral).size()));
    auto* l = new QVBoxLayout(p.reserva);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    paneles_->addWidget(p.reserva);
    corrales_.push_back(p);
}

void PantallaConteoCorrales::showEvent(QShowEvent* evento) {
    PaginaDeMedicion::showEvent(evento);
    // After the layout has placed the panels.
    QTimer::singleShot(0, this, [this] { construirVisibles(); });
}

void PantallaConteoCorrales::resizeEvent(QResizeEvent* evento) {
    PaginaDeMedicion::resizeEvent(evento);
    QTimer::singleShot(0, this, [this] { construirVisibles(); });
}

void PantallaConteoCorrales::construirVisibles() {
    if (!isVisible()) return;
    const int arriba = area()->verticalScrollBar()->value() - kMargenConstruccion;
    const int abajo = area()->verticalScrollBar()->value() + area()->viewport()->height() + kMargenConstruccion;
    for (std::size_t i = 0; i < corrales_.size(); ++i) {
        if (corrales_[i].hecho) continue;
        const int y = corrales_[i].reserva->mapTo(area()->widget(), QPoint(0, 0)).y();
        if (y + corrales_[i].reserva->height() >= arriba && y <= abajo) construir(i);
    }
}

QWidget* PantallaConteoCorrales::verCorral(std::size_t corral) {
    if (corral >= corrales_.size()) return nullptr;
    if (!corrales_[corral].hecho) construir(corral);
    area()->ensureWidgetVisible(corrales_[corral].reserva, 0, 0);
    return corrales_[corral].hecho;
}

void PantallaConteoCorrales::construir(std::size_t corral) {
    Panel& p = corrales_[corral];
    const CorralConMeta& c = registro_->corral(corral);
    auto* panel = new QWidget(p.reserva);
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto* nombre = textoMedicion(QString::fromStdString(c.nombre.value_or("")), 24, true);
    nombre->setFixedHeight(kAltoNombreCorral);
    v->addWidget(nombre);
    auto* etapa = textoMedicion(QString::fromStdString(c.nombreTipo.value_or("")), 16, false);
    etapa->setFixedHeight(kAltoEtapaCorral);
    v->addWidget(etapa);
    const EscalaDePuntaje& escala = tipo_.escala();
    const std::vector<std::int64_t>& cuentas = registro_->cuentas(corral);
    for (std::size_t j = 0; j < cuentas.size(); ++j) {
        auto* fila = new ZilQ_CajaCuentaMasMenos(
            cuentas[j], QString::fromUtf8(escala.etiqueta(j).data(), static_cast<qsizetype>(escala.etiqueta(j).size())),
            [this, corral, j] { cambiarCuenta(corral, j, false); }, [this, corral, j] { cambiarCuenta(corral, j, true); },
            Margenes{8, 0, 0, 0});
        fila->setFixedHeight(kAltoFilaCorral);
        v->addWidget(fila);
        p.filas.push_back(fila);
    }
    const std::array<QString, kFigurasCorral> etiquetas{QStringLiteral("TOTAL"), QStringLiteral("PUNTAJE TOTAL"),
                                                        QStringLiteral("PUNTAJE PROMEDIO")};
    for (std::size_t k = 0; k < etiquetas.size(); ++k) {
        auto* fila = filaFiguraMedicion(etiquetas[k], &p.figuras[k]);
        fila->setFixedHeight(kAltoFilaCorral);
        v->addWidget(fila);
    }
    v->addWidget(divisorMedicion());
    p.reserva->layout()->addWidget(panel);
    p.hecho = panel;
    mostrarFiguras(corral);
}

void PantallaConteoCorrales::mostrarFiguras(std::size_t corral) {
    Panel& p = corrales_[corral];
    if (!p.hecho) return;
    const FigurasCorral f = figurasCorral(tipo_.escala(), registro_->cuentas(corral));
    const std::array<std::string, kFigurasCorral> textos{f.textoTotal, f.textoPuntajeTotal, f.textoPromedio};
    for (std::size_t k = 0; k < textos.size(); ++k) p.figuras[k]->fijarTexto(QString::fromStdString(textos[k]), 16, 700);
}

void PantallaConteoCorrales::cambiarCuenta(std::size_t corral, std::size_t contador, bool subir) {
    if (corral >= corrales_.size() || !registro_->cambiar(corral, contador, subir)) return;
    Panel& p = corrales_[corral];
    if (p.hecho && contador < p.filas.size()) p.filas[contador]->fijarCuenta(registro_->cuentas(corral)[contador]);
    mostrarFiguras(corral);
    calcularScore();
}

QCoro::Task<> PantallaConteoCorrales::agregarCorral() {
    if (agregando_) co_return;
    agregando_ = true;
    GuardiaPantalla viva(this);
    ControladorTexto nombre;
    std::unique_ptr<DialogoEnVentana> dialogo = tipo_.dialogoAgregar(nombre);
    std::optional<RespuestaCorral> respuesta = co_await abrirDialogo<RespuestaCorral>(this, std::move(dialogo));
    if (!viva) co_return;
    agregando_ = false;
    if (!respuesta) co_return;
    std::optional<CorralConMeta> corral = corralConMetaNuevo(tipo_.escala(), (*respuesta)["string"], (*respuesta)["tipo"]);
    if (!corral) co_return;
    registro_->agregar(std::move(*corral), tipo_.escala().contadores());
    agregarReserva(registro_->corrales() - 1);
    calcularScore();
    QTimer::singleShot(0, this, [this] { construirVisibles(); });
}

void PantallaConteoCorrales::calcularScore() {
    std::vector<FilaGraficaPuntaje> filas;
    filas.reserve(registro_->corrales());
    for (std::size_t i = 0; i < registro_->corrales(); ++i)
        filas.push_back(filaGraficaPuntaje(tipo_.escala(), registro_->corral(i), registro_->cuentas(i)));
    grafica_->mostrar(filas);
    registro_->guardar();
}

QWidget* PantallaConteoCorrales::panel(std::size_t corral) const {
    return corral < corrales_.size() ? corrales_[corral].hecho : nullptr;
}

std::size_t PantallaConteoCorrales::panelesConstruidos() const {
    std::size_t n = 0;
    for (const Panel& p : corrales_) n += p.hecho ? 1 : 0;
    return n;
}

QStringList PantallaConteoCorrales::figuras(std::size_t corral) const {
    QStringList t;
    if (corral < corrales_.size() && corrales_[corral].hecho)
        for (CajaTema* c : corrales_[corral].figuras) t << c->texto();
    return t;
}

ZilQ_CajaCuentaMasMenos* PantallaConteoCorrales::contador(std::size_t corral, std::size_t fila) const {
    if (corral >= corrales_.size() || fila >= corrales_[corral].filas.size()) return nullptr;
    return corrales_[corral].filas[fila];
}

}  // namespace ralvenix
