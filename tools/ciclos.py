#!/usr/bin/env python3
"""Lists the pairs of source folders that include each other (run from the repository root).

An include is resolved as the compiler finds it: beside the including file first, then
under the include roots (app/, plugins/, host/). Prints one line per pair, nothing when
the folders depend one way; exits 1 when a pair is found.
"""
import collections
import os
import re
import sys

RAICES = ["app", "plugins", "host"]
INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')


def fuentes():
    carpetaDe = {}
    for raiz in RAICES:
        for carpeta, _, nombres in os.walk(raiz):
            for nombre in nombres:
                if nombre.endswith((".h", ".cpp")):
                    carpetaDe[os.path.join(carpeta, nombre)] = carpeta
    return carpetaDe


def dependencias(carpetaDe):
    usa = collections.defaultdict(set)
    for archivo, carpeta in carpetaDe.items():
        with open(archivo, errors="ignore") as f:
            for linea in f:
                m = INCLUDE.match(linea)
                if not m:
                    continue
                for base in [carpeta] + RAICES:
                    destino = os.path.normpath(os.path.join(base, m.group(1)))
                    if destino in carpetaDe:
                        if carpetaDe[destino] != carpeta:
                            usa[carpeta].add(carpetaDe[destino])
                        break
    return usa


def main():
    usa = dependencias(fuentes())
    pares = sorted({tuple(sorted((a, b))) for a in usa for b in usa[a] if a in usa.get(b, ())})
    for a, b in pares:
        print(a, "<->", b)
    return 1 if pares else 0


if __name__ == "__main__":
    sys.exit(main())
