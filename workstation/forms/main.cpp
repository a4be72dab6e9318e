#include "workstation/forms/main.h"

#include "documents/profile_document.h"
#include "platform/text/files.h"
#include "platform/text/folders.h"
#include "platform/ui/error_box.h"
#include "platform/ui/hotkey.h"
#include "platform/ui/memo_lines.h"
#include "platform/ui/qstring_conversion.h"
#include "platform/ui/services.h"
#include "platform/ui/shown_timer.h"
#include "shared/answer_entry_start.h"
#include "shared/model/main_caption.h"
#include "shared/unsaved_answers.h"
#include "workstation/forms/work_area_picture.h"
#include "workstation/model/current_work.h"
#include "workstation/model/header_picture.h"
#include "workstation/model/norm_standard_file.h"
#include "workstation/model/record_file.h"
#include "workstation/model/results.h"
#include "workstation/model/session.h"
#include "workstation/model/session_documents.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using pellix::ui::Guard;
using pellix::ui::RunGuarded;
using pellix::ui::ToQString;

TMainForm::TMainForm(pellix::Session& session, QWidget* parent)
    : QMainWindow(parent), session_(session),
      answerEntry_(new pellix::AnswerEntryStart(session.BookletMode, *this)) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QString::fromUtf8(pellix::kMainCaption));

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  BuildLoginPanel(central);
  BuildToolBar(central);
  BuildWorkArea(central);
  layout->addWidget(Panel3, 0, Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(Panel1);
  layout->addWidget(Panel2, 1);
  layout->addStretch();
  setCentralWidget(central);
  BuildMenus();
  UpdateCommands(); // none until the login

  // The guide's blinking, while the tool bar is shown and a caption blinks
  // or waits to be restored.
  Timer1 = new pellix::ui::ShownTimer(*this, "Timer1", 500, [this] { return GuideBlinks(); });
  connect(Timer1, &QTimer::timeout, this, Guard([this] { Timer1Timer(); }));

  hotKey_ = new pellix::ui::GlobalHotKey(this, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F10),
                                         [this] { HotKeyPressed(); });
  recordLoaded_ = session_.Events.Subscribe(pellix::ModelEvent::RecordLoaded, [this] { SetExamCaption(); });
  RunCreationSteps();
}

TMainForm::~TMainForm() = default;

void TMainForm::RunCreationSteps() {
  // The steps do not depend on each other: a failed one is shown and the
  // next one runs.
  const std::string programFolder =
      session_.ProgramFolder.empty() ? pellix::DefaultProgramFolder() : session_.ProgramFolder;
  const std::string headerFolder =
      session_.HeaderFolder.empty() ? pellix::DefaultHeaderFolder() : session_.HeaderFolder;
  RunGuarded([&] { pellix::LoadNormStandardAtStart(programFolder, session_.NormStandard); });
  session_.ProgramFolder = programFolder;
  session_.HeaderFolder = headerFolder;
  session_.WizardStep = 0;
  RunGuarded([&] { pellix::InstallNewHeaderPicture(headerFolder); });
  // Copies of records and settings that a crashed save left behind.
  pellix::RemoveStaleTemporaryFiles(programFolder, true);
}

void TMainForm::BuildLoginPanel(QWidget* central) {
  Panel3 = new QWidget(central);
  Panel3->setObjectName(QStringLiteral("Panel3"));
  auto* loginLayout = new QHBoxLayout(Panel3);
  QFont bold = font();
  bold.setBold(true);
  Label6 = new QLabel(QStringLiteral("jelszó:"), Panel3);
  Label6->setObjectName(QStringLiteral("Label6"));
  Label6->setFont(bold);
  Edit2 = new QLineEdit(Panel3);
  Edit2->setObjectName(QStringLiteral("Edit2"));
  Edit2->setFont(bold);
  Edit2->setEchoMode(QLineEdit::Password);
  Edit2->setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // "*", not the style's dot
  loginLayout->addWidget(Label6);
  loginLayout->addWidget(Edit2);
  connect(Edit2, &QLineEdit::textChanged, this, Guard([this] { Edit2Change(); }));
}

