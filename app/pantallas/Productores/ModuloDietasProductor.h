#pragma once
// Module 1 of the producer hub: the label "Dietas:", four filter chips by livestock type
// (the hub keeps the filter) and the producer's current-system diets as tiles, read again
// at every load, the latest load deciding what shows. Each tile's "Etapa: " comes from one
// read of the requirement sets indexed by uid ("Cargando..." meanwhile, "Error null..." if
// it fails). A tap opens the diet in the diet editor and the hub redraws on return; the
// information button or a long press opens the diet's menu. UI thread only.

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <qcoro/qcorotask.h>

#include "ModelosFirebase/Enums/Enums.h"
#include "ModelosFirebase/ModeloDieta.h"

namespace ralvenix {

class BotonSimple;
class ListaFilasProductor;

class ModuloDietasProductor : public QWidget {
public:
    // `alFiltrar` hands the chosen filter to the hub; `alCambiar` redraws it.
    ModuloDietasProductor(std::optional<EnumTipoGanado> filtro,
                          std::function<void(std::optional<EnumTipoGanado>)> alFiltrar, std::function<void()> alCambiar,
                          QWidget* padre = nullptr);

    QCoro::Task<> cargar(std::string uidProductor);
    QCoro::Task<> abrir(int fila);
    // The diet's menu; `largo`: asked by a long press.
    void abrirMenu(int fila, bool largo);

    ListaFilasProductor* filas() const { return filas_; }
    const std::vector<ModeloDieta>& dietas() const { return dietas_; }
    BotonSimple* chip(int i) const { return chips_[static_cast<std::size_t>(i)]; }

    static const std::vector<std::pair<QString, std::optional<EnumTipoGanado>>>& filtros();

private:
    void mostrarDietas(const std::optional<std::vector<std::string>>& etapas, bool etapasFallaron);

    std::optional<EnumTipoGanado> filtro_;
    std::function<void()> alCambiar_;
    std::vector<BotonSimple*> chips_;
    ListaFilasProductor* filas_;
    std::vector<ModeloDieta> dietas_;
    int cargas_ = 0;
};

}  // namespace ralvenix
