#include "workstation/forms/megnyit.h"

#include "platform/ui/error_box.h"
#include "platform/ui/file_lists.h"
#include "platform/ui/memo_lines.h"
#include "platform/ui/qstring_conversion.h"
#include "workstation/model/record_file.h"
#include "workstation/model/session.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

using pellix::ui::Guard;
using pellix::ui::ToQString;

namespace {

const char kNoPreview[] = "Nincs előnézet: a kiválasztott fájl nem olvasható (az okát a hibaüzenet írja le).";

} // namespace

TMegnyitForm::TMegnyitForm(pellix::Session& session, QWidget* parent) : Form(parent), session_(session) {
  setObjectName(QStringLiteral("MegnyitForm"));
  setWindowTitle(QStringLiteral("Pellix vizsgálat megnyitása"));
  SetEscCloses(false);

  DriveComboBox1 = new pellix::ui::DriveComboBox(this);
  DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
  DirectoryListBox1 = new pellix::ui::DirectoryListBox(this);
  DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
  FileListBox1 = new pellix::ui::FileListBox(this);
  FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
  // The folders and records are listed when the dialog is shown (the records
  // anew each time), not at start-up.
  DirectoryListBox1->ListWhenShown();
  FileListBox1->ListWhenShown();
  FileListBox1->SetMask(QStringLiteral("*.jb3"));
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setScaledContents(true);
  Image1->setFixedSize(120, 150);
  Image1->setFrameShape(QFrame::Box);

  BitBtn1 =
      new QPushButton(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("saját archívum"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn2 =
      new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("rendben"), this);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  BitBtn6 = new QPushButton(QStringLiteral("mégse"), this);
  BitBtn6->setObjectName(QStringLiteral("BitBtn6"));
  for (QPushButton* button : {BitBtn1, BitBtn2, BitBtn6})
    button->setAutoDefault(false);
  // "rendben" is of the OK kind: Enter on a chosen record opens it, as a
  // double-click does (Enter in the folder list goes to the folder).
  BitBtn2->setDefault(true);

  auto* lists = new QVBoxLayout;
  lists->addWidget(DriveComboBox1);
  lists->addWidget(DirectoryListBox1, 1);
  auto* preview = new QHBoxLayout;
  preview->addWidget(Memo1, 1);
  preview->addWidget(Image1, 0, Qt::AlignTop);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BitBtn1);
  buttons->addStretch();
  buttons->addWidget(BitBtn2);
  buttons->addWidget(BitBtn6);
  auto* grid = new QGridLayout(this);
  grid->addLayout(lists, 0, 0);
  grid->addWidget(FileListBox1, 0, 1);
  grid->addLayout(preview, 1, 0, 1, 2);
  grid->addLayout(buttons, 2, 0, 1, 2);
  grid->setColumnMinimumWidth(0, 260);
  grid->setColumnMinimumWidth(1, 220);
  grid->setRowMinimumHeight(0, 220);

  DriveComboBox1->SetDirList(DirectoryListBox1);
  DirectoryListBox1->SetFileList(FileListBox1);
  // A file chosen by mouse or keyboard. (A mouse press makes the item current
  // before it selects it, so the current row alone would miss the choice.)
  connect(FileListBox1, &QListWidget::itemSelectionChanged, this, Guard([this] { FileListBox1Click(); }));
  connect(FileListBox1, &QListWidget::itemDoubleClicked, this, Guard([this] { BitBtn2Click(); }));
  connect(BitBtn1, &QPushButton::clicked, this, Guard([this] { BitBtn1Click(); }));
  connect(BitBtn2, &QPushButton::clicked, this, Guard([this] { BitBtn2Click(); }));
  connect(BitBtn6, &QPushButton::clicked, this, Guard([this] { BitBtn6Click(); }));

  // Every record saved while the dialog is shown shows up in the list.
  recordWritten_ =
      session_.Events.Subscribe(pellix::ModelEvent::RecordWritten, [this] { RefreshFileList(); });

  // FormCreate: the archive folder; the folder chosen later stays between
  // openings of the dialog. A missing archive is reported and the dialog
  // still exists.
  pellix::ui::RunGuarded(
      [this] { DirectoryListBox1->SetDirectory(ToQString(pellix::ArchiveFolder(session_))); });
}

TMegnyitForm::~TMegnyitForm() = default;

void TMegnyitForm::RefreshFileList() {
  // Rereading the folder is no choice of a file: the preview stays as it is.
  const QSignalBlocker quiet(FileListBox1);
  FileListBox1->Update();
}

void TMegnyitForm::FileListBox1Click() {
  const QString path = FileListBox1->FileName();
  if (path.isEmpty())
    return;
  // Nothing of the record shown before stays while the new one is read: a
  // file whose preview is refused (too large, not a regular file) leaves this
  // note beside the error box that says why.
  Memo1->setPlainText(QString::fromUtf8(kNoPreview));
  Image1->clear();
  const pellix::RecordPreview preview = pellix::PreviewRecord(path.toStdString(), session_.HeaderFolder);
  pellix::ui::SetMemoLines(*Memo1, preview.lines);
  // Only the chosen person's own picture: a record without one shows none,
  // never the picture of the record chosen before.
  if (!preview.picture.empty())
    Image1->setPixmap(QPixmap(ToQString(preview.picture)));
}

void TMegnyitForm::BitBtn1Click() {
  DirectoryListBox1->SetDirectory(ToQString(pellix::ArchiveFolder(session_)));
}

void TMegnyitForm::BitBtn2Click() {
  const QString path = FileListBox1->FileName();
  // The record's personal-data dialog shows on top of this one; a record that
  // cannot be read is reported and this dialog stays open.
  if (!path.isEmpty())
    emit recordChosen(path.toStdString());
  accept();
}

void TMegnyitForm::BitBtn6Click() { reject(); }
