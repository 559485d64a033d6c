// A label whose measurements are shared must give, in every case, the sizes a plain QLabel
// set up the same way gives: its hints and its heights for widths, with or without
// wrapping, styled by a sheet, and again after its text, sheet, margins or limits change,
// while another label with the first text keeps its own sizes.
#include "UI/Textos/EtiquetaMedida.h"

#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace ralvenix {
namespace {

struct Caso {
    const char* texto;
    bool envuelve;
    const char* hoja;
};

// A label and its plain twin, both in a widget carrying `hoja` (so that it styles them as a
// screen's sheet does), both polished.
struct Par {
    explicit Par(const Caso& c) : padre(std::make_unique<QWidget>()) {
        padre->setStyleSheet(QString::fromUtf8(c.hoja));
        auto* columna = new QVBoxLayout(padre.get());
        medida = new EtiquetaMedida(QString::fromUtf8(c.texto), padre.get());
        referencia = new QLabel(padre.get());
        referencia->setTextFormat(Qt::PlainText);
        referencia->setText(QString::fromUtf8(c.texto));
        for (QLabel* l : {static_cast<QLabel*>(medida), referencia}) {
            l->setObjectName(QStringLiteral("celda"));
            l->setWordWrap(c.envuelve);
            columna->addWidget(l);
        }
        padre->ensurePolished();
        medida->ensurePolished();
        referencia->ensurePolished();
    }
    void comparar(const std::string& cuando) const {
        EXPECT_EQ(medida->sizeHint(), referencia->sizeHint()) << cuando;
        EXPECT_EQ(medida->minimumSizeHint(), referencia->minimumSizeHint()) << cuando;
        for (int ancho : {1, 20, 60, 90, 140, 220, 400, 2000})
            EXPECT_EQ(medida->heightForWidth(ancho), referencia->heightForWidth(ancho)) << cuando << " @" << ancho;
    }

    std::unique_ptr<QWidget> padre;
    EtiquetaMedida* medida;
    QLabel* referencia;
};

const Caso kCasos[] = {
    {"", false, ""},
    {"Corto", false, ""},
    {"$2,458,368.00", false, "#celda { font-size: 14px; font-weight: 600; }"},
    {"P. Equilibrio Alimentación (GDP)", true, "#celda { font-size: 14px; }"},
    {"min:28.0 % - max:32.0 %", true, "#celda { font-size: 13px; font-weight: 600; padding: 2px 8px; }"},
    {"Línea uno\nLínea dos, bastante más larga que la primera", true, "#celda { font-size: 15px; }"},
    {"Palabrasinespaciosmuylargaquenocabeenningúnanchopequeño", true, "#celda { padding: 0 8px; }"},
};

TEST(EtiquetaMedida, MideComoQLabel) {
    for (const Caso& c : kCasos) {
        // Twice: the second pair is answered from what the first measured.
        for (int vez = 0; vez < 2; ++vez) Par(c).comparar(std::string(c.texto) + " #" + std::to_string(vez));
    }
}

TEST(EtiquetaMedida, VuelveAMedirTrasCadaCambio) {
    const Caso inicial{"Precio de Compra KG ($)", true, "#celda { font-size: 14px; }"};
    Par p(inicial);
    p.comparar("antes");
    const Par otro(inicial);

    const QString largo = QStringLiteral("Un texto mucho más largo que ahora sí se parte en varias líneas");
    p.medida->setText(largo);
    p.referencia->setText(largo);
    p.comparar("texto");

    p.padre->setStyleSheet(QStringLiteral("#celda { font-size: 19px; font-weight: 700; padding: 4px 10px; }"));
    p.comparar("hoja");

    for (QLabel* l : {static_cast<QLabel*>(p.medida), p.referencia}) l->setContentsMargins(20, 4, 30, 4);
    p.comparar("márgenes");

    for (QLabel* l : {static_cast<QLabel*>(p.medida), p.referencia}) l->setMinimumSize(0, 60);
    p.comparar("mínimo");

    for (QLabel* l : {static_cast<QLabel*>(p.medida), p.referencia}) l->setWordWrap(false);
    p.comparar("sin envolver");

    // The label that kept the first text still measures as before.
    otro.comparar("la otra etiqueta");
}

}  // namespace
}  // namespace ralvenix
