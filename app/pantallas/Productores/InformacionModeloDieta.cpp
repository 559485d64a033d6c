#include "pantallas/Productores/InformacionModeloDieta.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <map>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "ModelosFirebase/ModeloRequerimiento.h"
#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Botones/BotonSimple.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "UI/Tema/TemaVisual.h"
#include "base/FormasTexto.h"
#include "calculoDieta/AlimentoFaltante.h"

namespace ralvenix {
namespace {

constexpr int kAnchoResumenDieta = 420;

QLabel* textoResumen(const QString& texto, bool negrita, QWidget* padre) {
    auto* l = new QLabel(texto, padre);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setPixelSize(15);
    f.setBold(negrita);
    l->setFont(f);
    return l;
}

class ResumenModeloDieta : public DialogoEnVentana {
public:
    ResumenModeloDieta(const ModeloDieta& dieta, const ModeloRequerimiento& requerimiento,
                       const std::map<std::string, std::string>& alimentos) {
        setFixedWidth(kAnchoResumenDieta);
        auto* titulo = textoResumen(QString::fromStdString(dieta.nombre), false, this);
        QFont ft = titulo->font();
        ft.setPixelSize(22);
        titulo->setFont(ft);
        disposicion()->addWidget(titulo);
        textos_.push_back(titulo);
        auto* area = new QScrollArea(this);
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        area->setMaximumHeight(420);
        area->viewport()->setAutoFillBackground(false);
        auto* contenido = new QWidget;
        auto* c = new QVBoxLayout(contenido);
        c->setContentsMargins(0, 0, 0, 0);
        c->setSpacing(6);
        auto agregar = [&](const QString& texto, bool negrita) {
            auto* l = textoResumen(texto, negrita, contenido);
            c->addWidget(l);
            textos_.push_back(l);
        };
        const QString descripcion = QString::fromStdString(dieta.descripcion);
        if (!descripcion.trimmed().isEmpty()) agregar(descripcion, false);
        c->addSpacing(10);
        agregar(QStringLiteral("Etapa: ") + (requerimiento.uid.empty() ? QStringLiteral("No disponible")
                                                                       : QString::fromStdString(requerimiento.nombre)),
                true);
        agregar(QStringLiteral("Peso vivo: ") + QString::fromStdString(textoDecimalesFijos(dieta.pesoVivo, 2)) +
                    QStringLiteral(" kg"),
                false);
        // A diet stored without its head count reads a negative one.
        agregar(QStringLiteral("Número de animales: ") +
                    (dieta.numeroDeAnimales < 0 ? QStringLiteral("-") : QString::number(dieta.numeroDeAnimales)),
                false);
        auto* divisor = new QFrame(contenido);
        divisor->setFrameShape(QFrame::HLine);
        c->addWidget(divisor);
        agregar(QStringLiteral("Ingredientes"), true);
        for (const auto& linea : dieta.ingredientes) {
            const auto it = alimentos.find(linea->uidAlimento);
            agregar(it != alimentos.end() ? QString::fromStdString(it->second) : QStringLiteral("Ingrediente no disponible"),
                    false);
            agregar(QString::fromStdString(textoDecimalesFijos(linea->kgBH, 2)) + QStringLiteral(" kg BH · ") +
                        QString::fromStdString(textoDecimalesFijos(linea->materiaSecaAlimento, 2)) +
                        QStringLiteral(" kg MS"),
                    false);
        }
        c->addStretch(1);
        area->setWidget(contenido);
        // After setWidget, which turns the fill on: the card's colour shows through, not a
        // black block on the dark card.
        contenido->setAutoFillBackground(false);
        disposicion()->addWidget(area);
        OpcionesBotonSimple o;
        o.colorFondo = 0x00000000;
        o.sombraElevation = 0;
        o.colorText = 0xFF00875E;
        auto* cerrar = new BotonSimple([this] { cerrarSinValor(); }, QStringLiteral("Cerrar"), o, this);
        disposicion()->addWidget(cerrar, 0, Qt::AlignRight);
        fijarBotonPrincipal(cerrar);
    }

protected:
    void aplicarTema(bool oscuro) override {
        const QString estilo = QStringLiteral("color: %1;").arg(colorTextoTema(oscuro).name());
        for (QLabel* l : textos_) l->setStyleSheet(estilo);
    }

private:
    std::vector<QLabel*> textos_;
};

}  // namespace

QCoro::Task<> informacionModeloDieta(QWidget* contexto, ModeloDieta dieta, QPointer<DialogoEnVentana> menu) {
    QPointer<QWidget> ctx(contexto);
    const bool conMenu = !menu.isNull();
    std::map<std::string, std::string> alimentos;
    ModeloRequerimiento requerimiento;
    std::optional<std::string> fallo;
    try {
        IsarService isar = puertosPantallas().isar();
        std::vector<ModeloAlimentoBase> leidos = co_await isar.obtenerAllAlimentosDeDieta(dieta.ingredientes);
        // A deleted feed (its mark held) is said so, named when the mark holds the name:
        // never its old name as if it counted, nor an empty title.
        for (auto& a : leidos)
            alimentos.emplace(a.uid, a.eliminado ? textosFaltante(MotivoFaltante::eliminado, LugarLinea::dieta,
                                                                  nombreConocido(&a).value_or(""))
                                                       .titulo
                                                 : a.nombre);
        ModeloRequerimiento leido = co_await isar.obtenerRequerimientoPorUid(dieta.uidRequerimiento);
        requerimiento = std::move(leido);
    } catch (const std::exception& e) {
        fallo = e.what();
    }
    if (!ctx || (conMenu && (!menu || menu->cerrado()))) co_return;
    if (fallo) {
        MostrarAlerta::error(ctx, QStringLiteral("No se pudo leer la dieta: ") + QString::fromStdString(*fallo));
        co_return;
    }
    co_await abrirDialogoSinValor(ctx, std::make_unique<ResumenModeloDieta>(dieta, requerimiento, alimentos));
}

}  // namespace ralvenix