QToolButton* TMainForm::AddSpeedButton(const char* name, const QString& caption, const QString& hint) {
  auto* button = new QToolButton(Panel1);
  button->setObjectName(QLatin1String(name));
  button->setText(caption);
  captions_.insert(button, caption);
  button->setToolTip(hint);
  button->setCheckable(true);
  button->setAutoRaise(true);
  button->setMinimumSize(72, 40);
  Panel1->layout()->addWidget(button);
  return button;
}

void TMainForm::BuildToolBar(QWidget* central) {
  Panel1 = new QWidget(central);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  auto* bar = new QHBoxLayout(Panel1);
  bar->setContentsMargins(4, 2, 4, 2);
  bar->setSpacing(2);

  SpeedButton11 = AddSpeedButton("SpeedButton11", QString(), QStringLiteral("Pellix varázsló"));
  SpeedButton11->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
  SpeedButton11->setIconSize(QSize(28, 28));
  SpeedButton1 = AddSpeedButton("SpeedButton1", QStringLiteral("új Pellix"),
                                QStringLiteral("új Pellix vizsgálatot kezdeményez"));
  SpeedButton4 = AddSpeedButton("SpeedButton4", QStringLiteral("megnyit"),
                                QStringLiteral("megnyit egy vizsgálati jkv.-t az archívumból"));
  SpeedButton9 =
      AddSpeedButton("SpeedButton9", QStringLiteral("k-robot"), QStringLiteral("szakirodalom összegyűjtése"));
  SpeedButton10 = AddSpeedButton("SpeedButton10", QStringLiteral("szerkeszt"),
                                 QStringLiteral("Jkv szerkesztése WinWord-del"));
  SpeedButton5 = AddSpeedButton("SpeedButton5", QStringLiteral("HTML"),
                                QStringLiteral("Jkv nyomtatása internet böngészővel"));
  SpeedButton12 = AddSpeedButton("SpeedButton12", QStringLiteral("V1..V6"), QString());
  SpeedButton2 = AddSpeedButton("SpeedButton2", QStringLiteral("szem. adat"),
                                QStringLiteral("kitölti a személyi adatokat"));
  SpeedButton3 =
      AddSpeedButton("SpeedButton3", QStringLiteral("vizsg."), QStringLiteral("beviszi a válaszokat"));
  SpeedButton6 = AddSpeedButton("SpeedButton6", QStringLiteral("profillap"),
                                QStringLiteral("megnézi a kész profillapot"));
  SpeedButton7 = AddSpeedButton("SpeedButton7", QStringLiteral("vélemény"),
                                QStringLiteral("megírja az összefoglaló véleményt"));
  SpeedButton8 =
      AddSpeedButton("SpeedButton8", QStringLiteral("notesz"), QStringLiteral("kiszámolt skálaértékek"));
  bar->addStretch();

  // Every button but the guide's is in one group: the one clicked last stays
  // pressed. The guide button toggles on its own.
  toolGroup_ = new QButtonGroup(this);
  toolGroup_->setExclusive(true);
  for (QToolButton* button :
       {SpeedButton1, SpeedButton4, SpeedButton9, SpeedButton10, SpeedButton5, SpeedButton12, SpeedButton2,
        SpeedButton3, SpeedButton6, SpeedButton7, SpeedButton8})
    toolGroup_->addButton(button);

  // The buttons of an open examination wait for the first close of the
  // personal-data dialog; the whole bar waits for the login (UpdateCommands).
  for (QToolButton* button : PersonalDataButtons())
    button->setEnabled(false);

  connect(SpeedButton11, &QToolButton::clicked, this, Guard([this] { SpeedButton11Click(); }));
  connect(SpeedButton3, &QToolButton::clicked, this, Guard([this] { SpeedButton3Click(); }));
  connect(SpeedButton12, &QToolButton::clicked, this, Guard([this] { SpeedButton12Click(); }));
  Panel1->hide();
}

