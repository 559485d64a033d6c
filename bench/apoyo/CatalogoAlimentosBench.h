#pragma once
// An embedded backend in a temporary folder holding a shared feed catalogue of full feeds
// (every catalogue nutrient, names under eight roots, one in fifty marked deleted), written
// in batches by a signed-in administrator.

#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <string>

#include "ModelosFirebase/CatalogoNutrientes.h"
#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "almacenSeguro/AlmacenSeguroMemoria.h"
#include "AplicacionBench.h"  // beside this file
#include "apoyo/EsperarTarea.h"
#include "nucleoNube/ClienteEmbebido.h"

namespace ralvenix::bench {

struct CatalogoAlimentosBench {
    QTemporaryDir carpeta;
    std::shared_ptr<plugins::embebido::BackendEmbebido> backend;
    plugins::ClienteNube cliente;

    explicit CatalogoAlimentosBench(int alimentos) {
        using pruebas::esperarTarea;
        aplicacionNucleo();
        plugins::embebido::OpcionesBackend o;
        o.archivo = carpeta.filePath("nube.sqlite").toStdString();
        o.costeHash = plugins::embebido::CosteHash::minimo();
        backend = plugins::embebido::BackendEmbebido::abrir(o);
        cliente = esperarTarea(plugins::crearClienteEmbebido(backend, std::make_shared<plugins::AlmacenSeguroMemoria>()));
        esperarTarea(cliente.funcionesCuenta().createUser("admin@ejemplo.com", "secreto", "Admin", "1", "Bovino"));
        const plugins::UsuarioNube u = esperarTarea(cliente.autenticacion->iniciarSesion("admin@ejemplo.com", "secreto"));
        esperarTarea(backend->asignarTipoUsuario(u.uid, "admin"));
        const plugins::BaseDatosNube db = cliente.baseDatos();
        for (int inicio = 0; inicio < alimentos; inicio += 500) {
            plugins::LoteEscritura lote = db.lote();
            for (int i = inicio; i < std::min(inicio + 500, alimentos); ++i)
                lote.establecer(db.documento(ruta(i)), documento(alimento(i)));
            esperarTarea(lote.confirmar());
        }
    }

    static std::string ruta(int i) { return "databaseAlimentos/a" + std::to_string(i); }

    // Feed i, every nutrient at 1 + i % 7.
    static ModeloAlimentoBase alimento(int i) {
        static const char* const raices[] = {"Maíz", "Heno", "Ensilaje", "Pasta", "Sorgo", "Salvado", "Melaza", "Rastrojo"};
        ModeloAlimentoBase a;
        a.uid = "a" + std::to_string(i);
        a.nombre = std::string(raices[i % 8]) + " " + std::to_string(i);
        a.tipos = {"grano", "energia"};
        a.eliminado = i % 50 == 0;
        for (const auto& fila : CatalogoComponentesNutricionales::lista())
            a.componentesNutricionales.push_back({fila.id, 1.0 + i % 7});
        return a;
    }

    // The feed's map as the feed editor writes it.
    static Mapa documento(ModeloAlimentoBase a) {
        Mapa m = a.toMap();
        m.poner("fechaActualizacion", MarcaTiempoServidor{});
        return m;
    }
};

}  // namespace ralvenix::bench
