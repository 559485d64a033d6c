// The program's pictures: every one the code names is there (a missing file draws nothing,
// silently), and a tint paints the picture in the given colour.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <set>

#include "UI/Recursos/Recursos.h"

using namespace ralvenix;

namespace {

// The picture names written in the program's sources ("images/icons/icon-corral.svg", ...).
std::set<QString> imagenesNombradasEnElCodigo() {
    const QString app = QStringLiteral(RALVENIX_FIXTURES "/../../app");
    const QRegularExpression nombre(QStringLiteral(R"(images/[A-Za-z0-9_./-]+\.(?:svg|png))"));
    std::set<QString> nombres;
    QDirIterator it(app, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString texto = QString::fromUtf8(f.readAll());
        for (auto m = nombre.globalMatch(texto); m.hasNext();) nombres.insert(m.next().captured(0));
    }
    return nombres;
}

}  // namespace

TEST(Recursos, CadaImagenQueNombraElCodigoSeDibuja) {
    const auto nombres = imagenesNombradasEnElCodigo();
    ASSERT_FALSE(nombres.empty());
    for (const QString& n : nombres) EXPECT_FALSE(imagenRecurso(n, QSize(24, 24)).isNull()) << n.toStdString();
}

TEST(Recursos, ElTintePintaLaImagenDelColorDado) {
    const QImage blanca =
        imagenRecurso(QStringLiteral("images/icons/icon-corral.svg"), QSize(24, 24), QColor(Qt::white)).toImage();
    ASSERT_FALSE(blanca.isNull());
    int opacos = 0;
    for (int y = 0; y < blanca.height(); ++y)
        for (int x = 0; x < blanca.width(); ++x) {
            const QColor c = blanca.pixelColor(x, y);
            if (c.alpha() < 255) continue;
            ++opacos;
            EXPECT_EQ(c.rgb(), QColor(Qt::white).rgb());
        }
    EXPECT_GT(opacos, 0);
}
