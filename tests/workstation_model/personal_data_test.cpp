// The personal-data dialog's rules without a window: the characters of a code,
// the archive look-up, the code check's flags, the age limits, what closing
// stores, when it rewrites the record, szemad.txt and the examiner list.

#include "workstation/model/examiner_list.h"
#include "workstation/model/personal_data.h"

#include "platform/text/errors.h"
#include "platform/text/files.h"
#include "tests/support/current_folder.h"
#include "tests/support/golden.h"
#include "tests/support/sample_examination.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pellix {
namespace {

using test::CurrentFolderGuard;
using test::TempFolder;

// Each character is checked alone, and a failure prints its code point so that an accented letter
// stays readable in the test log. The allowed list takes '-', '_', the ends of the digit and Latin
// letter ranges (0, 9, A, Z, a, z) and the Hungarian accented capitals and small letters.
TEST(PersonalData, AllowedCodeCharacters) {
  for (const char32_t ch : std::u32string(U"-_09AZaz\u00c1\u00c9\u00d3\u0150\u00d6\u00da\u0170\u00dc"
                                          U"\u00e1\u00e9\u00ed\u00f3\u0151\u00f6\u00fa\u0171\u00fc"))
    EXPECT_TRUE(IsCodeCharAllowed(ch)) << static_cast<unsigned>(ch);
  // Í is forbidden while í is allowed; blanks, controls, punctuation and
  // letters of other languages are forbidden.
  for (const char32_t ch : std::u32string(U"\u00cd \t\r./\\:*?\"<>|+=#@\u00e4\u00c4\u0159\u00df\u00f4"))
    EXPECT_FALSE(IsCodeCharAllowed(ch)) << static_cast<unsigned>(ch);
  // NUL and DEL are checked apart from the string literal: a code point of 0 is refused like any
  // other control, and 0x7F is refused although it comes right after the printable ASCII range.
  EXPECT_FALSE(IsCodeCharAllowed(0));
  EXPECT_FALSE(IsCodeCharAllowed(0x7F));
}

// FindForbiddenCodeChar returns nothing when the whole code may stay. Otherwise it returns the
// first forbidden character, as UTF-8 text, and the part of the code before it, which is what the
// field keeps.
TEST(PersonalData, FirstForbiddenCharacterAndTheCut) {
  struct Case {
    const char* code;
    const char* forbidden; // nullptr: none
    const char* before;
  };
  // In "ŐRÜLT-ÁRVÍZ_01" the search stops at the capital Í, so "ŐRÜLT-ÁRV" survives. A leading
  // blank leaves an empty cut, and a trailing blank keeps "AB". The two-byte Í is compared as a
  // whole character, not as a byte.
  const Case cases[] = {
      {"", nullptr, ""},       {"AB", nullptr, ""},
      {"KÖVÉR", nullptr, ""},  {"ŐRÜLT-ÁRVÍZ_01", "Í", "ŐRÜLT-ÁRV"},
      {"árvíz", nullptr, ""},  {"AB ", " ", "AB"},
      {"AB#CD EF", "#", "AB"}, {" AB", " ", ""},
      {"Í", "Í", ""},          {"A/..", "/", "A"},
      {"A\tB", "\t", "A"},
  };
  for (const auto& c : cases) {
    const auto found = FindForbiddenCodeChar(c.code);
    if (!c.forbidden) {
      EXPECT_FALSE(found) << c.code;
      continue;
    }
    ASSERT_TRUE(found) << c.code;
    EXPECT_EQ(found->character, c.forbidden) << c.code;
    EXPECT_EQ(found->before, c.before) << c.code;
  }
  // The warning is a fixed prefix followed by the character itself, so a blank shows as a second
  // blank at the end of the text.
  EXPECT_EQ(ForbiddenCharWarning(" "), "tiltott karakter:  ");
}

// FindRefusedCodeChar adds a length check to the character check. A code whose name plus ".jb3"
// would pass 255 bytes is cut after the last whole character that still fits, and tooLong is set.
TEST(PersonalData, ACodeWhoseFileNameWouldNotFitIsCutWhereItStillFits) {
  const std::string fits(251, 'A'); // + ".jb3": 255 bytes
  EXPECT_FALSE(FindRefusedCodeChar(fits));
  std::string ou; // "Ő" is two bytes in a file name
  // 126 Ő letters take 252 bytes, and with ".jb3" they take 256, one byte over. The cut keeps 125
  // letters, which is the 250 bytes of substr(0, 250).
  for (int i = 0; i < 126; ++i)
    ou += "Ő";
  struct Case {
    std::string code;
    std::string character;
    std::string before;
    bool tooLong;
  };
  // With fits + "B", the 252nd byte is the refused "B" and the 251 A's stay. A 260-byte code is
  // cut to the same 251 A's. In the last case the blank at index 1 is found before the length
  // matters, so tooLong stays false.
  const Case cases[] = {
      {fits + "B", "B", fits, true},
      {std::string(260, 'A'), "A", fits, true},
      {ou, "Ő", ou.substr(0, 250), true},
      {"A B" + fits, " ", "A", false}, // a forbidden character comes first
  };
  for (const auto& c : cases) {
    const auto found = FindRefusedCodeChar(c.code);
    ASSERT_TRUE(found) << c.code.size();
    EXPECT_EQ(found->character, c.character) << c.code.size();
    EXPECT_EQ(found->before, c.before) << c.code.size();
    EXPECT_EQ(found->tooLong, c.tooLong) << c.code.size();
  }
  // CodeCheckWarning chooses its text by tooLong. The length message leaves out the character, and
  // the other message appends it.
  EXPECT_EQ(CodeCheckWarning({"B", fits, true}), "túl hosszú kód: a fájlnév legfeljebb 255 bájt lehet");
  EXPECT_EQ(CodeCheckWarning({"#", "", false}), "tiltott karakter: #");
}

// CodeNamesRecord compares the code with archive file names regardless of letter case, accented
// letters included (KÖVÉR finds Kövér.JB3), and takes the .jb3 extension in any case. It also
// needs a regular file: the DIR.jb3 folder and NOTE.txt name no record.
TEST(PersonalData, CodeNamesARecordOfTheArchiveWhateverTheCase) {
  TempFolder folder;
  folder.Write("archivum/kv01.jb3", "");
  folder.Write("archivum/Kövér.JB3", "");
  folder.Write("archivum/NOTE.txt", "");
  folder.MakeFolder("archivum/DIR.jb3");
  const std::string archive = folder / "archivum/";
  struct Case {
    const char* code;
    bool names;
  };
  // A prefix or an extension of a record name is no match, and "KV01.JB3" would look for a file
  // named with the extension twice. The empty code names nothing.
  const Case cases[] = {{"KV01", true},  {"kv01", true}, {"KV0", false}, {"KV011", false},   {"KÖVÉR", true},
                        {"NOTE", false}, {"DIR", false}, {"", false},    {"KV01.JB3", false}};
  for (const auto& c : cases)
    EXPECT_EQ(CodeNamesRecord(archive, c.code), c.names) << c.code;
  // A missing archive folder gives false, not an error.
  EXPECT_FALSE(CodeNamesRecord(folder / "missing/", "KV01"));
}

// CheckCode returns the first refused character, if any, and sets both flags on every call.
// CodeExists marks a code that names an archive record. Only a code that names none is stored, and
// it sets PersonalDataChanged.
TEST(PersonalData, CodeCheckStoresOnlyACodeThatNamesNoRecord) {
  TempFolder folder;
  folder.Write("archivum/kv01.jb3", "");
  Session session;
  session.ProgramFolder = folder.path();
  session.Exam.ExamCode = "OLD";
  PersonalDataFlags flags;

  // "KV01" finds kv01.jb3, so the session keeps "OLD" and no change is flagged.
  EXPECT_FALSE(CheckCode(session, flags, "KV01"));
  EXPECT_TRUE(flags.CodeExists);
  EXPECT_FALSE(flags.PersonalDataChanged);
  EXPECT_EQ(session.Exam.ExamCode, "OLD");

  // The same flags object is reused: CodeExists returns to false, which shows that it is rewritten
  // on each call and not only set.
  EXPECT_FALSE(CheckCode(session, flags, "KV012"));
  EXPECT_FALSE(flags.CodeExists);
  EXPECT_TRUE(flags.PersonalDataChanged);
  EXPECT_EQ(session.Exam.ExamCode, "KV012");

  // A forbidden character: the code as typed is stored, the cut is the
  // caller's, and that change runs the check again.
  const auto forbidden = CheckCode(session, flags, "AB C");
  // The returned cut "AB" is for the caller to put into the field. Until that edit runs the check
  // again, the session holds the uncut text.
  ASSERT_TRUE(forbidden);
  EXPECT_EQ(forbidden->before, "AB");
  EXPECT_EQ(session.Exam.ExamCode, "AB C");
}

// AgeOnLeavingField clamps a parsed integer into 12..99 and throws ConversionError on text that is
// no integer. AgeForClosing never throws and falls back to 12, the lower limit, instead.
TEST(PersonalData, AgeLimits) {
  struct Case {
    const char* text;
    int onLeaving; // -1: conversion error
    int onClosing;
  };
  // Traced: "150" becomes 99, and "5", "0" and "-3" become 12. "+40" takes its plus sign. "4 0"
  // fails on the inner blank, and the 14-digit value fails as a conversion instead of being
  // clamped to 99.
  const Case cases[] = {
      {"30", 30, 30},
      {"12", 12, 12},
      {"99", 99, 99},
      {"150", 99, 99},
      {"5", 12, 12},
      {"-3", 12, 12},
      {"0", 12, 12},
      {"+40", 40, 40},
      {"", -1, 12},
      {"-", -1, 12},
      {"abc", -1, 12},
      {"4 0", -1, 12},
      {"99999999999999", -1, 12},
  };
  for (const auto& c : cases) {
    if (c.onLeaving < 0)
      EXPECT_THROW(AgeOnLeavingField(c.text), ConversionError) << c.text;
    else
      EXPECT_EQ(AgeOnLeavingField(c.text), c.onLeaving) << c.text;
    EXPECT_EQ(AgeForClosing(c.text), c.onClosing) << c.text;
  }
}

// StorePersonalData takes the dialog's fields in this order: code, name, age text, male, schooling
// index, date, examiner. It also moves the process's working directory to the program folder.
TEST(PersonalData, StoringTheFieldsAndTheCurrentFolder) {
  TempFolder folder;
  Session session;
  session.ProgramFolder = folder.path();
  // The guard puts back the working directory the test started in, because StorePersonalData
  // changes it for the whole process.
  const CurrentFolderGuard folderGuard;

  // The age "150" is stored as 99 by the closing rule. Schooling index 11 is stored as 12, so the
  // stored value is the index plus one.
  StorePersonalData(session, {"ABC12", "Minta Anna", "150", false, 11, "2003.05.12.", "Minta Béla"});
  EXPECT_EQ(session.Exam.ExamCode, "ABC12");
  EXPECT_EQ(session.Exam.ExamineeName, "Minta Anna");
  EXPECT_EQ(session.Exam.Age, 99);
  EXPECT_FALSE(session.Exam.IsMale);
  EXPECT_EQ(session.Exam.Schooling, 12);
  EXPECT_EQ(session.Exam.ExamDate, "2003.05.12.");
  EXPECT_EQ(session.Exam.Examiner, "Minta Béla");
  EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), folder.path()));

  // Unreadable age text "x" gives kMinAge, and schooling index -1 (nothing chosen) gives 0.
  StorePersonalData(session, {"", "", "x", true, -1, "", ""});
  EXPECT_EQ(session.Exam.Age, kMinAge);
  EXPECT_EQ(session.Exam.Schooling, 0);
}

