#pragma once
// The nutrient balance of the legacy classic editor (top band of page 2): "Nutriente",
// "Aporte", "Requerimiento", fifteen tinted rows with the diet's values beside the
// requirement texts exactly as stored, then the dry-matter and as-fed totals. Built once;
// refrescar() rewrites the texts. UI thread only.

#include <QScrollArea>
#include <memory>
#include <vector>

class QLabel;

namespace ralvenix {

class ProviderDieta;
class TablaClasica;

class PanelBalanceClasico : public QScrollArea {
public:
    explicit PanelBalanceClasico(std::shared_ptr<ProviderDieta> estado, QWidget* padre = nullptr);

    void refrescar();
    QString aporte(int fila) const;
    QString requerimiento(int fila) const;
    TablaClasica* totales() const { return totales_; }

private:
    std::shared_ptr<ProviderDieta> estado_;
    std::vector<QLabel*> aportes_;
    std::vector<QLabel*> requerimientos_;
    TablaClasica* totales_;
};

}  // namespace ralvenix
