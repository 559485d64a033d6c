#pragma once
// Which account's records the local store works with: the signed-in account's (its cloud
// id), or none while nobody is signed in. Records stored before anyone signed in, and
// those of a store file older than accounts, belong to no account until the next account
// to sign in adopts them; once adopted they are that account's only.

#include <memory>
#include <string>

#include <qcoro/qcorotask.h>

#include "baseDatosLocal/IBaseDatosLocal.h"

namespace ralvenix {

// From now on reads reach `cuenta`'s records (and the shared catalogue), and records
// stored are stamped with it; for a non-empty account, the records of no account become
// its own, in one write transaction. Raises the database's error.
QCoro::Task<> usarCuentaLocal(std::shared_ptr<plugins::IBaseDatos> bd, std::string cuenta);

}  // namespace ralvenix
