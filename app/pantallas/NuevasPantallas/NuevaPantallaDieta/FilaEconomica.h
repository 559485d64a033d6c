#pragma once
// `_filaEconomica`: one labelled figure of the summary column (the data, ration and
// economics cards), or a group heading (`_grupoEconomico`). Label and value stand side by
// side (5 : 4) and above each other when the row is narrower than 280. An editable row
// shows a pencil, is faintly tinted and reacts to a click anywhere; a highlighted one is
// green, or red when negative. fijar() changes texts and colours only.

#include <QWidget>
#include <functional>

#include "pantallas/NuevasPantallas/NuevaPantallaDieta/FilasDatosDieta.h"

class QBoxLayout;
class QLabel;

namespace ralvenix::editorDieta {

class FilaEconomica : public QWidget {
public:
    FilaEconomica(const FilaDato& fila, bool oscuro, std::function<void()> alTocar, QWidget* padre = nullptr);

    // The same kind of row with new texts.
    void fijar(const FilaDato& fila);
    const FilaDato& fila() const { return fila_; }
    QString valorMostrado() const;
    bool apilada() const { return apilada_; }

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    void colorear();

    FilaDato fila_;
    bool oscuro_;
    std::function<void()> alTocar_;
    QBoxLayout* caja_ = nullptr;
    QLabel* etiqueta_ = nullptr;
    QLabel* valor_ = nullptr;
    bool apilada_ = false;
};

}  // namespace ralvenix::editorDieta
