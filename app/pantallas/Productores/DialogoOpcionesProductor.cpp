#include "pantallas/Productores/DialogoOpcionesProductor.h"

#include <QVBoxLayout>

#include "UI/Botones/BotonSimple.h"

namespace ralvenix {
namespace {

constexpr std::uint32_t kRojoOpcion = 0xFFD32F2F;

OpcionesBotonSimple opcionesEntradaProductor(const QString& icono, std::uint32_t color) {
    OpcionesBotonSimple o;
    o.colorFondo = 0x00000000;
    o.sombraElevation = 0;
    o.colorText = color;
    o.iconoIzquierdo = true;
    o.widgetIconoIzquierdo = icono;
    o.altura = 44;
    o.fontSize = 16;
    o.fontWeight = 400;
    o.paddingLeft = 12;
    o.paddingRight = 16;
    return o;
}

}  // namespace

DialogoOpcionesProductor::DialogoOpcionesProductor(std::vector<OpcionProductor> opciones) {
    setMinimumWidth(280);
    for (OpcionProductor& o : opciones) {
        auto* b = new BotonSimple(std::move(o.accion), o.texto,
                                  opcionesEntradaProductor(o.icono, o.roja ? kRojoOpcion : 0xFF000000), this);
        disposicion()->addWidget(b, 0, Qt::AlignLeft);
        entradas_.emplace_back(b, o.roja);
    }
}

QAbstractButton* DialogoOpcionesProductor::entrada(const QString& texto) const {
    for (const auto& [b, roja] : entradas_)
        if (b->text() == texto) return b;
    return nullptr;
}

void DialogoOpcionesProductor::aplicarTema(bool oscuro) {
    for (const auto& [b, roja] : entradas_) {
        auto* boton = static_cast<BotonSimple*>(b);
        OpcionesBotonSimple o = boton->opciones();
        o.colorText = roja ? kRojoOpcion : (oscuro ? 0xFFFFFFFF : 0xFF000000);
        boton->fijarOpciones(o);
    }
}

}  // namespace ralvenix
