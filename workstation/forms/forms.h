#pragma once
// The examiner program's windows. Start-up creates each of them once, in the
// fixed order of the table in forms.cpp, and keeps it until the program ends;
// "closing" a window hides it. Windows reach each other through AppForms()
// and the typed methods of the window they need, never through its widgets.
//
// Adding a window (one row of the start-order table in forms.cpp):
//   1. The window class takes the session and a parent:
//        TBevitelForm(pellix::Session& session, QWidget* parent = nullptr);
//   2. In forms.cpp include its header and replace the nullptr of its row with
//        Create<TBevitelForm, &Forms::BevitelForm>
//      (a window with another constructor gives a function of its own, of the
//      type WindowCreator).
// The pointer below is already declared; it stays nullptr until that row
// creates the window, so callers test it before use.
//
// Every window but the main window gets the main window as its parent: it is
// centred over it, stays in front of it and is deleted with it.

#include "workstation/model/command_line.h"

#include <memory>

class QWidget;

class TMainForm;
class TBevitelForm;
class TBevHelpForm;
class TInstrukForm;
class TFigyForm;
class TSzemAd;
class TJelszoForm;
class THatterForm;
class TProgHibaForm;
class TDiagForm;
class THelpForm;
class TKodKellForm;
class TMegnyitForm;
class TVelemenyForm;
class TWordCsatForm;
class TEzAzForm;
class TCsatDiagForm;
class TNoteszForm;
class TAboutForm;
class TPwForm;
class TBefejezForm;
class TUtotesztForm;
class TStatForm;
class TNagyHelpForm;
class TRobotForm;
class TVV_lista;
class TOverWriteForm;
class TKalendForm;
class TVeluneKiegForm;
class TCsopCsatForm;
class TUjStatForm;
class TStatMutatForm;
class TStandValForm;
class TSkMutatForm;
class TDatCsinalForm;
class Tv1_v6_Form;
class TBraskoForm;

namespace pellix {

struct Session;

// One pointer a window, in start-up order (the number is its place).
struct Forms {
  TMainForm* MainForm = nullptr;             // 1
  TBevitelForm* BevitelForm = nullptr;       // 2
  TBevHelpForm* BevHelpForm = nullptr;       // 3
  TInstrukForm* InstrukForm = nullptr;       // 4
  TFigyForm* FigyForm = nullptr;             // 5
  TSzemAd* SzemAd = nullptr;                 // 6
  TJelszoForm* JelszoForm = nullptr;         // 7
  THatterForm* HatterForm = nullptr;         // 8
  TProgHibaForm* ProgHibaForm = nullptr;     // 9
  TDiagForm* DiagForm = nullptr;             // 10
  THelpForm* HelpForm = nullptr;             // 11
  TKodKellForm* KodKellForm = nullptr;       // 12
  TMegnyitForm* MegnyitForm = nullptr;       // 13
  TVelemenyForm* VelemenyForm = nullptr;     // 14
  TWordCsatForm* WordCsatForm = nullptr;     // 15
  TEzAzForm* EzAzForm = nullptr;             // 16
  TCsatDiagForm* CsatDiagForm = nullptr;     // 17
  TNoteszForm* NoteszForm = nullptr;         // 18
  TAboutForm* AboutForm = nullptr;           // 19
  TPwForm* PwForm = nullptr;                 // 20
  TBefejezForm* BefejezForm = nullptr;       // 21
  TUtotesztForm* UtotesztForm = nullptr;     // 22
  TStatForm* StatForm = nullptr;             // 23
  TNagyHelpForm* NagyHelpForm = nullptr;     // 24
  TRobotForm* RobotForm = nullptr;           // 25
  TVV_lista* VV_lista = nullptr;             // 26
  TOverWriteForm* OverWriteForm = nullptr;   // 27
  TKalendForm* KalendForm = nullptr;         // 28
  TVeluneKiegForm* VeluneKiegForm = nullptr; // 29
  TCsopCsatForm* CsopCsatForm = nullptr;     // 30
  TUjStatForm* UjStatForm = nullptr;         // 31
  TStatMutatForm* StatMutatForm = nullptr;   // 32
  TStandValForm* StandValForm = nullptr;     // 33
  TSkMutatForm* SkMutatForm = nullptr;       // 34
  TDatCsinalForm* DatCsinalForm = nullptr;   // 35
  Tv1_v6_Form* v1_v6_Form = nullptr;         // 36
  TBraskoForm* BraskoForm = nullptr;         // 37
};

// The windows of the running program (all nullptr before start-up and after
// the end; tests may fill in the windows they build themselves).
Forms& AppForms();

// Creates a window into its slot; parent is the main window (nullptr for the
// main window itself).
using WindowCreator = void (*)(Session& session, Forms& forms, QWidget* parent);

// Owns the windows of one run. Creating it creates every window in start-up
// order, with the password step between the 34th and the 35th window (the
// program password loaded, the login switch of the command line applied); a
// failure inside one window's creation is shown in the error box and start-up
// goes on with the next. Destroying it deletes the windows and empties
// AppForms().
class ProgramWindows {
public:
  ProgramWindows(Session& session, CommandLine commandLine);
  ~ProgramWindows();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  TMainForm& Main() const { return *main_; }

private:
  std::unique_ptr<TMainForm> main_;
};

} // namespace pellix
