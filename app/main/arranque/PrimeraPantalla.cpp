#include "main/arranque/PrimeraPantalla.h"

#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Marco/Marco.h"
#include "UI/Marco/TamanoMinimoVentana.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "UI/Recursos/Recursos.h"
#include "autenticacion/RegistroAutenticacion.h"
#include "compartir/RegistroCompartir.h"
#include "impresion/RegistroImpresion.h"
#include "lanzadorUrl/RegistroLanzadorUrl.h"
#include "nucleoNube/RegistroNucleoNube.h"
#include "pantallas/PantallaDieta/AbrirPantallaDieta.h"
#include "pantallas/menuScreen.h"
#include "pantallas/pantalla_inicarSesion.h"
#include "servicios/api/NubePredeterminada.h"

namespace ralvenix {

void mostrarPrimeraPantalla(QWidget* vista, PantallaInicial pantalla, ProviderSystem& sistema,
                            std::shared_ptr<ProviderDieta> dietaClasica,
                            const plugins::TablaPlugins& tabla, AjustesDespliegue ajustes,
                            const QString& carpetaRecursos, const std::optional<std::string>& avisoSinNube) {
    PuertosPantallas p;
    p.sistema = &sistema;
    p.dietaClasica = std::move(dietaClasica);
    p.autenticacion = tabla.obtener<plugins::IAutenticacion>(plugins::kIdPluginAutenticacion);
    p.funciones = tabla.obtener<plugins::IFuncionesCuenta>(plugins::kIdPluginNucleoNube);
    p.nube = baseDatosNube;
    p.lanzador = tabla.obtener<plugins::ILanzadorUrl>(plugins::kIdPluginLanzadorUrl);
    p.impresion = tabla.obtener<plugins::IImpresion>(plugins::kIdPluginImpresion);
    p.compartir = tabla.obtener<plugins::ICompartir>(plugins::kIdPluginCompartir);
    p.ajustes = std::move(ajustes);
    p.abrirDietaRecibida = [](QWidget* contexto, UserDietaResult dieta, std::string idChat, std::string destinatarioId) {
        abrirPantallaDietaRecibida(contexto, std::move(dieta), std::move(idChat), std::move(destinatarioId));
    };
    fijarPuertosPantallas(std::move(p));
    fijarCarpetaRecursos(carpetaRecursos);

    fijarTamanoMinimoVentana(vista);
    auto* marco = new Marco(vista);
    if (pantalla == PantallaInicial::menuScreen)
        marco->abrirEncima(std::make_unique<menuScreen>());
    else
        marco->abrirEncima(std::make_unique<pantalla_inicarSesion>());
    // Several lines, with a file and a setting to read: longer than the usual bar.
    if (avisoSinNube)
        MostrarAlerta::info(marco->pantallaActual(), QString::fromStdString(*avisoSinNube), std::chrono::seconds(12));
}

}  // namespace ralvenix
