/*
 * Lays out the administrators' entry page: a banner above a centred row of two cards, each of
 * which opens its management screen on top of this one.
 */
#include "pantallas/Administrador/InicioAdministrador.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "UI/Marco/Marco.h"
#include "pantallas/Administrador/BannerAdministrador.h"
#include "pantallas/Administrador/GestionDeAlimentos.h"
#include "pantallas/Administrador/GestionDeRequerimientos.h"
#include "pantallas/Administrador/TarjetaGestion.h"

namespace ralvenix {

InicioAdministrador::InicioAdministrador(QWidget* padre) : QWidget(padre) {
    setAutoFillBackground(true);
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(16);
    columna->addWidget(new BannerAdministrador(this, QStringLiteral(" Pantalla Administrador"),
                                               QStringLiteral("Pantalla para gestionar el sistema")));
    auto* fila = new QHBoxLayout;
    fila->setSpacing(0);
    fila->addStretch(1);
    // Captures by reference because it is used only inside this constructor. Spacing of 10 on both
    // sides of a card leaves 20 between neighbours, and the card is also kept in `tarjetas_`.
    const auto agregar = [&](const char* titulo, const char* subtitulo, std::function<void()> abrir) {
        auto* t = new TarjetaGestion(QString::fromUtf8(titulo), QString::fromUtf8(subtitulo), std::move(abrir));
        fila->addSpacing(10);
        fila->addWidget(t, 0, Qt::AlignTop);
        fila->addSpacing(10);
        tarjetas_.push_back(t);
    };
    // The screen is created at each press, so every opening starts with a new list.
    agregar("Gestion de Alimentos ", "Administra los alimentos disponibles",
            [this] { abrirEncima(this, std::make_unique<GestionDeAlimentos>()); });
    agregar("Gestion de Requerimientos", "Administra los requerimientos nutricionales",
            [this] { abrirEncima(this, std::make_unique<GestionDeRequerimientos>()); });
    // Equals the stretch before the cards, which keeps the row centred at any width.
    fila->addStretch(1);
    columna->addLayout(fila);
    columna->addStretch(1);
}

}  // namespace ralvenix
