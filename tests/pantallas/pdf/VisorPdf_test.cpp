// The report viewers with their dialogs injected, a printer that writes a PDF file and
// the share plug-in copying into a folder: nothing blocks.

#include "pantallas/pdf/VisorPdf.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPdfDocument>
#include <QPdfView>
#include <QToolButton>
#include <QPrinter>
#include <QSaveFile>

#include "SystemaAlerta/MostrarAlerta.h"
#include "apoyo/EsperarTarea.h"
#include "UI/Decoraciones/BarraSuperior.h"
#include "UI/Marco/ColaAlertas.h"
#include "UI/apoyo/Inspeccion.h"
#include "apoyo/CarpetaTemporal.h"
#include "compartir/CompartirQt.h"
#include "impresion/ImpresionQt.h"
#include "pantallas/Productores/Dietas/pdfCreator_DietaPorVaca.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "pantallas/pdf/DialogosVisorPdf.h"
#include "pantallas/pdf/DietaClasicaDePrueba.h"
#include "pantallas/pdf/DietaDePrueba.h"
#include "pantallas/pdf/EscrituraArchivo.h"
#include "pantallas/pdf/LecturaPdf.h"
#include "pantallas/pdf/pdfCreator.h"
#include "pantallas/pdf/pdfCreatorCarroMezcladorClasica.h"
#include "pantallas/pdf/pdfCreatorDietaClasica.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix::pruebas {
namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

