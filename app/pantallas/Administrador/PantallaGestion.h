#pragma once
// What both management screens of the shared catalogues are: the banner, a green add button
// at the right and the catalogue's paged list. An entry added starts the list afresh (a new
// list with its own pager and an empty search box; the counter keys it). Each screen gives
// its texts, its list and its editor. UI thread only.

#include <QWidget>

#include <qcoro/qcorotask.h>

class QVBoxLayout;

namespace ralvenix {

class ListaPaginada;

class PantallaGestion : public QWidget {
public:
    int contador() const { return contador_; }
    // The add button: opens the editor in mode `agregar`.
    QCoro::Task<> agregar();

protected:
    PantallaGestion(const QString& titulo, const QString& subtitulo, const QString& textoAgregar, QWidget* padre);
    // The derived screen's constructor calls it once its own members are ready.
    void crearLista();
    ListaPaginada* listaActual() const { return lista_; }

    virtual ListaPaginada* nuevaLista() = 0;
    // Opens the editor for a new entry; true when it saved one.
    virtual QCoro::Task<bool> abrirEditorNuevo() = 0;

private:
    QVBoxLayout* ranuraLista_;
    ListaPaginada* lista_ = nullptr;
    int contador_ = 0;
};

}  // namespace ralvenix
