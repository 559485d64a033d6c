#pragma once
// The classic editors' pick-one dialog: a centred title, an optional filter field above the
// list, a list of the given width and height with one button-like row per text (a progress
// indicator until the texts arrive), and an optional red "Cerrar". The filter keeps, in
// order, the texts whose small-letter form contains the typed text in small letters
// (blanks kept, accents not folded). A tap hands the text's index in the full list to the
// callback; the dialog stays open unless the callback closes it. The list paints only the
// rows in sight, so thousands of texts open and filter at once. UI thread only.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "UI/Dialogos/DialogoEnVentana.h"

class QLabel;
class QLineEdit;
class QListView;
class QStackedLayout;
class QStringListModel;

namespace ralvenix {

struct FormaListaClasica {
    QString titulo;
    int ancho = 250;
    int alto = 400;
    QString etiquetaFiltro;  // empty: no filter field
    bool botonCerrar = false;
};

class DialogoListaClasica : public DialogoEnVentana {
public:
    DialogoListaClasica(FormaListaClasica forma, std::function<void(int)> alElegir);

    // Ends the progress indicator.
    void fijarTextos(QStringList textos);
    // Ends it with a message in place of the list (plain text).
    void fijarAviso(const QString& aviso);
    void filtrar(const QString& texto);
    // Taps the shown row `fila`.
    void elegirMostrado(int fila);

    QStringList mostrados() const;
    bool cargando() const;
    QString aviso() const;
    QLineEdit* filtro() const { return filtro_; }
    QListView* lista() const { return lista_; }

protected:
    void aplicarTema(bool oscuro) override;

private:
    std::function<void(int)> alElegir_;
    QLabel* titulo_;
    QLineEdit* filtro_ = nullptr;
    QStackedLayout* estados_;
    QListView* lista_;
    QLabel* aviso_;
    QStringListModel* modelo_;
    QStringList todos_;
    QStringList minusculas_;
    std::vector<int> indices_;  // the full-list index of each shown row
};

}  // namespace ralvenix
