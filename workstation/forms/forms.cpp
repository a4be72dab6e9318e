#include "workstation/forms/forms.h"

#include "platform/ui/error_box.h"
#include "platform/ui/window_wiring.h"
#include "shared/answer_entry_start.h"
#include "shared/befejez.h"
#include "shared/bevhelp.h"
#include "shared/hatter.h"
#include "shared/instruk.h"
#include "shared/proghiba.h"
#include "shared/utoteszt.h"
#include "workstation/forms/about.h"
#include "workstation/forms/answer_companions.h"
#include "workstation/forms/bevitel.h"
#include "workstation/forms/brasko.h"
#include "workstation/forms/csatdiag.h"
#include "workstation/forms/csopcsat.h"
#include "workstation/forms/datcsinal.h"
#include "workstation/forms/diag.h"
#include "workstation/forms/ezaz.h"
#include "workstation/forms/help.h"
#include "workstation/forms/jelszo.h"
#include "workstation/forms/kalend.h"
#include "workstation/forms/kodkell.h"
#include "workstation/forms/main.h"
#include "workstation/forms/megnyit.h"
#include "workstation/forms/nagyhelp.h"
#include "workstation/forms/notesz.h"
#include "workstation/forms/overwrite.h"
#include "workstation/forms/pw.h"
#include "workstation/forms/robot.h"
#include "workstation/forms/skmutat.h"
#include "workstation/forms/standval.h"
#include "workstation/forms/stat.h"
#include "workstation/forms/statmutat.h"
#include "workstation/forms/szemadat.h"
#include "workstation/forms/ujstat.h"
#include "workstation/forms/v1_v6.h"
#include "workstation/forms/velemeny.h"
#include "workstation/forms/velunekieg.h"
#include "workstation/forms/vv_lista.h"
#include "workstation/forms/wordcsat.h"
#include "workstation/model/program_password.h"
#include "workstation/model/session.h"

