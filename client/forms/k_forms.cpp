/*
 * Creates the client's windows one row at a time from a fixed start-order table and connects the
 * signals of the windows that have a wiring function. Each row's creator stores the new window in
 * a field of ClientForms. The lambdas here capture that struct by reference and read its fields
 * only when they run, so they reach windows from later rows, and they find nullptr for a window
 * whose creation failed. As row 1 finishes, the main window is handed to a unique_ptr. The
 * destructor empties the pointers before deleting it.
 */
#include "client/forms/k_forms.h"

#include "client/forms/internet.h"
#include "client/forms/k_about.h"
#include "client/forms/k_bevitel.h"
#include "client/forms/k_help.h"
#include "client/forms/k_kodkell.h"
#include "client/forms/k_main.h"
#include "client/forms/k_szemadat.h"
#include "client/model/client_session.h"
#include "platform/ui/window_wiring.h"
#include "shared/answer_entry_start.h"
#include "shared/befejez.h"
#include "shared/bevhelp.h"
#include "shared/figy.h"
#include "shared/hatter.h"
#include "shared/instruk.h"
#include "shared/proghiba.h"
#include "shared/utoteszt.h"

namespace pellix::client {
namespace {

using ui::Call;
using ui::Create;
using ui::CreateWithoutSession;
using ui::Wire;

// --- Creators of the answer window's companions -------------------------------
// They live in shared/ and take what they need as callbacks, which address the
// answer window of forms when they run.

void ShowCurrentItem(ClientForms& forms) {
  // The answer window's pointer stays nullptr when its creation failed, so every callback that
  // addresses it checks first.
  if (forms.BevitelForm)
    forms.BevitelForm->ShowCurrentItem();
}

// The instruction window reads its text files from the session's folder. Its first callback marks
// the instructions as shown in the answer window, and its second shows the current item there.
void CreateInstrukForm(ClientSession& session, ClientForms& forms, QWidget* parent) {
  forms.InstrukForm = new TInstrukForm(
      session.Folder, TInstrukForm::TextFiles::EditedInPlace,
      [&forms] {
        if (forms.BevitelForm)
          forms.BevitelForm->MarkInstructionsShown();
      },
      [&forms] { ShowCurrentItem(forms); }, parent);
}

// When the background window's callback runs, it brings the answer window up non-modally.
void CreateHatterForm(ClientSession&, ClientForms& forms, QWidget* parent) {
  forms.HatterForm = new THatterForm(
      [&forms] {
        if (forms.BevitelForm)
          forms.BevitelForm->ShowNonModal();
      },
      parent);
}

// The end-of-test notice's button reads "tovább", and its callback closes the answer window.
void CreateBefejezForm(ClientSession&, ClientForms& forms, QWidget* parent) {
  forms.BefejezForm = new TBefejezForm(
      QStringLiteral("tovább"),
      [&forms] {
        if (forms.BevitelForm)
          forms.BevitelForm->CloseForm();
      },
      parent);
}

// The post-test window gets an AnswerSession built from the examination's answers and the current
// item. Its callback shows that item in the answer window.
void CreateUtotesztForm(ClientSession& session, ClientForms& forms, QWidget* parent) {
  forms.UtotesztForm = new TUtotesztForm(
      AnswerSession(session.Exam.Answers, session.CurrentItem), [&forms] { ShowCurrentItem(forms); }, parent);
}

// --- Wiring ----------------------------------------------------------------
// Each function connects the signals of one window. The window a signal
// addresses is looked up when the signal fires.

void ConnectMainForm(TMainForm& main, ClientForms& forms) {
  using ui::Form;
  // With no answer window, the saver returns false, so MayStepPast in the main window treats the
  // answers as still unsaved.
  main.SetAnswerSaver([&forms] { return forms.BevitelForm && forms.BevitelForm->SaveAnswers(); });
  QObject::connect(&main, &TMainForm::examinationReset, &main,
                   Call(forms, &ClientForms::BevitelForm, &TBevitelForm::RebuildAnswerList));
  QObject::connect(&main, &TMainForm::personalDataRequested, &main,
                   Call(forms, &ClientForms::SzemAd, &Form::ShowModal));
  // Getters are passed rather than pointers because the background (7), post-test (13) and answer
  // (2) windows do not exist yet while row 1 is wired.
  ConnectAnswerEntry(
      main.AnswerEntry(), [&forms] { return forms.HatterForm; }, [&forms] { return forms.UtotesztForm; },
      [&forms]() -> Form* { return forms.BevitelForm; });
  QObject::connect(&main, &TMainForm::mailWindowRequested, &main,
                   Call(forms, &ClientForms::InternetForm, &Form::ShowModal));
  QObject::connect(&main, &TMainForm::aboutRequested, &main,
                   Call(forms, &ClientForms::AboutForm, &Form::ShowModal));
}

// Runs right after row 2, before the instruction (4), key-help (3), warning (5), notice (12),
// post-test (13) and mail (15) windows exist. This is why every target is looked up through Call
// when the signal fires.
void ConnectBevitelForm(TBevitelForm& answers, ClientForms& forms) {
  using ui::Form;
  QObject::connect(&answers, &TBevitelForm::instructionsRequested, &answers,
                   Call(forms, &ClientForms::InstrukForm, &Form::ShowModal));
  QObject::connect(&answers, &TBevitelForm::keyHelpRequested, &answers,
                   Call(forms, &ClientForms::BevHelpForm, &Form::ShowModal));
  QObject::connect(&answers, &TBevitelForm::endOfTestNoticeRequested, &answers,
                   Call(forms, &ClientForms::BefejezForm, &Form::ShowModal));
  QObject::connect(&answers, &TBevitelForm::earlyCloseWarningRequested, &answers,
                   Call(forms, &ClientForms::FigyForm, &Form::ShowModal));
  QObject::connect(&answers, &TBevitelForm::postTestRefreshRequested, &answers,
                   Call(forms, &ClientForms::UtotesztForm, &TUtotesztForm::Refresh));
  // Leaving a test: the background window closes, then the main window comes back.
  QObject::connect(&answers, &TBevitelForm::backgroundCloseRequested, &answers,
                   Call(forms, &ClientForms::HatterForm, &Form::CloseForm));
  // Pairs with backgroundCloseRequested above: after a test, the main window is shown again.
  QObject::connect(&answers, &TBevitelForm::mainWindowRequested, &answers,
                   Call(forms, &ClientForms::MainForm, &TMainForm::ShowAgain));
  // A written record's text goes to the mail window, ready to be sent.
  QObject::connect(&answers, &TBevitelForm::recordWritten, &answers,
                   Call(forms, &ClientForms::InternetForm, &TInternetForm::PasteMailText));
}

// The dialog's signals reach the main window (row 1), which exists already, and the help (9) and
// warning (10) windows, which are created after it.
void ConnectSzemAd(TSzemAd& dialog, ClientForms& forms) {
  QObject::connect(&dialog, &TSzemAd::examCaptionChanged, &dialog,
                   Call(forms, &ClientForms::MainForm, &TMainForm::SetExamCaption));
  QObject::connect(&dialog, &TSzemAd::helpRequested, &dialog,
                   Call(forms, &ClientForms::HelpForm, &THelpForm::ShowHelp));
  // A plain lambda is used because ShowBeside needs the dialog itself to place the warning.
  QObject::connect(&dialog, &TSzemAd::codeRequiredWarningRequested, &dialog, [&forms, &dialog] {
    if (forms.KodKellForm)
      forms.KodKellForm->ShowBeside(dialog);
  });
}

// --- Start-up order ---------------------------------------------------------

using StartRow = ui::StartRow<ClientSession, ClientForms>;
using F = ClientForms;

// Start-up order. The large help window (14th) is not created: no command of
// the client shows it.
constexpr StartRow kStartOrder[] = {
    {1, "MainForm", Create<TMainForm, &F::MainForm>, Wire<&F::MainForm, ConnectMainForm>},
    {2, "BevitelForm", Create<TBevitelForm, &F::BevitelForm>, Wire<&F::BevitelForm, ConnectBevitelForm>},
    {3, "BevHelpForm", CreateWithoutSession<TBevHelpForm, &F::BevHelpForm>, nullptr},
    {4, "InstrukForm", CreateInstrukForm, nullptr},
    {5, "FigyForm", CreateWithoutSession<TFigyForm, &F::FigyForm>, nullptr},
    {6, "SzemAd", Create<TSzemAd, &F::SzemAd>, Wire<&F::SzemAd, ConnectSzemAd>},
    {7, "HatterForm", CreateHatterForm, nullptr},
    {8, "ProgHibaForm", CreateWithoutSession<TProgHibaForm, &F::ProgHibaForm>, nullptr},
    {9, "HelpForm", CreateWithoutSession<THelpForm, &F::HelpForm>, nullptr},
    {10, "KodKellForm", CreateWithoutSession<TKodKellForm, &F::KodKellForm>, nullptr},
    {11, "AboutForm", CreateWithoutSession<TAboutForm, &F::AboutForm>, nullptr},
    {12, "BefejezForm", CreateBefejezForm, nullptr},
    {13, "UtotesztForm", CreateUtotesztForm, nullptr},
    {15, "InternetForm", Create<TInternetForm, &F::InternetForm>, nullptr},
};
// Keeps the table at 14 rows, one for each pointer in ClientForms.
static_assert(std::size(kStartOrder) == 14);

} // namespace

// If creating a window fails, its pointer stays nullptr and the following rows are still created.
ClientWindows::ClientWindows(ClientSession& session) {
  ui::StartWindows<&ClientForms::MainForm>(kStartOrder, session, forms_, [this](int number) {
    if (number == 1) {
      // The callback receives a row's number. For row 1, ownership of the main window is taken,
      // and the other windows, as its children, go with it. If its creation failed, main_ stays
      // empty and Started() returns false.
      main_.reset(forms_.MainForm);
    }
  });
}

ClientWindows::~ClientWindows() {
  // The pointers are cleared first, so a lookup made while the main window and its children are
  // being deleted finds nullptr instead of a deleted window.
  forms_ = ClientForms{};
  main_.reset();
}

} // namespace pellix::client
