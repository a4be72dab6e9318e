#pragma once
// The sample installation with the answer window, its companion windows and
// the password prompt in a table of windows, connected as start-up connects
// them, and modal windows answered by their name.

#include "tests/support/fake_services.h"
#include "tests/support/window_helpers.h"
#include "tests/workstation_forms/sample_installation.h"
#include "workstation/forms/bevitel.h"
#include "workstation/forms/forms.h"
#include "workstation/model/session.h"

#include <QDialog>
#include <QString>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

class QWidget;
class QLabel;
class QListWidget;
class QToolButton;

namespace pellix::test {

class AnswerEntryTest : public ::testing::Test {
protected:
  AnswerEntryTest();
  ~AnswerEntryTest() override;

  // Shows the answer window without waiting, in the given mode.
  void Open(bool bookletMode);

public:
  template <typename T> T* Find(const char* name) const { return FindChild<T>(window(), name); }

protected:
  QToolButton* Button(const char* name) const;
  QListWidget* AnswerList() const;
  TBevitelForm& window() const { return *bevitel_; }

  // Keys as the window receives them; an auto-repeat press is what the
  // window system sends while a key is held.
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void Release(int key);
  void AutoRepeat(int key);
  void Type(int key) {
    Press(key);
    Release(key);
  }

  // What a modal window of the given objectName does when it is shown.
  ModalHandlers onModal;
  // Answers the password prompt.
  void AnswerPassword(QDialog& prompt, const QString& text);
  int ModalCount(const QString& name) const;

  SampleInstallation install;
  Session& session = install.session;
  // The windows built here; a test may add one (the main window).
  Forms forms;

private:
  std::vector<std::unique_ptr<QWidget>> windows_;
  TBevitelForm* bevitel_ = nullptr;
};

} // namespace pellix::test
