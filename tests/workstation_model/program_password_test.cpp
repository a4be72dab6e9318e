// The program password: both forms of line 20, what matches, the change rules
// and the rebuilt line 20.

#include "workstation/model/program_password.h"

#include "platform/text/errors.h"
#include "platform/text/files.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace pellix {
namespace {

using test::TempFolder;

// 19 lines and a line 20 with the given entry after its 20 characters.
std::string PasswordFile(const std::string& entry, const std::string& prefix = "abcdefghijklmnopqrst") {
  std::string bytes;
  for (int i = 1; i <= 19; ++i)
    bytes += "line " + std::to_string(i) + "\r\n";
  return bytes + prefix + entry + "\r\n";
}

TEST(ProgramPassword, OlderFormMatchesItsDigitsExactly) {
  TempFolder folder;
  folder.Write("standard.dat", PasswordFile("6123456tail"));
  const StoredPassword password = LoadProgramPassword(folder / "standard.dat");
  ASSERT_EQ(password.form(), StoredPassword::Form::Digits);
  EXPECT_TRUE(password.Matches("123456"));
  EXPECT_FALSE(password.Matches("12345"));
  EXPECT_FALSE(password.Matches("1234567"));
  EXPECT_FALSE(password.Matches("123456tail"));
  EXPECT_FALSE(password.Matches(""));
}

// The count 3 loads the three-digit password "987", although IsValidNewPassword would refuse
// anything under six digits.
TEST(ProgramPassword, OlderFormKeepsShortPasswordsThatTheChangeWouldRefuse) {
  const StoredPassword password = ParsePasswordLine("abcdefghijklmnopqrst3987", "f");
  EXPECT_TRUE(password.Matches("987"));
}

// In the current form everything after the 20 characters is an argon2id hash. Only the exact
// password matches, with no trailing blank or extra prefix.
TEST(ProgramPassword, CurrentFormMatchesOnlyThePasswordItself) {
  // HashCost::Minimum uses the small parameters (m=8, t=1, p=1) that the limits test accepts as
  // the tests' own.
  const StoredPassword hashed = HashPassword("2468013", HashCost::Minimum);
  ASSERT_EQ(hashed.Hash().rfind("$argon2id$", 0), 0u);
  TempFolder folder;
  folder.Write("standard.dat", PasswordFile(hashed.Hash()));
  const StoredPassword loaded = LoadProgramPassword(folder / "standard.dat");
  ASSERT_EQ(loaded.form(), StoredPassword::Form::Hash);
  EXPECT_TRUE(loaded.Matches("2468013"));
  for (const char* other : {"246801", "24680134", "2468014", "", "2468013 ", "x2468013"})
    EXPECT_FALSE(loaded.Matches(other)) << other;
}

TEST(ProgramPassword, TheProgramsHashUsesTheInteractiveLimits) {
  const StoredPassword hashed = HashPassword("135792");
  // The default cost writes m=65536, t=2, p=1, the values that
  // OnlyHashesWithinTheProgramsOwnLimitsAreAccepted treats as the program's own.
  EXPECT_NE(hashed.Hash().find("$m=65536,t=2,p=1$"), std::string::npos) << hashed.Hash();
  EXPECT_TRUE(hashed.Matches("135792"));
  // A random salt: the same password never gives the same text twice.
  EXPECT_NE(HashPassword("135792", HashCost::Minimum).Hash(),
            HashPassword("135792", HashCost::Minimum).Hash());
}

TEST(ProgramPassword, BrokenFilesLoadNoPassword) {
  TempFolder folder;
  // A missing file gives FileError. The other faults below give Error with a message naming the
  // fault and the path.
  EXPECT_THROW(LoadProgramPassword(folder / "standard.dat"), FileError);

  std::string nineteen;
  for (int i = 1; i <= 19; ++i)
    nineteen += "x\r\n";
  folder.Write("short.dat", nineteen);
  try {
    LoadProgramPassword(folder / "short.dat");
    ADD_FAILURE() << "19 lines gave a password";
  } catch (const Error& e) {
    EXPECT_EQ(std::string(e.what()),
              "Hibás a jelszófájl (20-nál kevesebb sora van): " + folder / "short.dat");
  }

  const struct {
    const char* line;
    const char* fault;
  } badLines[] = {
      {"abcdefghijklmnopqrst", "a 20. sorában nincs 21. karakter"},
      {"abcdefghijklmnopqrst0", "a 20. sorában 0 jegyű a jelszó"}, // an older form without digits
      {"abcdefghijklmnopqrstx123456", "a 20. sorában ismeretlen a jelszó alakja"},
      {"abcdefghijklmnopqrst$2y$10$abcd", "a 20. sorában ismeretlen a jelszó alakja"}, // another kind of hash
  };
  for (const auto& c : badLines) {
    try {
      ParsePasswordLine(c.line, "/inst/standard.dat");
      ADD_FAILURE() << c.line << ": accepted";
    } catch (const Error& e) {
      EXPECT_EQ(std::string(e.what()),
                std::string("Hibás a jelszófájl (") + c.fault + "): /inst/standard.dat");
    }
  }
}

// A hash is accepted only with parameters the program itself writes, or the test minimum. Each
// forged line raises a cost, changes the version, reorders the fields or overflows a number, and
// each one gets the same single message.
TEST(ProgramPassword, OnlyHashesWithinTheProgramsOwnLimitsAreAccepted) {
  const std::string salt = "c29tZXNhbHRzb21lc2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGhhc2g";
  const std::string own = HashPassword("135792").Hash(); // m=65536,t=2,p=1
  EXPECT_EQ(ParsePasswordLine("abcdefghijklmnopqrst" + own, "f").form(), StoredPassword::Form::Hash);
  EXPECT_EQ(ParsePasswordLine("abcdefghijklmnopqrst$argon2id$v=19$m=8,t=1,p=1$" + salt, "f").form(),
            StoredPassword::Form::Hash); // the minimum limits of the tests
  const std::string forged[] = {
      "$argon2id$v=19$m=65536,t=4294967295,p=1$", // hours of work
      "$argon2id$v=19$m=1048576,t=2,p=1$",        // a gigabyte
      "$argon2id$v=19$m=65536,t=3,p=1$",          "$argon2id$v=19$m=65537,t=2,p=1$",
      "$argon2id$v=19$m=65536,t=2,p=4$",          "$argon2id$v=19$m=65536,t=0,p=1$",
      "$argon2id$v=16$m=65536,t=2,p=1$",          "$argon2id$v=19$m=99999999999999999999999,t=2,p=1$",
      "$argon2id$v=19$t=2,m=65536,p=1$",
  };
  for (const std::string& entry : forged) {
    try {
      ParsePasswordLine("abcdefghijklmnopqrst" + entry + salt, "standard.dat");
      ADD_FAILURE() << entry << ": accepted";
    } catch (const Error& e) {
      EXPECT_EQ(
          std::string(e.what()),
          "Hibás a jelszófájl (a 20. sorában a jelszó lenyomata túllépi a program által írt határokat): "
          "standard.dat")
          << entry;
    }
  }
}

// A default StoredPassword is not loaded and matches nothing, not even the empty string.
TEST(ProgramPassword, NothingLoadedMatchesNothing) {
  const StoredPassword none;
  EXPECT_FALSE(none.IsLoaded());
  EXPECT_FALSE(none.Matches(""));
  EXPECT_FALSE(none.Matches("123456"));
}

// The 18 accented letters and "aa" make 20 characters although they take 38 bytes in UTF-8. So the
// count 6 is the 21st character and "654321" loads.
TEST(ProgramPassword, CharactersNotBytesCountInLine20) {
  // Accented letters are one character each, as in the file's code page.
  const StoredPassword password = ParsePasswordLine("áéíóöőúüűÁÉÍÓÖŐÚÜŰaa6654321", "f");
  EXPECT_TRUE(password.Matches("654321"));
}

// A new password is 6 to 9 ASCII digits. Full-width digits and a sign are refused. AllDigits
// accepts the empty string, so the length limit is what refuses "".
TEST(ProgramPassword, ValidNewPasswords) {
  struct Case {
    const char* text;
    bool valid;
  };
  const Case cases[] = {{"12345", false},      {"123456", true},        {"123456789", true},
                        {"1234567890", false}, {"12345a", false},       {"123 456", false},
                        {"", false},           {"１２３４５６", false}, {"-123456", false}};
  for (const auto& c : cases)
    EXPECT_EQ(IsValidNewPassword(c.text), c.valid) << c.text;
  EXPECT_TRUE(AllDigits(""));
  EXPECT_TRUE(AllDigits("0123456789"));
  EXPECT_FALSE(AllDigits("12a"));
}

// A change is allowed only when old matches the current password, fresh is a valid new password
// and confirmation equals fresh exactly. A longer confirmation with the same start fails.
TEST(ProgramPassword, ChangeRules) {
  const StoredPassword current = StoredPassword::FromDigits("111111");
  struct Case {
    const char* old;
    const char* fresh;
    const char* confirmation;
    bool allowed;
  };
  const Case cases[] = {
      {"111111", "222222", "222222", true},       {"111112", "222222", "222222", false}, // wrong old
      {"111111", "22222", "22222", false},        {"111111", "2222222222", "2222222222", false},
      {"111111", "22222a", "22222a", false},      {"111111", "222222", "222223", false},
      {"111111", "222222", "2222220", false},     {"", "222222", "222222", false},
      {"111111", "123456789", "123456789", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PasswordChangeAllowed(current, c.old, c.fresh, c.confirmation), c.allowed)
        << c.old << " " << c.fresh << " " << c.confirmation;
}

TEST(ProgramPassword, Line20KeepsItsFirstTwentyCharactersAndEveryOtherLine) {
  const StoredPassword hashed = HashPassword("777777", HashCost::Minimum);
  std::vector<std::string> lines;
  for (int i = 1; i <= 19; ++i)
    lines.push_back("sor " + std::to_string(i));
  lines.push_back("ÁRVÍZTŰRŐ tükörfúró6123456");
  lines.push_back("line 21 stays");
  const std::vector<std::string> before = lines;
  SetPasswordLine(lines, hashed, "standard.dat");
  ASSERT_EQ(lines.size(), before.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i != 19) {
      EXPECT_EQ(lines[i], before[i]);
    }
  }
  EXPECT_EQ(lines[19], "ÁRVÍZTŰRŐ tükörfúró6" + hashed.Hash());
  EXPECT_TRUE(ParsePasswordLine(lines[19], "f").Matches("777777"));

  // A shorter line 20 is filled up with blanks to its 20 characters.
  lines[19] = "rövid";
  SetPasswordLine(lines, hashed, "standard.dat");
  // "rövid" is 5 characters, so 15 blanks bring it to 20 before the hash.
  EXPECT_EQ(lines[19], "rövid               " + hashed.Hash());

  std::vector<std::string> tooFew(19, "x");
  // With fewer than 20 lines SetPasswordLine throws instead of appending lines.
  EXPECT_THROW(SetPasswordLine(tooFew, hashed, "standard.dat"), Error);
}

} // namespace
} // namespace pellix
