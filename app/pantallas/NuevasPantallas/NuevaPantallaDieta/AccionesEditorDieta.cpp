// The diet editor's actions, one per user command: each opens what its control opens, reads
// the answer and hands the edit to the state's one operation for it.

#include "pantallas/NuevasPantallas/NuevaPantallaDieta/NuevaPantallaDieta.h"
#include "pantallas/NuevasPantallas/catalogos/DescargaCambiosCatalogo.h"
#include "pantallas/NuevasPantallas/catalogos/PreguntaEliminarAlimento.h"

#include <QMenu>
#include <QPointer>
#include <QToolButton>

#include "calculoDieta/IdsNutriente.h"
#include "UI/Dialogos/DialogoEnVentana.h"
#include "UI/Dialogos/Preguntar.h"
#include "UI/Dialogos/ZilQ_Dialog_1Double.h"
#include "UI/Dialogos/ZilQ_Dialog_1Int.h"
#include "UI/Dialogos/ZilQ_Dialog_2Int.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Marco/Marco.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "UI/Teclado/CampoRechazado.h"
#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"
#include "base/Consola.h"
#include "base/FormasTexto.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/ControlAjusteDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DialogoCampoDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DialogoEliminarAlimento.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DialogoEtapaDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DialogoLineasEnEspera.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DialogoPrecioConcentrado.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EstiloEditorDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/FilaAlimentoDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/FilasBalance.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/FilasDatosDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/LecturaEntradas.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TextosConcentrado.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {

using namespace editorDieta;

// ---------------------------------------------------------------- feed lines

namespace {

// Which value of which line "Editar valor" edits: its opener may be a key, not a tap on
// the cell.
QString notaValorLinea(const QString& valor, const std::string& alimento) {
    return QStringLiteral("%1 · %2").arg(valor, qPantallaDieta(alimento));
}

}  // namespace

QCoro::Task<> NuevaPantallaDieta::cambiarKgAlimento(std::shared_ptr<AlimentoCompuesto> entrada) {
    EdicionAbierta edicion(this);
    GuardiaPantalla viva(this);
    auto p = proveedor_;
    // Dry matter per kg of the line: a concentrate's deleted ingredient brings none.
    const double ms =
        ProviderDietaNuevo::obtenerValorNutriente(entrada->alimento, idNutriente::kMS) * entrada->fraccionContada;
    FormaDialogoCampo forma;
    forma.titulo = QStringLiteral("Editar valor");
    forma.nota = notaValorLinea(QStringLiteral("Cantidad (kg)"), entrada->alimento.nombre);
    forma.texto = qPantallaDieta(textoNumero(cantidadMostrada(entrada->ingrediente->kgBH, p->ajusteBS, ms)));
    forma.decimal = true;
    const auto texto = co_await abrirDialogo<QString>(this, std::make_unique<DialogoCampoDieta>(forma));
    if (!viva || !texto) co_return;
    const Lectura l = leerCantidadLinea(texto->toStdString(), p->ajusteBS, ms);
    if (l.tipo == Lectura::Tipo::rechazo) mostrarRechazo(l.mensaje);
    if (!l.aplica()) co_return;
    aplicarEdicion([&] { p->fijarKgLinea(entrada, l.valor); });
}

QCoro::Task<> NuevaPantallaDieta::cambiarPrecioAlimento(std::shared_ptr<AlimentoCompuesto> entrada) {
    if (entrada->esConcentrado) {
        co_await cambiarPrecioConcentrado(entrada);
        co_return;
    }
    EdicionAbierta edicion(this);
    GuardiaPantalla viva(this);
    auto p = proveedor_;
    FormaDialogoCampo forma;
    forma.titulo = QStringLiteral("Editar valor");
    forma.nota = notaValorLinea(QStringLiteral("Costo / kg"), entrada->alimento.nombre);
    forma.texto = qPantallaDieta(textoNumero(entrada->ingrediente->costoKg));
    forma.decimal = true;
    const auto texto = co_await abrirDialogo<QString>(this, std::make_unique<DialogoCampoDieta>(forma));
    if (!viva || !texto) co_return;
    const Lectura l = leerNumero(texto->toStdString(), reglas::kPrecio);
    if (l.tipo == Lectura::Tipo::rechazo) mostrarRechazo(l.mensaje);
    if (!l.aplica()) co_return;
    aplicarEdicion([&] { p->fijarPrecioLinea(entrada, l.valor); });
}

