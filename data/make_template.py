#!/usr/bin/env python3
"""Writes the word-processor template pellix/aktualis/aktualis.dot: a Word 97
template whose content links the copies of the current-work files that the
examiner program's hand-over ("indulhat a WORD") writes into the aktualis
folder, so that a document made from it shows the examination open in the
program.

    python3 data/make_template.py               rewrite the template beside this script
    python3 data/make_template.py --out FILE    write it to FILE instead

The links are Word fields with paths relative to the template's own folder,
which a word processor resolves against the folder it opened the template
from:

    INCLUDETEXT "szemad.utf8.txt"     personal data
    INCLUDETEXT "Akt_Diag.rtf"        base-scale profile (the picture inside)
    INCLUDETEXT "Akt_Di_2.rtf"        the other scales   (the picture inside)
    INCLUDETEXT "notesz.utf8.txt"     notebook
    INCLUDETEXT "velem.utf8.txt"      opinion

The texts are UTF-8 with a byte-order mark (the current-work files beside
them stay Windows-1250): a Word field has no place for a character set, and
LibreOffice reads a text without the mark in the character set of its
locale, and takes a short one for UTF-16. The diagrams come as RTF documents
that carry the picture, not as linked pictures: when the links are refreshed
the pictures become part of the document, so a document saved from it keeps
its diagrams when the aktualis folder changes (LibreOffice keeps a linked
picture of a Word document only as a link).

Every field carries a placeholder as its stored result (a grey frame for a
diagram) until the links are refreshed, so a document that was not
refreshed never shows another examination's data. LibreOffice gives an
included text its "Preformatted Text" paragraph style; the template defines
that style in its body font, so the texts are not set in a fixed-pitch font.

LibreOffice writes the file: this script describes the document as a flat
OpenDocument text (the fields as LibreOffice's fieldmarks of Word fields),
and LibreOffice in headless mode converts it with its Word 97 template
filter. Needs LibreOffice (soffice) 7 or later; the same LibreOffice version
gives the same bytes.
"""

import argparse
import base64
import os
import shutil
import subprocess
import sys
import tempfile
from xml.sax.saxutils import escape, quoteattr

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__

from sampledata import raster  # noqa: E402

TEMPLATE = "pellix/aktualis/aktualis.dot"
FILTER = "MS Word 97 Vorlage"  # LibreOffice's filter for Word 97 templates (.dot)

# Word's field number of INCLUDETEXT, as stored in a Word 97 document.
INCLUDETEXT = 68

# The diagrams as the hand-over copies them: the linked RTF document, the
# size of the picture in pixels, and its width on the page in centimetres
# (the program writes the same width into the RTF document).
PROFILE = ("Akt_Diag.rtf", 600, 398, 16.0)
OTHER_SCALES = ("Akt_Di_2.rtf", 500, 400, 13.3)


