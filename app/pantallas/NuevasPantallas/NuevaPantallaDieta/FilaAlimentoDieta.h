#pragma once
// One feed line of the diet editor, detailed (head, three figures, restriction strip) or
// compact (one 62-high line), with the recipe card under a concentrate line. Every control
// acts on this row's own entry. refrescar() rewrites its texts from the entry; the screen
// builds its rows (both forms at once) only when the lines change.

#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TarjetaPintada.h"
#include <functional>
#include <memory>

#include "NuevoSystemaApp/Calculo/AlimentoCompuesto.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/RecetaConcentradoEnLista.h"

class QAbstractButton;
class QLabel;
class QToolButton;

namespace ralvenix::editorDieta {

struct AccionesFilaAlimento {
    using Entrada = std::shared_ptr<AlimentoCompuesto>;
    std::function<void(Entrada)> cambiarKg;
    std::function<void(Entrada)> cambiarPrecio;
    std::function<void(Entrada)> eliminar;
    std::function<void(Entrada)> restriccion;
    std::function<void(Entrada)> compartir;
    // The move control: the screen offers the concentrates (or says to create one first).
    std::function<void(Entrada, QToolButton* boton)> mover;
    std::function<std::string(Entrada)> resumenRestriccion;  // "Sin restricción" when none
    std::function<void(Entrada, const std::string& uid, const std::string& nombre)> sacarIngrediente;
    std::function<void(Entrada)> guardarEnAlimentos;
};

struct FormaFila {
    bool compacta = false;
    bool baseSeca = false;
    bool hayConcentrados = false;
    bool oscuro = false;
};

class FilaAlimentoDieta : public TarjetaPintada {
public:
    FilaAlimentoDieta(std::shared_ptr<AlimentoCompuesto> entrada, int numero, FormaFila forma,
                      const AccionesFilaAlimento& acciones, QWidget* padre = nullptr);

    void refrescar(bool baseSeca, bool hayConcentrados);
    const std::shared_ptr<AlimentoCompuesto>& entrada() const { return entrada_; }
    bool compacta() const { return forma_.compacta; }

    // For tests and the screen: the figures shown and the controls.
    QString cantidad() const;
    QString costo() const;
    QString total() const;
    QString textoRestriccion() const;
    QAbstractButton* botonCantidad() const { return botonCantidad_; }
    QAbstractButton* botonPrecio() const { return botonPrecio_; }
    QToolButton* botonEliminar() const { return eliminar_; }
    QToolButton* botonMover() const { return mover_; }
    QToolButton* botonCompartir() const { return compartir_; }
    QAbstractButton* botonRestriccion() const { return restriccion_; }
    RecetaConcentradoEnLista* receta() const { return receta_; }

private:
    QToolButton* botonIconoFila(const QString& icono, const QColor& color, const QString& ayuda);
    QAbstractButton* dato(const QString& etiqueta, QLabel*& valor, std::function<void()> alTocar, bool destacado);

    std::shared_ptr<AlimentoCompuesto> entrada_;
    FormaFila forma_;
    QLabel* nombre_ = nullptr;
    QLabel* cantidad_ = nullptr;
    QLabel* costo_ = nullptr;
    QLabel* total_ = nullptr;
    QLabel* restriccionTexto_ = nullptr;
    QAbstractButton* botonCantidad_ = nullptr;
    QAbstractButton* botonPrecio_ = nullptr;
    QAbstractButton* restriccion_ = nullptr;
    QToolButton* eliminar_ = nullptr;
    QToolButton* mover_ = nullptr;
    QToolButton* compartir_ = nullptr;
    RecetaConcentradoEnLista* receta_ = nullptr;
    std::function<std::string(std::shared_ptr<AlimentoCompuesto>)> resumen_;
};

}  // namespace ralvenix::editorDieta
