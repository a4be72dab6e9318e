/*
 * Builds the client's record lines and mail text from the open examination and writes the record
 * file. WriteClientRecord draws the random lines, checks that the code makes a plain file name,
 * writes the record, and only then returns the mail text. Any exception from writing leaves the
 * caller with no mail text.
 */
#include "client/model/client_record.h"

#include "platform/text/errors.h"
#include "platform/text/files.h"
#include "shared/model/record_lines.h"

#include <chrono>
#include <random>

namespace pellix::client {

bool RecordNameIsPlain(const std::string& code) { return IsPlainFileName(code + kRecordExtension); }

std::string RecordPath(const ClientSession& session, const std::string& code) {
  // For example, Folder "C:/p/" and code "AB12" give "C:/p/archivum/AB12.j3k".
  return session.Path("archivum/") + code + kRecordExtension;
}

std::vector<std::string> AnswerLines(const Examination& exam) {
  std::vector<std::string> lines;
  for (int k = 0; k < kAnswerLineCount; ++k)
    lines.push_back(AnswerDigits(exam, k * kAnswersPerLine + 1, kAnswersPerLine));
  return lines;
}

std::vector<std::string> RecordLines(const Examination& exam) {
  std::vector<std::string> lines{RecordHeaderLine(exam)};
  for (std::string& line : AnswerLines(exam))
    lines.push_back(std::move(line));
  return lines;
}

RandomLines DrawRandomLines() {
  // The seed is the clock's tick count cut to the generator's seed type, so two draws in the same
  // tick give the same digits.
  std::mt19937 generator(
      static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
  std::uniform_int_distribution<int> digit(0, 6);
  RandomLines lines;
  for (std::string& line : lines)
    for (int i = 0; i < kRandomLineLength; ++i)
      line += static_cast<char>('0' + digit(generator));
  return lines;
}

std::vector<std::string> MailTextLines(const std::string& code, const Examination& exam,
                                       const RandomLines& randomLines) {
  // The line count is 2 + 5 + 10 = 17.
  std::vector<std::string> lines{kMailMarker, code};
  lines.insert(lines.end(), randomLines.begin(), randomLines.end());
  for (std::string& line : AnswerLines(exam))
    lines.push_back(std::move(line));
  return lines;
}

std::vector<std::string> WriteClientRecord(const ClientSession& session, const std::string& code) {
  const RandomLines randomLines = DrawRandomLines();
  // The path is built before the check because the error names it.
  const std::string path = RecordPath(session, code);
  // A code that would name another folder's file (or none) writes nothing.
  if (!RecordNameIsPlain(code))
    throw FileError::InvalidName(path);
  WriteTextLines(path, RecordLines(session.Exam));
  // This is reached only if WriteTextLines did not throw.
  return MailTextLines(code, session.Exam, randomLines);
}

} // namespace pellix::client