QByteArray leerArchivo(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The viewers' desktop: documents, temporary and share folders of a test's own, a save
// dialog that answers what the test says, a printer writing into a file.
class EscritorioVisor {
public:
    EscritorioVisor() : anteriores_(dialogosVisorPdf()) {
        QDir().mkpath(documentos());
        QDir().mkpath(temporal());
        QDir().mkpath(compartidos());
        dialogosVisorPdf() = DialogosVisorPdf{
            [this](QWidget*, const QString& titulo, const QString& propuesto) {
                dialogos.push_back(titulo + "|" + propuesto);
                return respuestaGuardar;
            },
            [this] { return carpetaDocumentos; }, [this] { return temporal(); }};
        carpetaDocumentos = documentos();
        auto& puertos = puertosPantallas();
        puertos.impresion = std::make_shared<plugins::ImpresionQt>([this](QPrinter& impresora) {
            impresora.setOutputFormat(QPrinter::PdfFormat);
            impresora.setOutputFileName(impreso());
            return true;
        });
        puertos.compartir = std::make_shared<plugins::CompartirQt>([](const QUrl&) { return true; },
                                                                   [this] { return compartidos(); });
    }
    ~EscritorioVisor() {
        dialogosVisorPdf() = anteriores_;
        puertosPantallas().impresion.reset();
        puertosPantallas().compartir.reset();
    }

    QString documentos() const { return qs(carpeta_.archivo("documentos")); }
    QString temporal() const { return qs(carpeta_.archivo("temporal")); }
    QString compartidos() const { return qs(carpeta_.archivo("compartidos")); }
    QString impreso() const { return qs(carpeta_.archivo("impreso.pdf")); }
    QString enCarpeta(const QString& nombre) const { return qs(carpeta_.archivo(nombre.toStdString())); }

    QString respuestaGuardar;
    QString carpetaDocumentos;
    QStringList dialogos;

private:
    CarpetaTemporal carpeta_;
    DialogosVisorPdf anteriores_;
};

template <class Visor>
Visor* abrirVisor(EntornoPantallas& entorno, std::unique_ptr<Visor> visor) {
    Visor* v = visor.get();
    entorno.marco()->abrirEncima(std::move(visor));
    return v;
}

bool esperarDocumento(VisorPdf* v) {
    return esperarQue([&] { return v->estado() != VisorPdf::Estado::construyendo; }, 20000) &&
           v->estado() == VisorPdf::Estado::documento;
}

QString barraVisible(EntornoPantallas& entorno) { return entorno.marco()->alertas().textoVisible(); }

TEST(VisorPdf, ElReporteMuestraProgresoYLuegoElDocumentoConSusBotones) {
    EntornoPantallas entorno;
    EscritorioVisor escritorio;
    auto* v = abrirVisor(entorno, std::make_unique<pdfCreator>(dietaDePrueba(EnumTipoGanado::GanadoEngorda, 3)));
    EXPECT_EQ(v->estado(), VisorPdf::Estado::construyendo);
    auto* barra = v->findChild<BarraSuperior*>();
    ASSERT_NE(barra, nullptr);
    EXPECT_TRUE(barra->volver()->isVisibleTo(v)) << "la barra con su botón de volver desde el principio";
    EXPECT_TRUE(textosDe(v).contains("Vista PDF"));
    EXPECT_EQ(v->boton(AccionVisorPdf::exportar), nullptr);

    ASSERT_TRUE(esperarDocumento(v));
    EXPECT_EQ(v->documento()->pageCount(), 1);
    EXPECT_TRUE(v->vista()->isVisibleTo(v));
    ASSERT_NE(v->boton(AccionVisorPdf::exportar), nullptr);
    EXPECT_EQ(v->boton(AccionVisorPdf::exportar)->text(), "Exportar");
    EXPECT_NE(v->boton(AccionVisorPdf::imprimir), nullptr);
    EXPECT_EQ(v->boton(AccionVisorPdf::guardar), nullptr);
}

TEST(VisorPdf, CadaVisorMuestraSuFallo) {
    EntornoPantallas entorno;
    EscritorioVisor escritorio;
    auto falla = []() -> QCoro::Task<QByteArray> {
        throw std::runtime_error("sin logo");
        co_return QByteArray();
    };
    auto* reporte = abrirVisor(entorno, std::make_unique<VisorPdf>(modeloVisorReporteDieta(), falla));
    ASSERT_TRUE(esperarQue([&] { return reporte->estado() == VisorPdf::Estado::fallido; }));
    EXPECT_EQ(reporte->textoFallo(), "Error");

    auto* hoja = abrirVisor(entorno, std::make_unique<pdfCreator_DietaPorVaca>(
                                         10, 0, dietaDePrueba(EnumTipoGanado::GanadoLechero, 2)));
    ASSERT_TRUE(esperarQue([&] { return hoja->estado() == VisorPdf::Estado::fallido; }));
    EXPECT_EQ(hoja->textoFallo(), "No se pudo generar el PDF.\nEl número de vacas y de servidas debe ser mayor que 0.");
    EXPECT_TRUE(hoja->findChild<BarraSuperior*>()->volver()->isVisibleTo(hoja));
    EXPECT_EQ(hoja->boton(AccionVisorPdf::guardar), nullptr);
}

TEST(VisorPdf, GuardarNuncaReemplazaOtroArchivoYDiceElNombreEscrito) {
    EntornoPantallas entorno;
    EscritorioVisor escritorio;
    const QDir documentos(escritorio.documentos());
    QFile viejo(documentos.filePath("dieta_vaca.pdf"));
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write("viejo");
    viejo.close();

    // Two different diets, saved one after the other: each keeps a file of its own.
    auto* v1 = abrirVisor(entorno, std::make_unique<pdfCreator_DietaPorVaca>(
                                       10, 2, dietaDePrueba(EnumTipoGanado::GanadoLechero, 3)));
    ASSERT_TRUE(esperarDocumento(v1));
    esperarTarea(v1->guardar());
    EXPECT_EQ(barraVisible(entorno), "Guardado en: " + documentos.filePath("dieta_vaca (2).pdf"));
    auto* v2 = abrirVisor(entorno, std::make_unique<pdfCreator_DietaPorVaca>(
                                       13, 2, dietaDePrueba(EnumTipoGanado::GanadoLechero, 2)));
    ASSERT_TRUE(esperarDocumento(v2));
    ASSERT_NE(v1->bytes(), v2->bytes());
    esperarTarea(v2->guardar());

    EXPECT_EQ(leerArchivo(documentos.filePath("dieta_vaca.pdf")), "viejo");
    EXPECT_EQ(leerArchivo(documentos.filePath("dieta_vaca (2).pdf")), v1->bytes());
    EXPECT_EQ(leerArchivo(documentos.filePath("dieta_vaca (3).pdf")), v2->bytes());
    EXPECT_EQ(documentos.entryList(QDir::Files).size(), 3);
    EXPECT_EQ(entorno.marco()->alertas().enEspera(), 1u);
}

TEST(VisorPdf, LosNombresNumeradosConservanLaExtension) {
    struct Caso {
        const char* nombre;
        int n;
        const char* esperado;
    };
    for (const auto& c : std::vector<Caso>{{"dieta_vaca.pdf", 1, "dieta_vaca.pdf"},
                                           {"dieta_vaca.pdf", 2, "dieta_vaca (2).pdf"},
                                           {"carro.v2.pdf", 11, "carro.v2 (11).pdf"},
                                           {"reporte", 3, "reporte (3)"},
                                           {".pdf", 2, ".pdf (2)"}})
        EXPECT_EQ(nombreNumerado(c.nombre, c.n), c.esperado) << c.nombre << " " << c.n;
}

TEST(VisorPdf, UnaEscrituraNuevaQueFallaNoDejaArchivo) {
    CarpetaTemporal carpeta;
    const QString dir = qs(carpeta.ruta().string());
    const auto r = escribirArchivoNuevo(dir, "dieta_clasica.pdf", "documento", [](QSaveFile& f, const QByteArray& b) {
        f.write(b.left(2));
        return false;
    });
    ASSERT_TRUE(r.fallo.has_value());
    EXPECT_FALSE(QFile::exists(r.ruta));
    EXPECT_EQ(escribirArchivoNuevo(dir, "dieta_clasica.pdf", "documento").ruta,
              QDir(dir).filePath("dieta_clasica.pdf"));
}

TEST(VisorPdf, UnaCarpetaDondeNoSePuedeEscribirMuestraElError) {
    EntornoPantallas entorno;
    EscritorioVisor escritorio;
    // A folder below a plain file cannot exist, whoever runs the test.
    QFile archivo(escritorio.enCarpeta("archivo"));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.close();
    escritorio.carpetaDocumentos = escritorio.enCarpeta("archivo") + "/documentos";
    auto* v = abrirVisor(entorno, std::make_unique<pdfCreator_DietaPorVaca>(
                                      10, 2, dietaDePrueba(EnumTipoGanado::GanadoLechero, 1)));
    ASSERT_TRUE(esperarDocumento(v));
    esperarTarea(v->guardar());
    EXPECT_TRUE(barraVisible(entorno).startsWith("No se pudo escribir")) << barraVisible(entorno).toStdString();
    EXPECT_EQ(entorno.marco()->alertas().colorVisible(), QColor::fromRgba(MostrarAlerta::kRojo));
}

TEST(VisorPdf, UnaEscrituraQueFallaAMitadDejaElArchivoAnteriorEntero) {
    CarpetaTemporal carpeta;
    const QString ruta = qs(carpeta.archivo("dieta_vaca.pdf"));
    ASSERT_EQ(escribirArchivoEntero(ruta, "documento anterior"), std::nullopt);
    const auto fallo = escribirArchivoEntero(ruta, "documento nuevo y más largo", [](QSaveFile& f, const QByteArray& b) {
        f.write(b.left(b.size() / 2));
        return false;
    });
    ASSERT_TRUE(fallo.has_value());
    EXPECT_EQ(leerArchivo(ruta), "documento anterior");
    EXPECT_EQ(QDir(qs(carpeta.ruta().string())).entryList(QDir::Files), QStringList{"dieta_vaca.pdf"});
}

TEST(VisorPdf, ExportarAgregaLaExtensionSoloCuandoFaltaYAbreElArchivo) {
    EntornoPantallas entorno;
    EscritorioVisor escritorio;
    auto* v = abrirVisor(entorno, std::make_unique<pdfCreator>(dietaDePrueba(EnumTipoGanado::GanadoLechero, 2)));
    ASSERT_TRUE(esperarDocumento(v));
    struct Caso {
        QString elegido, escrito;
    };
    for (const auto& c : std::vector<Caso>{{"x", "x.pdf"}, {"x.PDF", "x.PDF"}, {"x.pdf.txt", "x.pdf.txt.pdf"}}) {
        escritorio.respuestaGuardar = escritorio.enCarpeta(c.elegido);
        esperarTarea(v->exportar());
        const QString ruta = escritorio.enCarpeta(c.escrito);
        EXPECT_EQ(leerArchivo(ruta), v->bytes()) << c.elegido.toStdString();
        ASSERT_FALSE(entorno.lanzador->abiertas.empty());
        EXPECT_EQ(qs(entorno.lanzador->abiertas.back()), QUrl::fromLocalFile(ruta).toString());
    }
    EXPECT_EQ(escritorio.dialogos.front(), "Guardar reporte de Ralvenix|reporte_ralvenix.pdf");
    EXPECT_EQ(barraVisible(entorno), "PDF exportado en: " + escritorio.enCarpeta("x.pdf"));

    // Cancelling writes nothing and says nothing more.
    const auto abiertas = entorno.lanzador->abiertas.size();
    const auto archivos = QDir(escritorio.enCarpeta("")).entryList(QDir::Files);
    escritorio.respuestaGuardar.clear();
    esperarTarea(v->exportar());
    EXPECT_EQ(entorno.lanzador->abiertas.size(), abiertas);
    EXPECT_EQ(QDir(escritorio.enCarpeta("")).entryList(QDir::Files), archivos);
}

TEST(VisorPdf, ExportarDiceSiNoSePudoAbrirElArchivo) {
    EntornoPantallas entorno;
    EscritorioVisor escritorio;
    entorno.lanzador->aceptar = false;
    auto* v = abrirVisor(entorno, std::make_unique<pdfCreator>(dietaDePrueba(EnumTipoGanado::GanadoLechero, 1)));
    ASSERT_TRUE(esperarDocumento(v));
    escritorio.respuestaGuardar = escritorio.enCarpeta("reporte");
    esperarTarea(v->exportar());
    EXPECT_EQ(barraVisible(entorno), "No se pudo abrir el PDF exportado: " + escritorio.enCarpeta("reporte.pdf"));
}

TEST(VisorPdf, ImprimirProduceLasPaginasDelDocumento) {
    EntornoPantallas entorno;
    EscritorioVisor escritorio;
    auto* v = abrirVisor(entorno, std::make_unique<pdfCreator>(dietaDePrueba(EnumTipoGanado::GanadoLechero, 40)));
    ASSERT_TRUE(esperarDocumento(v));
    ASSERT_EQ(v->documento()->pageCount(), 2);
    v->imprimir();
    const QByteArray impreso = leerArchivo(escritorio.impreso());
    ASSERT_FALSE(impreso.isEmpty());
    EXPECT_EQ(prueba::leerPdf({impreso.begin(), impreso.end()}).numeroPaginas, 2);
}

TEST(VisorPdf, CompartirLaHojaEscribeElArchivoTemporalYLoEntrega) {
    EntornoPantallas entorno;
    EscritorioVisor escritorio;
    auto* v = abrirVisor(entorno, std::make_unique<pdfCreator_DietaPorVaca>(
                                      13, 2, dietaDePrueba(EnumTipoGanado::GanadoLechero, 2)));
    ASSERT_TRUE(esperarDocumento(v));
    esperarTarea(v->compartir());
    EXPECT_EQ(leerArchivo(QDir(escritorio.temporal()).filePath("dieta_vaca.pdf")), v->bytes());
    EXPECT_EQ(leerArchivo(QDir(escritorio.compartidos()).filePath("dieta_vaca.pdf")), v->bytes());
}

TEST(VisorPdf, LosVisoresClasicosGuardanYCompartenComoDicenSusDatos) {
    EntornoPantallas entorno;
    EscritorioVisor escritorio;
    auto estado = dietaClasicaDePrueba(*entorno.apertura, "GE", "GE");
    auto* reporte = abrirVisor(entorno, std::make_unique<PdfCreatorDietaClasica>(estado));
    EXPECT_TRUE(textosDe(reporte).contains("PDF de dieta clásica"));
    ASSERT_TRUE(esperarDocumento(reporte));
    esperarTarea(reporte->guardar());
    EXPECT_EQ(leerArchivo(QDir(escritorio.documentos()).filePath("dieta_clasica.pdf")), reporte->bytes());
    // Shared from memory: nothing is written into the temporary folder.
    esperarTarea(reporte->compartir());
    EXPECT_TRUE(QDir(escritorio.temporal()).entryList(QDir::Files).isEmpty());
    const auto compartidos = QDir(escritorio.compartidos()).entryList(QDir::Files);
    ASSERT_EQ(compartidos.size(), 1);
    EXPECT_EQ(leerArchivo(QDir(escritorio.compartidos()).filePath(compartidos[0])), reporte->bytes());

    auto* carro = abrirVisor(entorno, std::make_unique<PdfCreatorCarroMezcladorClasica>(estado, 10, 2));
    EXPECT_TRUE(textosDe(carro).contains("Carro mezclador"));
    ASSERT_TRUE(esperarDocumento(carro));
    esperarTarea(carro->guardar());
    EXPECT_EQ(leerArchivo(QDir(escritorio.documentos()).filePath("carro_mezclador_clasica.pdf")), carro->bytes());
    esperarTarea(carro->compartir());
    EXPECT_EQ(leerArchivo(QDir(escritorio.temporal()).filePath("carro_mezclador_clasica.pdf")), carro->bytes());
}

TEST(VisorPdf, ElReporteSeReconstruyeConLaSesionYNuncaConBytesViejos) {
    EntornoPantallas entorno;
    EscritorioVisor escritorio;
    auto* reporte = abrirVisor(entorno, std::make_unique<pdfCreator>(dietaDePrueba(EnumTipoGanado::GanadoLechero, 1)));
    ASSERT_TRUE(esperarDocumento(reporte));
    entorno.sistema().notificar();
    ASSERT_TRUE(esperarQue([&] { return reporte->construcciones() == 2; }, 20000));
    EXPECT_EQ(reporte->estado(), VisorPdf::Estado::documento);

    // The first build ends last: its bytes must not replace the second's.
    int llamada = 0;
    auto construir = [&llamada]() -> QCoro::Task<QByteArray> {
        const int esta = ++llamada;
        co_await esperarDurante(std::chrono::milliseconds(esta == 1 ? 300 : 10));
        co_return QByteArray("bytes de la llamada ") + QByteArray::number(esta);
    };
    auto* v = abrirVisor(entorno, std::make_unique<VisorPdf>(modeloVisorDietaClasica(), construir));
    v->construir();
    ASSERT_TRUE(esperarQue([&] { return v->construcciones() == 1; }));
    QTest::qWait(400);
    EXPECT_EQ(v->bytes(), "bytes de la llamada 2");
    EXPECT_EQ(v->construcciones(), 1);
}

}  // namespace
}  // namespace ralvenix::pruebas
