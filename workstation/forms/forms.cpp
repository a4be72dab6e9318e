#include "workstation/forms/forms.h"

#include "platform/ui/error_box.h"
#include "shared/proghiba.h"
#include "workstation/forms/about.h"
#include "workstation/forms/answer_companions.h"
#include "workstation/forms/bevitel.h"
#include "workstation/forms/brasko.h"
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
#include "workstation/forms/standval.h"
#include "workstation/forms/szemadat.h"
#include "workstation/forms/velemeny.h"
#include "workstation/forms/velunekieg.h"
#include "workstation/forms/vv_lista.h"
#include "workstation/model/program_password.h"
#include "workstation/model/session.h"

#include <cassert>

namespace pellix {
namespace {

// The usual creator: the window class takes the session and its parent.
template <typename Window, Window* Forms::*Slot>
void Create(Session& session, Forms& forms, QWidget* parent) {
  forms.*Slot = new Window(session, parent);
}

// The notice box lives in shared/ (the client has it too) and needs no session.
void CreateProgHibaForm(Session&, Forms& forms, QWidget* parent) {
  forms.ProgHibaForm = new TProgHibaForm(parent);
}

struct StartRow {
  int number;
  const char* window;
  WindowCreator create; // nullptr: the window has not landed yet
};

// Start-up order. A window's creation may rely on the windows above it (the
// personal-data and open-record dialogs on the ProgramFolder that the main
// window sets, the group attach on the statistics window).
constexpr StartRow kStartOrder[] = {
    {1, "MainForm", Create<TMainForm, &Forms::MainForm>},
    {2, "BevitelForm", Create<TBevitelForm, &Forms::BevitelForm>},
    {3, "BevHelpForm", CreateBevHelpForm},
    {4, "InstrukForm", CreateInstrukForm},
    {5, "FigyForm", CreateFigyForm},
    {6, "SzemAd", Create<TSzemAd, &Forms::SzemAd>},
    {7, "JelszoForm", Create<TJelszoForm, &Forms::JelszoForm>},
    {8, "HatterForm", CreateHatterForm},
    {9, "ProgHibaForm", CreateProgHibaForm},
    {10, "DiagForm", nullptr},
    {11, "HelpForm", Create<THelpForm, &Forms::HelpForm>},
    {12, "KodKellForm", Create<TKodKellForm, &Forms::KodKellForm>},
    {13, "MegnyitForm", Create<TMegnyitForm, &Forms::MegnyitForm>},
    {14, "VelemenyForm", Create<TVelemenyForm, &Forms::VelemenyForm>},
    {15, "WordCsatForm", nullptr},
    {16, "EzAzForm", nullptr},
    {17, "CsatDiagForm", nullptr},
    {18, "NoteszForm", Create<TNoteszForm, &Forms::NoteszForm>},
    {19, "AboutForm", Create<TAboutForm, &Forms::AboutForm>},
    {20, "PwForm", Create<TPwForm, &Forms::PwForm>},
    {21, "BefejezForm", CreateBefejezForm},
    {22, "UtotesztForm", CreateUtotesztForm},
    {23, "StatForm", nullptr},
    {24, "NagyHelpForm", Create<TNagyHelpForm, &Forms::NagyHelpForm>},
    {25, "RobotForm", Create<TRobotForm, &Forms::RobotForm>},
    {26, "VV_lista", Create<TVV_lista, &Forms::VV_lista>},
    {27, "OverWriteForm", Create<TOverWriteForm, &Forms::OverWriteForm>},
    {28, "KalendForm", Create<TKalendForm, &Forms::KalendForm>},
    {29, "VeluneKiegForm", Create<TVeluneKiegForm, &Forms::VeluneKiegForm>},
    {30, "CsopCsatForm", nullptr},
    {31, "UjStatForm", nullptr},
    {32, "StatMutatForm", nullptr},
    {33, "StandValForm", Create<TStandValForm, &Forms::StandValForm>},
    {34, "SkMutatForm", nullptr},
    {35, "DatCsinalForm", nullptr},
    {36, "v1_v6_Form", nullptr},
    {37, "BraskoForm", Create<TBraskoForm, &Forms::BraskoForm>},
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

// The notebook and the opinion ask for their help text and report the guide's
// move; a finished literature collection shows the notebook.
void ConnectWindows(const Forms& forms) {
  TMainForm* main = forms.MainForm;
  for (TCurrentWorkTextForm* text : {static_cast<TCurrentWorkTextForm*>(forms.NoteszForm),
                                     static_cast<TCurrentWorkTextForm*>(forms.VelemenyForm)}) {
    if (!text)
      continue;
    if (THelpForm* help = forms.HelpForm)
      QObject::connect(text, &TCurrentWorkTextForm::helpRequested, help,
                       [help](const QString& file) { help->ShowHelp(file.toStdString(), false); });
    QObject::connect(text, &TCurrentWorkTextForm::guideMoved, main, &TMainForm::ShowGuideMove);
  }
  if (TNoteszForm* notebook = forms.NoteszForm; notebook && forms.RobotForm)
    QObject::connect(forms.RobotForm, &TRobotForm::collected, notebook,
                     [notebook] { notebook->ShowModal(); });
}

} // namespace

Forms& AppForms() {
  static Forms forms;
  return forms;
}

ProgramWindows::ProgramWindows(Session& session, CommandLine commandLine) {
  Forms& forms = AppForms();
  forms = Forms{};
  for (const StartRow& row : kStartOrder) {
    if (row.create)
      ui::RunGuarded([&] { row.create(session, forms, forms.MainForm); });
    if (row.number == 1) {
      assert(forms.MainForm);
      main_.reset(forms.MainForm);
      main_->SetCommandLine(commandLine);
    }
    if (row.number == kPasswordStepAfter)
      ui::RunGuarded([&] { PasswordStep(session, commandLine, *main_); });
  }
  ConnectWindows(forms);
}

ProgramWindows::~ProgramWindows() {
  AppForms() = Forms{};
  main_.reset();
}

} // namespace pellix
