#!/usr/bin/env python3
"""Checks the shipped word-processor template: LibreOffice in headless mode
converts a copy of aktualis/aktualis.dot to a flat OpenDocument text, which
must link the five current-work files beside the template (three as linked
text, two as linked pictures) and nothing else, and must show placeholders,
not an examination's data, until the links are refreshed.

    template_links.py TEMPLATE

Without LibreOffice the check is skipped (exit code 77) with the reason;
with PELLIX_REQUIRE_LIBREOFFICE set (as CI sets it) a missing LibreOffice
fails it instead.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SKIPPED = 77
NS = {
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
    "draw": "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0",
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
}
HREF = "{http://www.w3.org/1999/xlink}href"
LINKED_TEXTS = ["szemad.txt", "notesz.txt", "velem.txt"]
LINKED_PICTURES = ["Akt_Diag.bmp", "Akt_Di_2.bmp"]
PLACEHOLDER = "frissítse a csatolásokat"
# A white 1 x 1 picture: BMP file header, info header, one padded row.
TINY_BMP = (b"BM" + (58).to_bytes(4, "little") + bytes(4) + (54).to_bytes(4, "little")
            + (40).to_bytes(4, "little") + (1).to_bytes(4, "little") + (1).to_bytes(4, "little")
            + (1).to_bytes(2, "little") + (24).to_bytes(2, "little") + bytes(4) + (4).to_bytes(4, "little")
            + bytes(16) + b"\xff\xff\xff\x00")


def convert(template, folder):
    """The template as a flat OpenDocument text, converted beside a copy of it
    so that links to the template's own folder read as bare file names."""
    soffice = shutil.which("soffice") or shutil.which("libreoffice")
    if not soffice:
        reason = "LibreOffice (soffice) is not installed; scripts/install-deps.sh installs it"
        if os.environ.get("PELLIX_REQUIRE_LIBREOFFICE"):
            sys.exit("FAILED: " + reason)
        print("SKIPPED: " + reason)
        sys.exit(SKIPPED)
    work = os.path.join(folder, "aktualis")
    os.makedirs(work)
    copy = os.path.join(work, "aktualis.dot")
    shutil.copyfile(template, copy)
    # The current-work files exist, as in an installation (a picture that
    # cannot be read would be written into the converted text instead).
    for name in LINKED_TEXTS:
        with open(os.path.join(work, name), "wb") as f:
            f.write(b"current work\r\n")
    for name in LINKED_PICTURES:
        with open(os.path.join(work, name), "wb") as f:
            f.write(TINY_BMP)
    profile = "file://" + os.path.join(folder, "profile")
    subprocess.run([soffice, "-env:UserInstallation=" + profile, "--headless", "--norestore",
                    "--convert-to", "fodt", "--outdir", work, copy],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=150)
    return ET.parse(os.path.join(work, "aktualis.fodt")).getroot()


def check(root):
    problems = []
    sections = root.findall(".//text:section", NS)
    texts = [s.find("text:section-source", NS).get(HREF) for s in sections
             if s.find("text:section-source", NS) is not None]
    if texts != LINKED_TEXTS:
        problems.append("linked texts %s, expected %s" % (texts, LINKED_TEXTS))
    for section in sections:
        if section.find("text:section-source", NS) is None:
            continue
        shown = "".join(section.itertext())
        if PLACEHOLDER not in shown:
            problems.append("section %s shows %r instead of a placeholder" % (section.get("{%s}name" % NS["text"]),
                                                                               shown))
    images = root.findall(".//draw:image", NS)
    pictures = [i.get(HREF) for i in images]
    if pictures != LINKED_PICTURES:
        problems.append("linked pictures %s, expected %s" % (pictures, LINKED_PICTURES))
    for image in images:
        if image.find("office:binary-data", NS) is not None:
            problems.append("picture %s is stored in the template, not linked" % image.get(HREF))
    body = root.find("office:body", NS)
    others = sorted({e.get(HREF) for e in body.iter() if e.get(HREF)} - set(LINKED_TEXTS) - set(LINKED_PICTURES))
    if others:
        problems.append("other links: %s" % others)
    return problems


def main():
    template = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        problems = check(convert(template, folder))
    for problem in problems:
        print(problem)
    print("template %s: %s" % (template, "%d problems" % len(problems) if problems else "links the five files"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
