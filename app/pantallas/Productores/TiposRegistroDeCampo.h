#pragma once
// The six farm-record kinds as the hub lists, deletes, opens and adds them: one row each,
// by hub module (2 to 7). The list, its delete path and both add-dialog families are one
// design driven by these rows. Records travel type-erased (std::any) between a row's
// query and its opener.

#include <QString>
#include <QWidget>
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <qcoro/qcorotask.h>

#include "UI/Dialogos/DialogoEnVentana.h"
#include "pantallas/Productores/ModeloFilasProductor.h"

namespace ralvenix {

struct FilaRegistroDeCampo {
    std::int64_t id;
    ContenidoFilaProductor contenido;  // the kind's picture, "Fecha: " and, for some kinds, "Corral: "
    std::any registro;                 // the record itself, for its screen
};

struct TipoRegistroDeCampo {
    int modulo;
    QString textoFallo;
    QString textoVacio;
    QString tituloPulsacionLarga;  // the delete confirmation's title by a long press …
    QString tituloInformacion;     // … and by the information button
    // The producer's records of the kind, in local-id order, as rows.
    QCoro::Task<std::vector<FilaRegistroDeCampo>> (*consultar)(std::int64_t idProductor);
    QCoro::Task<> (*eliminar)(std::int64_t id);
    // Readies the record (a separator's unset sample type becomes "TMR 2013", stored
    // locally first) and makes its screen.
    QCoro::Task<std::unique_ptr<QWidget>> (*abrir)(std::any registro);
    std::unique_ptr<DialogoEnVentana> (*dialogoAgregar)(std::int64_t idProductor);
};

// The kind of hub module 2 to 7.
const TipoRegistroDeCampo& tipoRegistroDeCampo(int modulo);

}  // namespace ralvenix
