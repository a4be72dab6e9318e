#include "client/forms/k_forms.h"

#include "client/forms/internet.h"
#include "client/forms/k_about.h"
#include "client/forms/k_bevitel.h"
#include "client/forms/k_help.h"
#include "client/forms/k_kodkell.h"
#include "client/forms/k_main.h"
#include "client/forms/k_szemadat.h"
#include "client/model/client_session.h"
#include "platform/ui/error_box.h"
#include "shared/answer_entry_start.h"
#include "shared/befejez.h"
#include "shared/bevhelp.h"
#include "shared/figy.h"
#include "shared/hatter.h"
#include "shared/instruk.h"
#include "shared/proghiba.h"
#include "shared/utoteszt.h"

namespace pellix::client {

ClientWindows::ClientWindows(ClientSession& session) {
  Create(session);
  Connect();
}

ClientWindows::~ClientWindows() { main_.reset(); }

void ClientWindows::Create(ClientSession& session) {
  ClientForms& f = forms_;
  main_ = std::make_unique<TMainForm>(session);
  f.MainForm = main_.get();
  QWidget* parent = f.MainForm;
  const auto create = [](auto make) { ui::RunGuarded(make); };

  // The answer window's methods, for the companions created after it.
  const auto answers = [&f] { return f.BevitelForm; };
  const auto showCurrentItem = [answers] {
    if (TBevitelForm* window = answers())
      window->ShowCurrentItem();
  };

  create([&] { f.BevitelForm = new TBevitelForm(session, parent); });
  create([&] { f.BevHelpForm = new TBevHelpForm(parent); });
  create([&] {
    f.InstrukForm = new TInstrukForm(
        session.Folder, TInstrukForm::TextFiles::EditedInPlace,
        [answers] {
          if (TBevitelForm* window = answers())
            window->MarkInstructionsShown();
        },
        showCurrentItem, parent);
  });
  create([&] { f.FigyForm = new TFigyForm(parent); });
  create([&] { f.SzemAd = new TSzemAd(session, parent); });
  create([&] {
    f.HatterForm = new THatterForm(
        [answers] {
          if (TBevitelForm* window = answers())
            window->ShowNonModal();
        },
        parent);
  });
  create([&] { f.ProgHibaForm = new TProgHibaForm(parent); });
  create([&] { f.HelpForm = new THelpForm(parent); });
  create([&] { f.KodKellForm = new TKodKellForm(parent); });
  create([&] { f.AboutForm = new TAboutForm(parent); });
  create([&] {
    f.BefejezForm = new TBefejezForm(
        QStringLiteral("tovább"),
        [answers] {
          if (TBevitelForm* window = answers())
            window->CloseForm();
        },
        parent);
  });
  create([&] {
    f.UtotesztForm =
        new TUtotesztForm(AnswerSession(session.Exam.Answers, session.CurrentItem), showCurrentItem, parent);
  });
  create([&] { f.InternetForm = new TInternetForm(session, parent); });
}

// --- Wiring ----------------------------------------------------------------
// Each function connects the signals of one window to the windows that act
// on them; a window whose creation failed is left out.

namespace {

template <typename Window, typename Method> auto Call(Window* window, Method method) {
  return [window, method](const auto&... args) {
    if (window)
      (window->*method)(args...);
  };
}

void ConnectMainForm(TMainForm& main, const ClientForms& f) {
  using ui::Form;
  QObject::connect(&main, &TMainForm::examinationReset, &main,
                   Call(f.BevitelForm, &TBevitelForm::RebuildAnswerList));
  QObject::connect(&main, &TMainForm::personalDataRequested, &main, Call(f.SzemAd, &Form::ShowModal));
  ConnectAnswerEntry(
      main.AnswerEntry(), [window = f.HatterForm] { return window; },
      [window = f.UtotesztForm] { return window; }, [window = f.BevitelForm]() -> Form* { return window; });
  QObject::connect(&main, &TMainForm::mailWindowRequested, &main, Call(f.InternetForm, &Form::ShowModal));
  QObject::connect(&main, &TMainForm::aboutRequested, &main, Call(f.AboutForm, &Form::ShowModal));
}

void ConnectBevitelForm(TBevitelForm& answers, const ClientForms& f) {
  using ui::Form;
  QObject::connect(&answers, &TBevitelForm::instructionsRequested, &answers,
                   Call(f.InstrukForm, &Form::ShowModal));
  QObject::connect(&answers, &TBevitelForm::keyHelpRequested, &answers,
                   Call(f.BevHelpForm, &Form::ShowModal));
  QObject::connect(&answers, &TBevitelForm::endOfTestNoticeRequested, &answers,
                   Call(f.BefejezForm, &Form::ShowModal));
  QObject::connect(&answers, &TBevitelForm::earlyCloseWarningRequested, &answers,
                   Call(f.FigyForm, &Form::ShowModal));
  QObject::connect(&answers, &TBevitelForm::postTestRefreshRequested, &answers,
                   Call(f.UtotesztForm, &TUtotesztForm::Refresh));
  // Leaving a test: the background window closes, then the main window comes back.
  QObject::connect(&answers, &TBevitelForm::backgroundCloseRequested, &answers,
                   Call(f.HatterForm, &Form::CloseForm));
  QObject::connect(&answers, &TBevitelForm::mainWindowRequested, &answers,
                   Call(f.MainForm, &TMainForm::ShowAgain));
  QObject::connect(&answers, &TBevitelForm::recordWritten, &answers,
                   Call(f.InternetForm, &TInternetForm::PasteMailText));
}

void ConnectSzemAd(TSzemAd& dialog, const ClientForms& f) {
  QObject::connect(&dialog, &TSzemAd::examCaptionChanged, &dialog,
                   Call(f.MainForm, &TMainForm::SetExamCaption));
  QObject::connect(&dialog, &TSzemAd::helpRequested, &dialog, Call(f.HelpForm, &THelpForm::ShowHelp));
  QObject::connect(&dialog, &TSzemAd::codeRequiredWarningRequested, &dialog,
                   [&dialog, warning = f.KodKellForm] {
                     if (warning)
                       warning->ShowBeside(dialog);
                   });
}

} // namespace

void ClientWindows::Connect() {
  const ClientForms& f = forms_;
  ConnectMainForm(*f.MainForm, f);
  if (f.BevitelForm)
    ConnectBevitelForm(*f.BevitelForm, f);
  if (f.SzemAd)
    ConnectSzemAd(*f.SzemAd, f);
}

} // namespace pellix::client
