/*
 * Wires the group-attach dialog. Drive, folder, filter and source lists are chained, so choosing a
 * folder lists its records. Button2 moves the selected sources onto CelBox, and BitBtn1 appends
 * that list to the target statistics file. The buttons gate each other: a press in the source list
 * or a passed "?" check enables Button2. Any change to CelBox calls ListChanged, which disables
 * BitBtn1 until BitBtn4's duplicate check passes. The target is the combo's text, resolved again
 * by GroupAttachTarget in each action that needs it.
 */
#include "workstation/forms/csopcsat.h"

#include "core/statistics_names.h"
#include "platform/ui/error_box.h"
#include "platform/ui/file_lists.h"
#include "platform/ui/qstring_conversion.h"
#include "platform/ui/services.h"
#include "ui_csopcsat.h"
#include "workstation/forms/list_rows.h"
#include "workstation/model/record_file.h"
#include "workstation/model/session.h"
#include "workstation/model/statistics_attach.h"

#include <QDir>
#include <QMenu>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QTimer>

using pellix::ui::Guard;
using pellix::ui::ToQString;

TCsopCsatForm::TCsopCsatForm(pellix::Session& session, QWidget* parent)
    : Form(parent), session_(session), ui_(std::make_unique<Ui::TCsopCsatForm>()) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("CsopCsatForm"));

  // Both menus are children of the form, so Qt deletes them with it; the raw pointers are never
  // freed here.
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  AddMenuItem(PopupMenu1, "mindetkijelli1", QStringLiteral("mindet kijelöli"),
              &TCsopCsatForm::mindetkijelli1Click);
  AddMenuItem(PopupMenu1, "mindenkijellstmegszntet1", QStringLiteral("minden kijelölést megszüntet"),
              &TCsopCsatForm::mindenkijellstmegszntet1Click);
  PopupMenu2 = new QMenu(this);
  PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
  AddMenuItem(PopupMenu2, "trldakijelltet1", QStringLiteral("töröld a kijelöltet!"),
              &TCsopCsatForm::trldakijelltet1Click);
  AddMenuItem(PopupMenu2, "trldazsszest1", QStringLiteral("töröld az összest!"),
              &TCsopCsatForm::trldazsszest1Click);

  // The folders and sources are listed when the dialog is shown (the sources
  // anew each time: records saved since the last opening are listed), not
  // at start-up.
  ui_->DirectoryListBox1->ListWhenShown();
  ui_->ForrasBox->ListWhenShown();
  pellix::ui::UseUniformRows(*ui_->CelBox);
  // Chains the lists: the drive feeds the folder list, and the folder list feeds the source list.
  ui_->DriveComboBox1->SetDirList(ui_->DirectoryListBox1);
  ui_->DirectoryListBox1->SetFileList(ui_->ForrasBox);
  // The filter applies to the source list; its string holds description|pattern pairs.
  ui_->FilterComboBox1->SetFileList(ui_->ForrasBox);
  ui_->FilterComboBox1->SetFilter(QStringLiteral("Pellix for Win jkv-ek (*.jb3)|*.jb3|All files (*.*)|*.*"));
  // Mouse presses arrive at the viewport, not at the list widget, so the filter goes there.
  ui_->ForrasBox->viewport()->installEventFilter(this);

  connect(ui_->Button4, &QPushButton::clicked, this, Guard([this] { Button4Click(); }));
  connect(ui_->Button2, &QPushButton::clicked, this, Guard([this] { Button2Click(); }));
  connect(ui_->BitBtn4, &QPushButton::clicked, this, Guard([this] { BitBtn4Click(); }));
  connect(ui_->BitBtn1, &QPushButton::clicked, this, Guard([this] { BitBtn1Click(); }));
  connect(ui_->BitBtn2, &QPushButton::clicked, this, Guard([this] { BitBtn2Click(); }));
  connect(ui_->BitBtn3, &QPushButton::clicked, this, [this] { reject(); });
  connect(ui_->Button3, &QPushButton::clicked, this, Guard([this] { Button3Click(); }));
  connect(ui_->ForrasBox, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(ui_->ForrasBox->viewport()->mapToGlobal(at)); });
  connect(ui_->CelBox, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu2->popup(ui_->CelBox->viewport()->mapToGlobal(at)); });

  // FormCreate: the statistics files as the program found them at start-up
  // (a file made later reaches the field as its text), the archive folder.
  QDir stat(ToQString(pellix::StatisticsFolder(session_.ProgramFolder)));
  // Only names of *.dat files, sorted without regard to case; paths are not listed.
  ui_->ComboBox1->addItems(
      stat.entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
  ui_->ComboBox1->setCurrentIndex(-1); // no target until one is chosen or typed
  session_.GroupAttachActive = false;
  // If the archive folder cannot be set, RunGuarded catches the exception and construction still
  // finishes.
  pellix::ui::RunGuarded(
      [this] { ui_->DirectoryListBox1->SetDirectory(ToQString(pellix::ArchiveFolder(session_))); });
}

TCsopCsatForm::~TCsopCsatForm() = default;

