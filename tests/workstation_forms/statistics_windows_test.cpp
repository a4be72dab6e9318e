// The statistics windows: attaching the open examination, a new statistics
// file, the group attach with its checks and its result window.

#include "core/statistics_line.h"
#include "platform/text/files.h"
#include "platform/ui/file_lists.h"
#include "platform/ui/line_viewer.h"
#include "tests/support/fake_services.h"
#include "tests/support/window_helpers.h"
#include "tests/workstation_forms/sample_installation.h"
#include "workstation/forms/csopcsat.h"
#include "workstation/forms/forms.h"
#include "workstation/forms/stat.h"
#include "workstation/forms/statmutat.h"
#include "workstation/forms/ujstat.h"
#include "workstation/model/record_file.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace pellix::test {
namespace {

const QString kNoTarget = QStringLiteral("Nem jelölt ki DAT-fájlt a csatolás céljaként!");
const QString kCheckedFine = QStringLiteral("Ellenőrzés rendben.");

class StatisticsWindows : public ::testing::Test {
protected:
  StatisticsWindows() {
    Fakes().Reset();
    ReadRecord(install.session, install.program / "archivum/MINTA01.jb3");
    Fakes().Reset();
  }
  ~StatisticsWindows() override { Fakes().onModal = nullptr; }

  Session& S() { return install.session; }
  std::vector<std::string> Lines(const std::string& file) { return ReadTextLines(install.program / file); }
  QStringList BoxTexts() const {
    QStringList texts;
    for (const auto& box : Fakes().boxes)
      texts << box.text;
    return texts;
  }
  static void Click(QWidget& window, const char* name) {
    QTest::mouseClick(FindChild<QPushButton>(window, name), Qt::LeftButton);
  }
  static bool Enabled(QWidget& window, const char* name) {
    return FindChild<QWidget>(window, name)->isEnabled();
  }
  // Runs body while the dialog is shown modally.
  static void WhileShown(ui::Form& dialog, const std::function<void(QDialog&)>& body) {
    Fakes().onModal = [&](QDialog& shown) {
      if (&shown == &dialog)
        body(shown);
    };
    dialog.ShowModal();
  }

