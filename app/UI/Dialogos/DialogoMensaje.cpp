#include "UI/Dialogos/DialogoMensaje.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "UI/Botones/BotonSimple.h"
#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"

namespace ralvenix {

DialogoMensaje::DialogoMensaje(FormaDialogoMensaje forma) : DialogoEnVentana(forma.radio) {
    setMaximumWidth(560);
    if (!forma.titulo.isEmpty() || !forma.icono.isEmpty()) {
        auto* fila = new QHBoxLayout;
        fila->setSpacing(10);
        if (!forma.icono.isEmpty()) fila->addWidget(new EtiquetaIcono(forma.icono, 28, forma.colorIcono, this));
        auto* titulo = new QLabel(forma.titulo, this);
        titulo->setTextFormat(Qt::PlainText);
        titulo->setWordWrap(true);
        QFont f = titulo->font();
        f.setPixelSize(22);
        f.setWeight(static_cast<QFont::Weight>(forma.pesoTitulo));
        titulo->setFont(f);
        if (forma.tituloCentrado) titulo->setAlignment(Qt::AlignCenter);
        fila->addWidget(titulo, 1);
        disposicion()->addLayout(fila);
        textos_.push_back(titulo);
    }
    if (!forma.mensaje.isEmpty()) {
        auto* mensaje = new QLabel(forma.mensaje, this);
        mensaje->setTextFormat(Qt::PlainText);  // outside text (service bodies, errors) stays text
        mensaje->setWordWrap(true);
        mensaje->setTextInteractionFlags(Qt::TextSelectableByMouse);
        mensaje->setMinimumWidth(260);
        QFont fm = mensaje->font();
        fm.setPixelSize(15);
        mensaje->setFont(fm);
        if (forma.mensajeCentrado) mensaje->setAlignment(Qt::AlignCenter);
        disposicion()->addWidget(mensaje);
        textos_.push_back(mensaje);
    }

    auto* acciones = new QHBoxLayout;
    acciones->setSpacing(8);
    if (!forma.botonesCentrados) acciones->addStretch(1);
    for (std::size_t i = 0; i < forma.botones.size(); ++i) {
        const BotonDialogoMensaje& b = forma.botones[i];
        OpcionesBotonSimple o;
        o.bordeRadius = 15;
        o.fontSize = 16;
        o.altura = 42;
        o.paddingLeft = 16;
        o.paddingRight = 16;
        if (b.plano) {
            o.colorFondo = 0x00000000;
            o.sombraElevation = 0;
            o.colorText = 0xFF00875E;
        } else if (b.fondo) {
            o.colorFondo = *b.fondo;
            o.colorText = 0xFFFFFFFF;
        }
        auto* boton = new BotonSimple([this, r = b.respuesta] { cerrarCon(r); }, b.texto, o, this);
        acciones->addWidget(boton);
        if (i == 0 && forma.efecto == EfectoPrincipal::destructivo) fijarDestructivo(boton);
        if (i + 1 == forma.botones.size()) fijarBotonPrincipal(boton);
    }
    if (forma.botonesCentrados) {
        acciones->insertStretch(0, 1);
        acciones->addStretch(1);
    }
    disposicion()->addLayout(acciones);
}

void DialogoMensaje::agregarContenido(QWidget* contenido) {
    contenido->setParent(this);
    disposicion()->insertWidget(disposicion()->count() - 1, contenido);  // the buttons' row stays last
}

void DialogoMensaje::aplicarTema(bool oscuro) {
    const QString estilo = QStringLiteral("color: %1;").arg(colorTextoTema(oscuro).name());
    for (QWidget* t : textos_) t->setStyleSheet(estilo);
}

}  // namespace ralvenix