// RecordNeedsRewrite is true only with a non-empty code, at least one answer, and either
// PersonalDataChanged or AnswersUnsaved. An empty code stops the rewrite even when unsaved answers
// are waiting.
TEST(PersonalData, RecordIsRewrittenOnlyWithACodeAnswersAndAChangeOrUnsavedAnswers) {
  struct Case {
    const char* code;
    bool answered;
    bool changed;
    bool unsaved; // the answer window was left after its save failed
    bool rewrite;
  };
  const Case cases[] = {
      {"A1", true, true, false, true}, {"A1", true, false, false, false},  {"A1", false, true, false, false},
      {"", true, true, false, false},  {"A1", false, false, false, false}, {"A1", true, false, true, true},
      {"", true, false, true, false},
  };
  for (const auto& c : cases) {
    Session session;
    session.Exam.ExamCode = c.code;
    // One set answer is enough to count as answered: item 300 is given kFalse.
    if (c.answered)
      session.Exam.Answers[300] = kFalse;
    session.AnswersUnsaved = c.unsaved;
    PersonalDataFlags flags;
    flags.PersonalDataChanged = c.changed;
    EXPECT_EQ(RecordNeedsRewrite(session, flags), c.rewrite)
        << c.code << c.answered << c.changed << c.unsaved;
  }
}

