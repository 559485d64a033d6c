#pragma once
// A message dialog: an optional title row (icon and title), the message as plain text and
// a row of buttons that each only close it. MostrarDialogo and showMyDialog are made of it.

#include <QColor>
#include <QString>
#include <optional>
#include <vector>

#include "UI/Dialogos/DialogoEnVentana.h"

namespace ralvenix {

struct BotonDialogoMensaje {
    QString texto;
    bool plano = false;  // a flat text button; otherwise raised
};

struct FormaDialogoMensaje {
    QString icono;  // icon-font name; empty: no icon
    QColor colorIcono;
    QString titulo;
    bool tituloCentrado = false;
    int pesoTitulo = 500;
    QString mensaje;
    bool mensajeCentrado = false;
    std::vector<BotonDialogoMensaje> botones;  // left to right; the last is the main one
    bool botonesCentrados = false;
    int radio = 15;
};

class DialogoMensaje : public DialogoEnVentana {
public:
    explicit DialogoMensaje(FormaDialogoMensaje forma);

protected:
    void aplicarTema(bool oscuro) override;

private:
    std::vector<QWidget*> textos_;
};

}  // namespace ralvenix
