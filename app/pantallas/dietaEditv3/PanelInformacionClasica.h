#pragma once
// The legacy classic editor's information column (page 1), in one scroll area: the name,
// description and location buttons; the table of stage, live weight, litres ("GL" only)
// and intake; "INFORMACIÓN DIETA" with the totals; the "Ajuste" field with "Ajustar en BH"
// and "Ajustar en BS"; the note with "Editar Nota"; "ANALISIS ECONÓMICO" with the block of
// the diet's type. refrescar() rewrites the texts; tables are built again only when their
// rows change kind (another type code). UI thread only.

#include <QScrollArea>
#include <memory>
#include <vector>

#include "UI/Entradas/ControladorTexto.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace ralvenix {

class BotonElidido;
class CampoTexto;
class ProviderDieta;
class TablaClasica;

class PanelInformacionClasica : public QScrollArea {
public:
    PanelInformacionClasica(std::shared_ptr<ProviderDieta> estado, QWidget* editor, QWidget* padre = nullptr);

    void refrescar();
    void aplicarTema(bool oscuro);
    // The narrowest width that shows the column without a sideways scroll bar ("Ajuste",
    // which follows the column's width, counted at its narrowest).
    int anchoMinimo();

    BotonElidido* botonTexto(int cual) const { return textos_[static_cast<std::size_t>(cual)]; }
    TablaClasica* tablaAnimal() const { return animal_; }
    TablaClasica* tablaTotales() const { return totales_; }
    const std::vector<TablaClasica*>& tablasEconomicas() const { return economicas_; }
    QLineEdit* campoAjuste() const;
    QPushButton* botonAjustarBH() const { return ajustarBH_; }
    QPushButton* botonAjustarBS() const { return ajustarBS_; }
    QPushButton* botonNota() const { return editarNota_; }
    QLabel* nota() const { return nota_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void refrescarEconomia();

    std::shared_ptr<ProviderDieta> estado_;
    QWidget* editor_;
    std::vector<BotonElidido*> textos_;
    TablaClasica* animal_;
    TablaClasica* totales_;
    ControladorTexto textoAjuste_;
    CampoTexto* ajuste_;
    QPushButton* ajustarBH_;
    QPushButton* ajustarBS_;
    QLabel* nota_;
    QPushButton* editarNota_;
    QVBoxLayout* economia_;
    std::vector<TablaClasica*> economicas_;
    int bloqueMostrado_ = -1;
    bool oscuro_ = false;
};

}  // namespace ralvenix