// WritePersonalDataFile writes aktualis/szemad.txt under ProgramFolder. The bytes are compared
// with stored expected files, so any change in layout or encoding shows up here.
TEST(PersonalData, SzemadTxtBytes) {
  TempFolder folder;
  folder.MakeFolder("aktualis");
  Session session;
  session.ProgramFolder = folder.path();
  session.Exam = test::SampleExamination();
  WritePersonalDataFile(session);
  EXPECT_TRUE(test::MatchesGolden(folder.Read("aktualis/szemad.txt"), "personal_data/szemad.txt"));

  // An empty code and a male: empty parentheses, "férfi".
  session.Exam = Examination{};
  session.Exam.ExamineeName = "Anonim";
  session.Exam.Schooling = 8;
  WritePersonalDataFile(session);
  EXPECT_TRUE(test::MatchesGolden(folder.Read("aktualis/szemad.txt"), "personal_data/szemad_empty_code.txt"));

  // A missing folder: the runtime's file error.
  Session nowhere;
  // There is no aktualis folder under the missing path. The write throws FileError and does not
  // create folders.
  nowhere.ProgramFolder = folder / "missing/";
  EXPECT_THROW(WritePersonalDataFile(nowhere), FileError);
}

// The caption shows the schooling index plus one and turns -1 into 0, the same mapping
// StorePersonalData uses for Schooling.
TEST(PersonalData, SchoolingCaption) {
  EXPECT_EQ(SchoolingCaption(11), "elvégzett osztály: 12");
  EXPECT_EQ(SchoolingCaption(-1), "elvégzett osztály: 0");
}

