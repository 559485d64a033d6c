/*
 * Publishes a requirement set to the cloud and then stores it in the local catalogue.
 * prepararPublicacionRequerimiento comes first, as it settles the uid that publicarRequerimiento
 * uses unchanged as document id. The local store is reached only once the cloud write and the read
 * after it have succeeded.
 */
#include "servicios/api/PublicacionRequerimiento.h"

#include <stdexcept>

#include "ModelosFirebase/TextoUnicode.h"

namespace ralvenix {

void prepararPublicacionRequerimiento(const plugins::BaseDatosNube& db, ModeloRequerimiento& requerimiento) {
    const auto coleccion = db.coleccion(kColeccionRequerimientosCompartidos);
    const std::string uid = recortarBlancosUnicode(requerimiento.uid);
    // A blank uid gets an automatic id; one like " abc " becomes "abc".
    requerimiento.uid = uid.empty() ? coleccion.documento().id() : coleccion.documento(uid).id();
    requerimiento.fechaActualizacion = FechaHora::ahoraUtc();
}

QCoro::Task<ModeloRequerimiento> publicarRequerimiento(plugins::BaseDatosNube db, ModeloRequerimiento requerimiento,
                                                       AlmacenCatalogoLocal almacenar) {
    const plugins::RefDocumento documento = db.coleccion(kColeccionRequerimientosCompartidos).documento(requerimiento.uid);
    Mapa mapa = requerimiento.toMap();
    mapa.poner("uid", requerimiento.uid);
    mapa.poner("fechaActualizacion", MarcaTiempoServidor{});
    co_await documento.fusionar(std::move(mapa));
    // The server chooses the date during the write, so it is read back for the local copy to carry
    // the same one. Without a timestamp in the reply, the date already in `requerimiento` stays.
    const plugins::InstantaneaDocumento leido = co_await documento.obtener();
    if (const Valor* fecha = leido.datos.buscar("fechaActualizacion"); fecha && fecha->esMarcaTiempo())
        requerimiento.fechaActualizacion = fecha->comoMarcaTiempo().aFechaHora();
    // Built before the wait: GCC 12 cannot keep a braced list's array in a coroutine frame.
    std::vector<ModeloRequerimiento> conjuntos;
    conjuntos.push_back(requerimiento);
    const ModeloRespuestaProceso r = co_await almacenar(std::vector<ModeloAlimentoBase>(), std::move(conjuntos));
    if (r.estado != enumEstadoRespuesta::aceptada) {
        std::string motivo = !r.mensaje.empty() ? r.mensaje : r.detalle;
        if (motivo.empty()) motivo = "no se guardó localmente";
        throw std::runtime_error(motivo);
    }
    co_return requerimiento;
}

}  // namespace ralvenix
