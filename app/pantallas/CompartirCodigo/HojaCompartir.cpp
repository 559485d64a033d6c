#include "pantallas/CompartirCodigo/HojaCompartir.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

#include <stdexcept>

#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Dialogos/DialogoMensaje.h"
#include "UI/Marco/Marco.h"
#include "UI/Puertos/PuertosPantallas.h"

namespace ralvenix {
namespace {

enum class EleccionHoja { copiar, correo };

// A coroutine of its own, not a capturing lambda: its frame keeps its arguments.
QCoro::Task<> hojaSobre(QPointer<QWidget> donde, std::string texto, std::string asunto) {
    QWidget* sobre = donde ? donde.data() : static_cast<QWidget*>(Marco::principal());
    co_await mostrarHojaCompartir(sobre, QString::fromStdString(texto), QString::fromStdString(asunto));
}

}  // namespace

QCoro::Task<> mostrarHojaCompartir(QWidget* contexto, QString texto, QString asunto) {
    FormaDialogoMensaje forma;
    forma.icono = QStringLiteral("share");
    forma.colorIcono = QColor(0x00, 0x87, 0x5E);
    forma.titulo = asunto;
    forma.mensaje = texto;
    forma.botones = {{QStringLiteral("Cerrar"), true, {}},
                     {QStringLiteral("Copiar"), false, EleccionHoja::copiar},
                     {QStringLiteral("Enviar por correo"), false, EleccionHoja::correo}};
    // It sends: it opens on "Cerrar", so an Enter at once sends nothing.
    forma.efecto = EfectoPrincipal::destructivo;
    const QPointer<QWidget> donde(contexto);
    const std::optional<EleccionHoja> eleccion =
        co_await abrirDialogo<EleccionHoja>(contexto, std::make_unique<DialogoMensaje>(std::move(forma)));
    if (eleccion == EleccionHoja::copiar) {
        QGuiApplication::clipboard()->setText(texto);
    } else if (eleccion == EleccionHoja::correo) {
        const auto& compartir = puertosPantallas().compartir;
        if (!compartir) co_return;
        const plugins::ResultadoCompartir r = compartir->compartirTexto(texto, asunto);
        if (r.estado == plugins::ResultadoCompartir::Estado::fallido) throw std::runtime_error(r.detalle.toStdString());
        // Where the message went: the desktop plug-in falls back to the clipboard.
        if (r.detalle == QLatin1String("portapapeles"))
            // What the user's own "Enviar por correo" came to: shown as such, not as a notice.
            MostrarAlerta::mostrar(QColor::fromRgba(MostrarAlerta::kAzul),
                                   donde ? donde.data() : static_cast<QWidget*>(Marco::principal()),
                                   QStringLiteral("info"), QString::fromUtf8(kSinProgramaDeCorreo));
    }
}

ServicioContenidoCompartido servicioContenidoCompartido(QWidget* contexto) {
    const PuertosPantallas& p = puertosPantallas();
    ServicioContenidoCompartido::Puertos puertos;
    puertos.nube = p.nube();
    puertos.autenticacion = p.autenticacion;
    puertos.apertura = p.apertura;
    QPointer<QWidget> donde(contexto);
    puertos.hoja = [donde](std::string texto, std::string asunto) {
        return hojaSobre(donde, std::move(texto), std::move(asunto));
    };
    return ServicioContenidoCompartido(std::move(puertos));
}

QCoro::Task<std::string> compartirDietaConCodigo(ModeloDieta dieta) {
    ServicioContenidoCompartido servicio = servicioContenidoCompartido(nullptr);
    std::string codigo = co_await servicio.compartirDieta(std::move(dieta));
    co_return codigo;
}

QCoro::Task<std::string> compartirAlimentoConCodigo(ModeloAlimentoBase alimento) {
    ServicioContenidoCompartido servicio = servicioContenidoCompartido(nullptr);
    std::string codigo = co_await servicio.compartirAlimento(std::move(alimento));
    co_return codigo;
}

}  // namespace ralvenix
