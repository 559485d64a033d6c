#pragma once
// The shared requirement sets' list (databaseRequerimientos): rows with the name, the model
// type, the number of restrictions, the change date and the buttons "Editar" and
// "Eliminar". "Editar" hands the row's set to `editar`, which answers whether it was saved;
// on true the list reloads. UI thread only.

#include <functional>
#include <memory>

#include "UI/WidgetBusquedaConLimitesSimple/FirestoreServiceRequerimientos.h"
#include "UI/WidgetBusquedaConLimitesSimple/ListaPaginada.h"

namespace ralvenix {

class WidgetBusquedaRequerimientos : public ListaPaginada {
public:
    using Editar = std::function<QCoro::Task<bool>(ModeloRequerimiento)>;

    explicit WidgetBusquedaRequerimientos(Editar editar,
                                          std::shared_ptr<FirestoreServiceRequerimientos> service = nullptr,
                                          QWidget* padre = nullptr);

    FirestoreServiceRequerimientos& service() const { return *service_; }
    QCoro::Task<> editarFila(std::size_t i);

protected:
    QWidget* crearFila(std::size_t i, bool enLinea) override;

private:
    std::shared_ptr<FirestoreServiceRequerimientos> service_;
    Editar editar_;
};

}  // namespace ralvenix
