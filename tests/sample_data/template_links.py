#!/usr/bin/env python3
"""Checks the shipped word-processor template: LibreOffice in headless mode
converts a copy of aktualis/aktualis.dot to a flat OpenDocument text, which
must link the hand-over's five copies beside the template (three texts and
two diagram documents) and nothing else, must show placeholders, not an
examination's data, until the links are refreshed (a grey frame for a
diagram), and must carry no note of the sample template.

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
LINKED = ["szemad.utf8.txt", "Akt_Diag.rtf", "Akt_Di_2.rtf", "notesz.utf8.txt", "velem.utf8.txt"]
DIAGRAMS = ["Akt_Diag.rtf", "Akt_Di_2.rtf"]
PLACEHOLDER = "frissítse a csatolásokat"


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
    # The copies exist, as after a hand-over; a conversion does not read them.
    for name in LINKED:
        with open(os.path.join(work, name), "wb") as f:
            f.write(b"{\\rtf1 current work}" if name in DIAGRAMS else b"\xef\xbb\xbfcurrent work\r\n")
    profile = "file://" + os.path.join(folder, "profile")
    subprocess.run([soffice, "-env:UserInstallation=" + profile, "--headless", "--norestore",
                    "--convert-to", "fodt", "--outdir", work, copy],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=150)
    return ET.parse(os.path.join(work, "aktualis.fodt")).getroot()


def shown_text(element):
    """The text an element shows: its text without stored picture data."""
    if element.tag == "{%s}binary-data" % NS["office"]:
        return element.tail or ""
    return (element.text or "") + "".join(shown_text(child) for child in element) + (element.tail or "")


def check(root):
    problems = []
    sections = [s for s in root.findall(".//text:section", NS) if s.find("text:section-source", NS) is not None]
    linked = [s.find("text:section-source", NS).get(HREF) for s in sections]
    if linked != LINKED:
        problems.append("linked %s, expected %s" % (linked, LINKED))
    for section, name in zip(sections, linked):
        shown = shown_text(section).strip()
        images = section.findall(".//draw:image", NS)
        if name in DIAGRAMS:
            if shown or len(images) != 1 or images[0].find("office:binary-data", NS) is None:
                problems.append("%s shows %r and %d pictures instead of a grey frame" % (name, shown, len(images)))
        elif PLACEHOLDER not in shown:
            problems.append("%s shows %r instead of a placeholder" % (name, shown))
    body = root.find("office:body", NS)
    others = sorted({e.get(HREF) for e in body.iter() if e.get(HREF)} - set(LINKED))
    if others:
        problems.append("other links: %s" % others)
    if "Mintasablon" in "".join(body.itertext()):
        problems.append("the sample template's note is in the body")
    return problems


def main():
    template = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        problems = check(convert(template, folder))
    for problem in problems:
        print(problem)
    print("template %s: %s" % (template, "%d problems" % len(problems) if problems else "links the five copies"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
