#!/usr/bin/env python3
"""Checks that the sample-data generator refuses, in a text that the documents
insert as HTML (the prepared texts below help/), a bare "<" (the browser
starts a tag there and swallows the text up to the next ">") or "&" (the
start of an entity), and takes the same text worded without them.

    document_texts.py DATA_FOLDER
"""

import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__


def main():
    sys.path.insert(0, sys.argv[1])
    from sampledata.textfile import OutputTree

    failures = []
    refused = [["(60<Gi<=70) esetén"], ["első sor", "Ac & Ai"], ["<B>kiemelt</B>"]]
    for number, lines in enumerate(refused):
        try:
            OutputTree().add_document_text("pellix/help/x%d.txt" % number, lines)
            failures.append("taken: %r" % lines)
        except ValueError as error:
            print("refused as it should be:", error)
    tree = OutputTree()
    tree.add_document_text("pellix/help/y.txt", ["(Gi 61 és 70 között) esetén", "Gi > 70: hamis"])
    if tree.files["pellix/help/y.txt"] != "(Gi 61 és 70 között) esetén\r\nGi > 70: hamis\r\n".encode("cp1250"):
        failures.append("a plain text was not written as given")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