QCoro::Task<> NuevaPantallaDieta::eliminarAlimento(std::shared_ptr<AlimentoCompuesto> entrada) {
    EdicionAbierta edicion(this);
    GuardiaPantalla viva(this);
    auto p = proveedor_;
    QPointer<NuevaPantallaDieta> pantalla(this);
    auto eliminar = [p, entrada, pantalla]() -> QCoro::Task<> {
        try {
            co_await p->eliminarAlimento(entrada);
        } catch (const ErrorEstadoDieta& e) {
            if (pantalla) pantalla->mostrarRechazo(e.what());
        }
    };
    co_await abrirDialogo<bool>(this, std::make_unique<DialogoEliminarAlimento>(eliminar));
}

QCoro::Task<> NuevaPantallaDieta::quitarLineaFaltante(std::shared_ptr<IngredienteDieta> linea) {
    GuardiaPantalla viva(this);
    auto p = proveedor_;
    const std::optional<MotivoFaltante> motivo = p->motivoLinea(linea);
    if (motivo && *motivo != MotivoFaltante::eliminado) {
        // The feed may still come: the user decides knowing it. Meanwhile the lines stay
        // as they are, so the answer is about the line asked for.
        EdicionAbierta edicion(this);
        const TextosFaltante textos = textosFaltante(*motivo, LugarLinea::dieta, p->nombreLinea(linea));
        const bool si = co_await preguntar(this, QStringLiteral("¿Quitar este alimento de la dieta?"),
                                           QString::fromStdString(textos.pregunta), EfectoPrincipal::destructivo);
        if (!viva || !si) co_return;
    }
    try {
        co_await p->quitarLineaFaltante(std::move(linea));
    } catch (const ErrorEstadoDieta& e) {
        if (viva) mostrarRechazo(e.what());
    }
}

QCoro::Task<> NuevaPantallaDieta::descargarAlimentosCompartidos() {
    GuardiaPantalla viva(this);
    auto p = proveedor_;
    QPointer<NuevaPantallaDieta> pantalla(this);
    std::function<void(bool)> ocupado = [pantalla](bool si) {
        if (pantalla) pantalla->fijarCargando(si);
    };
    co_await catalogos::actualizarAlimentosCompartidos(this, std::move(ocupado));
    if (!viva) co_return;
    co_await p->revisarAlimentos();
}

void NuevaPantallaDieta::ofrecerConcentrados(std::shared_ptr<AlimentoCompuesto> entrada, QToolButton* boton) {
    EdicionAbierta edicion(this);  // the menu runs its own event loop
    std::vector<std::shared_ptr<AlimentoCompuesto>> concentrados;
    for (const auto& a : proveedor_->alimentos())
        if (a->esConcentrado) concentrados.push_back(a);
    if (concentrados.empty()) {
        mostrarBarra("Crea un concentrado antes de agregar ingredientes.");
        return;
    }
    QMenu menu(this);
    for (const auto& c : concentrados) {
        QAction* a = menu.addAction(iconoDe(QStringLiteral("inventory_2"), 20, colorArgb(kVerdeMarca)),
                                    textoBotonDieta(c->alimento.nombre));
        connect(a, &QAction::triggered, this, [this, entrada, c] { iniciarSinEsperar(moverAConcentrado(entrada, c)); });
    }
    menu.exec(boton->mapToGlobal(QPoint(0, boton->height())));
}

QCoro::Task<> NuevaPantallaDieta::moverAConcentrado(std::shared_ptr<AlimentoCompuesto> entrada,
                                                   std::shared_ptr<AlimentoCompuesto> concentrado) {
    GuardiaPantalla viva(this);
    auto p = proveedor_;
    std::string mensaje;
    try {
        co_await p->moverAlimentoAConcentrado(entrada, concentrado);
        mensaje = entrada->alimento.nombre + " se agregó a " + concentrado->alimento.nombre + ".";
    } catch (const ErrorEstadoDieta& e) {
        mensaje = e.what();
    } catch (const std::exception&) {
        mensaje = "No se pudo actualizar el concentrado.";
    }
    if (viva) mostrarBarra(mensaje);
}

