"""The client's installation settings: MailProviders, the two recipients the
mail window offers (szolgaltato.cfg). The mailboxes are sample addresses of
the reserved .example domain; an installation writes its examiners' own."""

MAIL_PROVIDERS = [
    "cimzett1=kiertekeles@minta-posta.example",
    "felirat1=kiertekeles@minta-posta.example",
    "tipp1=Minta Posta (mintaszolgáltató)",
    "cimzett2=pellix.vsz@pelda-level.example",
    "felirat2=pellix.vsz@pelda-level.example",
    "tipp2=Példa Levél (mintaszolgáltató)",
]


def build(tree):
    tree.add_text("pellix_k/szolgaltato.cfg", MAIL_PROVIDERS)
