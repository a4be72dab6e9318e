#include "workstation/forms/wordcsat.h"

#include "platform/text/files.h"
#include "platform/ui/error_box.h"
#include "platform/ui/memo_lines.h"
#include "platform/ui/qstring_conversion.h"
#include "platform/ui/services.h"
#include "ui_wordcsat.h"
#include "workstation/forms/handover_pictures.h"
#include "workstation/model/session.h"
#include "workstation/model/word_handover.h"

#include <QMenuBar>

using pellix::ui::Guard;
using pellix::ui::Services;
using pellix::ui::ToQString;

TWordCsatForm::TWordCsatForm(pellix::Session& session, QWidget* parent)
    : Form(parent), session_(session), ui_(std::make_unique<Ui::TWordCsatForm>()) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("WordCsatForm"));
  // A single fixed border; Esc does not close it.
  SetEscCloses(false);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  ui_->Edit1->hide();
  ui_->Image1->setPixmap(HandOverPicture());
  BuildMenu();
  setFixedSize(sizeHint().expandedTo(size()));
  connect(ui_->BitBtn1, &QPushButton::clicked, this, Guard([this] { BitBtn1Click(); }));
  connect(ui_->BitBtn2, &QPushButton::clicked, this, Guard([this] { BitBtn2Click(); }));
}

TWordCsatForm::~TWordCsatForm() = default;

void TWordCsatForm::BuildMenu() {
  // The word processor's menu bar; only "&Csatolások . . ." acts.
  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  MainMenu1->setNativeMenuBar(false);
  layout()->setMenuBar(MainMenu1);
  const std::pair<const char*, QString> menus[] = {
      {"Fjl1", QStringLiteral("&Fájl")},         {"Szerkeszts1", QStringLiteral("S&zerkesztés")},
      {"Nzet1", QStringLiteral("&Nézet")},       {"Beszrs1", QStringLiteral("&Beszúrás")},
      {"Formtum1", QStringLiteral("Formá&tum")},
  };
  for (const auto& [name, caption] : menus) {
    QMenu* menu = MainMenu1->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    if (qstrcmp(name, "Szerkeszts1") != 0)
      continue;
    const char* items[] = {"N1", "N2", "N3", "Csatolsok1", "N4"};
    for (const char* item : items) {
      const bool links = qstrcmp(item, "Csatolsok1") == 0;
      QAction* action = menu->addAction(links ? QStringLiteral("&Csatolások . . .") : QStringLiteral("..."));
      action->setObjectName(QString::fromLatin1(item));
      if (links)
        connect(action, &QAction::triggered, this, Guard([this] { emit linksRequested(); }));
    }
  }
}

void TWordCsatForm::FormShow() {
  pellix::ui::SetMemoLines(*ui_->Memo1, pellix::ReadTextLines(pellix::HandOverInstructionsFile(session_)));
}

void TWordCsatForm::FormClose() {
  // Instructions that cannot be saved are reported and the window closes all
  // the same: a read-only installation must not keep it open.
  pellix::ui::RunGuarded([this] {
    pellix::WriteTextLines(pellix::HandOverInstructionsFile(session_), pellix::ui::MemoLines(*ui_->Memo1));
  });
}

void TWordCsatForm::BitBtn1Click() {
  // The path goes to the clipboard as the selected text of the hidden field.
  ui_->Edit1->setText(ToQString(pellix::ProposedDocumentPath(session_)));
  ui_->Edit1->selectAll();
  Services().SetClipboardText(ui_->Edit1->selectedText());
  // The copies the template links: the word processor shows the examination
  // from them. When they cannot be written, the error box says so and the
  // template is not opened.
  pellix::WriteHandOverCopies(session_);
  // Whether a program opened the template is not examined.
  Services().ShellOpenAs(ToQString(pellix::HandOverTemplate(session_)),
                         QString::fromLatin1(pellix::kHandOverTemplateType));
  CloseForm();
}

void TWordCsatForm::BitBtn2Click() {
  emit guideMoved(pellix::MoveGuide(session_.WizardStep, pellix::GuideEvent::HandOverWindowClosed));
  CloseForm();
}
