#pragma once
// The classic diet editor for a diet received in a chat: the diet the classic diet state
// holds in message mode, shown and edited in memory only (nothing of it is stored; the
// user's changes leave only through "Comparitir dieta"). A picture band with the back arrow
// and the menu; a left column with the general data, the nutrient balance beside the
// requirement copy's texts and again beside this screen's own targets (ReqTest, fresh at
// every opening), live weight, litres ("GL"), intake and the economic analysis; and, from
// 1060 px wide, the feed column. Narrower, the feeds are the second page of the balance's
// two-page view, with tabs. It listens to the state: each notification rewrites texts once;
// rows and blocks are built again only when the lines or the diet's type change; a refused
// edit or failed store the state reports shows in the red bar. The back arrow asks before
// it drops edits made since the opening ("Comparitir dieta" is the way to pass them on).
// Outside text is plain text. UI thread only.

#include <QColor>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "UI/Tema/MenuIconosTema.h"
#include <qcoro/qcorotask.h>

#include "base/Notificador.h"
#include "base/Valor.h"
#include "pantallas/PantallaDieta/DisposicionPantallaDieta.h"
#include "pantallas/PantallaDieta/ReqTest.h"

class QFrame;
class QHBoxLayout;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace ralvenix {

class BandaConImagen;
class BloqueEconomiaDieta;
class BotonSimple;
class CajaDatoDieta;
class ColumnaAlimentosDieta;
class EtiquetaIcono;
class InterruptoresBase;
class ListaLineasDieta;
class ProviderDieta;
class SeguidorTema;
class TablaBalanceDieta;
class VistaPaginas;

class PantallaDieta : public QWidget {
public:
    explicit PantallaDieta(std::shared_ptr<ProviderDieta> estado, QWidget* padre = nullptr);
    ~PantallaDieta() override;

    // The general-data boxes, in order: "TÍTULO", "ETAPA", "DESCRIPCIÓN", "OBSERVACIONES",
    // "UBICACIÓN".
    enum class Dato { titulo, etapa, descripcion, observaciones, ubicacion };

    const DisposicionPantallaDieta& disposicion() const { return disposicion_; }
    int pagina() const { return pagina_; }
    const ReqTest& objetivos() const { return objetivos_; }
    // Sets one bound of a row's target and repaints the targets.
    void fijarObjetivo(int fila, bool maximo, double valor);

    // The controls, as a tap would use them.
    void tocarPestana(int pagina);
    void tocarDetallesGenerales();
    // The back arrow: closes at once without edits, otherwise after "Aceptar" of the question.
    QCoro::Task<> volver();
    void editarObjetivo(int fila);
    QStringList entradasMenu() const;
    bool entradaMenuActiva(const QString& entrada) const;
    void elegirEntradaMenu(const QString& entrada);

    CajaDatoDieta* dato(Dato cual) const;
    CajaDatoDieta* pesoVivo() const { return pesoVivo_; }
    CajaDatoDieta* litros() const { return litros_; }
    CajaDatoDieta* cms() const { return cms_; }
    TablaBalanceDieta* tablaRequerimientos() const { return tablaRequerimientos_; }
    TablaBalanceDieta* tablaObjetivos() const { return tablaObjetivos_; }
    BloqueEconomiaDieta* economia() const { return economia_; }
    ColumnaAlimentosDieta* columnaAlimentos() const { return columna_; }
    ListaLineasDieta* lineasReducidas() const { return reducidas_; }
    InterruptoresBase* interruptoresCompactos() const { return interruptores_; }
    BotonSimple* agregarCompacto() const { return agregar_; }
    VistaPaginas* paginas() const { return paginas_; }
    BotonSimple* optimizar() const { return optimizar_; }
    QPushButton* pestana(int pagina) const { return pestanas_[pagina]; }
    bool pestanasVisibles() const;
    bool columnaAlimentosVisible() const;
    QMenu* menu() const { return menu_; }
    QToolButton* botonMenu() const { return botonMenu_; }
    // Repaints after the state's notifications and the screen's own changes (a count).
    int repintados() const { return repintados_; }

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void construirColumnaIzquierda(QWidget* contenido);
    void llenarMenu();
    void alNotificar();
    // Rewrites every text from the state, then draws.
    void refrescar();
    // The layout rules that depend on the page shown: tabs' tint, the wide view's hold.
    void dibujar();
    void alMoverPaginas(double posicion);
    void aplicarDisposicion(const DisposicionPantallaDieta& d);
    void aplicarTema(bool oscuro);

    std::shared_ptr<ProviderDieta> estado_;
    Mapa alAbrir_;  // the diet as received, or as last sent: what "with edits" is measured against
    bool volviendo_ = false;
    Notificador::IdOyente oyente_ = 0;
    ReqTest objetivos_;
    DisposicionPantallaDieta disposicion_;
    bool disposicionAplicada_ = false;
    int pagina_ = 0;
    int repintados_ = 0;
    bool oscuro_ = false;
    QColor fondo_;

    BandaConImagen* banda_;
    QToolButton* botonMenu_;
    MenuIconosTema* menu_;
    QHBoxLayout* cuerpo_;
    QScrollArea* izquierda_;
    QWidget* contenidoIzquierda_;
    QFrame* separador_;
    ColumnaAlimentosDieta* columna_;
    QPushButton* detalles_;
    std::vector<CajaDatoDieta*> datos_;
    std::vector<QLabel*> encabezados_;
    std::vector<EtiquetaIcono*> iconosEncabezado_;
    QLabel* iconoMaiz_;
    QWidget* compacto_;
    BotonSimple* agregar_;
    InterruptoresBase* interruptores_;
    QPushButton* pestanas_[2];
    VistaPaginas* paginas_;
    TablaBalanceDieta* tablaRequerimientos_;
    ListaLineasDieta* reducidas_;
    TablaBalanceDieta* tablaObjetivos_;
    BotonSimple* optimizar_;
    CajaDatoDieta* pesoVivo_;
    CajaDatoDieta* litros_;
    CajaDatoDieta* cms_;
    BloqueEconomiaDieta* economia_;
    std::unique_ptr<SeguidorTema> tema_;
};

}  // namespace ralvenix