namespace pellix {
namespace {

using ui::Call;
using ui::Create;
using ui::Wire;

// The notice box lives in shared/ (the client has it too) and needs no session.
void CreateProgHibaForm(Session&, Forms& forms, QWidget* parent) {
  forms.ProgHibaForm = new TProgHibaForm(parent);
}

// The notice of the links imitation needs no session.
void CreateEzAzForm(Session&, Forms& forms, QWidget* parent) { forms.EzAzForm = new TEzAzForm(parent); }

// The result window of the group attach needs no session.
void CreateStatMutatForm(Session&, Forms& forms, QWidget* parent) {
  forms.StatMutatForm = new TStatMutatForm(parent);
}

// --- Wiring ----------------------------------------------------------------
// Each function connects the signals of one window. The window a signal
// addresses is looked up when the signal fires: it may come later in the
// start order, and a test may leave it out.

// The help window with a text, modally or without waiting (beside the modal
// dialog that asked for it).
void ShowHelpText(Forms& forms, const std::string& path, bool modal) {
  if (forms.HelpForm)
    forms.HelpForm->ShowHelp(path, modal);
}

void ConnectMainForm(TMainForm& main, Forms& forms) {
  using ui::Form;
  QObject::connect(&main, &TMainForm::personalDataRequested, &main,
                   Call(forms, &Forms::SzemAd, &Form::ShowModal));
  QObject::connect(&main, &TMainForm::openRecordRequested, &main,
                   Call(forms, &Forms::MegnyitForm, &Form::ShowModal));
  ConnectAnswerEntry(
      main.AnswerEntry(), [&forms] { return forms.HatterForm; }, [&forms] { return forms.UtotesztForm; },
      [&forms]() -> Form* { return forms.BevitelForm; });
  QObject::connect(&main, &TMainForm::diagramsRequested, &main,
                   Call(forms, &Forms::DiagForm, &Form::ShowNonModal));
  QObject::connect(&main, &TMainForm::strengthsRequested, &main,
                   Call(forms, &Forms::VeluneKiegForm, &Form::ShowModal));
  QObject::connect(&main, &TMainForm::passwordChangeRequested, &main,
                   Call(forms, &Forms::PwForm, &Form::ShowModal));
  QObject::connect(&main, &TMainForm::normStandardRequested, &main,
                   Call(forms, &Forms::StandValForm, &Form::ShowModal));
  QObject::connect(&main, &TMainForm::aboutRequested, &main,
                   Call(forms, &Forms::AboutForm, &Form::ShowModal));
  QObject::connect(&main, &TMainForm::bigHelpRequested, &main,
                   Call(forms, &Forms::NagyHelpForm, &TNagyHelpForm::ShowHelpFile));
  QObject::connect(&main, &TMainForm::opinionRequested, &main,
                   Call(forms, &Forms::VelemenyForm, &Form::ShowModal));
  QObject::connect(&main, &TMainForm::literatureCollectionRequested, &main,
                   Call(forms, &Forms::RobotForm, &Form::ShowNonModal));
  QObject::connect(&main, &TMainForm::notebookRequested, &main, [&forms](bool readOnly) {
    if (TNoteszForm* notebook = forms.NoteszForm) {
      notebook->SetReadOnly(readOnly);
      notebook->ShowModal();
    }
  });
  QObject::connect(&main, &TMainForm::interpretationGeneratorRequested, &main,
                   Call(forms, &Forms::BraskoForm, &Form::ShowModal));
  QObject::connect(&main, &TMainForm::itemViewerRequested, &main,
                   Call(forms, &Forms::SkMutatForm, &Form::ShowNonModal));
  QObject::connect(&main, &TMainForm::leaderScalesRequested, &main,
                   Call(forms, &Forms::v1_v6_Form, &Form::ShowModal));
  QObject::connect(&main, &TMainForm::wordHandOverRequested, &main,
                   Call(forms, &Forms::WordCsatForm, &Form::ShowNonModal));
  QObject::connect(&main, &TMainForm::statisticsRequested, &main,
                   Call(forms, &Forms::StatForm, &Form::ShowModal));
  QObject::connect(&main, &TMainForm::groupAttachRequested, &main,
                   Call(forms, &Forms::CsopCsatForm, &Form::ShowModal));
  QObject::connect(&main, &TMainForm::exportRequested, &main,
                   Call(forms, &Forms::DatCsinalForm, &Form::ShowModal));
  // While the prompt is already asking (the answer window's exit), the key
  // gets no answer of its own. A right answer keeps the test's windows.
  main.SetHotKeyPasswordPrompt(
      [&forms] { return forms.JelszoForm && !forms.JelszoForm->isVisible() && forms.JelszoForm->Ask(); });
}

void ConnectBevitelForm(TBevitelForm& answers, Forms& forms) {
  using ui::Form;
  QObject::connect(&answers, &TBevitelForm::instructionsRequested, &answers,
                   Call(forms, &Forms::InstrukForm, &Form::ShowModal));
  QObject::connect(&answers, &TBevitelForm::keyHelpRequested, &answers,
                   Call(forms, &Forms::BevHelpForm, &Form::ShowModal));
  QObject::connect(&answers, &TBevitelForm::endOfTestNoticeRequested, &answers,
                   Call(forms, &Forms::BefejezForm, &Form::ShowModal));
  QObject::connect(&answers, &TBevitelForm::postTestRefreshRequested, &answers,
                   Call(forms, &Forms::UtotesztForm, &TUtotesztForm::Refresh));
  QObject::connect(&answers, &TBevitelForm::postTestCloseRequested, &answers,
                   Call(forms, &Forms::UtotesztForm, &Form::CloseForm));
  // A right password at the exit of a test at the computer brings back the
  // main window that the test hid.
  answers.SetPasswordPrompt([&forms] {
    if (!forms.JelszoForm || !forms.JelszoForm->Ask())
      return false;
    if (forms.MainForm)
      forms.MainForm->show();
    return true;
  });
  QObject::connect(&answers, &TBevitelForm::backgroundCloseRequested, &answers,
                   Call(forms, &Forms::HatterForm, &Form::CloseForm));
  QObject::connect(&answers, &TBevitelForm::guideMoved, &answers,
                   Call(forms, &Forms::MainForm, &TMainForm::ShowGuideMove));
  QObject::connect(&answers, &TBevitelForm::diagramsRequested, &answers,
                   Call(forms, &Forms::DiagForm, &Form::ShowModal));
}

void ConnectSzemAd(TSzemAd& dialog, Forms& forms) {
  using ui::Form;
  QObject::connect(&dialog, &TSzemAd::datePickerRequested, &dialog,
                   Call(forms, &Forms::KalendForm, &Form::ShowModal));
  QObject::connect(&dialog, &TSzemAd::examinerListRequested, &dialog,
                   Call(forms, &Forms::VV_lista, &Form::ShowModal));
  QObject::connect(&dialog, &TSzemAd::helpRequested, &dialog,
                   [&forms](const std::string& path) { ShowHelpText(forms, path, true); });
  QObject::connect(&dialog, &TSzemAd::codeRequiredWarningRequested, &dialog, [&forms, &dialog] {
    if (forms.KodKellForm)
      forms.KodKellForm->ShowBeside(dialog);
  });
  QObject::connect(&dialog, &TSzemAd::overwriteWarningRequested, &dialog,
                   Call(forms, &Forms::OverWriteForm, &TOverWriteForm::ShowCode));
  QObject::connect(&dialog, &TSzemAd::closing, &dialog,
                   Call(forms, &Forms::MainForm, &TMainForm::EnablePersonalDataButtons));
  QObject::connect(&dialog, &TSzemAd::guideMoved, &dialog,
                   Call(forms, &Forms::MainForm, &TMainForm::ShowGuideMove));
  QObject::connect(&dialog, &TSzemAd::closedWithCode, &dialog,
                   Call(forms, &Forms::MainForm, &TMainForm::EnableExaminationCommands));
  QObject::connect(&dialog, &TSzemAd::closedWithCode, &dialog,
                   Call(forms, &Forms::MainForm, &TMainForm::SetExamCaption));
  QObject::connect(&dialog, &TSzemAd::diagramsRequested, &dialog,
                   Call(forms, &Forms::DiagForm, &Form::ShowModal));
}

void ConnectDiagForm(TDiagForm& diagrams, Forms& forms) {
  QObject::connect(&diagrams, &TDiagForm::guideMoved, &diagrams,
                   Call(forms, &Forms::MainForm, &TMainForm::ShowGuideMove));
  // "kérdéslisták" shows the viewer; a pressed page 1 bar chooses its scale
  // there, whether the viewer is shown or not.
  QObject::connect(&diagrams, &TDiagForm::itemListsRequested, &diagrams,
                   Call(forms, &Forms::SkMutatForm, &ui::Form::ShowNonModal));
  QObject::connect(&diagrams, &TDiagForm::baseScaleChosen, &diagrams,
                   Call(forms, &Forms::SkMutatForm, &TSkMutatForm::ChooseScale));
  // A memo's text copied to the clipboard goes on into the notebook.
  QObject::connect(&diagrams, &TDiagForm::notebookAppendRequested, &diagrams,
                   Call(forms, &Forms::NoteszForm, &TNoteszForm::AppendClipboardToNotesz));
}

void ConnectStatForm(TStatForm& dialog, Forms& forms) {
  QObject::connect(&dialog, &TStatForm::helpRequested, &dialog,
                   [&forms](const std::string& path) { ShowHelpText(forms, path, false); });
}

void ConnectCsopCsatForm(TCsopCsatForm& dialog, Forms& forms) {
  QObject::connect(&dialog, &TCsopCsatForm::helpRequested, &dialog,
                   [&forms](const std::string& path) { ShowHelpText(forms, path, false); });
  QObject::connect(&dialog, &TCsopCsatForm::newFileRequested, &dialog,
                   Call(forms, &Forms::UjStatForm, &ui::Form::ShowModal));
  QObject::connect(&dialog, &TCsopCsatForm::resultRequested, &dialog,
                   Call(forms, &Forms::StatMutatForm, &TStatMutatForm::ShowFile));
}

void ConnectUjStatForm(TUjStatForm& dialog, Forms& forms) {
  // The new file becomes the group attach's target.
  QObject::connect(&dialog, &TUjStatForm::fileCreated, &dialog,
                   Call(forms, &Forms::CsopCsatForm, &TCsopCsatForm::SetTargetName));
}

void ConnectMegnyitForm(TMegnyitForm& dialog, Forms& forms) {
  // The record's personal-data dialog shows on top of the open-record dialog.
  QObject::connect(&dialog, &TMegnyitForm::recordChosen, &dialog,
                   Call(forms, &Forms::MainForm, &TMainForm::OpenRecord));
}

void ConnectOverWriteForm(TOverWriteForm& warning, Forms& forms) {
  // Every change of the code goes to the personal-data dialog, which checks it.
  QObject::connect(&warning, &TOverWriteForm::codeChanged, &warning,
                   Call(forms, &Forms::SzemAd, &TSzemAd::SetCodeText));
}

void ConnectKalendForm(TKalendForm& picker, Forms& forms) {
  QObject::connect(&picker, &TKalendForm::dateChosen, &picker,
                   Call(forms, &Forms::SzemAd, &TSzemAd::SetDateText));
}

// The notebook and the opinion. Their help opens over them modally: a window
// shown without waiting behind a modal one could be neither used nor closed.
void ConnectCurrentWorkText(TCurrentWorkTextForm& text, Forms& forms) {
  QObject::connect(&text, &TCurrentWorkTextForm::helpRequested, &text,
                   [&forms](const std::string& path) { ShowHelpText(forms, path, true); });
  QObject::connect(&text, &TCurrentWorkTextForm::guideMoved, &text,
                   Call(forms, &Forms::MainForm, &TMainForm::ShowGuideMove));
}

void ConnectRobotForm(TRobotForm& collection, Forms& forms) {
  // The notebook keeps the read-only setting its last opener gave it.
  QObject::connect(&collection, &TRobotForm::collected, &collection,
                   Call(forms, &Forms::NoteszForm, &ui::Form::ShowModal));
}

// The viewer's current item is the answer window's, also while that window
// is hidden.
void ConnectSkMutatForm(TSkMutatForm& viewer, Forms& forms) {
  QObject::connect(&viewer, &TSkMutatForm::itemLinesResetRequested, &viewer,
                   Call(forms, &Forms::BevitelForm, &TBevitelForm::ResetItemLabelTops));
  QObject::connect(&viewer, &TSkMutatForm::currentItemChanged, &viewer,
                   Call(forms, &Forms::BevitelForm, &TBevitelForm::ShowCurrentItem));
}

// The word-processor hand-over: "&Csatolások . . ." shows the links
// imitation, whose "F&rissítés" shows the notice, whose "rendben" closes the
// links imitation before the notice itself; "bezár" ends the guide.
void ConnectWordCsatForm(TWordCsatForm& handOver, Forms& forms) {
  QObject::connect(&handOver, &TWordCsatForm::linksRequested, &handOver,
                   Call(forms, &Forms::CsatDiagForm, &ui::Form::ShowModal));
  QObject::connect(&handOver, &TWordCsatForm::guideMoved, &handOver,
                   Call(forms, &Forms::MainForm, &TMainForm::ShowGuideMove));
}

void ConnectCsatDiagForm(TCsatDiagForm& links, Forms& forms) {
  QObject::connect(&links, &TCsatDiagForm::noticeRequested, &links,
                   Call(forms, &Forms::EzAzForm, &ui::Form::ShowModal));
}

void ConnectEzAzForm(TEzAzForm& notice, Forms& forms) {
  QObject::connect(&notice, &TEzAzForm::linksCloseRequested, &notice,
                   Call(forms, &Forms::CsatDiagForm, &ui::Form::CloseForm));
}

// --- Start-up order ---------------------------------------------------------

using StartRow = ui::StartRow<Session, Forms>;

// Start-up order. A window's creation may rely on the windows above it (the
// personal-data and open-record dialogs on the ProgramFolder that the main
// window sets, the group attach on the statistics window).
constexpr StartRow kStartOrder[] = {
    {1, "MainForm", Create<TMainForm, &Forms::MainForm>, Wire<&Forms::MainForm, ConnectMainForm>},
    {2, "BevitelForm", Create<TBevitelForm, &Forms::BevitelForm>,
     Wire<&Forms::BevitelForm, ConnectBevitelForm>},
    {3, "BevHelpForm", CreateBevHelpForm, nullptr},
    {4, "InstrukForm", CreateInstrukForm, nullptr},
    {5, "FigyForm", CreateFigyForm, nullptr},
    {6, "SzemAd", Create<TSzemAd, &Forms::SzemAd>, Wire<&Forms::SzemAd, ConnectSzemAd>},
    {7, "JelszoForm", Create<TJelszoForm, &Forms::JelszoForm>, nullptr},
    {8, "HatterForm", CreateHatterForm, nullptr},
    {9, "ProgHibaForm", CreateProgHibaForm, nullptr},
    {10, "DiagForm", Create<TDiagForm, &Forms::DiagForm>, Wire<&Forms::DiagForm, ConnectDiagForm>},
    {11, "HelpForm", Create<THelpForm, &Forms::HelpForm>, nullptr},
    {12, "KodKellForm", Create<TKodKellForm, &Forms::KodKellForm>, nullptr},
    {13, "MegnyitForm", Create<TMegnyitForm, &Forms::MegnyitForm>,
     Wire<&Forms::MegnyitForm, ConnectMegnyitForm>},
    {14, "VelemenyForm", Create<TVelemenyForm, &Forms::VelemenyForm>,
     Wire<&Forms::VelemenyForm, ConnectCurrentWorkText>},
    {15, "WordCsatForm", Create<TWordCsatForm, &Forms::WordCsatForm>,
     Wire<&Forms::WordCsatForm, ConnectWordCsatForm>},
    {16, "EzAzForm", CreateEzAzForm, Wire<&Forms::EzAzForm, ConnectEzAzForm>},
    {17, "CsatDiagForm", Create<TCsatDiagForm, &Forms::CsatDiagForm>,
     Wire<&Forms::CsatDiagForm, ConnectCsatDiagForm>},
    {18, "NoteszForm", Create<TNoteszForm, &Forms::NoteszForm>,
     Wire<&Forms::NoteszForm, ConnectCurrentWorkText>},
    {19, "AboutForm", Create<TAboutForm, &Forms::AboutForm>, nullptr},
    {20, "PwForm", Create<TPwForm, &Forms::PwForm>, nullptr},
    {21, "BefejezForm", CreateBefejezForm, nullptr},
    {22, "UtotesztForm", CreateUtotesztForm, nullptr},
    {23, "StatForm", Create<TStatForm, &Forms::StatForm>, Wire<&Forms::StatForm, ConnectStatForm>},
    {24, "NagyHelpForm", Create<TNagyHelpForm, &Forms::NagyHelpForm>, nullptr},
    {25, "RobotForm", Create<TRobotForm, &Forms::RobotForm>, Wire<&Forms::RobotForm, ConnectRobotForm>},
    {26, "VV_lista", Create<TVV_lista, &Forms::VV_lista>, nullptr},
    {27, "OverWriteForm", Create<TOverWriteForm, &Forms::OverWriteForm>,
     Wire<&Forms::OverWriteForm, ConnectOverWriteForm>},
    {28, "KalendForm", Create<TKalendForm, &Forms::KalendForm>, Wire<&Forms::KalendForm, ConnectKalendForm>},
    {29, "VeluneKiegForm", Create<TVeluneKiegForm, &Forms::VeluneKiegForm>, nullptr},
    {30, "CsopCsatForm", Create<TCsopCsatForm, &Forms::CsopCsatForm>,
     Wire<&Forms::CsopCsatForm, ConnectCsopCsatForm>},
    {31, "UjStatForm", Create<TUjStatForm, &Forms::UjStatForm>, Wire<&Forms::UjStatForm, ConnectUjStatForm>},
    {32, "StatMutatForm", CreateStatMutatForm, nullptr},
    {33, "StandValForm", Create<TStandValForm, &Forms::StandValForm>, nullptr},
    {34, "SkMutatForm", Create<TSkMutatForm, &Forms::SkMutatForm>,
     Wire<&Forms::SkMutatForm, ConnectSkMutatForm>},
    {35, "DatCsinalForm", Create<TDatCsinalForm, &Forms::DatCsinalForm>, nullptr},
    {36, "v1_v6_Form", Create<Tv1_v6_Form, &Forms::v1_v6_Form>, nullptr},
    {37, "BraskoForm", Create<TBraskoForm, &Forms::BraskoForm>, nullptr},
};
static_assert(std::size(kStartOrder) == 37);

// Comes after the 34th window: everything the login and the record reader
// need exists by then. A failed load skips the login switch.
constexpr int kPasswordStepAfter = 34;

void PasswordStep(Session& session, const CommandLine& commandLine, TMainForm& main) {
  session.ProgramPassword = LoadProgramPassword(session.Path(kPasswordFile));
  if (const auto password = commandLine.LoginPassword())
    main.SetLoginText(QString::fromStdString(*password));
}

} // namespace

void ConnectWindows(Forms& forms) {
  for (const StartRow& row : kStartOrder)
    if (row.wire)
      row.wire(forms);
}

ProgramWindows::ProgramWindows(Session& session, CommandLine commandLine) {
  ui::StartWindows<&Forms::MainForm>(kStartOrder, session, forms_, [&](int number) {
    if (number == 1) {
      main_.reset(forms_.MainForm);
      main_->SetCommandLine(commandLine);
    }
    if (number == kPasswordStepAfter)
      ui::RunGuarded([&] { PasswordStep(session, commandLine, *main_); });
  });
}

ProgramWindows::~ProgramWindows() {
  forms_ = Forms{};
  main_.reset();
}

} // namespace pellix
