#pragma once
// The shell's side menu: a scrim over the shell and a drawer from the left with the header
// band (the app icon and the user's name), the entries (account, backups, chats, the web
// pages), the theme row and the red "Cerrar Sesion". Escape or a tap on the scrim closes
// it. What each entry does comes from its owner.

#include <QWidget>
#include <functional>
#include <memory>

#include "UI/Tema/SeguidorTema.h"

class QLabel;
class QVBoxLayout;

namespace ralvenix {

class Interruptor;
class EtiquetaIcono;

class MenuLateral : public QWidget {
public:
    struct Acciones {
        std::function<void()> cuenta, copias, chats, cerrarSesion;
        std::function<void(const std::string& clavePagina)> paginaWeb;
    };
    MenuLateral(Acciones acciones, QWidget* padre);

    void abrir();
    void cerrar();
    bool abierto() const { return isVisible(); }
    void fijarNombre(const QString& nombre);
    QWidget* cajon() const { return cajon_; }

    static constexpr int kAncho = 304;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool focusNextPrevChild(bool siguiente) override;

private:
    void aplicarTema(bool oscuro);

    Acciones acciones_;
    QWidget* cajon_;
    QLabel* nombre_;
    Interruptor* interruptor_;
    EtiquetaIcono* iconoTema_;
    std::vector<QWidget*> entradas_;
    std::unique_ptr<SeguidorTema> tema_;
};

}  // namespace ralvenix
