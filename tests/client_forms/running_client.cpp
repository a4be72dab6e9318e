/*
 * Sets up the fixture that starts the whole client on a private copy of the sample installation
 * and drives it through menu actions and button clicks. The constructor resets the fakes, copies
 * the data, makes the copy the working folder and builds the windows from the session. Only then
 * does it route every modal shown later to the onModal handler for its object name. Run, Click and
 * the helpers end with Settle, so queued events, modal handlers included, have finished before a
 * test checks anything.
 */
#include "tests/client_forms/running_client.h"

#include "client/forms/k_main.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <filesystem>

namespace pellix::client::test {

RunningClient::RunningClient() {
  // Clears whatever an earlier test left recorded in the fakes.
  Fakes().Reset();
  folder.CopyFrom(std::string(PELLIX_SOURCE_DATA_DIR) + "/pellix_k");
  std::filesystem::current_path(folder.path());
  session.Folder = folder.path();
  windows_ = std::make_unique<ClientWindows>(session);
  Main().show();
  Settle();
  pellix::test::DriveModalsByName(onModal);
}

RunningClient::~RunningClient() {
  // The modal hook is detached before the windows are destroyed, since the handlers capture the
  // fixture being torn down.
  Fakes().onModal = nullptr;
  windows_.reset();
}

QAction* RunningClient::Item(const char* name) const {
  auto* item = Main().findChild<QAction*>(name);
  // A missing item fails the test but still returns null, and Run skips the trigger in that case.
  EXPECT_NE(item, nullptr) << name;
  return item;
}

void RunningClient::Run(const char* item) const {
  if (QAction* action = Item(item))
    action->trigger();
  Settle();
}

int RunningClient::ModalCount(const QString& name) const {
  return static_cast<int>(Fakes().modalWindows.count(name));
}

void RunningClient::ForgetCalls() {
  Fakes().modalWindows.clear();
  Fakes().boxes.clear();
}

std::vector<QString> RunningClient::BoxTexts() const {
  std::vector<QString> texts;
  for (const auto& box : Fakes().boxes)
    texts.push_back(box.text);
  return texts;
}

void RunningClient::AnswerPersonalData(QDialog& dialog, const QString& code) {
  FindChild<QLineEdit>(dialog, "Edit1")->setText(code);
  Click(dialog, "BitBtn1");
  // A refused code leaves the dialog open. "mégse" then ends the modal so Run can return.
  if (dialog.isVisible())
    Click(dialog, "BitBtn7");
}

void RunningClient::NewExamination(const QString& code) {
  onModal["SzemAd"] = [this, code](QDialog& dialog) { AnswerPersonalData(dialog, code); };
  Run("jPellix1");
  // The handler is removed so a later opening of the dialog is not answered with this code.
  onModal.erase("SzemAd");
}

void RunningClient::BookletTest(const std::function<void(QDialog&)>& drive) {
  onModal["BevitelForm"] = drive;
  Run("vizsglatfzetbl1");
  onModal.erase("BevitelForm");
}

void RunningClient::Key(QWidget& window, int key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(&window, static_cast<Qt::Key>(key), modifiers);
}

void RunningClient::Click(QWidget& window, const char* button) {
  if (auto* found = FindChild<QAbstractButton>(window, button))
    QTest::mouseClick(found, Qt::LeftButton);
  Settle();
}

} // namespace pellix::client::test