def placeholder_picture(name, width, height):
    """A grey picture of the diagram's own size naming the linked file: the
    frame the diagram takes until the links are refreshed (a smaller
    picture would have to be scaled beyond what a Word 97 picture can
    record)."""
    canvas = raster.Canvas(width, height, (235, 235, 235))
    canvas.frame(0, 0, width - 1, height - 1, (150, 150, 150))
    canvas.text_centred(width // 2, height // 2 - 8, name.upper(), (110, 110, 110), 2)
    return raster.gif_bytes(canvas)


class Document:
    """The body of a flat OpenDocument text, paragraph by paragraph."""

    def __init__(self):
        self.parts = []
        self.fields = 0

    def paragraph(self, style, content):
        self.parts.append("<text:p text:style-name=%s>%s</text:p>" % (quoteattr(style), content))

    def text(self, style, text):
        self.paragraph(style, escape(text))

    def field(self, number, code, result):
        """A Word field as LibreOffice keeps one it does not evaluate: the
        field code, and the result shown until the field is updated."""
        self.fields += 1
        return ('<field:fieldmark-start text:name="Field%d" field:type="vnd.oasis.opendocument.field.UNHANDLED">'
                '<field:param field:name="vnd.oasis.opendocument.field.id" field:value="%d"/>'
                '<field:param field:name="vnd.oasis.opendocument.field.code" field:value=%s/>'
                '</field:fieldmark-start>%s<field:fieldmark-end/>'
                % (self.fields, number, quoteattr(code), result))

    def linked_text(self, name, placeholder):
        self.paragraph("Body", self.field(INCLUDETEXT, ' INCLUDETEXT "%s" ' % name, escape(placeholder)))

    def linked_diagram(self, diagram):
        name, width, height, width_cm = diagram
        height_cm = width_cm * height / width
        data = base64.b64encode(placeholder_picture(name, width, height)).decode("ascii")
        frame = ('<draw:frame draw:name=%s text:anchor-type="as-char" svg:width="%.2fcm" svg:height="%.2fcm">'
                 "<draw:image><office:binary-data>%s</office:binary-data></draw:image></draw:frame>"
                 % (quoteattr(name), width_cm, height_cm, data))
        self.paragraph("Picture", self.field(INCLUDETEXT, ' INCLUDETEXT "%s" ' % name, frame))


STYLES = """
<office:font-face-decls>
 <style:font-face style:name="Times New Roman" svg:font-family="'Times New Roman'" style:font-family-generic="roman"/>
</office:font-face-decls>
<office:styles>
 <style:style style:name="Preformatted_20_Text" style:display-name="Preformatted Text" style:family="paragraph"
   style:class="html">
  <style:paragraph-properties fo:margin-top="0cm" fo:margin-bottom="0cm"/>
  <style:text-properties style:font-name="Times New Roman" fo:font-size="11pt" style:font-pitch="variable"/>
 </style:style>
 <style:default-style style:family="paragraph">
  <style:text-properties style:font-name="Times New Roman" fo:font-size="11pt" fo:language="hu" fo:country="HU"/>
 </style:default-style>
</office:styles>
<office:automatic-styles>
 <style:style style:name="Title" style:family="paragraph">
  <style:paragraph-properties fo:text-align="center" fo:margin-bottom="0.4cm"/>
  <style:text-properties fo:font-size="18pt" fo:font-weight="bold"/>
 </style:style>
 <style:style style:name="Heading" style:family="paragraph">
  <style:paragraph-properties fo:margin-top="0.4cm" fo:margin-bottom="0.15cm" fo:keep-with-next="always"/>
  <style:text-properties fo:font-size="13pt" fo:font-weight="bold"/>
 </style:style>
 <style:style style:name="HeadingNewPage" style:family="paragraph">
  <style:paragraph-properties fo:break-before="page" fo:margin-top="0cm" fo:margin-bottom="0.15cm"
    fo:keep-with-next="always"/>
  <style:text-properties fo:font-size="13pt" fo:font-weight="bold"/>
 </style:style>
 <style:style style:name="Body" style:family="paragraph">
  <style:paragraph-properties fo:margin-bottom="0.1cm"/>
 </style:style>
 <style:style style:name="Picture" style:family="paragraph">
  <style:paragraph-properties fo:text-align="center"/>
 </style:style>
 <style:page-layout style:name="A4">
  <style:page-layout-properties fo:page-width="21cm" fo:page-height="29.7cm" fo:margin-top="2cm"
    fo:margin-bottom="2cm" fo:margin-left="2cm" fo:margin-right="2cm" style:print-orientation="portrait"/>
 </style:page-layout>
</office:automatic-styles>
<office:master-styles>
 <style:master-page style:name="Standard" style:page-layout-name="A4"/>
</office:master-styles>
"""


def flat_document():
    doc = Document()
    doc.text("Title", "Pellix vizsgálati jegyzőkönyv")
    doc.text("Heading", "Személyi adatok")
    doc.linked_text("szemad.utf8.txt", "(személyi adatok – frissítse a csatolásokat)")
    doc.text("Heading", "Profil: alapskálák")
    doc.linked_diagram(PROFILE)
    doc.text("HeadingNewPage", "Faktorok és további skálák")
    doc.linked_diagram(OTHER_SCALES)
    doc.text("Heading", "Notesz")
    doc.linked_text("notesz.utf8.txt", "(notesz – frissítse a csatolásokat)")
    doc.text("Heading", "Vélemény")
    doc.linked_text("velem.utf8.txt", "(vélemény – frissítse a csatolásokat)")
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"'
            ' xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"'
            ' xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"'
            ' xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"'
            ' xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"'
            ' xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"'
            ' xmlns:xlink="http://www.w3.org/1999/xlink"'
            ' xmlns:field="urn:openoffice:names:experimental:ooo-ms-interop:xmlns:field:1.0"'
            ' office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">'
            + STYLES + "<office:body><office:text>\n" + "\n".join(doc.parts)
            + "\n</office:text></office:body></office:document>\n")


def convert(flat, out):
    """Converts the flat document to a Word 97 template with LibreOffice, in a
    profile of its own so that a running LibreOffice is not disturbed."""
    soffice = shutil.which("soffice") or shutil.which("libreoffice")
    if not soffice:
        sys.exit("make_template.py: LibreOffice (soffice) is not installed; scripts/install-deps.sh installs it")
    with tempfile.TemporaryDirectory() as temp:
        source = os.path.join(temp, "aktualis.fodt")
        with open(source, "w", encoding="utf-8") as f:
            f.write(flat)
        profile = "file://" + os.path.join(temp, "profile")
        subprocess.run([soffice, "-env:UserInstallation=" + profile, "--headless", "--norestore",
                        "--convert-to", "dot:" + FILTER, "--outdir", temp, source],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300)
        result = os.path.join(temp, "aktualis.dot")
        if not os.path.isfile(result):
            sys.exit("make_template.py: LibreOffice wrote no template")
        os.makedirs(os.path.dirname(out) or ".", exist_ok=True)
        shutil.copyfile(result, out)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", help="file to write (default: %s beside this script)" % TEMPLATE)
    args = parser.parse_args()
    here = os.path.dirname(os.path.abspath(__file__))
    out = args.out or os.path.join(here, TEMPLATE)
    convert(flat_document(), out)
    print("template: wrote %s (%d bytes)" % (out, os.path.getsize(out)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
