#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <iostream>

#include "main/PuntoEntrada.h"

// Start-up of the application logic. It draws the first screen into the host's view and
// says so, which lets the host show the window.
void ralvenix_app_main(const ralvenix::ArranqueApp& arranque) {
    std::cout << "Inicio main" << std::endl;
    auto* disposicion = new QVBoxLayout(arranque.vista);
    auto* etiqueta = new QLabel(QStringLiteral("Ralvenix"), arranque.vista);
    etiqueta->setAlignment(Qt::AlignCenter);
    disposicion->addWidget(etiqueta);
    arranque.primeraPantallaLista();
}
