#pragma once
// The shell's settings page ("Config"): a greeting header, the cards of the settings table
// (account, import, the super administrator's viewer, automatic rotation, the reload of the
// shared catalogues, the maker's web pages, the administrator panel) and "Cerrar Sesión".
// Created afresh at each selection; redraws at each notification of the session state.
// UI thread only.

#include <QWidget>
#include <map>
#include <memory>

#include <qcoro/qcorotask.h>


class QLabel;
class QScrollArea;

namespace ralvenix {

class Interruptor;
class RejillaTarjetas;
class OyenteSesion;
class TarjetaAccion;
class TarjetaEncabezado;

class PantallaConfiguracion : public QWidget {
public:
    explicit PantallaConfiguracion(QWidget* padre = nullptr);
    ~PantallaConfiguracion() override;

    // The card with that title, if it is shown.
    TarjetaAccion* tarjeta(const QString& titulo) const;
    Interruptor* interruptorRotacion() const { return rotacion_; }
    QWidget* encabezado() const;
    bool encabezadoEnFila() const;

    // The reload started by "Actualizar desde servidor"; tests await it. A press while one
    // runs starts nothing.
    QCoro::Task<> _restaurarCatalogos();
    // Whether a reload runs (one at a time in the whole program: it outlives its page).
    static bool recargando();
    QCoro::Task<> cerrarSesion();

protected:
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void redibujar();
    void colocarEncabezado();

    QScrollArea* desplazable_;
    TarjetaEncabezado* encabezado_;
    RejillaTarjetas* rejilla_;
    QLabel* nombre_;
    QLabel* subtitulo_;
    std::map<QString, TarjetaAccion*> tarjetas_;
    Interruptor* rotacion_ = nullptr;
    bool restaurando_ = false;
    std::unique_ptr<OyenteSesion> oyente_;
};

}  // namespace ralvenix
