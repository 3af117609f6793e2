#!/usr/bin/env python3
"""Writes the seed corpus of the evaluator's fuzz target: every expression
that the evaluator tests read, one file each, named by the SHA-1 of its
content (as libFuzzer names the inputs it keeps).

    python3 tests/fuzz/corpus_dos_testes.py

The string literals of tests/core/Evaluator*Test.cpp are taken (adjacent
literals joined), less the include paths and the error descriptions, plus the
few expressions that the tests build at run time.
"""

import hashlib
import pathlib
import re

AQUI = pathlib.Path(__file__).resolve().parent
TESTES = sorted((AQUI.parent / "core").glob("Evaluator*Test.cpp"))
CORPUS = AQUI / "corpus"

# A C++ string literal, with its escapes.
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
# Error descriptions and messages: a capital letter, a word and a blank.
DESCRIÇÃO = re.compile(r"^[A-ZÀ-Ý][a-zà-ý]+ ")
# The other texts of the tests that are not expressions: failure messages and
# the error's source.
RUÍDO = {": ", " = ", "sem erro", "Interpretador"}

# Built at run time by the tests: long numbers, the alias calls, nesting.
CONSTRUÍDAS = [
    "1" + "9" * 400,
    "(" + "9" * 400 + ")",
    "(" + "9" * 400 + ")*y",
    "(" * 60 + "7" + ")" * 60,
    "1" + "+1" * 200,
    "2x+" * 100 + "1",
    "sen(0.3)",
    "sin(-0.7)",
    "arccotgh(3)",
    "arccotanh(-0.7)",
]


def desescapar(texto):
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), texto)


def literais(fonte):
    """The literals of a source, adjacent ones joined into one."""
    sem_includes = "\n".join(
        l for l in fonte.splitlines() if not l.lstrip().startswith("#include")
    )
    posição = 0
    atual = None
    for m in LITERAL.finditer(sem_includes):
        entre = sem_includes[posição : m.start()]
        if atual is not None and entre.strip() == "":
            atual += desescapar(m.group(1))
        else:
            if atual is not None:
                yield atual
            atual = desescapar(m.group(1))
        posição = m.end()
    if atual is not None:
        yield atual


def main():
    todas = set(CONSTRUÍDAS)
    for teste in TESTES:
        for texto in literais(teste.read_text(encoding="utf-8")):
            if not DESCRIÇÃO.match(texto) and texto not in RUÍDO:
                todas.add(texto)
    CORPUS.mkdir(exist_ok=True)
    for velho in CORPUS.iterdir():
        velho.unlink()
    for texto in sorted(todas):
        dados = texto.encode("utf-8")
        (CORPUS / hashlib.sha1(dados).hexdigest()).write_bytes(dados)
    print(f"{len(todas)} expressões em {CORPUS.name}/")


if __name__ == "__main__":
    main()
