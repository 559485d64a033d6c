#pragma once
// The paged, searchable list of a shared catalogue, whatever its entries: a panel 650
// pixels high with a header (titles and a search box), column headings on wide windows, the
// rows and, last, a progress indicator while more pages may come. It loads its first page
// when made, the next one when the rows are scrolled to within 200 pixels of their end,
// and searches 500 ms after the text last changed; a failed read is reported and the list
// takes requests again. Each catalogue's list (WidgetBusquedaAlimentos,
// WidgetBusquedaRequerimientos) gives its texts, widths and rows. UI thread only.

#include <QFrame>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <qcoro/qcorotask.h>

#include "UI/Entradas/ControladorTexto.h"
#include "UI/WidgetBusquedaConLimitesSimple/PaginadorCatalogo.h"

class QAbstractButton;
class QBoxLayout;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;

namespace ralvenix {

class ListaPaginada : public QFrame {
public:
    struct Forma {
        QString titulo;
        QString subtitulo;
        QString pista;                  // of the search box
        bool buscadorDelKit = true;     // the kit's search box; otherwise a plain filled field
        int anchoBuscador = 300;
        std::vector<QString> encabezados;
        std::vector<int> proporciones;  // of the headings' cells
        int anchoEncabezados = 777;     // headings shown on windows wider than this
        int anchoFilasEnLinea = 848;    // rows on one line on windows wider than this
        QString tituloEliminar;         // the delete dialog's title
    };
    static constexpr int kAltoPanel = 650;
    static constexpr int kAnchoBuscadorEnFila = 1100;
    static constexpr int kMilisegundosBusqueda = 500;
    static constexpr int kMargenCargaMas = 200;

    ListaPaginada(Forma forma, std::shared_ptr<PaginadorCatalogo> paginador, QWidget* padre = nullptr);
    ~ListaPaginada() override;

    // ---- What the list does (tests drive it) ----
    QCoro::Task<> cargaInicial();
    QCoro::Task<> cargarMas();
    // A change of the search text: the search runs 500 ms after the last one.
    void cambioBusqueda();
    QCoro::Task<> buscarAhora();
    // From the first page again, with the search box's trimmed text.
    QCoro::Task<> recargar();
    // Asks, marks the entry deleted in the cloud (never removes it) and reloads.
    QCoro::Task<> eliminar(std::string uid, std::string nombre);

    // ---- What is shown ----
    PaginadorCatalogo& paginador() const { return *paginador_; }
    int filasMostradas() const;
    bool indicadorVisible() const;
    bool encabezadosVisibles() const;
    bool filasEnLinea() const;
    bool busquedaPendiente() const { return temporizador_.isActive(); }
    QString textoBusqueda() const;
    // Types into the search box as the user does.
    void escribirBusqueda(const QString& texto);
    QScrollArea* areaFilas() const { return area_; }
    QWidget* buscador() const { return buscador_; }

protected:
    // The row of entry `i`, on one line or stacked.
    virtual QWidget* crearFila(std::size_t i, bool enLinea) = 0;
    void redibujar();
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // Pieces of the rows: the pale indigo frame, a text cell (plain text: the entries come
    // from the cloud) and a filled button.
    QFrame* marcoFila() const;
    // Lays the cells of a one-line row out in the headings' columns, exactly under them: the
    // last cell (the buttons, side by side) keeps the width it needs, the others share the
    // rest in the headings' proportions, whatever their texts ask for.
    void colocarEnColumnas(QFrame* fila, std::vector<QWidget*> celdas);
    QWidget* celdaBotones(std::initializer_list<QAbstractButton*> botones) const;
    QLabel* celda(const QString& texto, int pixeles = 14, int peso = 400, bool suave = false) const;
    QAbstractButton* botonFila(const QString& texto, std::uint32_t color, const QString& icono,
                               std::function<void()> accion) const;
    bool oscuro() const { return oscuro_; }
    int anchoVentana() const;

private:
    QCoro::Task<> pedir(std::optional<std::string> busqueda);
    void colocarCabecera();
    void alDesplazar();
    QHBoxLayout* columnas(QWidget* fila, std::vector<QWidget*> celdas, int margenVertical);
    void ajustarMargenEncabezados();

    Forma forma_;
    std::shared_ptr<PaginadorCatalogo> paginador_;
    bool oscuro_;
    ControladorTexto controlador_;
    QWidget* buscador_ = nullptr;
    QLineEdit* campoPlano_ = nullptr;
    QBoxLayout* cabecera_ = nullptr;
    QWidget* encabezados_ = nullptr;
    QWidget* encabezadoUltimo_ = nullptr;  // over the rows' buttons
    QScrollArea* area_ = nullptr;
    QVBoxLayout* filas_ = nullptr;
    QWidget* indicador_ = nullptr;
    std::vector<QWidget*> filasActuales_;
    bool enLineaDibujado_ = false;
    QTimer temporizador_;
};

}  // namespace ralvenix
