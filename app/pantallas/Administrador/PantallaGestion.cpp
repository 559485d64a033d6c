#include "pantallas/Administrador/PantallaGestion.h"

#include <QVBoxLayout>

#include "UI/Botones/BotonSimple.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/WidgetBusquedaConLimitesSimple/ListaPaginada.h"
#include "pantallas/Administrador/BannerAdministrador.h"
#include "pantallas/Administrador/PiezasAdministrador.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {

PantallaGestion::PantallaGestion(const QString& titulo, const QString& subtitulo, const QString& textoAgregar,
                                 QWidget* padre)
    : QWidget(padre) {
    QVBoxLayout* columna = administrador::columnaDesplazable(this);
    columna->addWidget(new BannerAdministrador(this, titulo, subtitulo));
    administrador::ranura(columna)->addWidget(
        new BotonSimple([this] { iniciarSinEsperar(agregar()); }, textoAgregar, administrador::opcionesBotonAgregar()),
        0, Qt::AlignRight);
    ranuraLista_ = administrador::ranura(columna);
    columna->addStretch(1);
}

void PantallaGestion::crearLista() {
    ListaPaginada* nueva = nuevaLista();
    if (lista_) {
        ranuraLista_->replaceWidget(lista_, nueva);
        lista_->hide();
        lista_->deleteLater();
    } else {
        ranuraLista_->addWidget(nueva);
    }
    lista_ = nueva;
}

QCoro::Task<> PantallaGestion::agregar() {
    GuardiaPantalla viva(this);
    const bool guardado = co_await abrirEditorNuevo();
    if (!viva || !guardado) co_return;
    ++contador_;
    crearLista();
}

}  // namespace ralvenix