void TMainForm::BuildWorkArea(QWidget* central) {
  Panel2 = new QWidget(central);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Image1 = new QLabel(Panel2);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setPixmap(WorkAreaPicture());
  Image1->setScaledContents(true);
  Image1->setMinimumSize(1, 1);
  Memo1 = new QPlainTextEdit(Panel2);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->hide();
  // The picture fills the area; the guide's memo lies over its top left.
  auto* grid = new QGridLayout(Panel2);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(Image1, 0, 0, 2, 2);
  Memo1->setFixedSize(420, 260);
  grid->addWidget(Memo1, 0, 0, Qt::AlignLeft | Qt::AlignTop);
  grid->setRowStretch(1, 1);
  grid->setColumnStretch(1, 1);
  Panel2->hide();
}

QAction* TMainForm::AddItem(QMenu* menu, const char* name, const QString& caption) {
  auto* item = menu->addAction(caption);
  item->setObjectName(QLatin1String(name));
  commands_->addAction(item);
  return item;
}

void TMainForm::Connect(QAction* item, QToolButton* button, void (TMainForm::*handler)()) {
  if (item)
    connect(item, &QAction::triggered, this, Guard([this, handler] { (this->*handler)(); }));
  if (button)
    connect(button, &QToolButton::clicked, this, Guard([this, handler] { (this->*handler)(); }));
}

