// Renders the account screens, the menu shell, the update panel and a kit dialog to PNG
// files, light and dark, at 1280 × 720 and 600 × 720, on an embedded backend and a
// temporary store. Run by tools/render_pantallas.sh under Xvfb.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <iostream>

#include "UI/Dialogos/ZilQ_Dialog_2Int.h"
#include "UI/Entradas/CampoTexto.h"
#include "UI/Entradas/ControladorTexto.h"
#include "UI/Entradas/ZilQ_TextInput_Phone.h"
#include "UI/apoyo/Inspeccion.h"
#include "apoyo/EsperarTarea.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "pantallas/menu/MenuLateral.h"
#include "pantallas/menuScreen.h"
#include "pantallas/pantalla_inicarSesion.h"
#include "pantallas/pantalla_recuperarPass.h"
#include "pantallas/pantalla_registrarUsuario.h"
#include "servicios/herraminetas/Asincronia.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

void guardar(QWidget* ventana, const QString& ruta) {
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
    QTest::qWait(150);
    ventana->grab().save(ruta);
    std::cout << ruta.toStdString() << std::endl;
}

using Escena = std::function<void(EntornoPantallas&)>;

ControladorTexto vacas, servidas;

QCoro::Task<> abrirDialogoKit(QWidget* marco) {
    co_await abrirDialogo<bool>(marco, std::make_unique<ZilQ_Dialog_2Int>(vacas, servidas));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString salida = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("capturas");
    QDir().mkpath(salida);
    const std::vector<std::pair<QString, Escena>> escenas = {
        {QStringLiteral("inicio_sesion"),
         [](EntornoPantallas& e) {
             e.marco()->abrirEncima(std::make_unique<pantalla_inicarSesion>());
             QTest::qWait(1700);  // past the opening fade
         }},
        {QStringLiteral("registro_errores"),
         [](EntornoPantallas& e) {
             auto p = std::make_unique<pantalla_registrarUsuario>();
             auto* r = p.get();
             e.marco()->abrirEncima(std::move(p));
             r->campoNombre()->controlador().fijarTexto(QStringLiteral("Peña"));
             QTest::keyClicks(r->campoContrasena()->edicion(), QStringLiteral("abc"));
             QTest::keyClicks(r->telefono()->campo()->edicion(), QStringLiteral("5512"));
             esperarTarea(r->validateUserv2());
         }},
        {QStringLiteral("recuperacion_panel"),
         [](EntornoPantallas& e) {
             auto p = std::make_unique<pantalla_recuperarPass>();
             auto* r = p.get();
             e.marco()->abrirEncima(std::move(p));
             QTest::keyClicks(r->campoCorreo()->edicion(), QStringLiteral("ana@ejemplo.com"));
             esperarTarea(r->solicitar());
         }},
        {QStringLiteral("menu"), [](EntornoPantallas& e) { e.marco()->abrirEncima(std::make_unique<menuScreen>()); }},
        {QStringLiteral("menu_lateral"),
         [](EntornoPantallas& e) {
             e.sistema().userConfig.name = "Ana López";
             auto m = std::make_unique<menuScreen>();
             auto* menu = m.get();
             e.marco()->abrirEncima(std::move(m));
             menu->abrirMenuLateral();
         }},
        {QStringLiteral("panel_actualizacion"),
         [](EntornoPantallas& e) {
             e.sistema().alimentosPendientes.resize(12);
             e.sistema().requerimientosPendientes.resize(3);
             e.marco()->abrirEncima(std::make_unique<menuScreen>());
         }},
        {QStringLiteral("dialogo_kit"),
         [](EntornoPantallas& e) {
             e.marco()->abrirEncima(std::make_unique<menuScreen>());
             vacas.fijarTexto(QStringLiteral("12"));
             iniciarSinEsperar(abrirDialogoKit(e.marco()));
             QApplication::processEvents();
             if (auto* d = dialogoSuperior(e.marco())) botonCon(d, QStringLiteral("Aceptar"))->click();
         }},
    };
    for (const bool oscuro : {false, true})
        for (const QSize tamano : {QSize(1280, 720), QSize(600, 720)})
            for (const auto& [nombre, escena] : escenas) {
                EntornoPantallas e(tamano, oscuro);
                e.sistema().set_theme_bool(oscuro);
                escena(e);
                guardar(e.ventana->ventana.get(), QStringLiteral("%1/%2_%3_%4.png")
                                                      .arg(salida, nombre, oscuro ? "oscuro" : "claro")
                                                      .arg(tamano.width()));
            }
    return 0;
}
