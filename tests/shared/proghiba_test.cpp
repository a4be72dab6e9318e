// The notice box "Programinfó!!!": the model's three-line messages arrive in
// it, in the order of their arguments, and return when "&rendben" is pressed.

#include "shared/proghiba.h"

#include "platform/text/messages.h"
#include "tests/support/fake_services.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using pellix::test::Fakes;

// The three-line message is expected to run through the fake ExecModal, whose onModal hook
// inspects the open dialog.
TEST(ProgHibaForm, ShowsTheModelsThreeLinesAndReturnsOnEnter) {
  Fakes().Reset();
  TProgHibaForm form;
  EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Programinfó!!!"));
  QStringList shown;
  bool stillOpenBeforeEnter = false;
  // The hook reads Sor1 to Sor3 in order and checks that the dialog is still open and that OK is
  // the default button. It then presses Return and expects the dialog to close.
  Fakes().onModal = [&](QDialog& dialog) {
    for (const char* name : {"Sor1", "Sor2", "Sor3"})
      shown << dialog.findChild<QLabel*>(name)->text();
    stillOpenBeforeEnter = dialog.isVisible();
    auto* ok = dialog.findChild<QPushButton*>("OKButton");
    EXPECT_EQ(ok->text(), "&rendben");
    EXPECT_TRUE(ok->isDefault());
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
  };
  pellix::ShowThreeLineMessage("A fájlnévhez használható karakterek:", "az angol ABC betűi, számjegyek,",
                               "valamint a kötőjel és az aláhúzásjel");
  // modalWindows holds dialog object names, so this shows exactly one modal ran and that it was
  // this form.
  EXPECT_EQ(Fakes().modalWindows, QStringList{"ProgHibaForm"});
  EXPECT_TRUE(stillOpenBeforeEnter);
  EXPECT_EQ(shown, (QStringList{QString::fromUtf8("A fájlnévhez használható karakterek:"),
                                QString::fromUtf8("az angol ABC betűi, számjegyek,"),
                                QString::fromUtf8("valamint a kötőjel és az aláhúzásjel")}));
  // Neither Esc nor the close box closes it.
  Fakes().onModal = [&](QDialog& dialog) {
    // If the dialog were still open after the hook, ExecModal would reject it anyway, so only the
    // visibility check right after Esc shows that Esc is ignored.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    QTest::mouseClick(dialog.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
  };
  pellix::ShowThreeLineMessage("1", "2", "3");
  // Plain messages still go to the information box.
  pellix::ShowMessage("sima");
  // A one-line message must not open the form but reach the fake MessageBox, which records it.
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_EQ(Fakes().boxes[0].text, "sima");
}

// Building the form must replace the Messages() sink, and destroying it must restore the earlier
// sink, compared by address.
TEST(ProgHibaForm, RemovingTheBoxGivesTheMessagesBack) {
  pellix::MessageSink* before = &pellix::Messages();
  {
    TProgHibaForm form;
    EXPECT_NE(&pellix::Messages(), before);
  }
  EXPECT_EQ(&pellix::Messages(), before);
}

} // namespace
