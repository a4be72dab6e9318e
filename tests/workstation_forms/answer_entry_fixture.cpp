/*
 * Builds, for each test, the answer window, its companion windows and the password prompt over the
 * sample installation's session, with the program password stored as the hash of the test
 * password. Each window goes into the forms table and into windows_, which owns it. The table is
 * then connected, and modal windows are handed to onModal by their objectName. The key helpers
 * send presses, releases and auto-repeat presses straight to the answer window. The destructor
 * empties the table before it deletes the windows in reverse order of creation.
 */
#include "tests/workstation_forms/answer_entry_fixture.h"

#include "shared/befejez.h"
#include "shared/bevhelp.h"
#include "shared/hatter.h"
#include "shared/instruk.h"
#include "shared/utoteszt.h"
#include "workstation/forms/answer_companions.h"
#include "workstation/forms/bevitel.h"
#include "workstation/forms/forms.h"
#include "workstation/forms/jelszo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace pellix::test {

AnswerEntryTest::AnswerEntryTest() {
  // Clears the shared fake services first, so counts such as ModalCount and beeps start from zero
  // in each test.
  Fakes().Reset();
  session.ProgramPassword = StoredPassword::FromHash(SampleInstallation::HashedEntry(kTestPassword));

  // Takes ownership and returns the same pointer, so a window can be kept and stored in one
  // expression.
  auto keep = [this](auto* window) {
    windows_.emplace_back(window);
    return window;
  };
  bevitel_ = forms.BevitelForm = keep(new TBevitelForm(session));
  // These Create functions fill their own slots in forms; the loop below takes ownership of what
  // they stored.
  CreateBevHelpForm(session, forms, nullptr);
  CreateInstrukForm(session, forms, nullptr);
  forms.JelszoForm = keep(new TJelszoForm(session));
  CreateHatterForm(session, forms, nullptr);
  CreateBefejezForm(session, forms, nullptr);
  CreateUtotesztForm(session, forms, nullptr);
  for (QWidget* w : std::initializer_list<QWidget*>{forms.BevHelpForm, forms.InstrukForm, forms.HatterForm,
                                                    forms.BefejezForm, forms.UtotesztForm})
    windows_.emplace_back(w);
  // Runs only after every slot is filled, since it connects windows through the table.
  ConnectWindows(forms);

  // Tests add handlers to onModal after construction, as the instructions test does for
  // InstrukForm.
  DriveModalsByName(onModal);
}

AnswerEntryTest::~AnswerEntryTest() {
  Fakes().onModal = nullptr;
  // Emptied first, so the table holds no pointer to a window that is about to be deleted.
  forms = Forms{};
  // Later windows first: the answer window outlives its companions.
  while (!windows_.empty())
    windows_.pop_back();
}

void AnswerEntryTest::Open(bool bookletMode) {
  // The mode is set before showing, because the activation that show starts reads it for the
  // caption, the examiner's controls and the instructions.
  session.BookletMode = bookletMode;
  window().show();
  Settle();
}

QToolButton* AnswerEntryTest::Button(const char* name) const { return Find<QToolButton>(name); }

QListWidget* AnswerEntryTest::AnswerList() const { return Find<QListWidget>("Memo2"); }

void AnswerEntryTest::Press(int key, Qt::KeyboardModifiers modifiers) {
  QTest::keyPress(&window(), static_cast<Qt::Key>(key), modifiers);
}

void AnswerEntryTest::Release(int key) { QTest::keyRelease(&window(), static_cast<Qt::Key>(key)); }

void AnswerEntryTest::AutoRepeat(int key) {
  // Only a press is sent, marked as auto-repeat, with no release, just as the window system sends
  // while a key is held.
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), /*autorep=*/true);
  QApplication::sendEvent(&window(), &press);
}

void AnswerEntryTest::AnswerPassword(QDialog& prompt, const QString& text) {
  prompt.findChild<QLineEdit*>(QStringLiteral("MaskEdit1"))->setText(text);
  QTest::mouseClick(prompt.findChild<QPushButton*>(QStringLiteral("BitBtn1")), Qt::LeftButton);
}

int AnswerEntryTest::ModalCount(const QString& name) const {
  // Counts the shown modal windows of this name recorded since the constructor's Reset.
  return static_cast<int>(Fakes().modalWindows.count(name));
}

} // namespace pellix::test