  SampleInstallation install;
};

// --- Attaching the open examination ----------------------------------------

TEST_F(StatisticsWindows, AFileThatHoldsTheCodeCannotBeChosen) {
  install.program.Write("stat/van.dat", "Kod\r\nMINTA01\tx\r\n");
  install.program.Write("stat/kisbetus.dat", "Kod\r\nminta01\tx\r\n");
  TStatForm dialog(S());
  WhileShown(dialog, [&](QDialog& shown) {
    EXPECT_FALSE(Enabled(shown, "BitBtn1")); // nothing chosen yet
    FindChild<QRadioButton>(shown, "RadioButton1")->click();
    auto* files = FindChild<ui::FileListBox>(shown, "FileListBox1");
    ASSERT_FALSE(files->isHidden());
    files->setCurrentItem(files->findItems("van.dat", Qt::MatchExactly).front());
    EXPECT_FALSE(Enabled(shown, "BitBtn1"));
    files->setCurrentItem(files->findItems("kisbetus.dat", Qt::MatchExactly).front());
    EXPECT_TRUE(Enabled(shown, "BitBtn1")); // the case counts
    Click(shown, "BitBtn1");
  });
  // The line only, whatever the file's header; the scores as last computed.
  EXPECT_EQ(Lines("stat/kisbetus.dat"),
            (std::vector<std::string>{"Kod", "minta01\tx", StatisticsLine(S().Exam, S().Scores)}));
}

TEST_F(StatisticsWindows, TheNewNameIsCheckedWholeAtEveryChange) {
  install.program.Write("stat/Regi.dat", "Kod\r\n");
  TStatForm dialog(S());
  WhileShown(dialog, [&](QDialog& shown) {
    FindChild<QRadioButton>(shown, "RadioButton2")->click();
    auto* name = FindChild<QLineEdit>(shown, "Edit1");
    QTest::keyClicks(name, "REGI");
    EXPECT_FALSE(Enabled(shown, "BitBtn1")); // a listed file, letter case ignored
    QTest::keyClicks(name, "2");
    EXPECT_TRUE(Enabled(shown, "BitBtn1"));
    EXPECT_TRUE(Fakes().boxes.empty());
    // An accented letter or a blank as the last character; a pasted path.
    for (const QString& typed : {QStringLiteral("é"), QStringLiteral(" ")}) {
      name->insert(typed); // typed at the end
      EXPECT_EQ(name->text(), "REGI2");
      EXPECT_EQ(name->cursorPosition(), 5);
    }
    name->setText("../x_-9");
    EXPECT_EQ(name->text(), "x_-9");
    EXPECT_TRUE(Enabled(shown, "BitBtn1"));
    name->clear();
    EXPECT_FALSE(Enabled(shown, "BitBtn1"));
    QTest::keyClick(name, Qt::Key_Return); // "&csatol" is disabled: Enter does nothing
    EXPECT_TRUE(shown.isVisible());
    QTest::keyClicks(name, "uj_1");
    QTest::keyClick(name, Qt::Key_Return); // "&csatol" is the OK button
  });
  const QString notice = QStringLiteral("A fájlnévhez használható karakterek:\naz angol ABC betűi, "
                                        "számjegyek,\nvalamint a kötőjel és az aláhúzásjel");
  EXPECT_EQ(BoxTexts(), QStringList(3, notice));
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(Lines("stat/uj_1.dat"),
            (std::vector<std::string>{StatisticsHeader(), StatisticsLine(S().Exam, S().Scores)}));
  // The new file is listed the next time.
  EXPECT_EQ(
      FindChild<ui::FileListBox>(dialog, "FileListBox1")->findItems("uj_1.dat", Qt::MatchExactly).size(), 1);
}

// A file made while the dialog was closed (by the first scoring, or by the
// group attach's new file) is known at the next showing: listed, and a name
// typed for it is no new file.
TEST_F(StatisticsWindows, FilesMadeSinceTheLastShowingAreKnown) {
  TStatForm dialog(S());
  WhileShown(dialog, [&](QDialog& shown) {
    FindChild<QRadioButton>(shown, "RadioButton2")->click();
    QTest::keyClicks(FindChild<QLineEdit>(shown, "Edit1"), "kesobbi");
    EXPECT_TRUE(Enabled(shown, "BitBtn1"));
  }); // left by "mégse"
  const std::string made = UndatedStatisticsHeader() + "\r\nMINTA01\t1\r\n";
  install.program.Write("stat/kesobbi.dat", made);
  WhileShown(dialog, [&](QDialog& shown) {
    EXPECT_FALSE(Enabled(shown, "BitBtn1")); // the name left from the last time
    auto* name = FindChild<QLineEdit>(shown, "Edit1");
    name->clear();
    QTest::keyClicks(name, "kesobbi");
    EXPECT_FALSE(Enabled(shown, "BitBtn1"));
    Click(shown, "BitBtn1");
    FindChild<QRadioButton>(shown, "RadioButton1")->click();
    auto* files = FindChild<ui::FileListBox>(shown, "FileListBox1");
    const auto listed = files->findItems("kesobbi.dat", Qt::MatchExactly);
    ASSERT_EQ(listed.size(), 1);
    files->setCurrentItem(listed.front());
    EXPECT_FALSE(Enabled(shown, "BitBtn1")); // it holds the code
    Click(shown, "BitBtn1");
  });
  EXPECT_EQ(install.program.Read("stat/kesobbi.dat"), made);
}

// Going to the name field and back: the chosen file that holds the code
// keeps "&csatol" disabled, and the typed name enables it again.
TEST_F(StatisticsWindows, TheButtonFollowsTheCurrentChoice) {
  install.program.Write("stat/van.dat", "Kod\r\nMINTA01\tx\r\n");
  TStatForm dialog(S());
  WhileShown(dialog, [&](QDialog& shown) {
    auto* existing = FindChild<QRadioButton>(shown, "RadioButton1");
    auto* fresh = FindChild<QRadioButton>(shown, "RadioButton2");
    existing->click();
    auto* files = FindChild<ui::FileListBox>(shown, "FileListBox1");
    files->setCurrentItem(files->findItems("van.dat", Qt::MatchExactly).front());
    EXPECT_FALSE(Enabled(shown, "BitBtn1"));
    fresh->click();
    QTest::keyClicks(FindChild<QLineEdit>(shown, "Edit1"), "uj");
    EXPECT_TRUE(Enabled(shown, "BitBtn1"));
    existing->click();
    EXPECT_FALSE(Enabled(shown, "BitBtn1"));
    Click(shown, "BitBtn1");
    fresh->click();
    EXPECT_TRUE(Enabled(shown, "BitBtn1"));
  });
  EXPECT_EQ(install.program.Read("stat/van.dat"), "Kod\r\nMINTA01\tx\r\n");
  EXPECT_FALSE(install.program.Exists("stat/uj.dat"));
}

// --- A new statistics file ----------------------------------------------------

// An empty name (a letter and BackSpace, or the field emptied at the next
// opening) asks for a name and creates nothing; the name field has the
// keyboard focus at every opening.
TEST_F(StatisticsWindows, TheNewFileDialogNeverCreatesANamelessFile) {
  TUjStatForm dialog(S());
  QStringList created;
  QObject::connect(&dialog, &TUjStatForm::fileCreated, [&](const QString& name) { created << name; });
  const QString askForName = QStringLiteral("adjon nevet a fájlnak!!!");
  for (const bool again : {false, true}) {
    WhileShown(dialog, [&](QDialog& shown) {
      auto* name = FindChild<QLineEdit>(shown, "Edit1");
      auto* button = FindChild<QPushButton>(shown, "Button1");
      EXPECT_EQ(shown.focusWidget(), name) << again;
      EXPECT_TRUE(name->text().isEmpty()) << again;
      if (!again) {
        QTest::keyClick(name, Qt::Key_A);
        QTest::keyClick(name, Qt::Key_Backspace);
      }
      EXPECT_EQ(button->text(), askForName) << again;
      Click(shown, "Button1");
      EXPECT_TRUE(shown.isVisible()) << again;
      if (!again) {
        QTest::keyClicks(name, "elso");
        Click(shown, "Button1");
      }
    });
  }
  EXPECT_EQ(created, QStringList{"elso.dat"});
  EXPECT_FALSE(install.program.Exists("stat/.dat"));
}

TEST_F(StatisticsWindows, TheNewFileDialogCreatesOnlyWhatDoesNotExist) {
  install.program.Write("stat/van.dat", "Kod\r\n");
  TUjStatForm dialog(S());
  QStringList created;
  QObject::connect(&dialog, &TUjStatForm::fileCreated, [&](const QString& name) { created << name; });
  WhileShown(dialog, [&](QDialog& shown) {
    auto* button = FindChild<QPushButton>(shown, "Button1");
    EXPECT_EQ(button->text(), "adjon nevet a fájlnak!!!");
    Click(shown, "Button1"); // nothing happens
    EXPECT_TRUE(shown.isVisible());
    QTest::keyClicks(FindChild<QLineEdit>(shown, "Edit1"), "VAN");
    EXPECT_EQ(button->text(), "ilyen nevű fájl már van!!!");
    Click(shown, "Button1");
    EXPECT_TRUE(shown.isVisible());
    FindChild<QLineEdit>(shown, "Edit1")->setText("../kint");
    EXPECT_EQ(button->text(), "létrehoz");
    Click(shown, "Button1");
    EXPECT_TRUE(shown.isVisible());
    FindChild<QLineEdit>(shown, "Edit1")->setText("csoport");
    Click(shown, "Button1");
  });
  EXPECT_EQ(BoxTexts(), (QStringList{"Mondom vaaaan!!!", QString::fromUtf8(kStatisticsNameRefused)}));
  EXPECT_EQ(install.program.Read("stat/van.dat"), "Kod\r\n");
  EXPECT_FALSE(install.program.Exists("kint.dat"));
  EXPECT_EQ(install.program.Read("stat/csoport.dat"), UndatedStatisticsHeader() + "\r\n");
  EXPECT_EQ(created, QStringList{"csoport.dat"});
}

// --- The result window ----------------------------------------------------------

TEST_F(StatisticsWindows, TheResultWindowShowsTheWholeFileAsItIs) {
  // Windows-1250 bytes: accented letters, tabs, and a line far wider than the screen.
  const std::string wide = std::string(400, 'M') + " v\xE9ge";
  install.program.Write("stat/mutat.dat", "K\xF3\x64\tN\xE9v\r\n"
                                          "\xC1rv\xEDzt\xFBr\xF5 t\xFCk\xF6rf\xFAr\xF3g\xE9p\t12\r\n" +
                                              wide + "\r\n");
  const std::vector<std::string> expected{"Kód\tNév", "Árvíztűrő tükörfúrógép\t12",
                                          std::string(400, 'M') + " vége"};
  TStatMutatForm window;
  std::vector<std::string> shown;
  int reach = 0;
  int wideWidth = 0;
  Fakes().onModal = [&](QDialog& dialog) {
    auto* memo = FindChild<ui::LineViewer>(dialog, "Memo1");
    shown = memo->Lines();
    reach = memo->horizontalScrollBar()->maximum() + memo->viewport()->width();
    wideWidth = memo->fontMetrics().horizontalAdvance(QString::fromStdString(expected[2]));
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
  };
  window.ShowFile(install.program / "stat/mutat.dat", QStringLiteral("mutat.dat"));
  EXPECT_EQ(shown, expected);
  EXPECT_GE(reach, wideWidth); // the end of the widest line is within the scroll bar's reach
  EXPECT_EQ(Fakes().clipboardText.toStdString(),
            expected[0] + "\n" + expected[1] + "\n" + expected[2] + "\n");
  EXPECT_EQ(window.windowTitle(), "mutat.dat");
}

// --- The group attach ---------------------------------------------------------

class GroupAttach : public StatisticsWindows {
protected:
  GroupAttach() {
    install.program.Write("stat/cel.dat", UndatedStatisticsHeader() + "\r\nMINTA02\t2\r\n");
    forms.CsopCsatForm = new TCsopCsatForm(S(), &parent);
    forms.UjStatForm = new TUjStatForm(S(), &parent);
    forms.StatMutatForm = new TStatMutatForm(&parent);
    ConnectWindows(forms);
    // Shown, as the examiner uses it: the sources are listed at its showing.
    EXPECT_EQ(Sources().count(), 0);
    Dialog().show();
    Settle();
  }

