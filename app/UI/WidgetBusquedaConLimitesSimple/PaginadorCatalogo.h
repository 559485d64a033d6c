#pragma once
// What a paged catalogue list asks of its pager, whatever the entries are (PaginadorNube
// gives it for each collection). UI thread only.

#include <cstddef>
#include <optional>
#include <string>

#include <qcoro/qcorotask.h>

#include "UI/WidgetBusquedaConLimitesSimple/ColeccionPaginada.h"

namespace ralvenix {

class PaginadorCatalogo {
public:
    virtual ~PaginadorCatalogo() = default;

    virtual QCoro::Task<> fetchNext20(std::optional<std::string> search = std::nullopt) = 0;
    virtual void reset() = 0;
    virtual std::size_t cantidad() const = 0;
    virtual bool hayMas() const = 0;
    virtual bool ocupado() const = 0;
    virtual const std::optional<std::string>& busquedaActual() const = 0;
    virtual const ColeccionPaginada& coleccion() const = 0;
    virtual const plugins::BaseDatosNube& baseDatos() const = 0;
};

}  // namespace ralvenix
