#pragma once
// The classic diet screens' tests: the producer screens' environment (embedded backend,
// temporary store, a user signed in) with the classic diet state in the screens' ports,
// classic diets, feeds and requirement sets stored locally, and a chat seeded in the cloud.

#include <memory>
#include <optional>
#include <string>

#include "pantallas/Productores/apoyo/EntornoProductores.h"
#include "servicios/providers/ProviderDieta.h"

namespace ralvenix::pruebas {

class EntornoDietaClasica : public EntornoProductores {
public:
    explicit EntornoDietaClasica(QSize tamano = {1280, 720}, bool oscuro = false) : EntornoProductores(tamano, oscuro) {
        puertosPantallas().dietaClasica = estado;
    }
    ~EntornoDietaClasica() { esperarTarea(estado->esperarEscrituras()); }

    std::shared_ptr<ProviderDieta> estado = std::make_shared<ProviderDieta>(std::make_shared<IsarService>(*e.apertura));

    // A diet of that type with one line per (kg, MS, price) and a requirement copy (none
    // without `conRequerimiento`).
    std::int64_t guardarDieta(std::optional<std::string> nombre, std::string tipo = "GL",
                              std::vector<AlimentosDietas> lineas = {}, bool conRequerimiento = true) {
        UserDietaResult d{UserDieta{}, std::move(lineas), RequerimentsDietas(kIdAutomatico)};
        d.dieta.nombre = std::move(nombre);
        d.dieta.tipo = std::move(tipo);
        d.dieta.fechaMod = FechaHora::local(2024, 5, 1);
        d.dieta.pesoVivo = 600;
        d.dieta.promedioLitros = 30;
        d.requerimiento.nombre = "Vacas";
        d.requerimiento.tipo = d.dieta.tipo;
        if (conRequerimiento) return esperarTarea(isar().crearDietaCompleta(d));
        return esperarTarea(isar().createUserDieta(d.dieta)).id;
    }
    static AlimentosDietas linea(std::string nombre, double kg, double ms, double precio = 0) {
        AlimentosDietas l;
        l.nombre = std::move(nombre);
        l.BH_kg = kg;
        l.MS = ms;
        l.precioKg = precio;
        return l;
    }
    void guardarAlimento(std::optional<std::string> nombre) {
        Alimentos a;
        a.nombre = std::move(nombre);
        a.MS = 40;
        esperarTarea(isar().createAlimento(a));
    }
    // Loads the diet into the state as the classic diet list does.
    void abrir(std::int64_t id) {
        estado->modoMensaje = false;
        estado->idDietaActual = id;
        esperarTarea(estado->traerDatos());
    }
    UserDieta guardada(std::int64_t id) {
        esperarTarea(estado->esperarEscrituras());
        return *esperarTarea(isar().getDieta(id));
    }
    std::vector<AlimentosDietas> lineasGuardadas(std::int64_t id) {
        esperarTarea(estado->esperarEscrituras());
        return esperarTarea(isar().getAllAlimentosDieta(id));
    }
    // A chat of the user and "otro" in the cloud; returns its id.
    std::string sembrarChat() {
        Mapa chat;
        const std::string otro = "otro";
        chat["participantes"] = Valor(uid < otro ? Lista{Valor(uid), Valor(otro)} : Lista{Valor(otro), Valor(uid)});
        auto ref = esperarTarea(e.cliente.baseDatos().coleccion("chats").agregar(chat));
        return ref.id();
    }
    std::size_t mensajesDe(const std::string& idChat) {
        return esperarTarea(e.cliente.baseDatos().coleccion("chats/" + idChat + "/mensajes").obtener()).documentos.size();
    }
};

}  // namespace ralvenix::pruebas
