#pragma once
// The conversation's rows for a list view, oldest at the top and newest at the bottom:
// row 0 is the oldest end ("Cargar más", a progress indicator while an older page loads,
// or "No hay más mensajes"), then one row per message held by the page merge. New messages
// are inserted at the bottom and older pages at the top, as row insertions, so the view
// keeps what it shows. UI thread.

#include <QAbstractListModel>

#include <string>

#include "servicios/Compartir/DocumentosChat.h"
#include "servicios/Compartir/PaginaMensajes.h"

namespace ralvenix {

class ModeloMensajes : public QAbstractListModel {
public:
    enum Rol { rolForma = Qt::UserRole + 1, rolPropio, rolHora, rolExtremo };
    enum class Extremo { cargarMas, cargando, sinMas };

    explicit ModeloMensajes(std::string uidPropio, QObject* padre = nullptr);

    int rowCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol) const override;

    // The message document of a row (none for row 0).
    const plugins::InstantaneaDocumento* documento(int fila) const;
    chat::FormaMensaje forma(int fila) const;
    bool propio(int fila) const;
    Extremo extremo() const;

    chat::PaginaMensajes& pagina() { return pagina_; }
    // Each gives how many messages it added.
    std::size_t tomarPaginaViva(const chat::PaginaMensajes::Documentos& documentos);
    bool empezarPaginaAnterior();
    std::size_t tomarPaginaAnterior(const chat::PaginaMensajes::Documentos& documentos);
    void falloPaginaAnterior();

private:
    void extremoCambiado();

    std::string uidPropio_;
    chat::PaginaMensajes pagina_;
};

}  // namespace ralvenix