QCoro::Task<> NuevaPantallaDieta::compartirAlimento(std::shared_ptr<AlimentoCompuesto> entrada) {
    GuardiaPantalla viva(this);
    bool hecho = false;
    auto compartir = enlaces_.compartirAlimento;
    try {
        co_await compartir(entrada->alimento);
        hecho = true;
    } catch (const std::exception&) {
    }
    if (viva && !hecho) mostrarRechazo("No fue posible compartir el ingrediente.");
}

QCoro::Task<> NuevaPantallaDieta::editarRestriccionIngrediente(std::shared_ptr<AlimentoCompuesto> entrada) {
    EdicionAbierta edicion(this);
    auto editar = enlaces_.restriccionIngrediente;
    GuardiaPantalla viva(this);
    auto eleccion = co_await editar(this, entrada);
    if (!viva || !eleccion) co_return;
    aplicarEdicion([&] { proveedor_->fijarRestriccionIngrediente(entrada, std::move(*eleccion)); });
    redibujarAhora();
}

// ---------------------------------------------------------------- concentrates

QCoro::Task<> NuevaPantallaDieta::sacarIngrediente(std::shared_ptr<AlimentoCompuesto> concentrado, std::string uid,
                                                  std::string nombre) {
    GuardiaPantalla viva(this);
    auto p = proveedor_;
    std::string mensaje;
    try {
        co_await p->sacarIngredienteDeConcentrado(concentrado, uid);
        mensaje = nombre + " volvió a la lista de alimentos.";
    } catch (const ErrorEstadoDieta& e) {
        mensaje = e.what();
    } catch (const std::exception&) {
        mensaje = "No se pudo sacar el ingrediente.";
    }
    if (viva) mostrarBarra(mensaje);
}

QCoro::Task<> NuevaPantallaDieta::quitarIngredienteEliminado(std::shared_ptr<AlimentoCompuesto> concentrado,
                                                             std::string uid) {
    EdicionAbierta edicion(this);
    GuardiaPantalla viva(this);
    auto p = proveedor_;
    std::string mensaje;
    try {
        // Every diet that uses the concentrate changes with it: the user hears which first.
        const std::vector<std::string> dietas = co_await p->dietasConConcentrado(concentrado);
        if (!viva) co_return;
        std::string ingrediente = "el alimento eliminado";
        for (const IngredienteAusente& a : concentrado->ingredientesAusentes)
            if (a.uidAlimento == uid && !a.nombre.empty()) ingrediente = a.nombre;
        const bool si = co_await preguntar(
            this, QStringLiteral("Quitar alimento eliminado"),
            QString::fromStdString(catalogos::preguntaQuitarEliminados(ingrediente, concentrado->alimento.nombre, dietas)),
            EfectoPrincipal::destructivo);  // the recipe loses the line for good
        if (!viva || !si) co_return;
        const QuitaDeEliminados hecho = co_await p->quitarIngredienteEliminado(concentrado, uid);
        std::vector<std::string> cambiadas;
        for (const ModeloDieta& d : hecho.dietas) cambiadas.push_back(d.nombre);
        if (std::none_of(hecho.dietas.begin(), hecho.dietas.end(),
                         [&](const ModeloDieta& d) { return d.uid == p->dietaActual().uid; }))
            cambiadas.insert(cambiadas.begin(), p->dietaActual().nombre);
        mensaje = catalogos::avisoQuitarEliminados(hecho.concentrado.nombre, cambiadas);
    } catch (const ErrorEstadoDieta& e) {
        mensaje = e.what();
    } catch (const std::exception&) {
        mensaje = "No se pudo quitar el ingrediente.";
    }
    if (viva) mostrarBarra(mensaje);
}

QCoro::Task<> NuevaPantallaDieta::guardarEnAlimentos(std::shared_ptr<AlimentoCompuesto> concentrado) {
    GuardiaPantalla viva(this);
    auto p = proveedor_;
    std::string mensaje;
    try {
        co_await p->guardarConcentradoEnAlimentos(concentrado);
        mensaje = concentrado->alimento.nombre + " se guardó en Mis alimentos.";
    } catch (const ErrorEstadoDieta& e) {
        mensaje = e.what();
    } catch (const std::exception&) {
        mensaje = "No se pudo guardar el concentrado.";
    }
    if (viva) mostrarBarra(mensaje);
}

