/*
 * Builds every window of the client, each with the main window as parent, then wires them
 * together. Create fills forms_ in a fixed order. Connect hands those pointers to the windows that
 * open others and links the answer window's signals to its companions. The companions reach the
 * answer window only through callbacks that look it up each time they run.
 */
#include "client/forms/forms.h"

#include "client/forms/about.h"
#include "client/forms/bevitel.h"
#include "client/forms/help.h"
#include "client/forms/internet.h"
#include "client/forms/kodkell.h"
#include "client/forms/main.h"
#include "client/forms/szemadat.h"
#include "client/model/client_session.h"
#include "platform/ui/error_box.h"
#include "shared/befejez.h"
#include "shared/bevhelp.h"
#include "shared/figy.h"
#include "shared/hatter.h"
#include "shared/instruk.h"
#include "shared/proghiba.h"
#include "shared/utoteszt.h"

namespace pellix::client {

// Connect reads the pointers that Create stored in forms_, so these two calls must stay in this
// order.
ClientWindows::ClientWindows(ClientSession& session) {
  Create(session);
  Connect();
}

// Resetting main_ deletes the main window and, through Qt's parent ownership, every window created
// with it as parent, so the pointers in forms_ dangle after this.
ClientWindows::~ClientWindows() { main_.reset(); }

void ClientWindows::Create(ClientSession& session) {
  ClientForms& f = forms_;
  main_ = std::make_unique<TMainForm>(session);
  f.MainForm = main_.get();
  QWidget* parent = f.MainForm;
  // Each window is built inside ui::RunGuarded, so a constructor that fails leaves its field
  // unassigned while the later windows are still created; this is why the callbacks and Connect
  // test the answer window for null.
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

void ClientWindows::Connect() {
  const ClientForms& f = forms_;
  f.MainForm->SetWindows(
      {f.BevitelForm, f.SzemAd, f.HatterForm, f.UtotesztForm, f.InternetForm, f.AboutForm});
  if (f.SzemAd) {
    f.SzemAd->SetDialogs({f.HelpForm, f.KodKellForm});
    QObject::connect(f.SzemAd, &TSzemAd::ExamCaptionChanged, f.MainForm, &TMainForm::SetExamCaption);
  }
  TBevitelForm* answers = f.BevitelForm;
  if (!answers)
    return;
  answers->SetDialogs({f.InstrukForm, f.BevHelpForm, f.BefejezForm, f.FigyForm});
  if (TUtotesztForm* postTest = f.UtotesztForm)
    QObject::connect(answers, &TBevitelForm::CurrentItemShown, postTest, [postTest] { postTest->Refresh(); });
  // Leaving a test: the background window closes, then the main window comes back.
  if (THatterForm* background = f.HatterForm)
    QObject::connect(answers, &TBevitelForm::TestLeft, background, [background] { background->CloseForm(); });
  // Qt calls the slots of one signal in the order they were connected, so this connect must stay
  // after the background window's to keep that sequence.
  QObject::connect(answers, &TBevitelForm::TestLeft, f.MainForm, &TMainForm::ShowAgain);
  if (TInternetForm* mail = f.InternetForm)
    QObject::connect(answers, &TBevitelForm::RecordWritten, mail, &TInternetForm::PasteMailText);
}

} // namespace pellix::client
