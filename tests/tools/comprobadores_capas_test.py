"""The folder-cycle check (tools/ciclos.py) and the layer check (tools/capas.py) on small trees:
each break they exist for fails them, and a tree that follows the rules passes both. The
check of state kept twice in one process (tools/estado_duplicado.py) on two small shared
objects.

Run by CTest (tests/CMakeLists.txt) with the tools folder as its first argument.
"""
import os
import subprocess
import sys
import tempfile
import unittest

HERRAMIENTAS = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../tools"))

CMAKE_APP = """
ralvenix_capa(ralvenix_base CARPETAS app/base)
ralvenix_capa(ralvenix_registros CARPETAS app/modelos ENLAZA ralvenix_base)
ralvenix_capa(ralvenix_servicios
  CARPETAS app/servicios
  ENLAZA ralvenix_registros ralvenix_interfaces_plugins Qt6::Core)
ralvenix_capa(ralvenix_pantallas CARPETAS app/pantallas app/UI ENLAZA ralvenix_servicios Qt6::Widgets)
"""

# A tree that follows the rules: each layer includes the one below, a service a plug-in's
# interface, a screen Qt, and the entry point the screens.
ARBOL = {
    "app/CMakeLists.txt": CMAKE_APP,
    "plugins/nube/CMakeLists.txt": "ralvenix_plugin(plugin_nube ENLAZA ralvenix_base)\n",
    "plugins/nube/Nube.h": '#include "base/Valor.h"\n',
    "app/base/Valor.h": "#include <string>\n",
    "app/modelos/Dieta.h": '#include "base/Valor.h"\n',
    "app/servicios/Almacen.h": '#include <QString>\n#include "modelos/Dieta.h"\n#include "nube/Nube.h"\n',
    "app/UI/Tema.h": "#include <QColor>\n",
    "app/pantallas/Pantalla.h": '#include "UI/Tema.h"\n#include "servicios/Almacen.h"\n',
    "app/pantallas/menu/Menu.h": '#include "pantallas/Pantalla.h"\n',
    "app/main/main.cpp": '#include "pantallas/menu/Menu.h"\n',
}

# (what breaks, the files it adds to the tree, the check that must fail, a text of its report)
ROTURAS = [
    ("two folders include each other", {"app/UI/Tema.h": '#include "pantallas/Pantalla.h"\n'},
     "ciclos.py", "app/UI -> app/pantallas -> app/UI"),
    ("three folders in a ring", {"app/UI/Tema.h": '#include "pantallas/menu/Menu.h"\n'},
     "ciclos.py", "app/UI -> app/pantallas/menu -> app/pantallas -> app/UI"),
    ("a record includes a service", {"app/modelos/Dieta.h": '#include "servicios/Almacen.h"\n'},
     "capas.py", "app/modelos/Dieta.h (ralvenix_registros) includes app/servicios/Almacen.h (ralvenix_servicios)"),
    ("a plug-in includes a service", {"plugins/nube/Nube.h": '#include "servicios/Almacen.h"\n'},
     "capas.py", "plugins/nube/Nube.h (plugin_nube) includes app/servicios/Almacen.h"),
    ("the calculation includes Qt", {"app/modelos/Calculo.cpp": "#include <QtCore/QString>\n"},
     "capas.py", "app/modelos/Calculo.cpp (ralvenix_registros) includes <QtCore/QString>, but its layer links no Qt"),
    ("a folder that no layer builds", {"app/Nueva/Suelta.cpp": "int x;\n"},
     "capas.py", "app/Nueva/Suelta.cpp belongs to no layer"),
]


def ejecutar(arbol, herramienta):
    with tempfile.TemporaryDirectory() as raiz:
        for ruta, texto in arbol.items():
            os.makedirs(os.path.join(raiz, os.path.dirname(ruta)), exist_ok=True)
            with open(os.path.join(raiz, ruta), "w") as f:
                f.write(texto)
        r = subprocess.run([sys.executable, "-B", os.path.join(HERRAMIENTAS, herramienta)], cwd=raiz,
                           capture_output=True, text=True)
        return r.returncode, r.stdout + r.stderr


class ComprobadoresCapas(unittest.TestCase):
    def test_un_arbol_en_orden_pasa_ambos(self):
        for herramienta in ("ciclos.py", "capas.py"):
            self.assertEqual(ejecutar(ARBOL, herramienta), (0, ""), herramienta)

    def test_cada_rotura_falla_su_comprobacion(self):
        for que, cambios, herramienta, informe in ROTURAS:
            with self.subTest(que):
                codigo, salida = ejecutar({**ARBOL, **cambios}, herramienta)
                self.assertEqual(codigo, 1, salida)
                self.assertIn(informe, salida)


# Two shared objects of one process, as the host and the app library are: each (name, source).
ESTADO_PROPIO = "namespace ralvenix { int& contador() { static int c = 0; return ++c, c; } }\n"
USA_EL_AJENO = "namespace ralvenix { int& contador(); int leer() { return contador(); } }\n"


def estado_duplicado(fuentes):
    with tempfile.TemporaryDirectory() as raiz:
        binarios = []
        for nombre, fuente in fuentes:
            with open(os.path.join(raiz, nombre + ".cpp"), "w") as f:
                f.write(fuente)
            binario = os.path.join(raiz, "lib" + nombre + ".so")
            subprocess.run(["c++", "-shared", "-fPIC", "-O1", "-o", binario, os.path.join(raiz, nombre + ".cpp")],
                           check=True)
            binarios.append(binario)
        r = subprocess.run([sys.executable, "-B", os.path.join(HERRAMIENTAS, "estado_duplicado.py"), *binarios],
                           capture_output=True, text=True)
        return r.returncode, r.stdout + r.stderr


class EstadoDuplicado(unittest.TestCase):
    def test_un_static_definido_en_ambos_falla(self):
        codigo, salida = estado_duplicado([("anfitrion", ESTADO_PROPIO), ("app", ESTADO_PROPIO)])
        self.assertEqual(codigo, 1, salida)
        self.assertIn("ralvenix::contador()::c", salida)

    def test_un_static_que_solo_uno_define_pasa(self):
        codigo, salida = estado_duplicado([("anfitrion", ESTADO_PROPIO), ("app", USA_EL_AJENO)])
        self.assertEqual(codigo, 0, salida)


if __name__ == "__main__":
    unittest.main()
