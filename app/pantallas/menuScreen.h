#pragma once
// The menu shell of a signed-in user: the selected page (created afresh when another item
// is chosen, repainted as it stands when the chosen one is tapped again; "Productores" first) above the floating bottom bar, the side menu (a drag from the left
// edge or Ctrl+M opens it) and, while shared catalogue changes wait, the update panel over
// everything. Redraws at each notification of the session state. Tells the user, in a floating
// bar, when an edit's fields gave way to another machine's later save. UI thread only.

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "base/Notificador.h"
#include "pantallas/PantallaActualizarDatos.h"
#include "servicios/baseDeDatos/CambiosDeRegistros.h"

namespace ralvenix {

class AvisoCambiosRechazados;
class BarraInferior;
class MenuLateral;

class menuScreen : public QWidget {
public:
    explicit menuScreen(QWidget* padre = nullptr);
    ~menuScreen() override;

    // The page for an index (0 to 3), new each call; any other index gives none.
    static std::unique_ptr<QWidget> sowWidget(int indice);
    void elegirPagina(int indice);
    int paginaElegida() const { return indice_; }
    QWidget* pagina() const { return pagina_; }
    BarraInferior* barra() const { return barra_; }
    MenuLateral* menuLateral() const { return menu_; }
    PantallaActualizarDatos* panelActualizacion() const { return panel_; }
    // The redraws so far (one 500 ms after each opening of the side menu).
    int redibujos() const { return redibujos_; }

    void abrirMenuLateral();
    // Logout: local clean-up, the stored record back into the session state, sign-in.
    QCoro::Task<> cerrarSesion();

protected:
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // An edit that gave way to another machine's later save, told in the blue bar.
    QCoro::Task<> avisarReemplazo(CambiosDeRegistros::Reemplazo reemplazo);
    void redibujar();
    void colocar();

    int indice_ = 1;
    QPointer<QWidget> pagina_;
    BarraInferior* barra_;
    MenuLateral* menu_;
    QWidget* borde_;  // the strip along the left edge where the opening drag starts
    QPointer<PantallaActualizarDatos> panel_;
    Notificador::IdOyente oyente_ = 0;
    Notificador* fuente_ = nullptr;
    std::optional<QPoint> arrastre_;
    int redibujos_ = 0;
    OyenteCambios reemplazos_;  // edits that gave way to another machine's later save
    OyenteCambios fallosEspejo_;  // the cloud refused the mirror for good
    std::unique_ptr<AvisoCambiosRechazados> rechazados_;  // changes the cloud refused, until the user acts
};

}  // namespace ralvenix
