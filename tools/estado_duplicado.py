#!/usr/bin/env python3
"""Lists the mutable state that two binaries of one process would each keep a copy of.

The host program and the app library it loads run in one process. A global or a
function-local static defined in both (linked into each from one static library) is two
objects under one name: what one side writes, the other never reads (a hash secret, a
console capture). Such state must live in one shared library that both load.

Usage: estado_duplicado.py <binary> <binary>
Exits 1 and names each object (with the section it sits in) when both define one.
"""
import subprocess
import sys

# Sections whose objects a program may write after it has started. .data.rel.ro, .rodata
# and the like are written once by the loader and read-only afterwards.
ESCRIBIBLES = {".data", ".bss", ".tdata", ".tbss"}


def estado(binario):
    """The demangled names of the objects defined in writable sections of `binario`."""
    salida = subprocess.run(
        ["nm", "--demangle", "--defined-only", "--format=sysv", binario],
        check=True, capture_output=True, text=True).stdout
    nombres = {}
    for linea in salida.splitlines():
        campos = [c.strip() for c in linea.split("|")]
        if len(campos) < 7:
            continue
        nombre, tipo, seccion = campos[0], campos[3], campos[6]
        if tipo != "OBJECT" or seccion not in ESCRIBIBLES:
            continue
        nombres[nombre] = seccion
    return nombres


def propio(nombre):
    """Whether the object is the project's own code's (outside libraries' statics are
    not ours to move, and each outside library is linked once, dynamically)."""
    return "ralvenix::" in nombre or nombre.startswith("(anonymous namespace)::")


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[0], file=sys.stderr)
        print("usage: estado_duplicado.py <binary> <binary>", file=sys.stderr)
        return 2
    primero, segundo = estado(argv[1]), estado(argv[2])
    dobles = sorted(n for n in primero.keys() & segundo.keys() if propio(n))
    for nombre in dobles:
        print(f"{nombre} ({primero[nombre]}): defined in both {argv[1]} and {argv[2]}")
    if dobles:
        print(f"{len(dobles)} object(s) of mutable state exist twice in one process")
        return 1
    print("no mutable state of the project's own is defined in both")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
