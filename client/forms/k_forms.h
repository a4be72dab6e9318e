#pragma once
// The client program's windows, in the examiner program's shape (see
// workstation/forms/forms.h and platform/ui/window_wiring.h). Start-up creates
// each of them once, in the order of the start-order table in k_forms.cpp,
// connects it there, and keeps it until the program ends; "closing" a window
// hides it. This is the one place that knows them all: a window asks for
// another with a signal, and its row's wiring function connects the signal to
// the window that acts on it, looked up when the signal fires.
//
// Every window but the main window gets the main window as its parent: it is
// centred over it, stays in front of it and is deleted with it.

#include <memory>

class TBefejezForm;
class TBevHelpForm;
class TFigyForm;
class THatterForm;
class TInstrukForm;
class TProgHibaForm;
class TUtotesztForm;

namespace pellix::client {

struct ClientSession;
class TAboutForm;
class TBevitelForm;
class THelpForm;
class TInternetForm;
class TKodKellForm;
class TMainForm;
class TSzemAd;

// One pointer a window, in start-up order (the number is its place). The
// large help window (14th) is not created: no command of the client shows it.
// A pointer stays nullptr when its window's creation failed.
struct ClientForms {
  TMainForm* MainForm = nullptr;         // 1
  TBevitelForm* BevitelForm = nullptr;   // 2
  TBevHelpForm* BevHelpForm = nullptr;   // 3
  TInstrukForm* InstrukForm = nullptr;   // 4
  TFigyForm* FigyForm = nullptr;         // 5
  TSzemAd* SzemAd = nullptr;             // 6
  THatterForm* HatterForm = nullptr;     // 7
  TProgHibaForm* ProgHibaForm = nullptr; // 8
  THelpForm* HelpForm = nullptr;         // 9
  TKodKellForm* KodKellForm = nullptr;   // 10
  TAboutForm* AboutForm = nullptr;       // 11
  TBefejezForm* BefejezForm = nullptr;   // 12
  TUtotesztForm* UtotesztForm = nullptr; // 13
  TInternetForm* InternetForm = nullptr; // 15
};

// Owns the windows of one run. Creating it creates every window in start-up
// order and connects each right after its creation; a failure inside one
// window's creation is shown in the error box and start-up goes on with the
// next. Destroying it deletes the windows.
class ClientWindows {
public:
  explicit ClientWindows(ClientSession& session);
  ~ClientWindows();
  ClientWindows(const ClientWindows&) = delete;
  ClientWindows& operator=(const ClientWindows&) = delete;

  // False when the main window could not be created (the error box has said why).
  bool Started() const { return main_ != nullptr; }
  TMainForm& Main() const { return *main_; }
  const ClientForms& Forms() const { return forms_; }

private:
  ClientForms forms_;
  std::unique_ptr<TMainForm> main_;
};

} // namespace pellix::client
