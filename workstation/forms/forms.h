#pragma once
// The examiner program's windows and the one place that connects them.
// Start-up creates each window once, in the fixed order of the table in
// forms.cpp, connects it there, and keeps it until the program ends; "closing"
// a window hides it.
//
// How windows talk: a window knows the model and nothing of the other
// windows. It asks for another window with a Qt signal (the main window's
// personalDataRequested), and a dialog hands its result back with a signal
// (the date picker's dateChosen) or the return value of a typed Run.../Ask...
// function. The wiring functions in forms.cpp connect them; model events go
// through session.Events (workstation/model/model_events.h).
//
// Adding a window: its slot below, its row in the start-order table of
// forms.cpp (and the count check under it), its wiring function there; the
// steps, the ui::Form hooks and its tests are in ARCHITECTURE.md, "Adding a
// window". Rows, creators and wiring use platform/ui/window_wiring.h.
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

// Creates a window into its slot; parent is the main window (nullptr for the
// main window itself).
using WindowCreator = void (*)(Session& session, Forms& forms, QWidget* parent);

// Connects the signals of one window of forms to the windows they address,
// which are looked up in forms when a signal fires (a window may address one
// created after it, and a test may build only some windows).
using WindowWiring = void (*)(Forms& forms);

// Runs the wiring of every window that forms holds. For tests that build some
// windows themselves; forms must outlive them.
void ConnectWindows(Forms& forms);

// Owns the windows of one run. Creating it creates every window in start-up
// order, with the password step between the 34th and the 35th window (the
// program password loaded, the login switch of the command line applied); a
// failure inside one window's creation is shown in the error box and start-up
// goes on with the next. Each window is connected right after its creation.
// Destroying it deletes the windows.
class ProgramWindows {
public:
  ProgramWindows(Session& session, CommandLine commandLine);
  ~ProgramWindows();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  // False when the main window could not be created (the error box has said
  // why): the program then ends instead of running without it.
  bool Started() const { return main_ != nullptr; }
  TMainForm& Main() const { return *main_; }
  // Every window of the run (for tests; windows never look each other up).
  const Forms& All() const { return forms_; }

private:
  Forms forms_;
  std::unique_ptr<TMainForm> main_;
};

} // namespace pellix