TEST(ExaminerList, MissingReadWrittenAndReadBack) {
  TempFolder folder;
  Session session;
  session.ProgramFolder = folder.path();
  // Without vv.lis the read returns nothing instead of an empty list or an error.
  EXPECT_FALSE(ReadExaminerList(session));
  WriteExaminerList(session, {"Dr. Kertész Ágnes", "Szőke Benedek"});
  // The list is written one byte per accented letter, not in UTF-8, with CRLF after every name
  // including the last. Reading it back gives the UTF-8 names again.
  EXPECT_EQ(folder.Read("vv.lis"), "Dr. Kert\xe9sz \xc1gnes\r\nSz\xf5ke Benedek\r\n");
  EXPECT_EQ(ReadExaminerList(session), (std::vector<std::string>{"Dr. Kertész Ágnes", "Szőke Benedek"}));
  // A list file of another case is the one read and replaced.
  DeleteFile(folder / "vv.lis");
  folder.Write("VV.LIS", "X\r\n");
  EXPECT_EQ(ReadExaminerList(session), std::vector<std::string>{"X"});
  WriteExaminerList(session, {"Y"});
  EXPECT_EQ(folder.Read("VV.LIS"), "Y\r\n");
  EXPECT_FALSE(folder.Exists("vv.lis"));
  // Empty lines at the end of the editor's text are no examiners.
  WriteExaminerList(session, {"Y", "", "Z", "", ""});
  EXPECT_EQ(folder.Read("VV.LIS"), "Y\r\n\r\nZ\r\n");
  WriteExaminerList(session, {""});
  EXPECT_EQ(folder.Read("VV.LIS"), "");
}

} // namespace
} // namespace pellix
