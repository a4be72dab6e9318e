#!/usr/bin/env python3
"""Writes the sample installation folders (pellix/, pellix_k/, harnwick/) and
the item texts (items.txt) from a fixed seed.

    python3 data/generate.py               rewrite them beside this script
    python3 data/generate.py --out DIR     write them below DIR instead
    python3 data/generate.py --check       generate into a temporary folder and
                                           compare with the files beside this
                                           script; exit 1 on any difference
"""

import argparse
import os
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__

from sampledata import clientsettings, diagrams, docpictures, helptexts, items, records, scales, windowhelp  # noqa: E402
from sampledata.rng import SampleRandom  # noqa: E402
from sampledata.textfile import OutputTree  # noqa: E402

SEED = 20240318
ROOTS = ["pellix", "pellix_k", "harnwick", "items.txt"]
EMPTY_FOLDERS = ["pellix/stat", "pellix/doc", "pellix_k/archivum", "pellix_k/aktualis"]
# Files below the roots that this script does not write (standard.dat is
# committed by hand, the word-processor template is written by
# make_template.py): never deleted by a run, never compared by --check.
HAND_MADE = {"pellix/standard.dat", "pellix/aktualis/aktualis.dot"}


def build_tree():
    rng = SampleRandom(SEED)
    tree = OutputTree()
    keys = scales.build(tree, rng.fork("scales"))
    items.build(tree, rng.fork("items"))
    records.build(tree, keys, rng.fork("records"))
    helptexts.build(tree)
    windowhelp.build(tree)
    clientsettings.build(tree)
    diagrams.build(tree)
    docpictures.build(tree)
    for folder in EMPTY_FOLDERS:
        tree.add_placeholder(folder)
    return tree


def existing_files(base):
    """Paths (relative, with "/") of the files below the generated roots."""
    found = set()
    for root in ROOTS:
        path = os.path.join(base, root)
        if os.path.isfile(path):
            found.add(root)
        for folder, _dirs, files in os.walk(path):
            for name in files:
                full = os.path.join(folder, name)
                found.add(os.path.relpath(full, base).replace(os.sep, "/"))
    return found - HAND_MADE


def write_tree(tree, base):
    for stale in sorted(existing_files(base) - set(tree.files)):
        os.remove(os.path.join(base, stale))
    for path in sorted(tree.files):
        full = os.path.join(base, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "wb") as out:
            out.write(tree.files[path])


def compare(generated, committed):
    """Differences between two folders' generated roots, as messages."""
    ours, theirs = existing_files(generated), existing_files(committed)
    problems = ["missing: " + p for p in sorted(ours - theirs)]
    problems += ["not generated: " + p for p in sorted(theirs - ours)]
    for path in sorted(ours & theirs):
        with open(os.path.join(generated, path), "rb") as a, open(os.path.join(committed, path), "rb") as b:
            if a.read() != b.read():
                problems.append("differs: " + path)
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", help="folder to write into (default: beside this script)")
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    args = parser.parse_args()
    here = os.path.dirname(os.path.abspath(__file__))
    tree = build_tree()
    if args.check:
        with tempfile.TemporaryDirectory() as temp:
            write_tree(tree, temp)
            problems = compare(temp, args.out or here)
        for problem in problems:
            print(problem)
        print("sample data: %d files, %d differences" % (len(tree.files), len(problems)))
        return 1 if problems else 0
    write_tree(tree, args.out or here)
    print("sample data: wrote %d files" % len(tree.files))
    return 0


if __name__ == "__main__":
    sys.exit(main())
