#include "UI/Entradas/Telefono/DialogoPaises.h"

#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "UI/Entradas/Telefono/NombresPaises.h"
#include "UI/Entradas/Telefono/NumeroTelefonico.h"

namespace ralvenix {
namespace {

struct Pais {
    std::string region;
    QString nombre;
    int codigo;
};

// Built once: ICU lookups for some 240 countries.
const std::vector<Pais>& paises() {
    static const std::vector<Pais> lista = [] {
        std::vector<Pais> v;
        for (const std::string& r : NumeroTelefonico::regiones())
            v.push_back({r, QString::fromStdString(nombrePaisEnEspanol(r)), NumeroTelefonico::codigoPaisDe(r)});
        std::sort(v.begin(), v.end(),
                  [](const Pais& a, const Pais& b) { return a.nombre.localeAwareCompare(b.nombre) < 0; });
        return v;
    }();
    return lista;
}

}  // namespace

DialogoPaises::DialogoPaises() : lista_(new QListWidget(this)) {
    auto* busqueda = new QLineEdit(this);
    busqueda->setPlaceholderText(QStringLiteral("Buscar país"));
    disposicion()->addWidget(busqueda);
    disposicion()->addWidget(lista_);
    lista_->setMinimumSize(320, 360);
    for (const Pais& p : paises()) {
        auto* fila = new QListWidgetItem(QString::fromStdString(banderaDe(p.region)) + QStringLiteral("  ") + p.nombre +
                                         QStringLiteral("  +") + QString::number(p.codigo));
        fila->setData(Qt::UserRole, QString::fromStdString(p.region));
        lista_->addItem(fila);
    }
    connect(busqueda, &QLineEdit::textChanged, this, [this](const QString& t) { filtrar(t); });
    connect(lista_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* f) { cerrarCon(f->data(Qt::UserRole).toString().toStdString()); });
    connect(lista_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* f) { cerrarCon(f->data(Qt::UserRole).toString().toStdString()); });
}

void DialogoPaises::filtrar(const QString& texto) {
    for (int i = 0; i < lista_->count(); ++i) {
        QListWidgetItem* f = lista_->item(i);
        f->setHidden(!texto.isEmpty() && !f->text().contains(texto, Qt::CaseInsensitive));
    }
}

}  // namespace ralvenix
