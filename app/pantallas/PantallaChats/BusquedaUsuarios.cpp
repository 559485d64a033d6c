#include "pantallas/PantallaChats/BusquedaUsuarios.h"

#include <QLabel>
#include <QVBoxLayout>

#include "Extras/PantallaCargando.h"
#include "UI/Entradas/CampoTexto.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "pantallas/PantallaChat/TarjetaPersona.h"
#include "servicios/Compartir/ChatsNube.h"
#include "servicios/herraminetas/Asincronia.h"
#include "pantallas/PantallaChat/CuentaEnSesion.h"

namespace ralvenix {
namespace {

QString textoPerfilODefecto(const Mapa& m, const char* clave, const char* defecto) {
    const Valor* v = m.buscar(clave);
    return v && v->esTexto() ? QString::fromStdString(v->comoTexto()) : QString::fromUtf8(defecto);
}

}  // namespace

BusquedaUsuarios::BusquedaUsuarios(std::function<void(const Mapa&, TarjetaPersona*)> alElegir, QWidget* padre)
    : QWidget(padre), alElegir_(std::move(alElegir)) {
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(16, 8, 16, 8);
    columna->setSpacing(10);
    AspectoCampo aspecto = aspectoRellenoCuenta(QStringLiteral("Buscar usuario por correo"), false, Qt::ImhEmailCharactersOnly);
    aspecto.iconoInicial = QStringLiteral("search");
    campo_ = new CampoTexto(texto_, {}, aspecto, this);
    campo_->alCambiar([this](const QString&) { alCambiarTexto(); });
    columna->addWidget(campo_);
    resultados_ = new QWidget(this);
    filas_ = new QVBoxLayout(resultados_);
    filas_->setContentsMargins(0, 0, 0, 0);
    filas_->setSpacing(8);
    aviso_ = new QLabel(resultados_);
    aviso_->setTextFormat(Qt::PlainText);
    aviso_->setAlignment(Qt::AlignCenter);
    aviso_->hide();
    filas_->addWidget(aviso_);
    filas_->addStretch(1);
    columna->addWidget(resultados_, 1);
    cargando_ = new PantallaCargando(resultados_, 0);
    espera_.setSingleShot(true);
    espera_.setInterval(kMilisegundosEspera);
    // Addresses are stored in lower case: "BETO" must find beto@….
    connect(&espera_, &QTimer::timeout, this,
            [this] { iniciarSinEsperar(buscar(texto_.texto().trimmed().toLower())); });
    // The search of the empty text: nothing is queried.
    iniciarSinEsperar(buscar(QString()));
}

BusquedaUsuarios::~BusquedaUsuarios() { espera_.stop(); }

void BusquedaUsuarios::alCambiarTexto() { espera_.start(); }

std::vector<TarjetaPersona*> BusquedaUsuarios::tarjetas() const {
    std::vector<TarjetaPersona*> r;
    for (int i = 0; i < filas_->count(); ++i)
        if (auto* t = dynamic_cast<TarjetaPersona*>(filas_->itemAt(i)->widget())) r.push_back(t);
    return r;
}

QString BusquedaUsuarios::aviso() const { return aviso_->isVisible() ? aviso_->text() : QString(); }

bool BusquedaUsuarios::esperando() const { return cargando_->isVisible(); }

QCoro::Task<> BusquedaUsuarios::buscar(QString texto) {
    GuardiaPantalla vivo(this);
    const int propia = ++generacion_;
    mostrar({});
    aviso_->hide();
    // The indicator covers the results only: the field keeps the keyboard (and its caret),
    // so what is typed during and after a search is not lost.
    const bool escribiendo = campo_->edicion()->hasFocus();
    cargando_->fijarVisible(true);
    if (escribiendo) campo_->edicion()->setFocus();
    std::vector<Mapa> usuarios;
    if (!texto.isEmpty()) {
        ++consultas_;
        try {
            usuarios = co_await chat::buscarUsuarios(puertosPantallas().nube(), texto.toStdString(), correoEnSesion());
        } catch (const std::exception&) {
            usuarios.clear();  // a failed search shows what an empty one does
        }
    }
    // A search replaced meanwhile, or a screen gone, shows nothing.
    if (!vivo || propia != generacion_) co_return;
    cargando_->fijarVisible(false);
    mostrar(usuarios);
}

void BusquedaUsuarios::mostrar(const std::vector<Mapa>& usuarios) {
    for (TarjetaPersona* t : tarjetas()) {
        filas_->removeWidget(t);
        t->deleteLater();
    }
    aviso_->setText(QStringLiteral("No se encontraron usuarios."));
    aviso_->setVisible(usuarios.empty());
    int posicion = 1;
    for (const Mapa& u : usuarios) {
        auto* t = new TarjetaPersona(resultados_);
        t->fijarTextos(textoPerfilODefecto(u, "nombre", "Sin Nombre"), textoPerfilODefecto(u, "correo-electronico", "Sin correo"));
        t->alTocar([this, u, t] { alElegir_(u, t); });
        filas_->insertWidget(posicion++, t);
    }
}

}  // namespace ralvenix
