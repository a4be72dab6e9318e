#include "workstation/forms/datcsinal.h"

#include "platform/ui/error_box.h"
#include "platform/ui/file_lists.h"
#include "platform/ui/qstring_conversion.h"
#include "platform/ui/services.h"
#include "ui_datcsinal.h"
#include "workstation/forms/list_rows.h"
#include "workstation/model/record_export.h"
#include "workstation/model/record_file.h"
#include "workstation/model/session.h"

#include <QDir>
#include <QFontMetrics>

using pellix::ui::Guard;
using pellix::ui::ToQString;

TDatCsinalForm::TDatCsinalForm(pellix::Session& session, QWidget* parent)
    : Form(parent), session_(session), ui_(std::make_unique<Ui::TDatCsinalForm>()) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("DatCsinalForm"));
  // The folders and records are listed when the dialog is shown (the records
  // anew each time: records saved since the last opening are listed), not
  // at start-up.
  ui_->DirectoryListBox1->ListWhenShown();
  ui_->FileListBox1->ListWhenShown();
  pellix::ui::UseUniformRows(*ui_->ListBox1);
  ui_->FileListBox1->SetMask(QStringLiteral("*.jb3"));
  ui_->DriveComboBox1->SetDirList(ui_->DirectoryListBox1);
  ui_->DirectoryListBox1->SetFileList(ui_->FileListBox1);
  connect(ui_->DirectoryListBox1, &pellix::ui::DirectoryListBox::DirectoryChanged, this,
          [this] { ShowFolder(); });
  connect(ui_->BitBtn2, &QPushButton::clicked, this, Guard([this] { BitBtn2Click(); }));
  connect(ui_->SpeedButton1, &QToolButton::clicked, this, Guard([this] { SpeedButton1Click(); }));
  connect(ui_->BitBtn1, &QPushButton::clicked, this, Guard([this] { BitBtn1Click(); }));

  // FormCreate: the archive folder.
  pellix::ui::RunGuarded(
      [this] { ui_->DirectoryListBox1->SetDirectory(ToQString(pellix::ArchiveFolder(session_))); });
}

TDatCsinalForm::~TDatCsinalForm() = default;

void TDatCsinalForm::resizeEvent(QResizeEvent* event) {
  Form::resizeEvent(event);
  ShowFolder();
}

void TDatCsinalForm::ShowFolder() {
  const QString folder = ui_->DirectoryListBox1->Directory();
  ui_->Label1->setText(
      QFontMetrics(ui_->Label1->font()).elidedText(folder, Qt::ElideMiddle, ui_->DirectoryListBox1->width()));
  ui_->Label1->setToolTip(folder);
}

void TDatCsinalForm::BitBtn2Click() { ui_->FileListBox1->InvertSelection(); }

void TDatCsinalForm::SpeedButton1Click() {
  const QStringList names = ui_->FileListBox1->SelectedNames();
  const QStringList paths = ui_->FileListBox1->SelectedPaths();
  QStringList added;
  for (qsizetype i = 0; i < names.size(); ++i)
    if (pellix::MayBeExported(names[i].toStdString()))
      added << paths[i];
  ui_->ListBox1->addItems(added); // one insertion, however many rows
}

void TDatCsinalForm::BitBtn1Click() {
  const std::vector<std::string> records = pellix::ListRows(*ui_->ListBox1);
  pellix::SaveExportList(session_, records);
  // A record that cannot be read stops the export with its error; the
  // program then goes on and this dialog stays open.
  pellix::ExportRecordList(session_, records);
  pellix::ui::Services().EndProgram();
  accept();
}
