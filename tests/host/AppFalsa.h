#pragma once
// An app that runs inside the test program instead of the app library: it writes down what
// the engine handed it and puts a widget that counts its paintings in the view.

#include <QCoreApplication>
#include <QVBoxLayout>
#include <QWidget>
#include <string>
#include <vector>

#include "motor/Motor.h"

namespace ralvenix::host::prueba {

class WidgetContador : public QWidget {
public:
    WidgetContador(int& pinturas, QWidget* padre) : QWidget(padre), pinturas_(pinturas) {}

protected:
    void paintEvent(QPaintEvent*) override { ++pinturas_; }

private:
    int& pinturas_;
};

struct AppFalsa {
    bool anunciaPrimeraPantalla = true;

    int arranques = 0;
    std::vector<std::string> argumentos;
    bool argvNulo = false;
    std::vector<std::string> pluginsAlArrancar;
    QWidget* vista = nullptr;
    std::string carpetaRecursos;
    std::function<void()> primeraPantallaLista;
    int pinturas = 0;

    PuntoEntradaApp puntoEntrada() {
        return [this](const ArranqueApp& arranque) {
            ++arranques;
            argvNulo = arranque.argv == nullptr;
            for (int i = 0; i < arranque.argc; ++i) argumentos.emplace_back(arranque.argv[i]);
            pluginsAlArrancar = arranque.plugins->ordenRegistro();
            vista = arranque.vista;
            carpetaRecursos = arranque.carpetaRecursos;
            primeraPantallaLista = arranque.primeraPantallaLista;
            if (vista) (new QVBoxLayout(vista))->addWidget(new WidgetContador(pinturas, vista));
            if (anunciaPrimeraPantalla) primeraPantallaLista();
        };
    }
};

// Runs what the engine queued (start, frames); a few rounds cover every chain of it.
inline void procesarEventos() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

}  // namespace ralvenix::host::prueba
