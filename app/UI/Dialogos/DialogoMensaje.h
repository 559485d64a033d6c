#pragma once
// A message dialog: an optional title row (icon and title), the message as plain text (none
// when empty), the content a dialog made of it adds, and a row of buttons that each close
// it (with the button's answer, if it has one). MostrarDialogo and showMyDialog are made of it.

#include <QColor>
#include <QString>
#include <any>
#include <cstdint>
#include <optional>
#include <vector>

#include "UI/Dialogos/DialogoEnVentana.h"

namespace ralvenix {

struct BotonDialogoMensaje {
    QString texto;
    bool plano = false;  // a flat text button; otherwise raised
    std::any respuesta;  // the dialog's answer when it closes by this button; empty: none
    std::optional<std::uint32_t> fondo = std::nullopt;  // a filled button of this colour with white text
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
    // destructivo: the main one deletes, wipes or cannot be undone, and the first button is
    // the one that closes doing nothing.
    EfectoPrincipal efecto = EfectoPrincipal::reversible;
    bool botonesCentrados = false;
    int radio = 15;
};

class DialogoMensaje : public DialogoEnVentana {
public:
    explicit DialogoMensaje(FormaDialogoMensaje forma);

protected:
    // Puts `contenido` (owned by the dialog from then on) below the message, above the buttons.
    void agregarContenido(QWidget* contenido);
    void aplicarTema(bool oscuro) override;

private:
    std::vector<QWidget*> textos_;
};

}  // namespace ralvenix
