#pragma once
// A test that runs the whole client program offscreen on a copy of the
// sample installation, started in its installation folder (the process's
// folder is given back at the end): every window created in start-up order
// and connected, the main window shown. Modal windows are answered by their
// name.

#include "client/forms/k_forms.h"
#include "client/model/client_session.h"
#include "tests/support/current_folder.h"
#include "tests/support/fake_services.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_helpers.h"

#include <QDialog>
#include <QString>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;

namespace pellix::client::test {

using pellix::test::Fakes;
using pellix::test::FindChild;
using pellix::test::Settle;

class RunningClient : public ::testing::Test {
protected:
  RunningClient();
  ~RunningClient() override;

  const ClientForms& F() const { return windows_->Forms(); }
  TMainForm& Main() const { return windows_->Main(); }
  QAction* Item(const char* name) const;
  // Runs a menu item (or pop-up item) of the main window.
  void Run(const char* item) const;

  // What a modal window of the given objectName does while it is shown; the
  // window is closed afterwards unless the handler closed it.
  pellix::test::ModalHandlers onModal;
  int ModalCount(const QString& name) const;
  // Forgets the modal windows and message boxes recorded so far.
  static void ForgetCalls();
  // The texts of the message boxes shown so far.
  std::vector<QString> BoxTexts() const;

  // The personal-data dialog answered with this code by "kész" (a refused
  // code then leaves it with "mégse").
  void AnswerPersonalData(QDialog& dialog, const QString& code);
  // "új Pellix" with the personal data answered.
  void NewExamination(const QString& code);
  // A test from the booklet; drive runs while the answer window is shown.
  void BookletTest(const std::function<void(QDialog&)>& drive);
  // Keys as the answer window receives them.
  static void Key(QWidget& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  static void Click(QWidget& window, const char* button);

  std::string Record(const std::string& code) const { return folder.Read("archivum/" + code + ".j3k"); }

  pellix::test::CurrentFolderGuard folderGuard;
  pellix::test::TempFolder folder;
  ClientSession session;

private:
  std::unique_ptr<ClientWindows> windows_;
};

} // namespace pellix::client::test