void TMainForm::BuildMenus() {
  // Every menu and item is a command of the group, which is enabled only
  // while the examiner is in charge; an item's own state (the examination
  // modes, waiting for a code) holds within it.
  commands_ = new QActionGroup(this);
  commands_->setObjectName(QStringLiteral("commands"));
  commands_->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
  struct MenuSpec {
    const char* name;
    const char* caption;
  };
  const MenuSpec menus[] = {{"fjlmveletek1", "&fájlműveletek"},
                            {"vizsglat1", "&vizsgálat"},
                            {"statisztika1", "&statisztika"},
                            {"belltsok1", "&beállítások"},
                            {"sg1", "&súgó"}};
  for (const auto& entry : menus) {
    QMenu* menu = menuBar()->addMenu(QString::fromUtf8(entry.caption));
    menu->setObjectName(QLatin1String(entry.name));
    menu->menuAction()->setObjectName(QLatin1String(entry.name) + QLatin1String("Item"));
    commands_->addAction(menu->menuAction());
    menus_ << menu;
  }
  QMenu* file = menus_[0];
  QMenu* exam = menus_[1];
  QMenu* stat = menus_[2];
  QMenu* settings = menus_[3];
  QMenu* help = menus_[4];

  Connect(AddItem(file, "jPellix1", QStringLiteral("új Pellix")), SpeedButton1,
          &TMainForm::SpeedButton1Click);
  Connect(AddItem(file, "megyit1", QStringLiteral("megyitás")), SpeedButton4, &TMainForm::megyit1Click);
  file->addSeparator();
  Connect(AddItem(file, "nyomtatsWinWorddel1", QStringLiteral("nyomtatás WinWord-del")), SpeedButton10,
          &TMainForm::nyomtatsWinWorddel1Click);
  Connect(AddItem(file, "ACoutput1", QStringLiteral("AC output")), nullptr, &TMainForm::ACoutput1Click);
  Connect(AddItem(file, "VeluneQELoutput1", QStringLiteral("Velune QEL output")), nullptr,
          &TMainForm::VeluneQELoutput1Click);
  Connect(AddItem(file, "erssgekgyengesgek1", QStringLiteral("erősségek, gyengeségek")), nullptr,
          &TMainForm::erssgekgyengesgek1Click);
  Connect(AddItem(file, "HTMLnyomtatsa1", QStringLiteral("HTML nyomtatása")), SpeedButton5,
          &TMainForm::HTMLnyomtatsa1Click);
  QAction* wizfile = AddItem(file, "wizfilementse1", QStringLiteral("wizfile mentése"));
  wizfile->setVisible(false);
  Connect(wizfile, nullptr, &TMainForm::wizfilementse1Click);
  file->addSeparator();
  Connect(AddItem(file, "kilp1", QStringLiteral("kilép")), nullptr, &TMainForm::kilp1Click);

  Connect(AddItem(exam, "szemlyiadatok1", QStringLiteral("személyi adatok")), SpeedButton2,
          &TMainForm::szemlyiadatok1Click);
  vizsglatVSZagpeltt1 = AddItem(exam, "vizsglatVSZagpeltt1", QStringLiteral("vizsgálat (VSZ. a gép előtt)"));
  vizsglatfzetbl1 = AddItem(exam, "vizsglatfzetbl1", QStringLiteral("vizsgálat (füzetből)"));
  QAction* postTest = AddItem(exam, "uttesztmegnemvlaszoltkrdsekptlsa1",
                              QStringLiteral("utóteszt (meg nem válaszolt kérdések pótlása)"));
  exam->addSeparator();
  Connect(AddItem(exam, "profilsklkegyttjrsok1", QStringLiteral("profil, skálák, együttjárások")),
          SpeedButton6, &TMainForm::profilsklkegyttjrsok1Click);
  Connect(AddItem(exam, "mutasdasklaitemeket1", QStringLiteral("mutasd a skálaitem-eket!")), nullptr,
          &TMainForm::mutasdasklaitemeket1Click);
  Connect(AddItem(exam, "vlemnymegrsa1", QStringLiteral("vélemény megírása")), SpeedButton7,
          &TMainForm::vlemnymegrsa1Click);
  Connect(AddItem(exam, "keresrobot1", QStringLiteral("keresőrobot")), SpeedButton9,
          &TMainForm::keresrobot1Click);
  Connect(AddItem(exam, "noteszcsakolvassra1", QStringLiteral("notesz (csak olvasásra)")), SpeedButton8,
          &TMainForm::noteszcsakolvassra1Click);
  Connect(AddItem(exam, "noteszszerkesztse1", QStringLiteral("notesz szerkesztése")), nullptr,
          &TMainForm::noteszszerkesztse1Click);
  QAction* brasko = AddItem(exam, "BraskoOlvikkrse1", QStringLiteral("Brasko Olvik kérése"));
  brasko->setVisible(false);
  Connect(brasko, nullptr, &TMainForm::BraskoOlvikkrse1Click);

  Connect(AddItem(stat, "aktulisjkvcsatolsa1", QStringLiteral("aktuális jkv. csatolása")), nullptr,
          &TMainForm::aktulisjkvcsatolsa1Click);
  Connect(AddItem(stat, "rgijkvekcsoportoscsatolsa1", QStringLiteral("régi jkv-ek csoportos csatolása")),
          nullptr, &TMainForm::rgijkvekcsoportoscsatolsa1Click);

  Connect(AddItem(settings, "jelszo", QStringLiteral("jelszó")), nullptr, &TMainForm::jelszoClick);
  Connect(AddItem(settings, "standardvlasztsa1", QStringLiteral("standard választása")), nullptr,
          &TMainForm::standardvlasztsa1Click);

  Connect(AddItem(help, "AzegyesJUBsklkjelentse1", QStringLiteral("Az egyes JUB-skálák jelentése")), nullptr,
          &TMainForm::AzegyesJUBsklkjelentse1Click);
  Connect(
      AddItem(help, "tmutataJUBprofilrtelmezshez1", QStringLiteral("Útmutató a JUB-profil értelmezéséhez")),
      nullptr, &TMainForm::tmutataJUBprofilrtelmezshez1Click);
  help->addSeparator();
  Connect(AddItem(help, "aprogramnvjegye1", QStringLiteral("a program névjegye")), nullptr,
          &TMainForm::aprogramnvjegye1Click);

  // The pop-up of "vizsg.": the examination modes.
  PopupMenu2 = new QMenu(this);
  PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
  VSZagpeltt1 = AddItem(PopupMenu2, "VSZagpeltt1", QStringLiteral("VSZ. a gép előtt"));
  fzetbl1 = AddItem(PopupMenu2, "fzetbl1", QStringLiteral("füzetből"));
  QAction* postTestPopup = AddItem(PopupMenu2, "utteszt1", QStringLiteral("utóteszt"));

  Connect(vizsglatVSZagpeltt1, nullptr, &TMainForm::vizsglatVSZagpeltt1Click);
  Connect(VSZagpeltt1, nullptr, &TMainForm::vizsglatVSZagpeltt1Click);
  Connect(vizsglatfzetbl1, nullptr, &TMainForm::vizsglatfzetbl1Click);
  Connect(fzetbl1, nullptr, &TMainForm::vizsglatfzetbl1Click);
  Connect(postTest, nullptr, &TMainForm::uttesztmegnemvlaszoltkrdsekptlsa1Click);
  Connect(postTestPopup, nullptr, &TMainForm::uttesztmegnemvlaszoltkrdsekptlsa1Click);
  // Both examination modes wait for a personal-data close with a code.
  for (QAction* item : ExaminationModeItems())
    item->setEnabled(false);
}

