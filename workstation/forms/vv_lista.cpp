#include "workstation/forms/vv_lista.h"

#include "platform/ui/error_box.h"
#include "platform/ui/memo_lines.h"
#include "workstation/model/examiner_list.h"

#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace {
const QString kCaption = QStringLiteral("Vizsgálatvezetők listájának módosítása");
}

TVV_lista::TVV_lista(pellix::Session& session, QWidget* parent) : Form(parent), session_(session) {
  setObjectName(QStringLiteral("VV_lista"));
  setWindowTitle(kCaption);
  SetCloseBox(false);
  SetEscCloses(false);
  setWindowFlag(Qt::WindowStaysOnTopHint, true);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setMinimumSize(320, 240);
  kesz = new QPushButton(QStringLiteral("kész"), this);
  kesz->setObjectName(QStringLiteral("kesz"));
  kesz->setAutoDefault(false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Memo1);
  layout->addWidget(kesz, 0, Qt::AlignHCenter);
  connect(kesz, &QPushButton::clicked, this, pellix::ui::Guard([this] { keszClick(); }));
}

void TVV_lista::FormShow() {
  if (const auto names = pellix::ReadExaminerList(session_))
    pellix::ui::SetMemoLines(*Memo1, *names);
  setWindowTitle(kCaption);
}

void TVV_lista::keszClick() {
  if (saving_)
    return;
  const QScopedValueRollback<bool> saving(saving_, true);
  // A list that cannot be saved is reported and the editor closes all the
  // same: it has no other way out, and it stays in front of the dialog.
  pellix::ui::RunGuarded([this] { pellix::WriteExaminerList(session_, pellix::ui::MemoLines(*Memo1)); });
  accept();
}

void TVV_lista::FormDeactivate() {
  // Only a move to another window of the program saves and closes: not a
  // move to another program, nor the error box of a failed save.
  QWidget* active = QApplication::activeWindow();
  if (!isVisible() || !active || active == this)
    return;
  if (qobject_cast<pellix::ui::Form*>(active) || qobject_cast<QMainWindow*>(active))
    keszClick();
}
