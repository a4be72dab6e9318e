#pragma once
// The examiner program's main window: the login panel, the tool bar, the work
// area with the guide's text, the five menus and the pop-up of "vizsg.", the
// guide's blinking and the hot key Ctrl+Shift+F10. Every command of a menu
// item, its tool button and its pop-up item runs one handler, named after the
// menu item. The windows it opens are asked for with the signals below,
// which the wiring in forms.cpp connects.

#include "workstation/model/command_line.h"
#include "workstation/model/guide.h"
#include "workstation/model/model_events.h"

#include <QHash>
#include <QMainWindow>

#include <array>
#include <functional>

class QAction;
class QActionGroup;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QToolButton;
class QWidget;

namespace pellix {
class AnswerEntryStart;
struct Session;
enum class StepPastUnsavedAnswers;
namespace ui {
class GlobalHotKey;
class ShownTimer;
} // namespace ui
} // namespace pellix

class TMainForm : public QMainWindow {
  Q_OBJECT
public:
  // The creation handler: reads standard.cfg, sets ProgramFolder (kept when
  // the session already names one), stops the guide, installs a new header
  // picture; each step runs even when another one failed.
  explicit TMainForm(pellix::Session& session, QWidget* parent = nullptr);
  ~TMainForm() override;

  // The command line whose record the login opens.
  void SetCommandLine(pellix::CommandLine commandLine);
  // Sets the login field's text; the login check runs as for typing.
  void SetLoginText(const QString& text);
  bool LoggedIn() const { return loggedIn_; }
  // The three test commands' requests for the background, post-test and
  // answer windows.
  pellix::AnswerEntryStart& AnswerEntry() const { return *answerEntry_; }
  // The hot key's password prompt: asks the program password modally and
  // returns whether it was given; the wiring sets it. Without one the key
  // does nothing while the examiner is not in charge.
  void SetHotKeyPasswordPrompt(std::function<bool()> prompt) { hotKeyPasswordPrompt_ = std::move(prompt); }

  // Loads a record file into the open examination, sets the caption and shows
  // its personal data (unless a batch flag is set).
  void OpenRecord(const std::string& path);
  // The caption of the examination now open.
  void SetExamCaption();
  // The personal-data dialog, modally.
  void ShowPersonalData();

  // Closing the personal-data dialog enables the tool buttons of an open
  // examination; a code also enables the two examination commands.
  void EnablePersonalDataButtons();
  void EnableExaminationCommands();

  // The guide: applies a move (see pellix::MoveGuide) and shows its result;
  // returns whether the step changed. ShowGuideMove shows a move another
  // window made; ShowWizardStep loads the current step's text into the
  // guide's memo.
  bool ApplyGuideEvent(pellix::GuideEvent event);
  void ShowGuideMove(const pellix::GuideMove& move);
  void ShowWizardStep();

signals:
  void personalDataRequested();   // modal
  void openRecordRequested();     // modal
  void diagramsRequested();       // "profil, skálák, együttjárások" / "profillap", not modal
  void strengthsRequested();      // "erősségek, gyengeségek", modal
  void passwordChangeRequested(); // modal
  void normStandardRequested();   // modal
  void aboutRequested();          // modal
  void bigHelpRequested(const std::string& path);
  void opinionRequested();                 // modal
  void literatureCollectionRequested();    // not modal
  void notebookRequested(bool readOnly);   // modal
  void interpretationGeneratorRequested(); // modal
  void itemViewerRequested();              // "mutasd a skálaitem-eket!", not modal
  void leaderScalesRequested();            // "V1..V6", modal, after a successful scoring
  void wordHandOverRequested();            // "nyomtatás WinWord-del" / "szerkeszt", not modal
  // The statistics dialogs, modal: "aktuális jkv. csatolása", "régi jkv-ek
  // csoportos csatolása", and the hot key's export of a record list.
  void statisticsRequested();
  void groupAttachRequested();
  void exportRequested();

protected:
  void closeEvent(QCloseEvent* event) override;
  // The commands follow the window: hidden by a test at the computer, none
  // runs until it comes back.
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  void BuildLoginPanel(QWidget* central);
  void BuildToolBar(QWidget* central);
  void BuildWorkArea(QWidget* central);
  void BuildMenus();
  QToolButton* AddSpeedButton(const char* name, const QString& caption, const QString& hint);
  QAction* AddItem(QMenu* menu, const char* name, const QString& caption);
  void Connect(QAction* item, QToolButton* button, void (TMainForm::*handler)());
  // The tool buttons of an open examination and the menu items of the two
  // examination modes, enabled by closes of the personal-data dialog.
  std::array<QToolButton*, 8> PersonalDataButtons() const;
  std::array<QAction*, 4> ExaminationModeItems() const;
  void RunCreationSteps();
  // Whether step may go on: at once while no answers are unsaved; otherwise
  // after asking, and saving when asked to.
  bool MayStepPast(pellix::StepPastUnsavedAnswers step);