std::array<QToolButton*, 8> TMainForm::PersonalDataButtons() const {
  return {SpeedButton9, SpeedButton10, SpeedButton2, SpeedButton3,
          SpeedButton5, SpeedButton6,  SpeedButton7, SpeedButton8};
}

std::array<QAction*, 4> TMainForm::ExaminationModeItems() const {
  return {vizsglatVSZagpeltt1, vizsglatfzetbl1, VSZagpeltt1, fzetbl1};
}

void TMainForm::SetCommandLine(pellix::CommandLine commandLine) { commandLine_ = std::move(commandLine); }

void TMainForm::SetLoginText(const QString& text) { Edit2->setText(text); }

// --- Login ------------------------------------------------------------------

void TMainForm::Edit2Change() {
  if (loggedIn_ || !session_.ProgramPassword.Matches(Edit2->text().toStdString()))
    return;
  loggedIn_ = true;
  {
    // The password leaves the field: the panel is never shown again.
    const QSignalBlocker quiet(Edit2);
    Edit2->clear();
  }
  // A record that cannot be read shows its error; the login completes.
  if (const auto record = commandLine_.RecordToOpen())
    RunGuarded([&] { OpenRecord(*record); });
  Panel3->hide();
  Panel1->show();
  Panel2->show();
  UpdateCommands();
  Timer1->Update();
}

void TMainForm::UpdateCommands() {
  // Not before the login, and not while the examined person answers at the
  // computer: the commands themselves, so that no way of asking for one (an
  // accessibility client's press, a trigger) reaches a hidden or locked one.
  const bool inCharge = loggedIn_ && !ExamineeTestRunning();
  commands_->setEnabled(inCharge);
  Panel1->setEnabled(inCharge);
}

void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  UpdateCommands();
}

void TMainForm::hideEvent(QHideEvent* event) {
  QMainWindow::hideEvent(event);
  UpdateCommands();
}

void TMainForm::OpenRecord(const std::string& path) {
  // ReadRecord's RecordLoaded event sets the caption.
  if (pellix::ReadRecord(session_, path))
    ShowPersonalData();
}

void TMainForm::ShowPersonalData() { emit personalDataRequested(); }

bool TMainForm::MayStepPast(pellix::StepPastUnsavedAnswers step) {
  return !session_.AnswersUnsaved || pellix::MayStepPastUnsavedAnswers(this, step, [this] {
    return RunGuarded([this] { pellix::WriteRecord(session_, session_.Exam.ExamCode); });
  });
}

void TMainForm::SetExamCaption() { setWindowTitle(ToQString(pellix::ExamCaption(session_.Exam))); }

void TMainForm::EnablePersonalDataButtons() {
  for (QToolButton* button : PersonalDataButtons())
    button->setEnabled(true);
}

void TMainForm::EnableExaminationCommands() {
  SpeedButton3->setEnabled(true);
  SpeedButton7->setEnabled(true);
  for (QAction* item : ExaminationModeItems())
    item->setEnabled(true);
}

// --- Hot key ------------------------------------------------------------------

bool TMainForm::ExamineeTestRunning() const {
  // The test at the computer hides the main window until the examined
  // person's exit is approved with the password. The login switch logs in
  // before the window is first shown: that is no test.
  return loggedIn_ && isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide);
}

bool TMainForm::HotKeyNeedsPassword() const { return !loggedIn_ || ExamineeTestRunning(); }

void TMainForm::HotKeyPressed() {
  if (hotKeyBusy_)
    return;
  hotKeyBusy_ = true;
  const struct Release {
    bool& flag;
    ~Release() { flag = false; }
  } release{hotKeyBusy_};
  // Neither an unknown user nor the examined person may reach the archive
  // export, which also ends the program.
  if (HotKeyNeedsPassword() && !(hotKeyPasswordPrompt_ && hotKeyPasswordPrompt_()))
    return;
  // The export loads records in place of the open examination and ends the program.
  if (!MayStepPast(pellix::StepPastUnsavedAnswers::LoadRecords))
    return;
  emit exportRequested();
}

