#include "pantallas/pdf/LecturaPdf.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <stdexcept>

namespace ralvenix::prueba {
namespace {

QString ejecutarPoppler(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        throw std::runtime_error((programa + " falló: " + QString::fromUtf8(p.readAllStandardError())).toStdString());
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

LecturaPdf leerPdf(const std::vector<std::uint8_t>& pdf) {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath("reporte.pdf");
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly)) throw std::runtime_error("no se pudo escribir el PDF de prueba");
    archivo.write(reinterpret_cast<const char*>(pdf.data()), static_cast<qint64>(pdf.size()));
    archivo.close();

    LecturaPdf r;
    const QString info = ejecutarPoppler("pdfinfo", {ruta});
    const auto paginas = QRegularExpression(R"(Pages:\s+(\d+))").match(info);
    r.numeroPaginas = paginas.captured(1).toInt();
    r.tamanoPagina = QRegularExpression(R"(Page size:\s+([^\n(]*?)\s*(\(|\n))").match(info).captured(1).toStdString();
    const QString texto = ejecutarPoppler("pdftotext", {"-raw", "-enc", "UTF-8", ruta, "-"});
    for (const QString& pagina : texto.split(QChar('\f'))) r.paginas.push_back(pagina.toStdString());
    // pdftotext ends the last page with a form feed too.
    if (!r.paginas.empty() && r.paginas.back().empty()) r.paginas.pop_back();
    r.fuentes = ejecutarPoppler("pdffonts", {ruta}).toStdString();
    return r;
}

}  // namespace ralvenix::prueba