QCoro::Task<> NuevaPantallaDieta::cambiarPrecioConcentrado(std::shared_ptr<AlimentoCompuesto> concentrado) {
    EdicionAbierta edicion(this);
    GuardiaPantalla viva(this);
    auto p = proveedor_;
    const ModeloAlimentoBase& feed = concentrado->alimento;
    const auto eleccion = co_await abrirDialogo<EleccionPrecioConcentrado>(
        this, std::make_unique<DialogoPrecioConcentrado>(feed.usarPrecioManualConcentrado,
                                                         qPantallaDieta(textoPrecioManual(feed))));
    if (!viva || !eleccion) co_return;
    const Lectura l = leerPrecioConcentrado(eleccion->usarManual, eleccion->texto.toStdString());
    if (!l.aplica()) {
        mostrarRechazo(l.mensaje);
        co_return;
    }
    std::optional<double> precio;
    if (!std::isnan(l.valor)) precio = l.valor;
    try {
        co_await p->establecerPrecioConcentrado(concentrado, eleccion->usarManual, precio);
    } catch (const ErrorEstadoDieta& e) {
        if (viva) mostrarBarra(e.what());
    }
    if (viva) redibujarAhora();
}

QCoro::Task<> NuevaPantallaDieta::crearConcentradoEnLista() {
    EdicionAbierta edicion(this);
    GuardiaPantalla viva(this);
    auto p = proveedor_;
    const std::string propuesto = nombreConcentradoPropuesto(p->alimentos());
    FormaDialogoCampo forma;
    forma.titulo = QStringLiteral("Nombre del concentrado");
    forma.texto = qPantallaDieta(propuesto);
    forma.etiqueta = QStringLiteral("Nombre");
    forma.pista = QStringLiteral("Ej. Concentrado de producción");
    forma.textoPrincipal = QStringLiteral("Crear");
    const auto texto = co_await abrirDialogo<QString>(this, std::make_unique<DialogoCampoDieta>(forma));
    if (!viva || !texto) co_return;
    const QString recortado = texto->trimmed();
    const std::string nombre = recortado.isEmpty() ? propuesto : recortado.toStdString();
    std::string mensaje;
    try {
        co_await p->crearConcentradoEnDieta(nombre);
        mensaje = "Concentrado creado. Agrega ingredientes desde los botones de la lista.";
    } catch (const ErrorEstadoDieta& e) {
        mensaje = e.what();
    } catch (const std::exception&) {
        mensaje = "No se pudo crear el concentrado.";
    }
    if (viva) mostrarBarra(mensaje);
}

// ---------------------------------------------------------------- diet data

QCoro::Task<> NuevaPantallaDieta::editarCampoTexto(bool titulo) {
    EdicionAbierta edicion(this);
    GuardiaPantalla viva(this);
    auto p = proveedor_;
    FormaDialogoCampo forma;
    forma.titulo = titulo ? QStringLiteral("Editar Título de la Dieta") : QStringLiteral("Editar descripcion");
    forma.texto = qPantallaDieta(titulo ? p->dietaActual().nombre : p->dietaActual().descripcion);
    forma.autoenfoque = !titulo;
    const auto texto = co_await abrirDialogo<QString>(this, std::make_unique<DialogoCampoDieta>(forma));
    if (!viva || !texto || texto->isEmpty()) co_return;
    aplicarEdicion([&] {
        if (titulo)
            p->fijarNombreDieta(texto->toStdString());
        else
            p->fijarDescripcionDieta(texto->toStdString());
    });
    redibujarAhora();
}

QCoro::Task<> NuevaPantallaDieta::cambiarTitulo() { co_await editarCampoTexto(true); }
QCoro::Task<> NuevaPantallaDieta::cambiarDescripcion() { co_await editarCampoTexto(false); }

QCoro::Task<> NuevaPantallaDieta::cambiarEtapa() {
    EdicionAbierta edicion(this);
    GuardiaPantalla viva(this);
    auto p = proveedor_;
    const EnumTipoGanado tipo = p->requerimiento().tipoGanado;
    auto dialogo = std::make_unique<DialogoEtapaDieta>([tipo]() -> QCoro::Task<std::vector<ModeloRequerimiento>> {
        auto lista = co_await puertosPantallas().isar().obtenerModeloRequerimientoPorTipo(tipo);
        co_return lista;
    });
    DialogoEtapaDieta* d = dialogo.get();
    QFuture<std::any> futuro = mostrarEnVentana(this, std::move(dialogo));
    iniciarSinEsperar(d->cargar());
    const std::any r = co_await futuro;
    if (!viva || !r.has_value()) co_return;
    const auto elegido = std::any_cast<ModeloRequerimiento>(r);
    p->elegirRequerimiento(elegido);
    redibujarAhora();
}