// --- Guide --------------------------------------------------------------------

bool TMainForm::ApplyGuideEvent(pellix::GuideEvent event) {
  const pellix::GuideMove move = pellix::MoveGuide(session_.WizardStep, event);
  ShowGuideMove(move);
  return move.moved;
}

void TMainForm::ShowGuideMove(const pellix::GuideMove& move) {
  if (move.memo == pellix::GuideMove::Show::Shown)
    Memo1->show();
  else if (move.memo == pellix::GuideMove::Show::Hidden)
    Memo1->hide();
  if (move.button != pellix::GuideMove::Button::Keep)
    SpeedButton11->setChecked(move.button == pellix::GuideMove::Button::Pressed);
  if (move.showStep)
    ShowWizardStep();
  Timer1->Update();
}

void TMainForm::ShowWizardStep() { pellix::ui::SetMemoLines(*Memo1, pellix::LoadGuideStep(session_)); }

void TMainForm::SpeedButton11Click() { ApplyGuideEvent(pellix::GuideEvent::GuideButton); }

bool TMainForm::GuideBlinks() const {
  if (Panel1->isHidden())
    return false; // before the login nothing of it is shown
  const auto& steps = pellix::GuideBlink::kEntrySteps;
  if (std::find(steps.begin(), steps.end(), session_.WizardStep) != steps.end())
    return true;
  for (std::size_t i = 0; i < steps.size(); ++i)
    if (blink_.IsBlank(i))
      return true; // restored at the next tick
  return false;
}

void TMainForm::Timer1Timer() {
  // The buttons of the guide's entries, in the order of GuideBlink::kEntrySteps.
  const std::array<std::array<QToolButton*, 2>, pellix::GuideBlink::kEntrySteps.size()> entries = {{
      {SpeedButton1, nullptr},
      {SpeedButton3, nullptr},
      {SpeedButton6, nullptr},
      {SpeedButton9, nullptr},
      {SpeedButton7, nullptr},
      {SpeedButton5, SpeedButton10},
  }};
  blink_.Tick(session_.WizardStep);
  for (std::size_t i = 0; i < entries.size(); ++i)
    for (QToolButton* button : entries[i])
      if (button)
        button->setText(blink_.IsBlank(i) ? QString() : captions_.value(button));
}

void TMainForm::wizfilementse1Click() { pellix::SaveGuideStep(session_, pellix::ui::MemoLines(*Memo1)); }

// --- Commands -----------------------------------------------------------------

void TMainForm::SpeedButton1Click() {
  // The new examination: fields reset, the personal data asked for, then the
  // notebook and opinion started with the code given there.
  // The reset's event makes the answer window show the reset answers.
  if (!MayStepPast(pellix::StepPastUnsavedAnswers::NewExamination))
    return;
  pellix::ResetExamination(session_);
  ShowPersonalData();
  pellix::StartCurrentWork(session_);
}

void TMainForm::megyit1Click() {
  if (MayStepPast(pellix::StepPastUnsavedAnswers::LoadRecords))
    emit openRecordRequested();
}

void TMainForm::nyomtatsWinWorddel1Click() {
  // The hand-over's document is made from the current-work files.
  if (!pellix::CurrentWorkIsThisRuns(session_))
    return;
  ApplyGuideEvent(pellix::GuideEvent::WordHandOver);
  emit wordHandOverRequested();
}

void TMainForm::OpenDocument(const std::string& path) {
  // The shell's failure to open a document is not reported.
  pellix::ui::Services().ShellOpen(ToQString(path));
}

void TMainForm::HTMLnyomtatsa1Click() {
  // A failed scoring has shown its messages; no document then carries scores
  // that are not this examination's.
  if (pellix::ComputeResults(session_) != pellix::ScoringStatus::Done)
    return;
  ApplyGuideEvent(pellix::GuideEvent::ProfileDocument);
  OpenDocument(pellix::WriteProfileHtml(session_.Exam, session_.Scores, pellix::DocumentInputsOf(session_)));
}

