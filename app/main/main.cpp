#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <iostream>

#include "main/PuntoEntrada.h"

// Start-up of the application logic. It draws the first screen into the host's view.
int ralvenix_app_main(int /*argc*/, const char* const* /*argv*/, QWidget* vista) {
    std::cout << "Inicio main" << std::endl;
    auto* disposicion = new QVBoxLayout(vista);
    auto* etiqueta = new QLabel(QStringLiteral("Ralvenix"), vista);
    etiqueta->setAlignment(Qt::AlignCenter);
    disposicion->addWidget(etiqueta);
    return 0;
}