void TCsopCsatForm::AddMenuItem(QMenu* menu, const char* name, const QString& caption,
                                void (TCsopCsatForm::*handler)()) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(QLatin1String(name));
  // The member pointer is captured by value, and Guard wraps each call.
  connect(item, &QAction::triggered, this, Guard([this, handler] { (this->*handler)(); }));
}

void TCsopCsatForm::SetTargetName(const QString& fileName) { ui_->ComboBox1->setEditText(fileName); }

bool TCsopCsatForm::eventFilter(QObject* watched, QEvent* event) {
  // A mouse press in the source list: checked once the press has changed the
  // selection.
  if (watched == ui_->ForrasBox->viewport() && event->type() == QEvent::MouseButtonPress)
    QTimer::singleShot(0, this, Guard([this] { ForrasBoxMouseDown(); }));
  return Form::eventFilter(watched, event);
}

// This is the combo's edit text, chosen or typed. It stays empty while the index is -1 and nothing
// has been typed.
std::string TCsopCsatForm::TargetName() const { return ui_->ComboBox1->currentText().toStdString(); }

void TCsopCsatForm::ListChanged() {
  // Any change to the list voids the last duplicate check, so attaching must wait for a new one.
  ui_->BitBtn1->setEnabled(false);
  ui_->BitBtn4->setEnabled(true);
}

void TCsopCsatForm::ForrasBoxMouseDown() {
  // Adding is possible only while some source is selected.
  ui_->Button2->setEnabled(!ui_->ForrasBox->SelectedNames().isEmpty());
}

void TCsopCsatForm::Button4Click() {
  // An empty result stops the check without touching the add button.
  const auto target = pellix::GroupAttachTarget(session_, TargetName());
  if (!target)
    return;
  // A selected source whose code the target already holds disables adding, so that source cannot
  // go on the list.
  if (const auto code =
          pellix::FirstSourceInTarget(pellix::ui::ToStdStrings(ui_->ForrasBox->SelectedNames()), *target)) {
    pellix::ui::ShowMessageBox(QStringLiteral("ilyen már van a célfájlban: ") + ToQString(*code));
    ui_->Button2->setEnabled(false);
    return;
  }
  // A passed check enables adding even without a new press in the source list.
  ui_->Button2->setEnabled(true);
  pellix::ui::ShowMessageBox(QStringLiteral("Ellenőrzés rendben."));
}

void TCsopCsatForm::Button2Click() {
  std::vector<std::string> entries = pellix::ListRows(*ui_->CelBox);
  const std::size_t listed = entries.size();
  // Whatever AddNewPaths adds lands past the old count. Only that tail is appended to CelBox, so
  // the existing rows are not inserted again.
  pellix::AddNewPaths(entries, pellix::ui::ToStdStrings(ui_->ForrasBox->SelectedPaths()));
  pellix::AppendListRows(*ui_->CelBox,
                         {entries.begin() + static_cast<std::ptrdiff_t>(listed), entries.end()});
  ListChanged();
  // Adding is disabled until the next selection press or check, so one click cannot add the same
  // sources twice.
  ui_->Button2->setEnabled(false);
}

void TCsopCsatForm::BitBtn4Click() {
  // BitBtn1 stays disabled while any file name repeats on the list.
  if (const auto name = pellix::FirstRepeatedFileName(pellix::ListRows(*ui_->CelBox))) {
    pellix::ui::ShowMessageBox(QStringLiteral("Többször szerepel: ") + ToQString(*name));
    return;
  }
  ui_->BitBtn1->setEnabled(true);
  pellix::ui::ShowMessageBox(QStringLiteral("Ellenőrzés rendben."));
}

void TCsopCsatForm::BitBtn1Click() {
  const auto target = pellix::GroupAttachTarget(session_, TargetName());
  if (!target)
    return;
  // A record that cannot be read stops the attach with its error: the list
  // stays and no result is shown.
  pellix::AttachRecords(session_, *target, pellix::ListRows(*ui_->CelBox));
  // The lines are in the target: the list goes when the result window
  // closes, and also when the result cannot be shown, so that attaching
  // again doubles no line.
  const auto emptyList = qScopeGuard([this] { ui_->CelBox->clear(); });
  emit resultRequested(*target, QStringLiteral("Az elkészült statisztikai fájl : ") + ToQString(*target));
}

// The help file lies below the program folder.
void TCsopCsatForm::BitBtn2Click() { emit helpRequested(session_.Path("help/csopstat.txt")); }

void TCsopCsatForm::Button3Click() { emit newFileRequested(); }

void TCsopCsatForm::mindetkijelli1Click() { ui_->ForrasBox->selectAll(); }

void TCsopCsatForm::mindenkijellstmegszntet1Click() { ui_->ForrasBox->clearSelection(); }

void TCsopCsatForm::trldakijelltet1Click() {
  QListWidgetItem* chosen = ui_->CelBox->currentItem();
  // Deleting the item removes it from the list. An unselected current row is not deleted.
  if (chosen && chosen->isSelected())
    delete chosen;
  // ListChanged runs even when nothing was deleted, so the duplicate check is always required
  // again.
  ListChanged();
}

void TCsopCsatForm::trldazsszest1Click() {
  ui_->CelBox->clear();
  ListChanged();
}
