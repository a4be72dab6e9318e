/*
 * Checks examination codes character by character and against the archive's record files, stores
 * the dialog's fields into the examination, and writes the current-work personal data file.
 * CheckCode joins these: a code naming an existing record only sets CodeExists; any other code is
 * stored, then scanned with FindRefusedCodeChar.
 */
#include "workstation/model/personal_data.h"

#include "platform/text/files.h"
#include "platform/text/utf8.h"
#include "workstation/model/record_file.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace pellix {

bool IsCodeCharAllowed(char32_t ch) {
  if (ch == U'-' || ch == U'_')
    return true;
  if ((ch >= U'0' && ch <= U'9') || (ch >= U'A' && ch <= U'Z') || (ch >= U'a' && ch <= U'z'))
    return true;
  constexpr std::u32string_view accented = U"ÁÉÓŐÖÚŰÜáéíóőöúűü";
  return accented.find(ch) != std::u32string_view::npos;
}

namespace {

// The first character that is not allowed or ends past maxBytes.
std::optional<ForbiddenCodeChar> FirstRefusedChar(std::string_view code, std::size_t maxBytes) {
  std::size_t pos = 0;
  while (pos < code.size()) {
    const std::size_t start = pos;
    // NextUtf8 moves pos past the character, so pos is the byte count through its end. Testing pos
    // rather than start refuses a multi-byte character that begins inside the limit: with maxBytes
    // 251, a two-byte "á" at byte 250 ends at 252 and is refused.
    const char32_t ch = NextUtf8(code, pos);
    const bool allowed = IsCodeCharAllowed(ch);
    // allowed doubles as tooLong: an allowed character is only refused for the length, so a true
    // value marks the length case.
    if (!allowed || pos > maxBytes)
      return ForbiddenCodeChar{std::string(code.substr(start, pos - start)),
                               std::string(code.substr(0, start)), allowed};
  }
  return std::nullopt;
}

} // namespace

std::optional<ForbiddenCodeChar> FindForbiddenCodeChar(std::string_view code) {
  // npos as the limit keeps the length test from ever holding, so only forbidden characters are
  // reported.
  return FirstRefusedChar(code, std::string_view::npos);
}

std::optional<ForbiddenCodeChar> FindRefusedCodeChar(std::string_view code) {
  return FirstRefusedChar(code, kMaxCodeBytes);
}

std::string ForbiddenCharWarning(const std::string& character) { return "tiltott karakter: " + character; }

std::string CodeCheckWarning(const ForbiddenCodeChar& found) {
  if (found.tooLong)
    return "túl hosszú kód: a fájlnév legfeljebb " + std::to_string(kMaxFileNameBytes) + " bájt lehet";
  return ForbiddenCharWarning(found.character);
}

bool CodeNamesRecord(const std::string& archiveFolder, std::string_view code) {
  const std::string wanted = std::string(code) + ".JB3";
  std::error_code ec;
  fs::directory_iterator it(ResolvePath(archiveFolder), ec);
  // An unreadable folder counts as naming no record.
  if (ec)
    return false;
  for (const auto& entry : it) {
    const std::string name = entry.path().filename().string();
    // Hidden files and folders are not listed, as in a file list.
    if (name.empty() || name.front() == '.' || !entry.is_regular_file(ec))
      continue;
    if (EqualNoCase(wanted, name))
      return true;
  }
  return false;
}

std::optional<ForbiddenCodeChar> CheckCode(Session& session, PersonalDataFlags& flags,
                                           const std::string& text) {
  if (CodeNamesRecord(ArchiveFolder(session), text)) {
    flags.CodeExists = true;
    return std::nullopt;
  }
  flags.CodeExists = false;
  // The code is stored even when a character will be refused; cutting it back to before is left to
  // the caller.
  session.Exam.ExamCode = text;
  flags.PersonalDataChanged = true;
  return FindRefusedCodeChar(text);
}

void StorePersonalData(Session& session, const PersonalDataFields& fields) {
  Examination& exam = session.Exam;
  exam.ExamCode = fields.code;
  exam.ExamineeName = fields.name;
  exam.Age = static_cast<std::uint8_t>(AgeForClosing(fields.ageText));
  exam.IsMale = fields.isMale;
  // The chosen label's position is stored from 1, so the first label gives 1 and no choice (-1)
  // gives 0.
  exam.Schooling = static_cast<std::uint8_t>(fields.schoolingIndex + 1);
  exam.ExamDate = fields.date;
  exam.Examiner = fields.examiner;
  // Nothing of the program depends on the current folder (every path is
  // full), so a folder that cannot be entered is no reason to stop closing.
  std::error_code ec;
  fs::current_path(ResolvePath(session.ProgramFolder), ec);
}

bool RecordNeedsRewrite(const Session& session, const PersonalDataFlags& flags) {
  // A record is only rewritten when there is a code to name its file and answers for it to hold.
  return !session.Exam.ExamCode.empty() && !NoAnswersYet(session.Exam) &&
         (flags.PersonalDataChanged || session.AnswersUnsaved);
}

std::vector<std::string> PersonalDataLines(const Examination& exam) {
  return {"név: (" + exam.ExamCode + ") " + exam.ExamineeName + ",  " + std::to_string(exam.Age) + " éves " +
              (exam.IsMale ? "férfi" : "nő") + ", iskolázottsága: " + std::to_string(exam.Schooling) +
              " osztály",
          "a vizsg. időpontja: " + exam.ExamDate, "a vizsgálatot végezte: " + exam.Examiner};
}

void WritePersonalDataFile(const Session& session) {
  WriteTextLines(session.Path("aktualis/szemad.txt"), PersonalDataLines(session.Exam));
}

} // namespace pellix
