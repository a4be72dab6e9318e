/*
 * Runs the statistics dialog. The two radio buttons switch between the file list and the name
 * panel. Each change of mode, selection or typed name goes through EnableForChoice, which sets the
 * "csatol" button. BitBtn1Click takes its path either from the typed name or from the file chosen
 * in the list, and hands it to AttachOpenExamination. If the attach succeeds the dialog is
 * accepted; if it is refused, the dialog stays open with the list refreshed.
 */
#include "workstation/forms/stat.h"

#include "core/statistics_file.h"
#include "core/statistics_names.h"
#include "platform/text/messages.h"
#include "platform/ui/error_box.h"
#include "platform/ui/qstring_conversion.h"
#include "ui_stat.h"
#include "workstation/model/session.h"
#include "workstation/model/statistics_attach.h"

#include <QSignalBlocker>

#include <optional>

using pellix::ui::Guard;
using pellix::ui::ToQString;

TStatForm::TStatForm(pellix::Session& session, QWidget* parent)
    : Form(parent), session_(session), ui_(std::make_unique<Ui::TStatForm>()) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("StatForm"));
  connect(ui_->RadioButton1, &QRadioButton::clicked, this, Guard([this] { RadioButton1Click(); }));
  connect(ui_->RadioButton2, &QRadioButton::clicked, this, Guard([this] { RadioButton2Click(); }));
  connect(ui_->FileListBox1, &QListWidget::itemSelectionChanged, this,
          Guard([this] { FileListBox1Click(); }));
  connect(ui_->Edit1, &QLineEdit::textChanged, this, Guard([this] { Edit1Change(); }));
  connect(ui_->BitBtn1, &QPushButton::clicked, this, Guard([this] { BitBtn1Click(); }));
  connect(ui_->BitBtn2, &QPushButton::clicked, this, Guard([this] { BitBtn2Click(); }));
  connect(ui_->BitBtn3, &QPushButton::clicked, this, [this] { reject(); });

  // FormCreate: the statistics files of stat/.
  ui_->FileListBox1->SetMask(QStringLiteral("*.dat"));
  ui_->FileListBox1->SetDirectory(ToQString(pellix::StatisticsFolder(session_.ProgramFolder)));
}

TStatForm::~TStatForm() = default;

void TStatForm::FormShow() {
  // Files made since the last showing (stat/_sum.dat by the first scoring, a
  // file of the group attach) are listed; the chosen file stays chosen.
  ui_->FileListBox1->Update();
}

void TStatForm::FormActivate() { EnableForChoice(); }

void TStatForm::RadioButton1Click() {
  ui_->FileListBox1->show();
  ui_->Panel1->hide();
  EnableForChoice();
}

void TStatForm::RadioButton2Click() {
  ui_->FileListBox1->hide();
  ui_->Panel1->show();
  ui_->Edit1->setFocus();
  EnableForChoice();
}

void TStatForm::FileListBox1Click() { EnableForChoice(); }

void TStatForm::EnableForChoice() {
  // The panel alone decides the mode. isHidden reflects an explicit hide even before the dialog is
  // first shown, whereas isVisible would be false then for both widgets.
  if (!ui_->Panel1->isHidden()) {
    EnableForName(ui_->Edit1->text());
    return;
  }
  const QString file = ui_->FileListBox1->FileName();
  ui_->BitBtn1->setEnabled(!ui_->FileListBox1->isHidden() && !file.isEmpty() &&
                           pellix::CodeAbsentInFile(session_.Exam.ExamCode, file.toStdString()));
}

void TStatForm::Edit1Change() {
  const std::string typed = ui_->Edit1->text().toStdString();
  const std::string allowed = pellix::WithAllowedNameChars(typed);
  if (allowed != typed) {
    // Every character is checked, also those pasted or typed before others.
    pellix::ShowThreeLineMessage("A fájlnévhez használható karakterek:", "az angol ABC betűi, számjegyek,",
                                 "valamint a kötőjel és az aláhúzásjel");
    // Without the blocker, setText would fire textChanged and run Edit1Change again from inside
    // itself.
    const QSignalBlocker quiet(ui_->Edit1);
    ui_->Edit1->setText(ToQString(allowed));
    ui_->Edit1->setFocus();
    ui_->Edit1->setCursorPosition(ui_->Edit1->text().size());
  }
  EnableForChoice();
}

void TStatForm::EnableForName(const QString& name) {
  if (name.isEmpty()) {
    ui_->BitBtn1->setEnabled(false);
    return;
  }
  // Example: typing "proba" looks for "proba.dat". A listed "PROBA.DAT" matches, so the button is
  // disabled.
  const QString file = name + QStringLiteral(".dat");
  bool listed = false;
  for (int row = 0; row < ui_->FileListBox1->count() && !listed; ++row)
    listed = ui_->FileListBox1->item(row)->text().compare(file, Qt::CaseInsensitive) == 0;
  ui_->BitBtn1->setEnabled(!listed);
}

void TStatForm::BitBtn1Click() {
  std::optional<std::string> path;
  // The flag tells AttachOpenExamination that the target is a file still to be made.
  const bool newFile = !ui_->Panel1->isHidden();
  if (newFile) {
    const QString name = ui_->Edit1->text();
    // The button is already disabled for an empty name, but this is checked again here.
    if (name.isEmpty())
      return;
    path = pellix::StatisticsFilePath(session_, (name + QStringLiteral(".dat")).toStdString());
  } else if (!ui_->FileListBox1->isHidden() && !ui_->FileListBox1->FileName().isEmpty()) {
    path = ui_->FileListBox1->FileName().toStdString();
  }
  if (!path)
    return; // no file chosen, or a name refused: nothing to attach to
  const bool attached = pellix::AttachOpenExamination(session_, *path, newFile);
  // The list is refreshed before EnableForChoice runs. This way a file just created under the
  // typed name counts as listed, and the button is disabled for that name.
  ui_->FileListBox1->Update(); // a new file is listed
  if (!attached) {
    EnableForChoice(); // the refusal was shown; the dialog stays
    return;
  }
  accept();
}

void TStatForm::BitBtn2Click() { emit helpRequested(session_.Path("help/stat.txt")); }
