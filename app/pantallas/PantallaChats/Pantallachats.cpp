#include "pantallas/PantallaChats/Pantallachats.h"

#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "Extras/PantallaCargando.h"
#include "UI/Marco/Marco.h"
#include "UI/Marco/PaginaDesplazable.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "UI/Tema/Iconos.h"
#include "base/Consola.h"
#include "pantallas/PantallaChats/PantallaBuscarUsuario.h"
#include "pantallas/PantallaChats/TarjetaChat.h"
#include "pantallas/PantallaChat/PantallaConTitulo.h"
#include "servicios/Compartir/ChatsNube.h"
#include "pantallas/PantallaChat/CuentaEnSesion.h"

namespace ralvenix {

Pantallachats::Pantallachats(QWidget* padre) : QWidget(padre) {
    QVBoxLayout* columna = disponerConTitulo(this, QStringLiteral("Chats")).columna;
    auto* cuerpo = new QWidget(this);
    columna->addWidget(cuerpo, 1);
    const PaginaDesplazable pagina = crearPaginaDesplazable(cuerpo, QMargins(16, 8, 16, 88), 8);
    auto* capa = new QVBoxLayout(cuerpo);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(pagina.area);
    lista_ = pagina.contenido;
    filas_ = pagina.columna;
    aviso_ = new QLabel(lista_);
    aviso_->setTextFormat(Qt::PlainText);
    aviso_->setAlignment(Qt::AlignCenter);
    aviso_->hide();
    filas_->addWidget(aviso_);
    filas_->addStretch(1);
    cargando_ = new PantallaCargando(cuerpo, 0);
    cargando_->fijarVisible(true);

    nuevo_ = new QToolButton(this);
    nuevo_->setIcon(iconoDe(QStringLiteral("message"), 28, Qt::white));
    nuevo_->setIconSize(QSize(28, 28));
    nuevo_->setFixedSize(56, 56);
    nuevo_->setCursor(Qt::PointingHandCursor);
    nuevo_->setAccessibleName(QStringLiteral("Crear Chat"));
    nuevo_->setStyleSheet(QStringLiteral("QToolButton { background: #00875E; border-radius: 28px; }"));
    connect(nuevo_, &QToolButton::clicked, this, [this] { abrirEncima(this, std::make_unique<PantallaBuscarUsuario>()); });

    uid_ = uidEnSesion();
    try {
        if (uid_.empty()) throw std::runtime_error("sin sesión");
        suscripcion_ = chat::consultaChatsDe(puertosPantallas().nube(), uid_)
                           .escuchar([this](const plugins::InstantaneaConsulta& i) { mostrar(i.documentos); },
                                     [this](const plugins::ErrorNube& e) {
                                         escribirEnConsola(std::string("Error al escuchar los chats: ") + e.what());
                                         mostrar({});
                                     });
    } catch (const std::exception& e) {
        escribirEnConsola(std::string("Error al escuchar los chats: ") + e.what());
        mostrar({});
    }
}

Pantallachats::~Pantallachats() = default;

void Pantallachats::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    nuevo_->move(width() - nuevo_->width() - 20, height() - nuevo_->height() - 20);
    nuevo_->raise();
}

std::vector<TarjetaChat*> Pantallachats::tarjetas() const {
    std::vector<TarjetaChat*> r;
    for (int i = 0; i < filas_->count(); ++i)
        if (auto* t = dynamic_cast<TarjetaChat*>(filas_->itemAt(i)->widget())) r.push_back(t);
    return r;
}

QString Pantallachats::aviso() const { return aviso_->isVisible() ? aviso_->text() : QString(); }

bool Pantallachats::esperando() const { return cargando_->isVisible(); }

void Pantallachats::mostrar(const std::vector<plugins::InstantaneaDocumento>& chats) {
    cargando_->fijarVisible(false);
    // Cards already shown keep their profile: a card reads it once.
    std::vector<TarjetaChat*> previas = tarjetas();
    for (TarjetaChat* t : previas) filas_->removeWidget(t);
    int posicion = 1;
    for (const auto& chat : chats) {
        TarjetaChat* t = nullptr;
        for (auto*& p : previas)
            if (p && p->idChat() == chat.id) std::swap(t, p);
        if (!t) t = new TarjetaChat(chat, uid_, lista_);
        filas_->insertWidget(posicion++, t);
    }
    for (TarjetaChat* p : previas)
        if (p) p->deleteLater();
    aviso_->setText(QStringLiteral("No hay chats disponibles."));
    aviso_->setVisible(chats.empty());
}

}  // namespace ralvenix
