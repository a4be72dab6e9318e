#include "workstation/forms/velunekieg.h"

#include "platform/ui/error_box.h"
#include "platform/ui/services.h"
#include "ui_velunekieg.h"
#include "workstation/model/html_editor_setting.h"
#include "workstation/model/session.h"
#include "workstation/model/session_documents.h"

#include <QMenu>
#include <QMouseEvent>

using pellix::ui::Guard;
using pellix::ui::Services;

TVeluneKiegForm::TVeluneKiegForm(pellix::Session& session, QWidget* parent)
    : Form(parent), session_(session), ui_(std::make_unique<Ui::TVeluneKiegForm>()) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("VeluneKiegForm"));
  // A fixed dialog border without title-bar buttons; Esc is "mégse".
  SetCloseBox(false);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setFixedSize(size());
  ui_->Label5->setText(QString::fromUtf8(pellix::kStrengthsNotFilledYet));

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  QAction* editor = PopupMenu1->addAction(QStringLiteral("nyisd meg HTML editorral"));
  editor->setObjectName(QStringLiteral("nyisdmegHTMLeditorral1"));
  QAction* browser = PopupMenu1->addAction(QStringLiteral("nyisd meg böngészővel"));
  browser->setObjectName(QStringLiteral("nyisdmegazalaprtelmezettbngszvel1"));
  connect(editor, &QAction::triggered, this, Guard([this] { nyisdmegHTMLeditorral1Click(); }));
  connect(browser, &QAction::triggered, this, Guard([this] { nyisdmegazalaprtelmezettbngszvel1Click(); }));

  // A left press on "csinálj HTML-t!" opens the menu instead of pressing the
  // button; the right button opens it as the button's own pop-up menu. The
  // keyboard still presses it: the default button closes the window with OK.
  ui_->BitBtn1->installEventFilter(this);
  ui_->BitBtn1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ui_->BitBtn1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(ui_->BitBtn1->mapToGlobal(at)); });
  connect(ui_->BitBtn1, &QPushButton::clicked, this, [this] { accept(); });
  connect(ui_->BitBtn2, &QPushButton::clicked, this, [this] { reject(); });
  // BitBtn3 "&súgó" has no action.
  connect(ui_->BitBtn4, &QPushButton::clicked, this, Guard([this] { BitBtn4Click(); }));

  for (QListWidget* list : {ui_->CheckListBox1, ui_->CheckListBox2})
    connect(list, &QListWidget::itemChanged, this,
            [this, list](QListWidgetItem* item) { ItemTicked(list, item); });
}

TVeluneKiegForm::~TVeluneKiegForm() = default;

void TVeluneKiegForm::FormShow() {
  ShowList(ui_->CheckListBox1, session_.Strengths.strengths);
  ShowList(ui_->CheckListBox2, session_.Strengths.weaknesses);
  // Until a document of the open examination fills the lists, the window
  // says which one to make.
  ui_->Label5->setVisible(!session_.Strengths.filled);
}

void TVeluneKiegForm::ShowList(QListWidget* list, const std::vector<pellix::CheckItem>& items) {
  showing_ = true;
  list->clear();
  for (const pellix::CheckItem& checkItem : items) {
    auto* item = new QListWidgetItem(QString::fromStdString(checkItem.text), list);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(checkItem.checked ? Qt::Checked : Qt::Unchecked);
  }
  showing_ = false;
}

void TVeluneKiegForm::ItemTicked(QListWidget* list, QListWidgetItem* item) {
  if (showing_)
    return;
  auto& items = list == ui_->CheckListBox1 ? session_.Strengths.strengths : session_.Strengths.weaknesses;
  const int row = list->row(item);
  if (row >= 0 && static_cast<std::size_t>(row) < items.size())
    items[static_cast<std::size_t>(row)].checked = item->checkState() == Qt::Checked;
}

bool TVeluneKiegForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui_->BitBtn1 && event->type() == QEvent::MouseButtonPress) {
    const auto* press = static_cast<QMouseEvent*>(event);
    if (press->button() == Qt::LeftButton) {
      BitBtn1MouseDown(press->position().toPoint());
      return true;
    }
  }
  return Form::eventFilter(watched, event);
}

void TVeluneKiegForm::BitBtn1MouseDown(const QPoint&) {
  // Just below the button, so that releasing the press chooses nothing.
  PopupMenu1->popup(ui_->BitBtn1->mapToGlobal(QPoint(0, ui_->BitBtn1->height())));
}

void TVeluneKiegForm::nyisdmegHTMLeditorral1Click() {
  const std::string editor = pellix::ReadHtmlEditorPath(session_.ProgramFolder);
  const auto document = pellix::WriteStrengthsDocument(session_);
  // The editor gets the document's path as its one argument, without a shell.
  // Whether it starts is not examined: an empty or wrong path shows nothing.
  if (document && !editor.empty())
    Services().StartProgram(QString::fromStdString(editor), QString::fromStdString(*document));
}

void TVeluneKiegForm::nyisdmegazalaprtelmezettbngszvel1Click() {
  if (const auto document = pellix::WriteStrengthsDocument(session_))
    Services().ShellOpen(QString::fromStdString(*document));
}

void TVeluneKiegForm::BitBtn4Click() {
  const std::string current = pellix::ReadHtmlEditorPath(session_.ProgramFolder);
  const QString chosen = Services().OpenFileName(
      this, QString(), current.empty() ? QStringLiteral("/") : QString::fromStdString(current),
      QStringLiteral("*"));
  if (chosen.isEmpty())
    return;
  pellix::WriteHtmlEditorPath(session_.ProgramFolder, chosen.toStdString());
}
