#pragma once
// A window with the screens' frame for widget tests: 1280 × 720 (or as asked), a session
// state that stores nothing and starts no mirror, set as the screens' ports.

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <memory>

#include "UI/Marco/Marco.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "apoyo/TerminarPendientes.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix::pruebas {

inline PuertosSesion puertosSesionInertes() {
    PuertosSesion p;
    p.baseDatos = []() -> QCoro::Task<std::shared_ptr<plugins::IBaseDatos>> {
        co_return std::shared_ptr<plugins::IBaseDatos>();
    };
    p.iniciarEspejo = [](std::shared_ptr<plugins::IBaseDatos>, std::string) -> QCoro::Task<> { co_return; };
    p.guardarSesion = [](UserConfig&) -> QCoro::Task<> { co_return; };
    p.aplicarOrientacion = [](bool) -> QCoro::Task<> { co_return; };
    return p;
}

class VentanaPrueba {
public:
    explicit VentanaPrueba(QSize tamano = {1280, 720}, bool oscuro = false,
                           PuertosSesion sesion = puertosSesionInertes())
        : sistema(std::make_unique<ProviderSystem>(std::move(sesion))) {
        UserConfig registro;
        registro.themeSelect = oscuro;
        sistema->set_User(registro);
        PuertosPantallas p = puertosPantallas();
        p.sistema = sistema.get();
        fijarPuertosPantallas(std::move(p));
        ventana = std::make_unique<QWidget>();
        ventana->resize(tamano);
        marco = new Marco(ventana.get());
        ventana->show();
        procesar();
    }
    ~VentanaPrueba() {
        ventana.reset();
        terminarPendientes();
        puertosPantallas().sistema = nullptr;
    }

    static void procesar(int vueltas = 5) {
        for (int i = 0; i < vueltas; ++i) QApplication::processEvents();
    }

    std::unique_ptr<ProviderSystem> sistema;
    std::unique_ptr<QWidget> ventana;
    Marco* marco = nullptr;
};

}  // namespace ralvenix::pruebas
