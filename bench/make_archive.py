#!/usr/bin/env python3
"""Fills an installation's archive with generated records, for trying the
program's batches and lists by hand at the size the benchmarks use.

    python3 bench/make_archive.py 10000 /tmp/try/pellix

writes archivum/R100000.jb3 ... below the program folder (Windows-1250,
CR LF): varied people and answers from a fixed seed, each dated, with an
opinion and a notebook. Existing files of those names are replaced.
"""

import os
import random
import sys


def record(r, rng):
    code = "R%06d" % (100000 + r)
    answers = "".join(rng.choice("012") for _ in range(300))
    lines = [
        "%d %d %d Minta %d" % (1 if r % 2 == 0 else 2, 18 + r % 60, 1 + r % 21, r),
        answers[0:90], answers[90:180], answers[180:270], answers[270:300],
        code,
        "<date=2024.03.18.>",
        "<vv=Minta Vizsgáló>",
        "<velem=%s>" % code, "vélemény: " + code, "",
        "<notesz=%s>" % code, "notesz: " + code, "",
    ]
    return code, "".join(line + "\r\n" for line in lines).encode("cp1250")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    count, folder = int(sys.argv[1]), sys.argv[2]
    archive = os.path.join(folder, "archivum")
    os.makedirs(archive, exist_ok=True)
    rng = random.Random(12345)
    for r in range(count):
        code, data = record(r, rng)
        with open(os.path.join(archive, code + ".jb3"), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
