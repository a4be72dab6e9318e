/*
 * Shows a text file's lines in a line viewer that fills the window, then runs the window modally.
 * ShowFile reads the file before it changes the title, so a failed read leaves the window unshown.
 */
#include "workstation/forms/statmutat.h"

#include "platform/text/files.h"
#include "platform/ui/line_viewer.h"
#include "platform/ui/placement.h"

#include <QVBoxLayout>

TStatMutatForm::TStatMutatForm(QWidget* parent) : Form(parent) {
  setObjectName(QStringLiteral("StatMutatForm"));
  setWindowTitle(QStringLiteral("Az elkészült statisztikai fájl"));
  // A file of ten thousand records is shown as quickly as one of ten.
  Memo1 = new pellix::ui::LineViewer(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  // Both scroll bars are always shown, so the viewport's size does not depend on the file's
  // content.
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Memo1);
}

void TStatMutatForm::ShowFile(const std::string& path, const QString& caption) {
  Memo1->SetLines(pellix::ReadTextLines(path));
  setWindowTitle(caption);
  pellix::ui::Maximize(*this);
  ShowModal();
}