QCoro::Task<> NuevaPantallaDieta::editarDato(DatoDieta dato) {
    EdicionAbierta edicion(this);
    GuardiaPantalla viva(this);
    auto p = proveedor_;
    const EditorDato& editor = editorDe(dato);
    const std::string inicial = textoInicialDato(p->dietaActual(), dato);
    QString final;
    if (editor.dialogo == DialogoDato::simple) {
        FormaDialogoCampo forma;
        forma.titulo = QStringLiteral("Editar valor");
        forma.nota = qPantallaDieta(std::string(editor.etiqueta));
        forma.texto = qPantallaDieta(inicial);
        forma.decimal = true;
        const auto texto = co_await abrirDialogo<QString>(this, std::make_unique<DialogoCampoDieta>(forma));
        if (!texto) co_return;
        final = *texto;
    } else {
        ControladorTexto controlador(qPantallaDieta(inicial));
        const QString etiqueta = qPantallaDieta(std::string(editor.etiqueta));
        std::unique_ptr<DialogoEnVentana> d;
        if (editor.dialogo == DialogoDato::entero)
            d = std::make_unique<ZilQ_Dialog_1Int>(QStringLiteral("Editar Valor"), etiqueta, false, controlador);
        else
            d = std::make_unique<ZilQ_Dialog_1Double>(QStringLiteral("Editar Valor"), etiqueta, false, controlador);
        co_await abrirDialogoSinValor(this, std::move(d));
        final = controlador.texto();
    }
    if (!viva) co_return;
    const Lectura l = leerDato(dato, inicial, final.toStdString());
    if (l.tipo == Lectura::Tipo::rechazo) mostrarRechazo(l.mensaje);
    if (!l.aplica()) co_return;
    aplicarEdicion([&] {
        p->cambiarDatosDieta(l.valor, *editor.regla, [&](ModeloDieta& dieta) { aplicarDato(dieta, dato, l); });
    });
}

void NuevaPantallaDieta::tocarFilaDato(const FilaDato& fila) {
    if (fila.editor) {
        iniciarSinEsperar(editarDato(*fila.editor));
        return;
    }
    if (!fila.imprimeEquilibrio) return;
    const ProviderDietaNuevo& p = *proveedor_;
    for (double v : {p.cms, p.porcentajeMS, p.costoKgBH, p.dietaActual().precioLeche}) escribirEnConsola(textoNumero(v));
}

// ---------------------------------------------------------------- scaling, requirement, optimisation

void NuevaPantallaDieta::ajustar(bool comoBH) {
    const Lectura l = leerObjetivoAjuste(objetivoAjuste_.texto().toStdString());
    bool rechazado = !l.aplica();
    if (rechazado)
        mostrarRechazo(l.mensaje);
    else
        rechazado = !aplicarEdicion([&] { proveedor_->escalarDieta(l.valor, !comoBH); });
    // The target the scaling refused takes the keyboard back from the button pressed.
    if (rechazado && ajuste_) enfocarRechazo(ajuste_->campo());
}

QCoro::Task<> NuevaPantallaDieta::editarRequerimiento() {
    EdicionAbierta edicion(this);
    auto editar = enlaces_.editarRequerimiento;
    GuardiaPantalla viva(this);
    auto p = proveedor_;
    auto nuevo = co_await editar(this, p->requerimiento());
    if (!nuevo || !viva) co_return;
    aplicarEdicion([&] { p->reemplazarRequerimiento(std::move(*nuevo)); });
    redibujarAhora();
}

QCoro::Task<> NuevaPantallaDieta::editarRestriccion(std::int64_t idNutriente) {
    EdicionAbierta edicion(this);
    const auto indice = indicePrimeraRestriccion(proveedor_->requerimiento(), idNutriente);
    if (!indice) co_return;
    auto p = proveedor_;
    auto editar = enlaces_.editarRestriccion;
    GuardiaPantalla viva(this);
    auto nueva = co_await editar(this, p, p->requerimiento().restricciones[*indice]);
    if (!viva || !nueva || *indice >= p->requerimiento().restricciones.size()) co_return;
    aplicarEdicion([&] { p->fijarRestriccion(*indice, std::move(*nueva)); });
}

