#!/usr/bin/env python3
"""Lists the cycles of source folders that include each other (run from the repository root).

A cycle is any chain of folders that leads back to its start: two folders that include each
other, or three or more around a ring. Each group of folders caught in cycles is printed as
one of its shortest cycles, with an include that makes each step, so that the include to
move is in the output. Prints nothing when the folders depend one way; exits 1 when a cycle
is found. Runs in the test command (tests/CMakeLists.txt).
"""
import collections
import sys

sys.dont_write_bytecode = True

import inclusiones  # noqa: E402


def dependencias(carpetaDe):
    """folder -> {folder it includes: the first include that makes that step}."""
    usa = collections.defaultdict(dict)
    for archivo, destino in inclusiones.inclusiones(carpetaDe):
        origen, llegada = carpetaDe[archivo], carpetaDe[destino]
        if origen != llegada:
            usa[origen].setdefault(llegada, (archivo, destino))
    return usa


def componentes(usa):
    """The groups of two or more folders that reach each other (Tarjan's algorithm, iterative)."""
    indice, bajo, pila, enPila, grupos = {}, {}, [], set(), []
    for inicio in sorted(usa):
        if inicio in indice:
            continue
        trabajo = [(inicio, iter(sorted(usa[inicio])))]
        indice[inicio] = bajo[inicio] = len(indice)
        pila.append(inicio)
        enPila.add(inicio)
        while trabajo:
            carpeta, siguientes = trabajo[-1]
            avanzo = False
            for otra in siguientes:
                if otra not in indice:
                    indice[otra] = bajo[otra] = len(indice)
                    pila.append(otra)
                    enPila.add(otra)
                    trabajo.append((otra, iter(sorted(usa.get(otra, ())))))
                    avanzo = True
                    break
                if otra in enPila:
                    bajo[carpeta] = min(bajo[carpeta], indice[otra])
            if avanzo:
                continue
            trabajo.pop()
            if trabajo:
                bajo[trabajo[-1][0]] = min(bajo[trabajo[-1][0]], bajo[carpeta])
            if bajo[carpeta] == indice[carpeta]:
                grupo = []
                while True:
                    otra = pila.pop()
                    enPila.discard(otra)
                    grupo.append(otra)
                    if otra == carpeta:
                        break
                if len(grupo) > 1:
                    grupos.append(sorted(grupo))
    return sorted(grupos)


def cicloMasCorto(usa, grupo):
    """A shortest cycle through the group's first folder, staying inside the group."""
    inicio, miembros = grupo[0], set(grupo)
    previa = {inicio: None}
    cola = collections.deque([inicio])
    while cola:
        carpeta = cola.popleft()
        for otra in sorted(usa.get(carpeta, ())):
            if otra == inicio:
                camino = [carpeta]
                while previa[camino[-1]] is not None:
                    camino.append(previa[camino[-1]])
                return list(reversed(camino)) + [inicio]
            if otra in miembros and otra not in previa:
                previa[otra] = carpeta
                cola.append(otra)
    return grupo + [inicio]  # unreachable for a strongly connected group


def main():
    usa = dependencias(inclusiones.fuentes())
    grupos = componentes(usa)
    for grupo in grupos:
        ciclo = cicloMasCorto(usa, grupo)
        print(" -> ".join(ciclo))
        for origen, llegada in zip(ciclo, ciclo[1:]):
            archivo, destino = usa[origen][llegada]
            print("    %s includes %s" % (archivo, destino))
        if len(grupo) > len(ciclo) - 1:
            print("    (the cycle's group also holds: %s)" % ", ".join(c for c in grupo if c not in ciclo))
    return 1 if grupos else 0


if __name__ == "__main__":
    sys.exit(main())