void TMainForm::VeluneQELoutput1Click() {
  // The scores as last computed; none while the examination has no answers.
  if (const auto path = pellix::WriteJobProfileDocument(session_))
    OpenDocument(*path);
}

void TMainForm::ACoutput1Click() {
  // The scores as last computed; none while the examination has no answers.
  if (const auto path = pellix::WriteCompetencyDocument(session_))
    OpenDocument(*path);
}

void TMainForm::erssgekgyengesgek1Click() { emit strengthsRequested(); }

void TMainForm::kilp1Click() { close(); }

void TMainForm::szemlyiadatok1Click() { ShowPersonalData(); }

void TMainForm::SpeedButton3Click() {
  // The button's place within the tool bar taken as a screen point: its left
  // edge, and its bottom edge plus 20.
  PopupMenu2->popup(QPoint(SpeedButton3->x(), SpeedButton3->y() + SpeedButton3->height() + 20));
}

void TMainForm::vizsglatVSZagpeltt1Click() {
  // The main window comes back when the examined person's exit is approved
  // with the password.
  if (MayStepPast(pellix::StepPastUnsavedAnswers::Test))
    answerEntry_->Start(pellix::TestMode::AtComputer);
}

void TMainForm::vizsglatfzetbl1Click() {
  if (MayStepPast(pellix::StepPastUnsavedAnswers::Test))
    answerEntry_->Start(pellix::TestMode::FromBooklet);
}

void TMainForm::uttesztmegnemvlaszoltkrdsekptlsa1Click() {
  if (MayStepPast(pellix::StepPastUnsavedAnswers::Test))
    answerEntry_->Start(pellix::TestMode::PostTest);
}

void TMainForm::profilsklkegyttjrsok1Click() { emit diagramsRequested(); }

void TMainForm::mutasdasklaitemeket1Click() { emit itemViewerRequested(); }

// The notebook and the opinion show and save the current-work files, which
// before the first new or opened examination of the run are another's.
void TMainForm::vlemnymegrsa1Click() {
  if (pellix::CurrentWorkIsThisRuns(session_))
    emit opinionRequested();
}

void TMainForm::keresrobot1Click() { emit literatureCollectionRequested(); }

void TMainForm::noteszcsakolvassra1Click() {
  if (pellix::CurrentWorkIsThisRuns(session_))
    emit notebookRequested(true);
}

void TMainForm::noteszszerkesztse1Click() {
  if (pellix::CurrentWorkIsThisRuns(session_))
    emit notebookRequested(false);
}

void TMainForm::BraskoOlvikkrse1Click() { emit interpretationGeneratorRequested(); }

void TMainForm::aktulisjkvcsatolsa1Click() { emit statisticsRequested(); }

void TMainForm::rgijkvekcsoportoscsatolsa1Click() {
  // The group attach loads its records in place of the open examination.
  if (MayStepPast(pellix::StepPastUnsavedAnswers::LoadRecords))
    emit groupAttachRequested();
}

void TMainForm::SpeedButton12Click() {
  // As with the HTML document, a failed scoring shows no other examination's
  // leader scales.
  if (pellix::ComputeResults(session_) == pellix::ScoringStatus::Done)
    emit leaderScalesRequested();
}

void TMainForm::jelszoClick() { emit passwordChangeRequested(); }

void TMainForm::standardvlasztsa1Click() { emit normStandardRequested(); }

void TMainForm::aprogramnvjegye1Click() { emit aboutRequested(); }

void TMainForm::ShowBigHelp(const char* file) { emit bigHelpRequested(session_.Path(file)); }

void TMainForm::AzegyesJUBsklkjelentse1Click() { ShowBigHelp("help/h_jubsk.txt"); }

void TMainForm::tmutataJUBprofilrtelmezshez1Click() { ShowBigHelp("help/h_utmut.txt"); }

void TMainForm::closeEvent(QCloseEvent* event) {
  if (!MayStepPast(pellix::StepPastUnsavedAnswers::Quit)) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
  // Closing the main window ends the program, whatever else is open.
  if (event->isAccepted())
    QCoreApplication::quit();
}
