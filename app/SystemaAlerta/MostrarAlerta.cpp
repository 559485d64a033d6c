#include "base/Consola.h"
#include "SystemaAlerta/MostrarAlerta.h"


#include "UI/Marco/ColaAlertas.h"
#include "UI/Marco/Marco.h"

namespace ralvenix {

void MostrarAlerta::mostrar(QColor color, QWidget* contexto, const QString& icono, const QString& texto) {
    Marco* marco = Marco::de(contexto);
    if (!marco) {
        // No window (a tool or test without one): the message still reaches someone.
        escribirEnConsola(texto.toStdString());
        return;
    }
    marco->alertas().encolar(color, icono, texto);
}

void MostrarAlerta::error(QWidget* contexto, const QString& texto) {
    mostrar(QColor::fromRgba(kRojo), contexto, QStringLiteral("error"), texto);
}

void MostrarAlerta::exito(QWidget* contexto, const QString& texto) {
    mostrar(QColor::fromRgba(kVerde), contexto, QStringLiteral("check_circle"), texto);
}

void MostrarAlerta::mostrarDurante(QColor color, QWidget* contexto, const QString& icono, const QString& texto,
                                   std::chrono::milliseconds tiempo, ClaseAviso clase) {
    if (Marco* marco = Marco::de(contexto))
        marco->alertas().encolar(color, icono, texto, tiempo, clase);
    else
        escribirEnConsola(texto.toStdString());
}

void MostrarAlerta::exito(QWidget* contexto, const QString& texto, std::chrono::milliseconds tiempo) {
    mostrarDurante(QColor::fromRgba(kVerde), contexto, QStringLiteral("check_circle"), texto, tiempo);
}

void MostrarAlerta::info(QWidget* contexto, const QString& texto, std::chrono::milliseconds tiempo) {
    mostrarDurante(QColor::fromRgba(kAzul), contexto, QStringLiteral("info"), texto, tiempo, ClaseAviso::informativo);
}

void MostrarAlerta::info(QWidget* contexto, const QString& texto) {
    mostrarDurante(QColor::fromRgba(kAzul), contexto, QStringLiteral("info"), texto, {}, ClaseAviso::informativo);
}

void MostrarAlerta::barra(QWidget* contexto, const QString& texto, QColor fondo) {
    if (Marco* marco = Marco::de(contexto))
        marco->alertas().encolar(fondo, QString(), texto, std::chrono::milliseconds(kMilisegundosBarra));
    else
        escribirEnConsola(texto.toStdString());
}

void MostrarAlerta::simple(QWidget* contexto, const QString& texto) {
    mostrar(QColor::fromRgba(kGrisSimple), contexto, QString(), texto);
}

}  // namespace ralvenix
