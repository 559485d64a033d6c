#pragma once
// The two panels of the requirement editors (the open diet's EditarReqDieta and the
// administrators' AgregarEditarRequerimientos), made once for both: the nutrient panel (a
// search, the count, every catalogue row with its check mark or plus button) and the set
// panel (an optional help link, the card "Información General" and one restriction card per
// restriction, or a box when there is none). Both edit `requerimiento`, the page's working
// copy, which outlives them. What differs between the editors is data (`Variante`): the
// restriction a plus button adds, the help link, and what a card carries besides the shared
// card. The page lays the panels out. UI thread only.

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "ModelosFirebase/ModeloRequerimiento.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class QWidget;

namespace ralvenix {

class TarjetaRestriccion;

class PanelesEditorRequerimiento : public QObject {
public:
    struct Variante {
        std::function<RestriccionNutricional(std::int64_t idNutriente)> restriccionNueva;
        std::function<void()> abrirAyuda;  // empty: no help link
        // Up and down arrows on the cards.
        bool moverTarjetas = false;
        // The card's abbreviation, unit and category chips instead of the unit alone.
        bool chipsDeCatalogo = false;
        // Adds what the editor's cards carry besides the shared card (the card is new).
        std::function<void(TarjetaRestriccion&)> completarTarjeta;
    };

    PanelesEditorRequerimiento(ModeloRequerimiento& requerimiento, Variante variante, bool oscuro, QObject* padre);

    // Made once each; the page takes them into its layout.
    QWidget* panelNutrientes() const { return panelNutrientes_; }
    QWidget* panelConjunto() const { return panelConjunto_; }

    void agregarRestriccion(std::int64_t idNutriente);
    void eliminarRestriccion(std::size_t indice);
    // Moves a restriction one place up (-1) or down (+1) and redraws the cards.
    void moverRestriccion(std::size_t indice, int paso);
    void fijarBusqueda(const QString& texto);

    std::vector<TarjetaRestriccion*> tarjetas() const;
    std::vector<std::pair<std::int64_t, bool>> filasNutrientes() const;
    QLineEdit* campoNombre() const { return nombre_; }

private:
    struct FilaNutriente {
        std::int64_t id;
        QWidget* fila;
        QWidget* marca;
        QAbstractButton* agregar;
    };
    QWidget* construirPanelNutrientes();
    QWidget* construirPanelConjunto();
    void agregarTarjeta(std::size_t indice);
    void reconstruirTarjetas();
    void refrescarFila(std::int64_t idNutriente);
    void refrescarResumen();

    ModeloRequerimiento& requerimiento_;
    Variante variante_;
    bool oscuro_;
    QString busqueda_;
    std::vector<FilaNutriente> filas_;
    QLabel* resumenNutrientes_ = nullptr;
    QLabel* resumenConjunto_ = nullptr;
    QWidget* sinRestricciones_ = nullptr;
    QVBoxLayout* listaTarjetas_ = nullptr;
    QLineEdit* nombre_ = nullptr;
    std::vector<TarjetaRestriccion*> tarjetas_;  // parallel to the restrictions; null: no card
    QWidget* panelNutrientes_ = nullptr;
    QWidget* panelConjunto_ = nullptr;
};

}  // namespace ralvenix
