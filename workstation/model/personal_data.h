#pragma once
// The rules of the personal-data dialog: the characters an examination code may
// hold, whether a code names a record of the archive, the age limits, the
// closing decisions and the current-work file aktualis/szemad.txt.

#include "shared/model/personal_fields.h"
#include "workstation/model/session.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pellix {

// "-", "_", digits, A-Z, a-z, ÁÉÓŐÖÚŰÜ and áéíóőöúűü. The upper-case Í is not
// allowed while the lower-case í is.
bool IsCodeCharAllowed(char32_t ch);

// The first character of a code that is not allowed, or the first one that
// makes the code too long for a file name.
struct ForbiddenCodeChar {
  std::string character; // the character itself (UTF-8)
  std::string before;    // the text before it: what the field is cut back to
  bool tooLong = false;  // the character is allowed but no longer fits
};
std::optional<ForbiddenCodeChar> FindForbiddenCodeChar(std::string_view code);

// A file name holds at most 255 bytes as the file system stores it (UTF-8,
// never fewer bytes than in Windows-1250); every file named after the code
// adds a four-character extension (".jb3", ".htm", ".doc", ".bmp").
inline constexpr std::size_t kMaxFileNameBytes = 255;
inline constexpr std::size_t kMaxCodeBytes = kMaxFileNameBytes - 4;
// The first character that is forbidden or ends past kMaxCodeBytes bytes.
std::optional<ForbiddenCodeChar> FindRefusedCodeChar(std::string_view code);

// The warning shown for a forbidden character: "tiltott karakter: " + ch.
std::string ForbiddenCharWarning(const std::string& character);
// The warning for either kind: the one above, or the one for a code too long.
std::string CodeCheckWarning(const ForbiddenCodeChar& found);

// The dialog's flags.
struct PersonalDataFlags {
  bool CodeExists = false;          // the code field names a record file of the archive
  bool CodeWarningShown = false;    // the code-required warning is open
  bool PersonalDataChanged = false; // a field changed since the dialog was activated
};

// Whether code + ".JB3" equals the name of a file of the folder, letter case
// ignored. The folder is read at the moment of the call.
bool CodeNamesRecord(const std::string& archiveFolder, std::string_view code);

// The code check, run at every change of the code field. A code that names a
// record only sets CodeExists. Otherwise CodeExists is cleared, the code is
// stored and PersonalDataChanged set; the first character that is forbidden
// or past the length a file name allows, if any, is returned for the warning
// and the cut.
std::optional<ForbiddenCodeChar> CheckCode(Session& session, PersonalDataFlags& flags,
                                           const std::string& text);

// What the dialog shows when it closes.
struct PersonalDataFields {
  std::string code;
  std::string name;
  std::string ageText;
  bool isMale = true;
  int schoolingIndex = -1; // position of the chosen label from 0; -1 for none
  std::string date;
  std::string examiner;
};

// Closing the dialog stores the fields into the examination and makes the
// program folder the process's current folder (when it can be entered).
void StorePersonalData(Session& session, const PersonalDataFields& fields);

// Rewrite the record when the answers exist and the data changed: true when
// the examination has answers and a field changed since the dialog was shown,
// or its answers were left unsaved (the answer window's save failed).
bool RecordNeedsRewrite(const Session& session, const PersonalDataFlags& flags);

// The three lines of aktualis/szemad.txt.
std::vector<std::string> PersonalDataLines(const Examination& exam);
// Writes aktualis/szemad.txt anew (at every close of the dialog).
void WritePersonalDataFile(const Session& session);

} // namespace pellix
