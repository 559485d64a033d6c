#include "pantallas/PantallaChat/PantallaConTitulo.h"

#include <QLabel>
#include <QVBoxLayout>

#include "UI/Decoraciones/BarraSuperior.h"
#include "pantallas/NuevasPantallas/catalogos/EstiloCatalogo.h"
#include "pantallas/PantallaChat/EstiloChat.h"

namespace ralvenix {

PantallaConTitulo disponerConTitulo(QWidget* pantalla, QWidget* titulo) {
    pantalla->setAutoFillBackground(true);
    auto* columna = new QVBoxLayout(pantalla);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    auto* barra = new BarraSuperior(pantalla);
    barra->agregarTitulo(titulo);
    columna->addWidget(barra);
    return {barra, columna};
}

PantallaConTitulo disponerConTitulo(QWidget* pantalla, const QString& titulo) {
    return disponerConTitulo(pantalla, etiquetaPlana(titulo, estiloChat::kTitulo));
}

QLabel* textoPlanoChat(const QString& texto, int pixeles, int peso, QWidget* padre) {
    auto* l = new QLabel(texto, padre);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setPixelSize(pixeles);
    f.setWeight(static_cast<QFont::Weight>(peso));
    l->setFont(f);
    return l;
}

}  // namespace ralvenix
