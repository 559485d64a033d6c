#include "pantallas/Productores/DialogosAddRegistroDeCampo.h"

#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Botones/ZilQ_DropdownButton.h"
#include "UI/Entradas/ZilQ_TextInput_Int.h"
#include "UI/Entradas/ZilQ_TextInput_String.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {

void DialogoAddRegistroDeCampo::alAceptar() {
    if (guardando_) return;
    iniciarSinEsperar(guardarYCerrar());
}

QCoro::Task<> DialogoAddRegistroDeCampo::guardarYCerrar() {
    GuardiaPantalla vivo(this);
    guardando_ = true;
    std::optional<std::string> fallo;
    try {
        co_await guardarNuevo();
    } catch (const std::exception& e) {
        fallo = e.what();
    }
    if (!vivo) co_return;
    guardando_ = false;
    if (fallo) {
        MostrarAlerta::error(this, QStringLiteral("No se pudo guardar el análisis: ") + QString::fromStdString(*fallo));
        co_return;
    }
    cerrarSinValor();
}

DialogoAddRegistroConCorral::DialogoAddRegistroConCorral(FormaAddConCorral forma, std::int64_t idProductor)
    : DialogoAddRegistroDeCampo(forma.titulo, 320), forma_(std::move(forma)), idProductor_(idProductor) {
    agregarLineaEtiqueta(QStringLiteral("Nombre del Corral"), true);
    agregarCampo(new ZilQ_TextInput_String(corral_, true, QStringLiteral("Ingresa el nombre del corral aqui..."),
                                           0xFFB6B7B8));
    agregarLineaEtiqueta(QStringLiteral("Número de animales"), false);
    agregarCampo(new ZilQ_TextInput_Int(cuenta_, false, QStringLiteral("Ingresa el número de animales aqui..."), false));
    if (!forma_.mallas.isEmpty()) {
        agregarLineaEtiqueta(QStringLiteral("Malla"), true);
        agregarWidget(new ZilQ_DropdownButton(forma_.mallas, [this](const QString& t) { malla_ = t; }));
    }
    agregarAccionesEstandar();
}

QCoro::Task<> DialogoAddRegistroConCorral::guardarNuevo() {
    std::optional<std::string> malla;
    if (!forma_.mallas.isEmpty()) malla = malla_.toStdString();
    auto guardar = forma_.guardar;
    co_await guardar(idProductor_, FechaHora::ahora(), corral_.texto().toStdString(), cuenta_.texto().toStdString(),
                     std::move(malla));
}

DialogoAddRegistroPorCorrales::DialogoAddRegistroPorCorrales(FormaAddPorCorrales forma, std::int64_t idProductor)
    : DialogoAddRegistroDeCampo(forma.titulo, 0), forma_(std::move(forma)), idProductor_(idProductor) {
    agregarNota(forma_.pregunta);
    agregarAccionesEstandar();
}

QCoro::Task<> DialogoAddRegistroPorCorrales::guardarNuevo() {
    auto guardar = forma_.guardar;
    co_await guardar(idProductor_, FechaHora::ahora());
}

}  // namespace ralvenix
