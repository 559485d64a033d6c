#pragma once
// The shared feeds' list (databaseAlimentos): rows with the name and protein fractions, the
// categories, the change date and the buttons "Eliminar" and "Editar". "Editar" hands the
// row's feed to `editar`, which answers whether it was saved; on true the list reloads (at
// every width). UI thread only.

#include <functional>
#include <memory>

#include "UI/WidgetBusquedaConLimitesSimple/FirestoreServiceAlimentos.h"
#include "UI/WidgetBusquedaConLimitesSimple/ListaPaginada.h"

namespace ralvenix {

class WidgetBusquedaAlimentos : public ListaPaginada {
public:
    using Editar = std::function<QCoro::Task<bool>(ModeloAlimentoBase)>;

    explicit WidgetBusquedaAlimentos(Editar editar, std::shared_ptr<FirestoreServiceAlimentos> service = nullptr,
                                     QWidget* padre = nullptr);

    FirestoreServiceAlimentos& service() const { return *service_; }
    QCoro::Task<> editarFila(std::size_t i);

protected:
    QWidget* crearFila(std::size_t i, bool enLinea) override;

private:
    std::shared_ptr<FirestoreServiceAlimentos> service_;
    Editar editar_;
};

}  // namespace ralvenix