QCoro::Task<> NuevaPantallaDieta::editarRestriccionEn(std::size_t indice) {
    EdicionAbierta edicion(this);
    auto p = proveedor_;
    auto editar = enlaces_.editarRestriccion;
    if (indice >= p->requerimiento().restricciones.size()) co_return;
    GuardiaPantalla viva(this);
    auto nueva = co_await editar(this, p, p->requerimiento().restricciones[indice]);
    if (!viva || !nueva || indice >= p->requerimiento().restricciones.size()) co_return;
    aplicarEdicion([&] { p->fijarRestriccion(indice, std::move(*nueva)); });
    redibujarAhora();
}

QCoro::Task<> NuevaPantallaDieta::ofrecerLineasEnEspera() {
    GuardiaPantalla viva(this);
    auto p = proveedor_;
    std::vector<LineaEnEspera> lineas;
    for (const auto& linea : p->lineasEnEspera())
        lineas.push_back({linea, p->motivoLinea(linea).value_or(MotivoFaltante::porLlegar), p->nombreLinea(linea)});
    std::optional<EleccionLineaEnEspera> eleccion;
    {
        EdicionAbierta edicion(this);
        eleccion = co_await abrirDialogo<EleccionLineaEnEspera>(
            this, std::make_unique<DialogoLineasEnEspera>(lineas, temaOscuroActual()));
    }
    if (!viva || !eleccion) co_return;
    if (eleccion->descargar)
        co_await descargarAlimentosCompartidos();
    else
        co_await quitarLineaFaltante(eleccion->linea);
}

QCoro::Task<> NuevaPantallaDieta::optimizar() {
    // One optimisation at a time: the header's "Optimizar" stays reachable during a solve.
    if (cargando_ || proveedor_->ocupado) co_return;
    // What holds it back is said before the target is asked for, with the ways forward.
    if (!proveedor_->lineasEnEspera().empty()) {
        co_await ofrecerLineasEnEspera();
        co_return;
    }
    EdicionAbierta edicion(this);
    auto dialogo = enlaces_.dialogoOptimizar;
    GuardiaPantalla viva(this);
    auto p = proveedor_;
    const auto objetivo = co_await dialogo(this, p);
    if (!viva || !objetivo || cargando_ || p->ocupado) co_return;
    fijarCargando(true);
    try {
        co_await p->enviarDietaSolver(*objetivo);
    } catch (...) {
        // Not meant to happen (the exchange reports through the pending message): the
        // busy layer still goes, the error goes on.
        if (viva) fijarCargando(false);
        throw;
    }
    if (!viva) co_return;
    fijarCargando(false);
    redibujarAhora();
}

// ---------------------------------------------------------------- sharing, reports

QCoro::Task<> NuevaPantallaDieta::compartirDietaEditable() {
    GuardiaPantalla viva(this);
    bool hecho = false;
    auto compartir = enlaces_.compartirDieta;
    try {
        co_await compartir(proveedor_->dietaActual().copia());
        hecho = true;
    } catch (const std::exception&) {
    }
    if (viva && !hecho) mostrarRechazo("No fue posible compartir la dieta.");
}

void NuevaPantallaDieta::abrirReporte() {
    abrirEncima(this, enlaces_.reporteDieta(proveedor_));
}

QCoro::Task<> NuevaPantallaDieta::abrirCargaPorVaca() {
    GuardiaPantalla viva(this);
    ControladorTexto vacas, servidas;
    const auto r = co_await abrirDialogo<bool>(this, std::make_unique<ZilQ_Dialog_2Int>(vacas, servidas));
    if (!viva || !r || !*r) co_return;
    std::string mensaje;
    const auto numeros = leerVacasYServidas(vacas.texto().toStdString(), servidas.texto().toStdString(), &mensaje);
    if (!numeros) {
        mostrarRechazo(mensaje);
        co_return;
    }
    abrirEncima(this, enlaces_.cargaPorVaca(numeros->vacas, numeros->servidas, proveedor_));
}

}  // namespace ralvenix
