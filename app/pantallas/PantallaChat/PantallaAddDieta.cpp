#include "pantallas/PantallaChat/PantallaAddDieta.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "Extras/PantallaCargando.h"
#include "UI/Decoraciones/BarraSuperior.h"
#include "UI/Dialogos/DialogoEnVentana.h"
#include "UI/Dialogos/ZilQ_Dialog_AceptCancel.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Marco/Marco.h"
#include "UI/Marco/PaginaDesplazable.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "UI/Tema/Iconos.h"
#include "pantallas/PantallaChat/PantallaConTitulo.h"
#include "pantallas/PantallaChat/TarjetaDietaSimple.h"
#include "pantallas/PantallaChat/TarjetaPersona.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {

PantallaAddDieta::PantallaAddDieta(Responder responder, QWidget* padre) : QWidget(padre), responder_(std::move(responder)) {
    const PantallaConTitulo marco = disponerConTitulo(this, QStringLiteral("Agregar Dieta"));
    barra_ = marco.barra;
    QVBoxLayout* columna = marco.columna;
    auto* cuerpo = new QWidget(this);
    auto* capa = new QVBoxLayout(cuerpo);
    capa->setContentsMargins(0, 0, 0, 0);
    const PaginaDesplazable pagina = crearPaginaDesplazable(cuerpo, QMargins(16, 8, 16, 16), 8);
    capa->addWidget(pagina.area);
    contenido_ = pagina.contenido;
    filas_ = pagina.columna;
    aviso_ = new QLabel(contenido_);
    aviso_->setTextFormat(Qt::PlainText);
    aviso_->setAlignment(Qt::AlignCenter);
    aviso_->hide();
    filas_->addWidget(aviso_);
    filas_->addStretch(1);
    columna->addWidget(cuerpo, 1);
    cargando_ = new PantallaCargando(cuerpo, 0);

    atras_ = new QWidget(this);
    atras_->setFixedHeight(60);
    atras_->setStyleSheet(QStringLiteral("background: #C62828;"));
    auto* filaAtras = new QHBoxLayout(atras_);
    auto* botonAtras = new QToolButton(atras_);
    botonAtras->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    botonAtras->setIcon(iconoDe(QStringLiteral("arrow_back"), 22, Qt::white));
    botonAtras->setText(QStringLiteral("Atras"));
    botonAtras->setAutoRaise(true);
    botonAtras->setObjectName(QStringLiteral("volver"));  // Escape presses it (Marco)
    botonAtras->setCursor(Qt::PointingHandCursor);
    botonAtras->setStyleSheet(QStringLiteral("QToolButton { color: white; font-size: 16px; }"));
    connect(botonAtras, &QToolButton::clicked, this, [this] { elegirProductor(std::nullopt); });
    filaAtras->addWidget(botonAtras);
    filaAtras->addStretch(1);
    atras_->hide();
    columna->addWidget(atras_);
    iniciarSinEsperar(cargar());
}

PantallaAddDieta::~PantallaAddDieta() { responder(std::nullopt); }

void PantallaAddDieta::responder(std::optional<std::int64_t> idDieta) {
    if (auto r = std::exchange(responder_, nullptr)) r(idDieta);
}

void PantallaAddDieta::elegirProductor(std::optional<Productor> productor) {
    productor_ = std::move(productor);
    barra_->volver()->setVisible(!productor_);
    atras_->setVisible(productor_.has_value());
    iniciarSinEsperar(cargar());
}

QStringList PantallaAddDieta::mostrados() const { return mostrados_; }

QString PantallaAddDieta::aviso() const { return aviso_->isVisible() ? aviso_->text() : QString(); }

bool PantallaAddDieta::cargando() const { return cargando_->isVisible(); }

void PantallaAddDieta::tocarDieta(int posicion) {
    if (productor_ && posicion >= 0 && posicion < static_cast<int>(toques_.size())) toques_[static_cast<std::size_t>(posicion)]();
}

void PantallaAddDieta::limpiar() {
    for (int i = filas_->count() - 1; i >= 0; --i) {
        QWidget* w = filas_->itemAt(i)->widget();
        if (w && w != aviso_) {
            filas_->removeWidget(w);
            w->deleteLater();
        }
    }
    toques_.clear();
    mostrados_.clear();
    aviso_->hide();
}

QCoro::Task<> PantallaAddDieta::cargar() {
    GuardiaPantalla viva(this);
    const int propia = ++generacion_;
    limpiar();
    cargando_->fijarVisible(true);
    const std::optional<Productor> elegido = productor_;
    std::vector<Productor> productores;
    std::vector<UserDieta> dietas;
    QString fallo;
    try {
        IsarService isar = puertosPantallas().isar();
        if (elegido) dietas = co_await isar.getAllDietasByProductorAndFilter(elegido->id);
        else productores = co_await isar.getAllProductores();
    } catch (const std::exception& e) {
        fallo = QStringLiteral("Error: ") + QString::fromUtf8(e.what());
    }
    if (!viva || propia != generacion_) co_return;
    cargando_->fijarVisible(false);
    int posicion = 1;
    if (!elegido) {
        for (const Productor& p : productores) {
            auto* t = new TarjetaPersona(contenido_);
            t->fijarTextos(QString::fromStdString(p.nombre.value_or("")), QString::fromStdString(p.correo.value_or("")));
            t->alTocar([this, p] { elegirProductor(p); });
            filas_->insertWidget(posicion++, t);
            mostrados_ << t->nombre();
        }
        aviso_->setText(fallo.isEmpty() ? QStringLiteral("No hay productores disponibles.") : fallo);
        aviso_->setVisible(productores.empty());
        co_return;
    }
    std::stable_sort(dietas.begin(), dietas.end(), [](const UserDieta& a, const UserDieta& b) { return a.tipo < b.tipo; });
    for (const UserDieta& d : dietas) {
        const std::int64_t id = d.id;
        auto preguntar = [this, id] {
            auto propio = std::make_shared<QPointer<DialogoEnVentana>>();
            QPointer<PantallaAddDieta> yo(this);
            auto dialogo = std::make_unique<ZilQ_Dialog_AceptCancel>(
                [propio, yo, id] {
                    if (*propio) (*propio)->cerrarSinValor();
                    if (!yo) return;
                    yo->responder(id);
                    cerrarPantalla(yo);
                },
                [propio] {
                    if (*propio) (*propio)->cerrarSinValor();
                },
                QStringLiteral("Enviar Dieta"), QStringLiteral("¿Estas seguro de enviar esta dieta?"),
                EfectoPrincipal::destructivo);  // a sent diet cannot be called back
            *propio = dialogo.get();
            mostrarEnVentana(this, std::move(dialogo));
        };
        filas_->insertWidget(posicion++, new TarjetaDietaSimple(d, preguntar, contenido_));
        toques_.push_back(preguntar);
        mostrados_ << QString::fromStdString(d.nombre.value_or(""));
    }
    aviso_->setText(fallo.isEmpty() ? QStringLiteral("No hay dietas disponibles para este productor.") : fallo);
    aviso_->setVisible(dietas.empty());
}

}  // namespace ralvenix
