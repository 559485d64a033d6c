#pragma once
// The legacy classic editor's feed picker: "Alimentos", "Filtrar alimentos", every classic
// feed of the local store by name (read once when it opens; a failed read leaves the list
// empty), "Cerrar". A tap adds the feed to the open diet as a new 0 kg line (in memory for
// a diet from a chat; otherwise stored and the diet reloaded, with the session's data
// version) and closes the picker. UI thread only.

#include <memory>
#include <vector>

#include <qcoro/qcorotask.h>

#include "modelos/alimentos.h"
#include "pantallas/dietaEditv3/DialogoListaClasica.h"

namespace ralvenix {

class ProviderDieta;

class AlimentosDialog : public DialogoListaClasica {
public:
    // `alto`: the list's height (half the window's).
    AlimentosDialog(std::shared_ptr<ProviderDieta> estado, int alto);

    // Reads and sorts the feeds, then shows them.
    QCoro::Task<> getAlim();
    const std::vector<Alimentos>& alimentos() const { return alimentos_; }

private:
    void elegir(int indice);

    std::shared_ptr<ProviderDieta> estado_;
    std::vector<Alimentos> alimentos_;
};

// Opens the picker over `contexto`'s window, its list half the window's height.
void abrirAlimentosDialog(QWidget* contexto, std::shared_ptr<ProviderDieta> estado);

}  // namespace ralvenix
