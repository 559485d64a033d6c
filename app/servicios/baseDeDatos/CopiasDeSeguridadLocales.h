#pragma once
// Cloud backups of the local data: writing the backup document and restoring one, all of
// it or nothing. Every operation waits on the latest opening of the AperturaCompartida it
// is given, which must outlive this object.

#include <vector>

#include <qcoro/qcorotask.h>

#include "base/Valor.h"
#include "modelos/alimentos.h"
#include "servicios/baseDeDatos/AperturaCompartida.h"
#include "servicios/baseDeDatos/TitularDeCopias.h"

namespace ralvenix {

class CopiasDeSeguridadLocales {
public:
    explicit CopiasDeSeguridadLocales(const AperturaCompartida& apertura) : apertura_(&apertura) {}

    // Writes a backup of the local producers (with their classic diets and farm records)
    // and of the user's own classic feeds as a new document of
    // user/{idFirebase}/CopiaSeguridad, and answers true once the cloud has taken it.
    // False, with a console line, when nobody is signed in, when kMaximoPorUsuario backups
    // are stored already (nothing is written), or when the local read or the cloud write
    // failed.
    QCoro::Task<bool> crearCopiaDeSeguridad(const TitularDeCopias& sistema);
    // Every Alimentos whose creadaUsuario is true, by local id.
    QCoro::Task<std::vector<Alimentos>> getAllAlimentosUserCreate();

    // Restores a backup document's data, in the current format (with "version") or the
    // older one, keeping the local data or wiping first what a backup of that format
    // brings back (VaciadoLocal.h; nothing else). The whole document is read first and
    // then stored in one transaction, after the wipe in the same transaction: a document
    // that cannot be read (also one of the other format) or a failed write changes
    // nothing. Records the store already holds are replaced, not added again
    // (PlanRestauracion.h). Before that transaction, the wipe's deletions and then every
    // producer and farm record it brings back under a cloud id are written ahead in the
    // mirror's journal (RestauracionAnunciada.h): a program ended right after the commit
    // sends them at its next start. Then, each waited for, the cloud mirror marks deleted the
    // documents of the wiped producers and farm records that the backup does not bring
    // back (so that no mirror brings them back), and pushes the restored ones. True once
    // all that is stored or queued, false (with the console line "Error al restaurar copia
    // de seguridad: …") otherwise.
    enum class Formato { actual, antiguo };
    enum class Antes { conservar, vaciar };
    QCoro::Task<bool> restaurar(Mapa copia, Formato formato, Antes antes);

    // Empties what a current-format backup brings back, in one transaction (a wipe that
    // fails leaves everything as it was), and marks the wiped producers' and farm records'
    // cloud documents deleted through the mirror. True.
    QCoro::Task<bool> deleteData();

private:
    static void anunciarColeccionesCambiadas();
    const AperturaCompartida* apertura_;
};

}  // namespace ralvenix
