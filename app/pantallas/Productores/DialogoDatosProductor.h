#pragma once
// The form both producer dialogs share: a name (required, at most 40 characters), an
// optional e-mail and an optional phone, over text controllers that start from the given
// values; the dialog's own title, buttons and saving come from the dialog that derives.
// While it saves, a busy layer covers it and its main button is disabled. UI thread only.

#include <QString>
#include <optional>
#include <string>

#include "UI/Dialogos/DialogoFormulario.h"
#include "UI/Entradas/ControladorTexto.h"
#include "modelos/Productores/productor.h"

namespace ralvenix {

class PantallaCargando;
class ZilQ_TextInput_Phone;

class DialogoDatosProductor : public DialogoFormulario {
public:
    // The texts the fields hold now, trimmed (empty texts stay empty).
    std::string nombreEscrito() const;
    std::string correoEscrito() const;
    std::string telefonoEscrito() const;

    ControladorTexto& controladorNombre() { return nombre_; }
    ControladorTexto& controladorCorreo() { return correo_; }
    ControladorTexto& controladorTelefono() { return telefono_; }
    bool guardando() const { return guardando_; }

protected:
    struct Etiquetas {
        QString nombre;
        QString correo;
        QString telefono;
        bool conSufijos;  // " (Requerido)" / " (Opcional)" after each label
    };
    DialogoDatosProductor(const QString& titulo, int anchoContenido, const Productor& inicial);

    // Adds the three labelled fields in order.
    void agregarCamposProductor(const Etiquetas& etiquetas);
    // The busy layer and the main button follow the saving flag.
    void fijarGuardando(bool guardando, QAbstractButton* principal);

private:
    ControladorTexto nombre_;
    ControladorTexto correo_;
    ControladorTexto telefono_;
    PantallaCargando* capa_ = nullptr;
    bool guardando_ = false;
};

}  // namespace ralvenix
