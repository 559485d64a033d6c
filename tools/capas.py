#!/usr/bin/env python3
"""Checks that every include follows the layers the build declares (run from the repository root).

The layers are read from the build itself: each `ralvenix_capa(<layer> CARPETAS ... ENLAZA ...)`
of app/CMakeLists.txt and each `ralvenix_plugin(<plug-in> ENLAZA ...)` of plugins/*/CMakeLists.txt,
plus the entry point (the files directly in app/main), which sits on top of every layer. A file
may include its own layer's files and those of the layers and plug-ins it links, directly or
through them (`ralvenix_interfaces_plugins` stands for every plug-in's headers); a layer that
links no Qt (the base, the records and the calculation) includes no Qt header. Every source file
under app/ belongs to a layer, or its code would not be built.

Prints one line per break and exits 1 when there is any. Runs in the test command
(tests/CMakeLists.txt).
"""
import glob
import os
import re
import sys

sys.dont_write_bytecode = True

import inclusiones  # noqa: E402

ENTRADA = "app"  # the shared library of the entry point: app/main/*.cpp
INTERFACES_PLUGINS = "ralvenix_interfaces_plugins"
QT = re.compile(r"^(Q[A-Za-z0-9]*|Qt[A-Za-z0-9]*/.*|qcoro/.*)$")
ENLACE_QT = ("Qt6::", "QCoro6::")


def llamadas(texto, funcion):
    """(name, {keyword: [values]}) of each call of a CMake function in the text."""
    for m in re.finditer(r"\b%s\(([^)]*)\)" % funcion, texto):
        palabras = re.sub(r"#[^\n]*", "", m.group(1)).split()
        argumentos, clave = {}, None
        for palabra in palabras[1:]:
            if palabra.isupper() and not palabra.startswith("$"):
                clave = palabra
                argumentos.setdefault(clave, [])
            elif clave:
                argumentos[clave].append(palabra)
        yield palabras[0], argumentos


def unidades():
    """name -> (folders, linked targets, whole folder or its files only)."""
    u = {}
    with open("app/CMakeLists.txt") as f:
        for nombre, args in llamadas(f.read(), "ralvenix_capa"):
            u[nombre] = (args.get("CARPETAS", []), args.get("ENLAZA", []), True)
    for archivo in sorted(glob.glob("plugins/*/CMakeLists.txt")):
        with open(archivo) as f:
            for nombre, args in llamadas(f.read(), "ralvenix_plugin"):
                u[nombre] = ([os.path.dirname(archivo)], args.get("ENLAZA", []), True)
    u[ENTRADA] = (["app/main"], list(u), False)
    return u


def alcance(u, nombre):
    """The units a unit may include, itself among them, and whether it may include Qt."""
    plugins = [n for n, (carpetas, _, _) in u.items() if carpetas[0].startswith("plugins/")]
    vistas, pendientes, qt = set(), [nombre], False
    while pendientes:
        n = pendientes.pop()
        if n in vistas:
            continue
        vistas.add(n)
        for enlace in u[n][1]:
            if enlace == INTERFACES_PLUGINS:
                pendientes.extend(plugins)
            elif enlace in u:
                pendientes.append(enlace)
            elif enlace.startswith(ENLACE_QT):
                qt = True
    return vistas, qt


def unidadDe(u, archivo):
    """The unit whose folder holds the file (the deepest folder wins), or None."""
    mejor, largo = None, -1
    carpeta = os.path.dirname(archivo)
    for nombre, (carpetas, _, entera) in u.items():
        for c in carpetas:
            dentro = carpeta == c or (entera and carpeta.startswith(c + "/"))
            if dentro and len(c) > largo:
                mejor, largo = nombre, len(c)
    return mejor


def roturas():
    u = unidades()
    carpetaDe = inclusiones.fuentes()
    deArchivo = {a: unidadDe(u, a) for a in carpetaDe}
    alcances = {n: alcance(u, n) for n in u}
    for archivo in sorted(carpetaDe):
        if archivo.startswith("app/") and deArchivo[archivo] is None:
            yield "%s belongs to no layer of app/CMakeLists.txt" % archivo
    for archivo, destino in inclusiones.inclusiones(carpetaDe):
        origen, llegada = deArchivo[archivo], deArchivo[destino]
        if origen is None or llegada == origen:
            continue
        if llegada is None or llegada not in alcances[origen][0]:
            yield "%s (%s) includes %s (%s), which it does not link" % (archivo, origen, destino, llegada or "no layer")
    for archivo in sorted(carpetaDe):
        origen = deArchivo[archivo]
        if origen is None or alcances[origen][1]:
            continue
        for nombre in inclusiones.inclusionesSistema(archivo):
            if QT.match(nombre):
                yield "%s (%s) includes <%s>, but its layer links no Qt" % (archivo, origen, nombre)


def main():
    hallazgos = list(roturas())
    for linea in hallazgos:
        print(linea)
    return 1 if hallazgos else 0


if __name__ == "__main__":
    sys.exit(main())
