#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EtiquetaEnvuelta.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace ralvenix::editorDieta {
namespace {

// The label's quick answers must be the ones QLabel itself gives, at every width, also
// after its text or margins change.
QLabel* etiquetaDeReferencia(const QString& texto, int pixeles, int peso) {
    auto* l = new QLabel;
    l->setTextFormat(Qt::PlainText);
    l->setText(texto);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setPixelSize(pixeles);
    f.setWeight(static_cast<QFont::Weight>(peso));
    l->setFont(f);
    return l;
}

void compararEnTodosLosAnchos(const EtiquetaEnvuelta& e, const QLabel& r, const QString& caso) {
    for (int ancho = 1; ancho <= 700; ++ancho)
        ASSERT_EQ(e.heightForWidth(ancho), r.heightForWidth(ancho)) << caso.toStdString() << " @" << ancho;
    EXPECT_EQ(e.heightForWidth(5000), r.heightForWidth(5000)) << caso.toStdString();
}

TEST(EtiquetaEnvuelta, DaLaAlturaDeQLabelEnCadaAncho) {
    const QString textos[] = {
        QString(), QStringLiteral("Corto"), QStringLiteral("Proteína cruda degradable en rumen (% de la PC)"),
        QStringLiteral("Línea uno\nLínea dos, bastante más larga que la primera"),
        QStringLiteral("Costos, producción y resultados de la ración por animal y por día, con su margen"),
        QStringLiteral("Palabrasinespaciosmuylargaquenocabeenningúnanchopequeño")};
    const std::pair<int, int> fuentes[] = {{11, 400}, {13, 400}, {16, 700}};
    for (const QString& t : textos)
        for (const auto& [pixeles, peso] : fuentes) {
            EtiquetaEnvuelta e(t, pixeles, peso);
            std::unique_ptr<QLabel> r(etiquetaDeReferencia(t, pixeles, peso));
            compararEnTodosLosAnchos(e, *r, t);
        }
}

TEST(EtiquetaEnvuelta, VuelveAMedirTrasCambiarTextoOMargenes) {
    EtiquetaEnvuelta e(QStringLiteral("Corto"), 13, 400);
    std::unique_ptr<QLabel> r(etiquetaDeReferencia(QStringLiteral("Corto"), 13, 400));
    compararEnTodosLosAnchos(e, *r, QStringLiteral("antes"));
    const QString largo = QStringLiteral("Un texto mucho más largo que ahora sí se parte en varias líneas");
    e.setText(largo);
    r->setText(largo);
    compararEnTodosLosAnchos(e, *r, QStringLiteral("texto nuevo"));
    e.setContentsMargins(20, 4, 30, 4);
    r->setContentsMargins(20, 4, 30, 4);
    compararEnTodosLosAnchos(e, *r, QStringLiteral("márgenes"));
}

}  // namespace
}  // namespace ralvenix::editorDieta
