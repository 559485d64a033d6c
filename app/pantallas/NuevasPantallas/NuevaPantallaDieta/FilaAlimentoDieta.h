#pragma once
// One feed line of the diet editor, detailed (head, three figures, restriction strip) or
// compact (one 62-high line), with the recipe card under a concentrate line. Every control
// acts on this row's own entry. refrescar() rewrites its texts from the entry; the screen
// builds its rows (both forms at once) only when the lines change.
//
// A diet shows dozens of rows and a change of width resizes all of them, so a row is cheap
// to lay out: its height depends on its form only (and on the recipe card under a
// concentrate), it places its few controls itself instead of through nested layouts, and it
// paints its number, icon and name; the figures and the strip draw their own texts.

#include <QFont>
#include <QStringList>
#include <functional>
#include <memory>

#include "calculoDieta/AlimentoCompuesto.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/RecetaConcentradoEnLista.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TarjetaPintada.h"

class QAbstractButton;
class QToolButton;

namespace ralvenix::editorDieta {

class BotonDatoFila;
class BotonTiraFila;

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
    // A recipe line whose feed is gone, removed from the recipe.
    std::function<void(Entrada, const std::string& uid)> quitarIngredienteEliminado;
    std::function<void()> descargarAlimentos;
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
    QString nombre() const { return nombre_; }
    // The name as drawn: whole, or its start ending in "…" when the row is too narrow.
    QString nombreVisible() const;
    QString cantidad() const;
    QString costo() const;
    QString total() const;
    QString textoRestriccion() const;
    // The restriction strip's leading icon (detailed rows only).
    QString iconoRestriccion() const;
    // Every text the row draws itself (name, captions and figures, restriction summary).
    QStringList textosPintados() const;
    QAbstractButton* botonCantidad() const;
    QAbstractButton* botonPrecio() const;
    QToolButton* botonEliminar() const { return eliminar_; }
    QToolButton* botonMover() const { return mover_; }
    QToolButton* botonCompartir() const { return compartir_; }
    QAbstractButton* botonRestriccion() const { return restriccion_; }
    RecetaConcentradoEnLista* receta() const { return receta_; }
    // Where the name is drawn, in the row's coordinates (its tooltip is the whole name).
    QRect rectNombre() const { return rectNombre_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int ancho) const override;

protected:
    bool event(QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    QToolButton* botonIconoFila(const QString& icono, const QColor& color, const QString& ayuda);
    BotonDatoFila* dato(const QString& etiqueta, std::function<void()> alTocar, bool destacado);
    // The controls of the head line after the name, left to right.
    std::vector<QWidget*> controlesCabeza() const;
    int altoCabeza() const;
    int altoPara(int ancho) const;
    void disponer();

    std::shared_ptr<AlimentoCompuesto> entrada_;
    FormaFila forma_;
    QString numero_;
    QString nombre_;
    BotonDatoFila* cantidad_ = nullptr;
    BotonDatoFila* costo_ = nullptr;
    BotonDatoFila* total_ = nullptr;
    BotonTiraFila* tira_ = nullptr;
    QAbstractButton* restriccion_ = nullptr;
    QToolButton* eliminar_ = nullptr;
    QToolButton* mover_ = nullptr;
    QToolButton* compartir_ = nullptr;
    RecetaConcentradoEnLista* receta_ = nullptr;
    std::function<std::string(std::shared_ptr<AlimentoCompuesto>)> resumen_;
    QSize boton_;  // every icon button and every figure of the form share one size
    QSize figura_;
    int altoTira_ = 0;
    QRect rectInsignia_;
    QRect rectIcono_;
    QRect rectNombre_;
    // The name as last elided, and what it was elided for: a repaint draws it again without
    // measuring the name afresh, until the name, its room or the row's font changes.
    struct NombreElidido {
        QString nombre;
        int ancho = -1;
        QFont fuente;
        QString visible;
    };
    mutable NombreElidido elidido_;
};

}  // namespace ralvenix::editorDieta
