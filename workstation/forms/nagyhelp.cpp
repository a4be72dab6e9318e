/*
 * Builds the large help window, a read-only-free memo in a fixed-pitch font filling the window
 * edge to edge, and fills it from a help file on request.
 */
#include "workstation/forms/nagyhelp.h"

#include "platform/text/files.h"
#include "platform/ui/memo_lines.h"
#include "shared/model/help_caption.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TNagyHelpForm::TNagyHelpForm(pellix::Session&, QWidget* parent) : Form(parent) {
  setObjectName(QStringLiteral("NagyHelpForm"));
  SetEscCloses(false);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Memo1);
  resize(720, 520);
}

// The lines are read before anything changes, so a read that throws leaves the path, memo and
// caption of the help shown before.
void TNagyHelpForm::ShowHelpFile(const std::string& path) {
  const std::vector<std::string> lines = pellix::ReadTextLines(path);
  bigHelpTextFile_ = path;
  pellix::ui::SetMemoLines(*Memo1, lines);
  setWindowTitle(QString::fromStdString(pellix::HelpCaption(path)));
  ShowNonModal();
}
