#!/usr/bin/env python3
"""Writes the digests of the result records that PROGRAM -a gives for
data/text.txt and every fuzz input, with the repository's lexicon and with
the built-in words alone: one line each, "LEXICON INPUT BYTES FNV1A64".
The records test compares the program of today with them, so a change to
the walk that alters one byte of a record is caught.

    tests/data/make_parts_digests.py PROGRAM > tests/data/parts_records.digests
"""
import os
import subprocess
import sys
import tempfile

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def fnv1a64(data):
    h = 0xCBF29CE484222325
    for b in data:
        h ^= b
        h = (h * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return h


def inputs():
    yield "data/text.txt"
    for kind in ("seeds", "regressions"):
        base = os.path.join(TOP, "fuzz", kind)
        for target in sorted(os.listdir(base)):
            for name in sorted(os.listdir(os.path.join(base, target))):
                if not name.startswith("."):
                    yield "/".join(("fuzz", kind, target, name))


def main():
    program = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as empty:
        for lexicon in ("data/lexicon.lex", "-"):
            for name in inputs():
                args = [program] + (["-l", os.path.join(TOP, lexicon)] if lexicon != "-" else [])
                args += ["-a", os.path.join(TOP, name)]
                out = subprocess.run(args, cwd=empty, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout
                print("%s %s %d %016x" % (lexicon, name, len(out), fnv1a64(out)))


main()