  TCsopCsatForm& Dialog() { return *forms.CsopCsatForm; }
  void SetTarget(const QString& name) { FindChild<QComboBox>(Dialog(), "ComboBox1")->setEditText(name); }
  ui::FileListBox& Sources() { return *FindChild<ui::FileListBox>(Dialog(), "ForrasBox"); }
  QListWidget& List() { return *FindChild<QListWidget>(Dialog(), "CelBox"); }
  // A mouse press on a source (with ctrl: added to the selection).
  void PressSource(const QString& name, Qt::KeyboardModifiers modifiers = {}) {
    QListWidgetItem* item = Sources().findItems(name, Qt::MatchExactly).front();
    QTest::mouseClick(Sources().viewport(), Qt::LeftButton, modifiers,
                      Sources().visualItemRect(item).center());
    Settle();
  }
  void Trigger(const char* item) { FindChild<QAction>(Dialog(), item)->trigger(); }

  QWidget parent;
  Forms forms;
};

TEST_F(GroupAttach, StartsAtTheArchiveWithTheStatisticsFilesOffered) {
  auto* target = FindChild<QComboBox>(Dialog(), "ComboBox1");
  EXPECT_TRUE(target->currentText().isEmpty());
  ASSERT_GE(target->count(), 1);
  EXPECT_EQ(target->findText("cel.dat"), target->count() - 1);
  EXPECT_EQ(Sources().count(), 4);
  EXPECT_FALSE(Enabled(Dialog(), "Button2"));
  EXPECT_TRUE(Enabled(Dialog(), "BitBtn1"));
  EXPECT_EQ(Sources().toolTip(), "forrásfájlok listája");
}

TEST_F(GroupAttach, AMissingOrForeignTargetIsRefused) {
  // No target chosen yet (the field as the dialog starts) is a missing target.
  for (const QString& name : {QString(), QStringLiteral("nincs.dat"), QStringLiteral("../standard.dat")}) {
    Fakes().Reset();
    SetTarget(name);
    Click(Dialog(), "Button4");
    Click(Dialog(), "BitBtn1");
    const QString expected = name.startsWith("..") ? QString::fromUtf8(kStatisticsNameRefused) : kNoTarget;
    EXPECT_EQ(BoxTexts(), QStringList(2, expected)) << name.toStdString();
  }
  EXPECT_EQ(S().Exam.ExamCode, "MINTA01"); // nothing was loaded
}

TEST_F(GroupAttach, TheChecksOfTheSourcesAndOfTheList) {
  SetTarget("cel.dat");
  PressSource("MINTA01.jb3");
  EXPECT_TRUE(Enabled(Dialog(), "Button2"));
  PressSource("MINTA02.jb3", Qt::ControlModifier);
  Click(Dialog(), "Button4"); // "?"
  EXPECT_EQ(BoxTexts(), QStringList{"ilyen már van a célfájlban: MINTA02"});
  EXPECT_FALSE(Enabled(Dialog(), "Button2"));
  PressSource("MINTA03.jb3"); // selecting again enables ">>" anew
  EXPECT_TRUE(Enabled(Dialog(), "Button2"));
  // A selection that the target does not hold passes "?", which enables ">>".
  FindChild<QPushButton>(Dialog(), "Button2")->setEnabled(false);
  Fakes().Reset();
  Click(Dialog(), "Button4");
  EXPECT_EQ(BoxTexts(), QStringList{kCheckedFine});
  EXPECT_TRUE(Enabled(Dialog(), "Button2"));

  // ">>" twice leaves one entry; then the list waits for its check.
  Click(Dialog(), "Button2");
  PressSource("MINTA03.jb3");
  Click(Dialog(), "Button2");
  ASSERT_EQ(List().count(), 1);
  EXPECT_EQ(List().item(0)->text().toStdString(), install.program / "archivum/MINTA03.jb3");
  EXPECT_FALSE(Enabled(Dialog(), "BitBtn1"));
  EXPECT_FALSE(Enabled(Dialog(), "Button2"));

  // The same file name from another folder.
  install.program.Write("masik/MINTA03.jb3", install.program.Read("archivum/MINTA03.jb3"));
  FindChild<ui::DirectoryListBox>(Dialog(), "DirectoryListBox1")
      ->SetDirectory(QString::fromStdString(install.program / "masik"));
  PressSource("MINTA03.jb3");
  Click(Dialog(), "Button2");
  Fakes().Reset();
  Click(Dialog(), "BitBtn4");
  EXPECT_EQ(BoxTexts(), QStringList{"Többször szerepel: MINTA03.jb3"});
  EXPECT_FALSE(Enabled(Dialog(), "BitBtn1"));

  // Emptied, the list checks out.
  Trigger("trldazsszest1");
  EXPECT_EQ(List().count(), 0);
  Fakes().Reset();
  Click(Dialog(), "BitBtn4");
  EXPECT_EQ(BoxTexts(), QStringList{kCheckedFine});
  EXPECT_TRUE(Enabled(Dialog(), "BitBtn1"));
}

TEST_F(GroupAttach, AttachesTheListAndShowsTheResult) {
  SetTarget("cel.dat");
  Trigger("mindetkijelli1");
  EXPECT_EQ(Sources().SelectedNames().size(), 4);
  Trigger("mindenkijellstmegszntet1");
  for (const char* name : {"MINTA04.jb3", "MINTA01.jb3", "MINTA03.jb3"}) {
    PressSource(name);
    Click(Dialog(), "Button2");
  }
  Click(Dialog(), "BitBtn4"); // "ellenőrzés" enables "&csatol"
  Fakes().Reset();
  QString caption;
  std::vector<std::string> shown;
  Fakes().onModal = [&](QDialog& dialog) {
    caption = dialog.windowTitle();
    shown = FindChild<ui::LineViewer>(dialog, "Memo1")->Lines();
  };
  Click(Dialog(), "BitBtn1");
  EXPECT_EQ(Fakes().modalWindows, QStringList{"StatMutatForm"}); // no personal-data dialog
  EXPECT_EQ(caption.toStdString(), "Az elkészült statisztikai fájl : " + install.program / "stat/cel.dat");
  const auto lines = Lines("stat/cel.dat");
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(shown, lines);
  EXPECT_EQ(FirstTabField(lines[4]), "MINTA03");
  EXPECT_EQ(S().Exam.ExamCode, "MINTA03");
  EXPECT_FALSE(S().GroupAttachActive);
  EXPECT_EQ(List().count(), 0);
}

TEST_F(GroupAttach, ARecordThatCannotBeReadKeepsTheListAndAppendsNothing) {
  SetTarget("cel.dat");
  const std::string before = install.program.Read("stat/cel.dat");
  install.program.Write("archivum/ROSSZ.jb3", "1 x\r\n");
  Sources().Update();
  for (const char* name : {"MINTA01.jb3", "ROSSZ.jb3"}) {
    PressSource(name);
    Click(Dialog(), "Button2");
  }
  Click(Dialog(), "BitBtn4");
  Fakes().Reset();
  Click(Dialog(), "BitBtn1");
  EXPECT_TRUE(Fakes().modalWindows.isEmpty()); // no result window
  ASSERT_EQ(Fakes().boxes.size(), 1u);         // the error box
  EXPECT_EQ(List().count(), 2);
  EXPECT_EQ(install.program.Read("stat/cel.dat"), before); // a retry doubles nothing
  EXPECT_FALSE(S().GroupAttachActive);
}

TEST_F(GroupAttach, AResultThatCannotBeShownStillEmptiesTheList) {
  // A target beyond what the result window reads (sparse: no disk used).
  std::filesystem::resize_file(install.program / "stat/cel.dat", kAnyFileLimit.maxBytes);
  SetTarget("cel.dat");
  PressSource("MINTA03.jb3");
  Click(Dialog(), "Button2");
  Click(Dialog(), "BitBtn4");
  Fakes().Reset();
  Click(Dialog(), "BitBtn1");
  ASSERT_EQ(BoxTexts().size(), 1);
  EXPECT_TRUE(BoxTexts()[0].startsWith(QString::fromUtf8("Túl nagy fájl ("))) << BoxTexts()[0].toStdString();
  // The line is in the target: the list goes, so that "&csatol" again adds none.
  EXPECT_EQ(List().count(), 0);
  Click(Dialog(), "BitBtn1");
  std::ifstream file(install.program / "stat/cel.dat", std::ios::binary);
  file.seekg(static_cast<std::streamoff>(kAnyFileLimit.maxBytes));
  const std::string appended{std::istreambuf_iterator<char>(file), {}};
  EXPECT_EQ(appended.find("MINTA03\t"), 0u);
  EXPECT_EQ(std::count(appended.begin(), appended.end(), '\n'), 1); // once
}

TEST_F(GroupAttach, ANewFileBecomesTheTarget) {
  Fakes().onModal = [](QDialog& dialog) {
    QTest::keyClicks(FindChild<QLineEdit>(dialog, "Edit1"), "uj");
    QTest::mouseClick(FindChild<QPushButton>(dialog, "Button1"), Qt::LeftButton);
  };
  Click(Dialog(), "Button3");
  EXPECT_EQ(Fakes().modalWindows, QStringList{"UjStatForm"});
  EXPECT_EQ(FindChild<QComboBox>(Dialog(), "ComboBox1")->currentText(), "uj.dat");
  EXPECT_TRUE(install.program.Exists("stat/uj.dat"));
}

} // namespace
} // namespace pellix::test
