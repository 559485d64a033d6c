#pragma once
// `widgetCardRestriccion`: one restriction of a requirement set that a screen edits in
// place (the requirement editor of an open diet, the administrators' editor). The header
// holds the nutrient's name and unit, the `activo` switch and the delete button; under it
// the kind drop-down "Tipo de requerimiento" and the kind's editor. Every edit lands in the
// set at once; the card keeps no state of its own but its position in the list.
//
// The card reaches its restriction as `(*lista)[indice()]` at each use: when a card above
// it is removed, the screen lowers its position (fijarIndice) and it goes on editing the
// same restriction. `lista` belongs to the screen and outlives its cards. UI thread only.

#include <QFrame>
#include <cstddef>
#include <functional>
#include <vector>

#include "ModelosFirebase/CatalogoNutrientes.h"
#include "ModelosFirebase/RestriccionNutricional.h"

class QAbstractButton;
class QVBoxLayout;

namespace ralvenix {

class Interruptor;
class SeccionCondicion;

struct AccionesTarjetaRestriccion {
    // The delete button: the screen removes the restriction at that position and the card.
    std::function<void(std::size_t indice)> eliminar;
    // The switch or the kind changed (the screen refreshes what it shows of the set).
    std::function<void()> cambiar;
    // When set, up and down arrows move the restriction one place (-1 or +1); the arrow of
    // the first card up and of the last card down are disabled.
    std::function<void(std::size_t indice, int paso)> mover;
    // The catalogue row's abbreviation, unit and category as chips instead of the unit alone.
    bool chipsDeCatalogo = false;
};

class TarjetaRestriccion : public QFrame {
public:
    TarjetaRestriccion(const ComponenteNutricional& nutriente, std::vector<RestriccionNutricional>* lista,
                       std::size_t indice, AccionesTarjetaRestriccion acciones, bool oscuro, QWidget* padre = nullptr);

    std::size_t indice() const { return indice_; }
    void fijarIndice(std::size_t indice) { indice_ = indice; }
    RestriccionNutricional& restriccion() const { return (*lista_)[indice_]; }
    std::int64_t idNutriente() const { return idNutriente_; }

    Interruptor* interruptor() const { return interruptor_; }
    QAbstractButton* botonEliminar() const { return eliminar_; }
    SeccionCondicion* seccion() const { return seccion_; }
    // Where a screen adds controls of its own under the editor, and above it.
    QVBoxLayout* extras() const { return extras_; }
    QVBoxLayout* antesDelEditor() const { return antesDelEditor_; }
    QAbstractButton* botonSubir() const { return subir_; }
    QAbstractButton* botonBajar() const { return bajar_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    std::vector<RestriccionNutricional>* lista_;
    std::size_t indice_;
    std::int64_t idNutriente_;
    bool oscuro_;
    Interruptor* interruptor_;
    QAbstractButton* eliminar_;
    SeccionCondicion* seccion_;
    QVBoxLayout* extras_;
    QVBoxLayout* antesDelEditor_;
    QAbstractButton* subir_ = nullptr;
    QAbstractButton* bajar_ = nullptr;
};

}  // namespace ralvenix
