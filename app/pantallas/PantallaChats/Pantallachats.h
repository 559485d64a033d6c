#pragma once
// The chat list the side menu opens: every chat the signed-in account takes part in, live,
// one card per chat in the order the query gives; a progress indicator until the first
// answer, "No hay chats disponibles." for none or a failed query. The round button opens
// the user search on top. UI thread.

#include <QWidget>
#include <string>
#include <vector>

#include "comunNube/Suscripcion.h"
#include "documentosNube/Instantaneas.h"

class QLabel;
class QToolButton;
class QVBoxLayout;

namespace ralvenix {

class PantallaCargando;
class TarjetaChat;

class Pantallachats : public QWidget {
public:
    explicit Pantallachats(QWidget* padre = nullptr);
    ~Pantallachats() override;

    std::vector<TarjetaChat*> tarjetas() const;
    QString aviso() const;
    bool esperando() const;
    QToolButton* botonNuevo() const { return nuevo_; }

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void mostrar(const std::vector<plugins::InstantaneaDocumento>& chats);

    std::string uid_;
    QWidget* lista_;
    QVBoxLayout* filas_;
    QLabel* aviso_;
    PantallaCargando* cargando_;
    QToolButton* nuevo_;
    plugins::Suscripcion suscripcion_;
};

}  // namespace ralvenix
