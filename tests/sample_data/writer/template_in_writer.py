#!/usr/bin/env python3
"""Drives LibreOffice Writer, in headless mode and under a UTF-8 locale, the
way an examiner on a Linux desktop uses the word-processor template:

1. the examiner program's hand-over writes one examination's current-work
   files and their copies (FIXTURE first);
2. Writer makes a new document from aktualis/aktualis.dot and updates its
   links; its text must hold the accented personal-data line, the short
   accented notebook line and the opinion intact, in the template's body
   font, and the two diagrams as pictures of their own;
3. the document is saved as doc/ABC.doc;
4. the next examination replaces the current-work files and copies
   (FIXTURE second);
5. Writer opens doc/ABC.doc again, updating whatever links it has left: it
   must still show the first examination, texts and diagrams, and link
   nothing in aktualis/.

    template_in_writer.py FIXTURE TEMPLATE

Needs LibreOffice and its Python bridge (python3-uno); without them the
check is skipped (exit code 77) with the reason, and with
PELLIX_REQUIRE_LIBREOFFICE set (as CI sets it) it fails instead.
PELLIX_WRITER_LOCALE names the locale Writer runs in (default C.UTF-8).
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
SYSTEM_PYTHON = "/usr/bin/python3"  # the interpreter Debian's python3-uno serves


def unavailable(reason):
    if os.environ.get("PELLIX_REQUIRE_LIBREOFFICE"):
        sys.exit("FAILED: " + reason)
    print("SKIPPED: " + reason)
    sys.exit(SKIPPED)


try:
    import uno
    from com.sun.star.beans import PropertyValue
except ImportError:
    if os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON) and os.path.exists(SYSTEM_PYTHON):
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON] + sys.argv)
    unavailable("LibreOffice's Python bridge (python3-uno) is not installed; scripts/install-deps.sh installs it")

QUIET_UPDATE = 1  # com.sun.star.document.UpdateDocMode: update links without asking
FIXED_PITCH = 1   # com.sun.star.awt.FontPitch.FIXED


def prop(name, value):
    p = PropertyValue()
    p.Name = name
    p.Value = value
    return p


def url(path):
    return uno.systemPathToFileUrl(path)


class Writer:
    """A headless LibreOffice of its own (own profile, own pipe), ended when
    the check ends."""

    def __init__(self, folder):
        soffice = shutil.which("soffice") or shutil.which("libreoffice")
        if not soffice:
            unavailable("LibreOffice (soffice) is not installed; scripts/install-deps.sh installs it")
        locale = os.environ.get("PELLIX_WRITER_LOCALE", "C.UTF-8")
        env = dict(os.environ, LANG=locale, LC_ALL=locale)
        pipe = "pellix_writer_%d" % os.getpid()
        self.process = subprocess.Popen(
            [soffice, "-env:UserInstallation=" + url(os.path.join(folder, "profile")), "--headless",
             "--invisible", "--norestore", "--nologo", "--accept=pipe,name=%s;urp;" % pipe],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
        deadline = time.monotonic() + 120
        while True:
            try:
                self.context = resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
                break
            except Exception:
                if time.monotonic() > deadline or self.process.poll() is not None:
                    self.close()
                    sys.exit("FAILED: LibreOffice did not start")
                time.sleep(0.2)
        manager = self.context.ServiceManager
        self.desktop = manager.createInstanceWithContext("com.sun.star.frame.Desktop", self.context)
        self.graphics = manager.createInstanceWithContext("com.sun.star.graphic.GraphicProvider", self.context)

    def open(self, path, *options):
        return self.desktop.loadComponentFromURL(url(path), "_blank", 0, (prop("Hidden", True),) + options)

    def close(self):
        try:
            self.desktop.terminate()
        except Exception:
            pass
        try:
            self.process.wait(timeout=60)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def bmp_centre(path):
    """The colour (red, green, blue) at the middle of a BMP file LibreOffice
    wrote, and its size."""
    with open(path, "rb") as f:
        data = f.read()
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
    row = (width * bits + 31) // 32 * 4
    x, y = width // 2, abs(height) // 2
    at = offset + y * row + x * bits // 8
    blue, green, red = data[at], data[at + 1], data[at + 2]
    return (red, green, blue), (width, abs(height))


def diagrams(writer, doc, folder, stage):
    """The pictures of the document, each as its centre colour and size, and
    the problems found with them."""
    problems, shown = [], []
    objects = doc.getGraphicObjects()
    for index, name in enumerate(sorted(objects.getElementNames())):
        graphic = objects.getByName(name).Graphic
        info = graphic.getPropertySetInfo()
        if info.hasPropertyByName("Linked") and graphic.getPropertyValue("Linked"):
            problems.append("%s: picture %s is linked to %s" % (stage, name, graphic.getPropertyValue("OriginURL")))
        exported = os.path.join(folder, "%s-%d.bmp" % (stage, index))
        writer.graphics.storeGraphic(graphic, (prop("URL", url(exported)), prop("MimeType", "image/x-MS-bmp")))
        shown.append(bmp_centre(exported))
    return sorted(shown), problems


def check_text(doc, expected, stage):
    problems = []
    text = doc.getText().getString()
    for line in expected:
        if line not in text:
            problems.append("%s: the text lacks %r" % (stage, line))
    if "\ufffd" in text:
        problems.append("%s: the text holds replacement characters" % stage)
    if "Mintasablon" in text:
        problems.append("%s: the sample template's note is in the document" % stage)
    body_font = None
    paragraphs = doc.getText().createEnumeration()
    while paragraphs.hasMoreElements():
        paragraph = paragraphs.nextElement()
        if not paragraph.supportsService("com.sun.star.text.Paragraph"):
            continue
        if body_font is None:
            body_font = paragraph.CharFontName  # the title's
        shown = paragraph.getString()
        if any(shown and shown in line for line in expected) and (
                paragraph.CharFontPitch == FIXED_PITCH or paragraph.CharFontName != body_font):
            problems.append("%s: %r is set in %s, not the body font %s"
                            % (stage, shown, paragraph.CharFontName, body_font))
    return problems


def fixture(program, installation, which):
    result = subprocess.run([program, installation, which], check=True, stdout=subprocess.PIPE, timeout=60)
    return result.stdout.decode("utf-8").splitlines()


def main():
    program, template = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as folder:
        installation = os.path.join(folder, "pellix")
        os.makedirs(os.path.join(installation, "aktualis"))
        os.makedirs(os.path.join(installation, "doc"))
        shutil.copyfile(template, os.path.join(installation, "aktualis", "aktualis.dot"))
        first = fixture(program, installation, "first")
        saved = os.path.join(installation, "doc", "ABC.doc")

        writer = Writer(folder)
        problems = []
        try:
            # A new document from the template, its links updated (Edit -
            # Links to External Files - Update).
            doc = writer.open(os.path.join(installation, "aktualis", "aktualis.dot"))
            doc.updateLinks()
            problems += check_text(doc, first, "new document")
            made, found = diagrams(writer, doc, folder, "new")
            problems += found
            expected = sorted([((200, 30, 30), (600, 398)), ((30, 30, 200), (500, 400))])
            if made != expected:
                problems.append("new document: diagrams %s, expected %s" % (made, expected))
            doc.storeAsURL(url(saved), (prop("FilterName", "MS Word 97"),))
            doc.close(True)

            second = fixture(program, installation, "second")

            # The saved document, opened again with its links (if any were
            # left) updated.
            doc = writer.open(saved, prop("UpdateDocMode", QUIET_UPDATE))
            problems += check_text(doc, first, "reopened")
            text = doc.getText().getString()
            problems += ["reopened: the text shows the next examination's %r" % line
                         for line in second if line in text]
            sections = doc.getTextSections()
            for name in sections.getElementNames():
                link = sections.getByName(name).FileLink.FileURL
                if link:
                    problems.append("reopened: section %s links %s" % (name, link))
            reopened, found = diagrams(writer, doc, folder, "reopened")
            problems += found
            if reopened != made:
                problems.append("reopened: diagrams %s, saved %s" % (reopened, made))
            doc.close(True)
        finally:
            writer.close()
    for problem in problems:
        print(problem)
    print("template in Writer: %s" % ("%d problems" % len(problems) if problems else
                                      "the examination's texts and diagrams, kept when saved"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
