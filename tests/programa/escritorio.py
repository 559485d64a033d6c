"""A desktop for the shipped program, and a user's hands on it.

A virtual display (Xvfb), a session bus with the accessibility bus on it (the program's
widgets are read through AT-SPI, as a screen reader reads them), and real X input
(xdotool): a click lands where the user would click, text is typed key by key.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi  # Debian's python3-pyatspi: run with /usr/bin/python3

ESPERA = float(os.environ.get("RALVENIX_ESPERA_ESCRITORIO", "45"))


CONFIGURACION_BUS = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


class Escritorio:
    """Xvfb, a session bus and the accessibility bus; `entorno` is what a program run on
    this desktop gets."""

    def __init__(self, perfil):
        self.procesos = []
        self.entorno = dict(os.environ)
        self.entorno.update({
            "HOME": perfil,
            "XDG_DOCUMENTS_DIR": os.path.join(perfil, "Documentos"),
            "XDG_CONFIG_HOME": os.path.join(perfil, ".config"),
            "XDG_DATA_HOME": os.path.join(perfil, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(perfil, ".cache"),
            "XDG_RUNTIME_DIR": tempfile.mkdtemp(prefix="ralvenix-runtime-"),
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        })
        # Xvfb picks a free display itself and names it once it accepts clients, so that two
        # runs at once never share one.
        leer, escribir = os.pipe()
        self.procesos.append(subprocess.Popen(
            ["Xvfb", "-displayfd", str(escribir), "-screen", "0", "1600x1000x24", "-nolisten", "tcp"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(escribir,), start_new_session=True))
        os.close(escribir)
        with os.fdopen(leer) as f:
            numero = f.readline().strip()
        if not numero:
            raise RuntimeError("la pantalla virtual no arrancó")
        self.pantalla = ":" + numero
        self.entorno["DISPLAY"] = self.pantalla
        # A window manager, as every desktop has: it maps, focuses and closes the window.
        self._iniciar(["matchbox-window-manager", "-use_titlebar", "no", "-use_cursor", "no"])
        # A session bus that activates no service: a secret service started on demand would
        # ask for a new keyring's password in a window of its own, which no user of this
        # desktop answers; without one the program keeps its secrets in its private file.
        configuracion = os.path.join(self.entorno["XDG_RUNTIME_DIR"], "bus.conf")
        with open(configuracion, "w") as f:
            f.write(CONFIGURACION_BUS)
        bus = subprocess.run(["dbus-daemon", f"--config-file={configuracion}", "--fork", "--print-address=1",
                              "--print-pid=1"], check=True, capture_output=True, text=True,
                             env=self.entorno).stdout.split()
        self.pid_bus = int(bus[1])
        self.entorno["DBUS_SESSION_BUS_ADDRESS"] = bus[0]
        # This process reads the accessibility bus too, and keeps what it writes in the profile.
        for clave in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME",
                      "XDG_DATA_HOME", "XDG_CACHE_HOME"):
            os.environ[clave] = self.entorno[clave]
        self._iniciar(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        time.sleep(1)

    def _iniciar(self, orden):
        self.procesos.append(subprocess.Popen(orden, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                              env=self.entorno, start_new_session=True))

    @staticmethod
    def _esperar(condicion, que, espera=ESPERA):
        limite = time.monotonic() + espera
        while time.monotonic() < limite:
            if condicion():
                return
            time.sleep(0.1)
        raise TimeoutError(f"no llegó {que}")

    def cerrar(self):
        for p in reversed(self.procesos):
            try:
                os.killpg(p.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                p.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(p.pid, signal.SIGKILL)
        try:
            os.kill(self.pid_bus, signal.SIGTERM)
        except ProcessLookupError:
            pass
        shutil.rmtree(self.entorno["XDG_RUNTIME_DIR"], ignore_errors=True)


def _nodos(raiz):
    """Every accessible below `raiz`, depth first, skipping those that vanish meanwhile."""
    pila = [raiz]
    while pila:
        nodo = pila.pop()
        yield nodo
        try:
            hijos = [nodo.getChildAtIndex(i) for i in range(nodo.childCount)]
        except Exception:
            continue
        pila.extend(h for h in reversed(hijos) if h is not None)


CAMPOS = ("text", "password text", "spin button")


def _rol(nodo):
    try:
        return nodo.getRoleName()
    except Exception:
        return None


def _extension(nodo):
    e = nodo.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def _visible(nodo):
    try:
        if not nodo.getState().contains(pyatspi.STATE_SHOWING):
            return False
        e = nodo.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return e.width > 0 and e.height > 0
    except Exception:
        return False


class Programa:
    """The program running on the desktop, driven as its user would."""

    def __init__(self, escritorio, orden, registro):
        self.escritorio = escritorio
        self.registro = open(registro, "ab")
        self.proceso = subprocess.Popen(orden, env=escritorio.entorno, stdout=self.registro,
                                        stderr=subprocess.STDOUT)
        self.app = None
        Escritorio._esperar(self._encontrar_app, "la ventana del programa")
        self._esperar_ventana_quieta()

    def _esperar_ventana_quieta(self):
        """Waits until the window keeps its place and size for a second: the window manager
        maximises it after it first shows, and a click aimed before that lands elsewhere."""
        anterior, desde = None, time.monotonic()
        limite = time.monotonic() + ESPERA
        while time.monotonic() < limite:
            try:
                ahora = self.ventana()
            except Exception:
                ahora = None
            if ahora != anterior:
                anterior, desde = ahora, time.monotonic()
            elif ahora is not None and time.monotonic() - desde >= 1.0:
                return
            time.sleep(0.1)
        raise TimeoutError("la ventana no quedó quieta")

    def _encontrar_app(self):
        if self.proceso.poll() is not None:
            raise RuntimeError(f"el programa terminó con {self.proceso.returncode}")
        escritorio = pyatspi.Registry.getDesktop(0)
        for i in range(escritorio.childCount):
            app = escritorio.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == self.proceso.pid:
                    self.app = app
                    return True
            except Exception:
                continue
        return False

    # ---- finding ----

    def buscar(self, nombre=None, rol=None, contiene=None):
        """The visible widgets whose accessible name is `nombre` (or contains `contiene`)
        and whose role is `rol`, top to bottom."""
        hallados = []
        for nodo in _nodos(self.app):
            try:
                if rol and nodo.getRoleName() != rol:
                    continue
                # An icon button is named by its tooltip, which reaches AT-SPI as its description.
                llamado = nodo.name or nodo.description or ""
                if nombre is not None and llamado != nombre:
                    continue
                if contiene is not None and contiene not in llamado:
                    continue
            except Exception:
                continue
            if _visible(nodo):
                hallados.append(nodo)
        return hallados

    def esperar(self, nombre=None, rol=None, contiene=None, espera=ESPERA):
        """The first visible widget that matches, once it shows."""
        hallado = []

        def hay():
            if self.proceso.poll() is not None:
                raise RuntimeError(f"el programa terminó con {self.proceso.returncode}")
            hallado[:] = self.buscar(nombre, rol, contiene)
            return bool(hallado)

        Escritorio._esperar(hay, f"«{nombre or contiene}» ({rol or 'cualquier control'})", espera)
        return hallado[0]

    def campos(self):
        """The visible text fields, top to bottom."""
        hallados = [n for n in _nodos(self.app) if _rol(n) in CAMPOS and _visible(n)]
        return sorted(hallados, key=lambda n: _extension(n)[1])

    def campo(self, indicacion, espera=ESPERA):
        """The text field that `indicacion` names: the first field below its label, or the
        field whose placeholder it is (a placeholder shows inside its field's box)."""
        def buscar():
            for etiqueta in _nodos(self.app):
                if _rol(etiqueta) != "label" or etiqueta.name != indicacion:
                    continue
                if _visible(etiqueta):
                    x, y, ancho, _ = _extension(etiqueta)
                    debajo = [c for c in self.campos()
                              if _extension(c)[1] >= y and _extension(c)[0] < x + ancho and
                              _extension(c)[0] + _extension(c)[2] > x]
                    if debajo:
                        return debajo[0]
                else:
                    for n in _nodos(etiqueta.parent):
                        if _rol(n) in CAMPOS and _visible(n):
                            return n
            return None
        hallado = []
        Escritorio._esperar(lambda: hallado.append(buscar()) or hallado[-1] is not None,
                            f"el campo «{indicacion}»", espera)
        return hallado[-1]

    @staticmethod
    def texto(nodo):
        """What a text field holds."""
        return nodo.queryText().getText(0, -1)

    def valor_junto_a(self, etiqueta):
        """The text of the label that follows the visible label `etiqueta` in its box (a
        value beside its caption), or None."""
        for nodo in self.buscar(etiqueta, "label"):
            caja = nodo.parent
            hermanos = [caja.getChildAtIndex(i) for i in range(caja.childCount)]
            for i, hermano in enumerate(hermanos):
                if hermano == nodo:
                    for siguiente in hermanos[i + 1:]:
                        if _rol(siguiente) == "label":
                            return siguiente.name
        return None

    # ---- hands ----

    @staticmethod
    def centro(nodo):
        e = nodo.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return e.x + e.width // 2, e.y + e.height // 2

    def xdotool(self, *argumentos):
        subprocess.run(["xdotool", *map(str, argumentos)], check=True, env=self.escritorio.entorno)

    def ventana(self):
        """The window's extents on the screen."""
        for i in range(self.app.childCount):
            marco = self.app.getChildAtIndex(i)
            if marco is not None and marco.name == "Ralvenix" and _visible(marco):
                return _extension(marco)
        raise RuntimeError("la ventana «Ralvenix» no se ve")

    def a_la_vista(self, nodo):
        """Scrolls with the wheel, over the widget's page, until the widget's centre is in
        the window, as a user scrolls to reach a button below the fold."""
        for _ in range(40):
            x, y = self.centro(nodo)
            vx, vy, vancho, valto = self.ventana()
            if vy + 10 <= y <= vy + valto - 10:
                return
            self.xdotool("mousemove", "--sync", vx + vancho // 2, vy + valto // 2)
            self.xdotool("click", 5 if y > vy + valto - 10 else 4)
            time.sleep(0.15)
        raise RuntimeError(f"«{nodo.name}» no llega a verse en la ventana")

    def clic(self, nodo):
        self.a_la_vista(nodo)
        x, y = self.centro(nodo)
        self.xdotool("mousemove", "--sync", x, y)
        time.sleep(0.1)
        self.xdotool("click", 1)
        time.sleep(0.3)

    def pulsar(self, nombre, rol="push button", espera=ESPERA, luego=None):
        """Clicks the button. With `luego` (a name and a role) the click is one that only
        moves on, and is made again while the button still shows and what it leads to does
        not: a click made while the screen is still being put in place at start is lost,
        and a user clicks again."""
        for _ in range(3):
            self.clic(self.esperar(nombre, rol, espera=espera))
            if luego is None:
                return
            try:
                self.esperar(*luego, espera=10)
                return
            except TimeoutError:
                if not self.buscar(nombre, rol):
                    raise
        self.esperar(*luego)

    def teclear(self, texto):
        self.xdotool("type", "--delay", 20, texto)
        time.sleep(0.2)

    def tecla(self, *teclas):
        self.xdotool("key", *teclas)
        time.sleep(0.2)

    def llenar(self, indicacion, texto):
        """Clicks the field, selects what it holds and types `texto` over it."""
        self.clic(self.campo(indicacion))
        self.tecla("ctrl+a")
        self.teclear(texto)

    def _pedir_cierre(self):
        """Sends the window manager's request to close (WM_DELETE_WINDOW), as the title bar's
        close button does."""
        from Xlib import X, display, protocol
        pantalla = display.Display(self.escritorio.pantalla)
        protocolos = pantalla.intern_atom("WM_PROTOCOLS")
        borrar = pantalla.intern_atom("WM_DELETE_WINDOW")
        ids = subprocess.run(["xdotool", "search", "--all", "--pid", str(self.proceso.pid), "--name", "^Ralvenix$"],
                             capture_output=True, text=True, env=self.escritorio.entorno).stdout.split()
        if not ids:
            raise RuntimeError("no se encontró la ventana «Ralvenix»")
        for ident in ids:
            ventana = pantalla.create_resource_object("window", int(ident))
            evento = protocol.event.ClientMessage(window=ventana, client_type=protocolos,
                                                  data=(32, [borrar, X.CurrentTime, 0, 0, 0]))
            ventana.send_event(evento, event_mask=X.NoEventMask)
        # A round trip, not a flush: the server drops what a client that has already hung up
        # left unread, and a loaded server reads it late.
        pantalla.sync()
        pantalla.close()

    def cerrar_ventana(self, espera=80):
        """Closes the window as its title bar's close button does and waits for the program
        to end."""
        try:
            self._pedir_cierre()
            try:
                return self.proceso.wait(timeout=espera)
            except subprocess.TimeoutExpired:
                visibles = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.proceso.pid)],
                                          capture_output=True, text=True, env=self.escritorio.entorno).stdout.split()
                print(f"la ventana no se cerró al pedirlo (ventanas a la vista: {len(visibles)})", file=sys.stderr)
            # Where each thread of a program that does not end stands, for whoever reads why.
            if shutil.which("gdb"):
                pilas = subprocess.run(["gdb", "-p", str(self.proceso.pid), "-batch", "-ex", "thread apply all bt 30"],
                                       capture_output=True, text=True, env=self.escritorio.entorno).stdout
                self.registro.write(pilas.encode())
            raise TimeoutError("el programa no terminó al cerrar su ventana")
        finally:
            self.registro.close()

    def terminar(self):
        if self.proceso.poll() is None:
            self.proceso.kill()
            self.proceso.wait()
        self.registro.close()
