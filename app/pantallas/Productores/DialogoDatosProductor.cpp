#include "pantallas/Productores/DialogoDatosProductor.h"

#include <QLabel>

#include "Extras/PantallaCargando.h"
#include "UI/Entradas/ZilQ_TextInput_Mail.h"
#include "UI/Entradas/Telefono/ZilQ_TextInput_Phone.h"
#include "UI/Entradas/ZilQ_TextInput_String.h"

namespace ralvenix {

DialogoDatosProductor::DialogoDatosProductor(const QString& titulo, int anchoContenido, const Productor& inicial)
    : DialogoFormulario(titulo, anchoContenido),
      nombre_(QString::fromStdString(inicial.nombre.value_or(""))),
      correo_(QString::fromStdString(inicial.correo.value_or(""))),
      telefono_(QString::fromStdString(inicial.noTelefono.value_or(""))) {}

void DialogoDatosProductor::agregarCamposProductor(const Etiquetas& e) {
    auto etiqueta = [&](const QString& texto, bool requerido) {
        if (e.conSufijos) {
            agregarLineaEtiqueta(texto, requerido);
            return;
        }
        auto* l = new QLabel(texto);
        l->setTextFormat(Qt::PlainText);
        l->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 700;"));
        agregarWidget(l);
    };
    etiqueta(e.nombre, true);
    agregarCampo(new ZilQ_TextInput_String(nombre_, true, QStringLiteral("Ingresa el nombre aquí..."), 0xFFB6B7B8));
    etiqueta(e.correo, false);
    agregarCampo(new ZilQ_TextInput_Mail(correo_));
    etiqueta(e.telefono, false);
    auto* telefono = new ZilQ_TextInput_Phone(telefono_);
    agregarWidget(telefono);
    formulario().agregar(telefono->campo());
}

std::string DialogoDatosProductor::nombreEscrito() const { return nombre_.texto().trimmed().toStdString(); }
std::string DialogoDatosProductor::correoEscrito() const { return correo_.texto().trimmed().toStdString(); }
std::string DialogoDatosProductor::telefonoEscrito() const { return telefono_.texto().trimmed().toStdString(); }

void DialogoDatosProductor::fijarGuardando(bool guardando, QAbstractButton* principal) {
    guardando_ = guardando;
    if (!capa_) capa_ = new PantallaCargando(this);
    capa_->fijarVisible(guardando);
    if (principal) principal->setEnabled(!guardando);
}

}  // namespace ralvenix
