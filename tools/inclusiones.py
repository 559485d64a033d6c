"""The source files of the tree and the includes between them, resolved as the compiler finds them.

Shared by the folder-cycle check (ciclos.py) and the layer check (capas.py); both run from the
repository root. A quoted include is looked for beside the including file first, then under
the include roots; one that resolves to no file of the tree (an outside library, a generated
header) is left out.
"""
import os
import re

RAICES = ["app", "plugins", "host"]
INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')
INCLUDE_SISTEMA = re.compile(r"\s*#\s*include\s+<([^>]+)>")


def fuentes(raices=RAICES):
    """Every .h and .cpp below the roots, mapped to its folder."""
    carpetaDe = {}
    for raiz in raices:
        for carpeta, _, nombres in os.walk(raiz):
            for nombre in nombres:
                if nombre.endswith((".h", ".cpp")):
                    carpetaDe[os.path.join(carpeta, nombre)] = carpeta
    return carpetaDe


def inclusiones(carpetaDe, raices=RAICES):
    """(including file, included file) for every quoted include that names a file of the tree."""
    for archivo, carpeta in sorted(carpetaDe.items()):
        with open(archivo, errors="ignore") as f:
            for linea in f:
                m = INCLUDE.match(linea)
                if not m:
                    continue
                for base in [carpeta] + raices:
                    destino = os.path.normpath(os.path.join(base, m.group(1)))
                    if destino in carpetaDe:
                        yield archivo, destino
                        break


def inclusionesSistema(archivo):
    """The names of the angle-bracket includes of one file."""
    with open(archivo, errors="ignore") as f:
        for linea in f:
            m = INCLUDE_SISTEMA.match(linea)
            if m:
                yield m.group(1)
