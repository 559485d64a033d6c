"""A user's first hour with the program as shipped: the host `ralvenix` with its plug-ins,
loading the app library from `data/`, in its real window on a virtual display, driven
through real clicks and keys on the embedded cloud backend.

Sign up and sign in; a producer; a diet created, listed and opened, with a feed line and
its kg; the program closed and started again (still signed in, the diet listed with its
line); a classic diet created and opened; every row of the local store found by its
columns, once per record; the account deleted, and nothing of it left in the store, the
backend's file or their journals.

Usage: /usr/bin/python3 primera_hora.py <path of the built program>
Exits 0 when every step holds, 1 naming the first that does not (with a screenshot and
the program's output kept in the profile folder it prints).
"""
import json
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from escritorio import Escritorio, Programa  # noqa: E402

NOMBRE = "Ana Primerahora"
CORREO = "ana.primerahora@ejemplo.mx"
CLAVE = "Secreta2026"
PRODUCTOR = "Rancho La Loma"
DIETA = "Engorda invierno"
ALIMENTO = "Avena grano"


class Fallo(Exception):
    pass


def comprobar(condicion, que):
    if not condicion:
        raise Fallo(que)


class PrimeraHora:
    def __init__(self, programa_ruta, perfil):
        self.ruta = programa_ruta
        self.perfil = perfil
        os.makedirs(os.path.join(perfil, "Documentos"), exist_ok=True)
        self.escritorio = Escritorio(perfil)
        self.programa = None
        self.arranques = 0

    # ---- the program ----

    def iniciar(self):
        self.arranques += 1
        self.programa = Programa(self.escritorio, [self.ruta], os.path.join(self.perfil, "programa.log"))
        return self.programa

    def cerrar(self):
        codigo = self.programa.cerrar_ventana()
        comprobar(codigo == 0, f"el programa terminó con {codigo} al cerrar su ventana")

    def foto(self, nombre):
        subprocess.run(["import", "-window", "root", "-display", self.escritorio.pantalla,
                        os.path.join(self.perfil, nombre + ".png")], check=False)

    # ---- the steps ----

    def registrarse_e_iniciar_sesion(self):
        p = self.programa
        p.pulsar("Registrarte", luego=("Crear cuenta", "label"))
        p.llenar("Nombre", NOMBRE)
        p.llenar("Correo electrónico", CORREO)
        p.llenar("Contraseña", CLAVE)
        confirmacion = p.campos()[3]
        p.clic(confirmacion)
        p.teclear(CLAVE)
        p.pulsar("Registrar Cuenta")
        p.esperar("Cuenta creada correctamente.", "label")
        p.pulsar("Continuar")
        p.llenar("Correo Electrónico...", CORREO)
        p.llenar("Contraseña...", CLAVE)
        p.pulsar("Iniciar Sesión")
        p.esperar("Nuevo productor", "push button", espera=60)

    def crear_productor(self):
        p = self.programa
        p.pulsar("Nuevo productor")
        p.llenar("Nombre", PRODUCTOR)
        p.pulsar("Guardar")
        p.esperar(PRODUCTOR, "list item")

    def abrir_productor(self):
        p = self.programa
        p.clic(p.esperar(PRODUCTOR, "list item"))
        p.esperar("Crear Dieta", "push button")

    def crear_dieta(self):
        p = self.programa
        p.pulsar("Crear Dieta")
        p.llenar("TÍTULO", DIETA)
        p.llenar("DESCRIPCIÓN", "Novillos del corral 3")
        p.pulsar("Aceptar")
        self.dieta_listada()

    def dieta_listada(self):
        return self.programa.esperar(contiene=DIETA, rol="list item", espera=20)

    def abrir_dieta(self):
        p = self.programa
        p.clic(self.dieta_listada())
        p.esperar("Agregar alimento", "push button")

    def abrir_dieta_y_agregar_linea(self):
        p = self.programa
        self.abrir_dieta()
        p.pulsar("Agregar alimento")
        p.clic(p.esperar(ALIMENTO, "list item"))
        p.pulsar("CANTIDAD")
        p.llenar(f"Cantidad (kg) · {ALIMENTO}", "4.5")
        p.pulsar("Aceptar")
        Escritorio._esperar(lambda: p.valor_junto_a("Total BH") == "4.50 kg", "el total de 4.50 kg")

    def comprobar_dieta_con_su_linea(self):
        p = self.programa
        self.abrir_dieta()
        Escritorio._esperar(lambda: p.valor_junto_a("Total BH") == "4.50 kg", "el total guardado de 4.50 kg")
        p.pulsar("CANTIDAD")
        cantidad = p.campo(f"Cantidad (kg) · {ALIMENTO}")
        comprobar(p.texto(cantidad).startswith("4.5"), f"la línea guarda {p.texto(cantidad)!r} kg")
        p.pulsar("Cancelar")
        p.tecla("Escape")  # to the producer
        p.esperar("Crear Dieta", "push button")
        p.tecla("Escape")  # to the producers
        p.esperar("Nuevo productor", "push button")

    def dieta_clasica(self):
        p = self.programa
        p.pulsar("Dietas clásicas")
        p.pulsar("Crear prueba")
        self.comprobar_editor_clasico()
        p.tecla("Escape")
        p.clic(p.esperar("Dieta clásica de prueba", "list item"))
        self.comprobar_editor_clasico()
        p.tecla("Escape")
        p.esperar("Crear prueba", "push button")
        p.tecla("Escape")
        p.esperar("Nuevo productor", "push button")

    def comprobar_editor_clasico(self):
        p = self.programa
        p.esperar("Título: Dieta clásica de prueba", "push button")
        p.esperar("INFORMACIÓN DIETA", "label")

    def eliminar_cuenta(self):
        p = self.programa
        p.tecla("ctrl+m")
        p.pulsar("administrar cuenta")
        p.pulsar("Eliminar cuenta")
        campos = p.campos()
        p.clic(campos[-2])
        p.teclear(CORREO)
        p.clic(campos[-1])
        p.teclear(CLAVE)
        p.pulsar("Continuar")
        p.pulsar("Aceptar")
        p.esperar("Registrarte", "push button", espera=60)

    # ---- what is stored ----

    def archivo_local(self):
        return os.path.join(self.perfil, "Documentos", "Ralvenix", "default.sqlite")

    def comprobar_almacen(self):
        """Every row of the local store has the columns its document gives, and no record
        is stored twice."""
        con = sqlite3.connect(self.archivo_local())
        try:
            tablas = [f[0] for f in con.execute("SELECT name FROM sqlite_master WHERE type = 'table'")]
            for tabla in tablas:
                columnas = [c[1] for c in con.execute(f'PRAGMA table_info("{tabla}")')]
                propias = [c for c in columnas if c.startswith("p_")]
                if "documento" not in columnas:
                    continue
                filas = con.execute(f'SELECT id, documento, {", ".join(f"{chr(34)}{c}{chr(34)}" for c in propias) or "1"}'
                                    f'{", cuenta" if "cuenta" in columnas else ""} FROM "{tabla}"').fetchall()
                vistos = set()
                for fila in filas:
                    documento = json.loads(fila[1])
                    for i, columna in enumerate(propias):
                        valor = documento.get(columna[2:])
                        if isinstance(valor, (str, int, bool)):
                            guardado = fila[2 + i]
                            esperado = int(valor) if isinstance(valor, bool) else valor
                            comprobar(guardado == esperado,
                                      f"{tabla} {fila[0]}: la columna {columna} guarda {guardado!r}, "
                                      f"su documento {valor!r}")
                    uid = documento.get("uid")
                    if uid:
                        clave = (fila[-1] if "cuenta" in columnas else "", uid)
                        comprobar(clave not in vistos, f"{tabla}: el registro {uid} está guardado dos veces")
                        vistos.add(clave)
                if tabla == "UserConfig":
                    comprobar(len(filas) == 1, f"UserConfig guarda {len(filas)} registros de sesión")
        finally:
            con.close()

    def identificador_de_la_cuenta(self):
        con = sqlite3.connect(self.archivo_local())
        try:
            fila = con.execute('SELECT documento FROM "UserConfig"').fetchone()
            return json.loads(fila[0]).get("idFirebase") or ""
        finally:
            con.close()

    def comprobar_que_no_queda_nada(self, identificador):
        """No byte of the account's e-mail, name or id in any file of the profile: the
        local store, the backend's file, their logs and the pending writes."""
        buscados = [CORREO, NOMBRE, identificador]
        for carpeta, _, archivos in os.walk(self.perfil):
            for archivo in archivos:
                ruta = os.path.join(carpeta, archivo)
                if archivo.endswith((".png", ".log")) or not os.path.isfile(ruta):
                    continue
                with open(ruta, "rb") as f:
                    contenido = f.read()
                for texto in buscados:
                    if texto:
                        comprobar(texto.encode() not in contenido,
                                  f"{os.path.relpath(ruta, self.perfil)} guarda aún «{texto}»")

    # ---- the hour ----

    def recorrer(self):
        self.iniciar()
        self.registrarse_e_iniciar_sesion()
        self.crear_productor()
        self.abrir_productor()
        self.crear_dieta()
        self.abrir_dieta_y_agregar_linea()
        self.cerrar()

        self.iniciar()
        self.programa.esperar("Nuevo productor", "push button", espera=60)  # still signed in
        self.abrir_productor()
        self.comprobar_dieta_con_su_linea()
        self.dieta_clasica()
        self.comprobar_almacen()
        identificador = self.identificador_de_la_cuenta()
        comprobar(identificador, "el registro de sesión no guarda la cuenta")
        self.eliminar_cuenta()
        self.cerrar()
        self.comprobar_que_no_queda_nada(identificador)


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[-3], file=sys.stderr)
        return 2
    perfil = tempfile.mkdtemp(prefix="ralvenix-primera-hora-")
    hora = PrimeraHora(os.path.abspath(argv[1]), perfil)
    try:
        hora.recorrer()
        print("La primera hora se recorrió entera.")
        shutil.rmtree(perfil, ignore_errors=True)
        return 0
    except Exception as e:  # noqa: BLE001 - any failure names its step
        hora.foto("fallo")
        traceback.print_exc()
        if hora.programa:
            hora.programa.terminar()
        # What the program last said, for whoever reads the run where the profile is gone.
        if os.path.exists(os.path.join(perfil, "programa.log")):
            with open(os.path.join(perfil, "programa.log"), errors="replace") as registro:
                print("".join(registro.readlines()[-60:]), file=sys.stderr)
        print(f"FALLO: {e}\nperfil conservado en {perfil}", file=sys.stderr)
        return 1
    finally:
        if hora.programa:
            hora.programa.terminar()
        hora.escritorio.cerrar()


if __name__ == "__main__":
    sys.exit(main(sys.argv))
