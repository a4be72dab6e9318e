"""Text files as the programs read them: Windows-1250, CR LF after every line."""


def text_bytes(lines):
    """The bytes of a text file holding these lines, each ended by CR LF."""
    return "".join(line + "\r\n" for line in lines).encode("cp1250")


class OutputTree:
    """The generated files, by their path relative to the data folder."""

    def __init__(self):
        self.files = {}

    def add(self, path, data):
        if path in self.files:
            raise ValueError("generated twice: " + path)
        self.files[path] = bytes(data)

    def add_text(self, path, lines):
        self.add(path, text_bytes(lines))

    def add_document_text(self, path, lines):
        """A text that the documents insert as HTML (a prepared text, through
        the notebook's blocks): a bare "<" would start a tag there and a bare
        "&" an entity, so neither may stand in it."""
        for number, line in enumerate(lines, 1):
            for mark in ("<", "&"):
                if mark in line:
                    raise ValueError('%s line %d: "%s" would be read as HTML markup in the documents: %s'
                                     % (path, number, mark, line))
        self.add_text(path, lines)

    def add_placeholder(self, folder):
        """Keeps an otherwise empty folder in version control."""
        self.add(folder + "/.keep", b"")