  // Login and hot key.
  void Edit2Change();
  void HotKeyPressed();
  bool HotKeyNeedsPassword() const;
  bool ExamineeTestRunning() const;
  // Enables the menus, their items and the tool bar while the examiner is in
  // charge (logged in, no test at the computer), and disables them otherwise.
  void UpdateCommands();

  // The guide.
  void SpeedButton11Click();
  // Whether the guide's timer has work: the tool bar is shown and the step
  // has a button to blink, or a caption is still blank.
  bool GuideBlinks() const;
  void Timer1Timer();

  // Commands (menu item, tool button and pop-up item alike).
  void SpeedButton1Click(); // "új Pellix"
  void megyit1Click();      // "megyitás" / "megnyit"
  void nyomtatsWinWorddel1Click();
  void ACoutput1Click();
  void VeluneQELoutput1Click();
  void erssgekgyengesgek1Click();
  void HTMLnyomtatsa1Click();
  void wizfilementse1Click();
  void kilp1Click();
  void szemlyiadatok1Click();
  void SpeedButton3Click(); // opens the pop-up of the examination modes
  void vizsglatVSZagpeltt1Click();
  void vizsglatfzetbl1Click();
  void uttesztmegnemvlaszoltkrdsekptlsa1Click();
  void profilsklkegyttjrsok1Click();
  void mutasdasklaitemeket1Click();
  void vlemnymegrsa1Click();
  void keresrobot1Click();
  void noteszcsakolvassra1Click();
  void noteszszerkesztse1Click();
  void BraskoOlvikkrse1Click();
  void aktulisjkvcsatolsa1Click();
  void rgijkvekcsoportoscsatolsa1Click();
  void jelszoClick();
  void standardvlasztsa1Click();
  void AzegyesJUBsklkjelentse1Click();
  void tmutataJUBprofilrtelmezshez1Click();
  void aprogramnvjegye1Click();
  void SpeedButton12Click(); // "V1..V6"

  void ShowBigHelp(const char* file);
  void OpenDocument(const std::string& path);

  pellix::Session& session_;
  // The three test commands' answer entry.
  pellix::AnswerEntryStart* answerEntry_ = nullptr;
  pellix::Subscription recordLoaded_;
  pellix::CommandLine commandLine_;
  bool loggedIn_ = false;
  bool hotKeyBusy_ = false;
  std::function<bool()> hotKeyPasswordPrompt_;
  pellix::GuideBlink blink_;
  QHash<const QToolButton*, QString> captions_; // each tool button's caption, which the blink restores

  // Login panel.
  QWidget* Panel3 = nullptr;
  QLabel* Label6 = nullptr;
  QLineEdit* Edit2 = nullptr;

  // Tool bar, left to right.
  QWidget* Panel1 = nullptr;
  QButtonGroup* toolGroup_ = nullptr; // every button but the guide's
  QToolButton* SpeedButton11 = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QToolButton* SpeedButton4 = nullptr;
  QToolButton* SpeedButton9 = nullptr;
  QToolButton* SpeedButton10 = nullptr;
  QToolButton* SpeedButton5 = nullptr;
  QToolButton* SpeedButton12 = nullptr;
  QToolButton* SpeedButton2 = nullptr;
  QToolButton* SpeedButton3 = nullptr;
  QToolButton* SpeedButton6 = nullptr;
  QToolButton* SpeedButton7 = nullptr;
  QToolButton* SpeedButton8 = nullptr;

  // Work area.
  QWidget* Panel2 = nullptr;
  QLabel* Image1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;

  // Menus, and the group of every command of the menus and the pop-up.
  QList<QMenu*> menus_;
  QActionGroup* commands_ = nullptr;
  QAction* vizsglatVSZagpeltt1 = nullptr;
  QAction* vizsglatfzetbl1 = nullptr;
  QMenu* PopupMenu2 = nullptr;
  QAction* VSZagpeltt1 = nullptr;
  QAction* fzetbl1 = nullptr;

  pellix::ui::ShownTimer* Timer1 = nullptr;
  pellix::ui::GlobalHotKey* hotKey_ = nullptr;
};
