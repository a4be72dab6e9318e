#pragma once
// The client's record file archivum/<code>.j3k and the mail text that goes
// with it. The record holds the header line of the personal data and the 300
// answers in ten lines of thirty digits; the mail text holds the marker, the
// code, five lines of random digits and the same ten answer lines, but none
// of the personal data. Both are read by people, not by a program.

#include "client/model/client_session.h"

#include <array>
#include <string>
#include <vector>

namespace pellix::client {

inline constexpr const char* kRecordExtension = ".j3k";
inline constexpr const char* kMailMarker = "#=j3k;";
inline constexpr int kAnswerLineCount = 10;
inline constexpr int kAnswersPerLine = 30;
inline constexpr int kRandomLineCount = 5;
inline constexpr int kRandomLineLength = 6;

using RandomLines = std::array<std::string, kRandomLineCount>;

// Whether code + ".j3k" is a plain file name, one file of the archive folder
// (an empty code gives ".j3k").
bool RecordNameIsPlain(const std::string& code);
// The installation's archivum/ + code + ".j3k".
std::string RecordPath(const ClientSession& session, const std::string& code);

// The ten answer lines: items 30(k-1)+1 to 30k in line k, one digit each.
std::vector<std::string> AnswerLines(const Examination& exam);
// The record's 11 lines: the header line and the ten answer lines.
std::vector<std::string> RecordLines(const Examination& exam);

// Five lines of six digits, each 0 to 6, from a generator seeded from the clock.
RandomLines DrawRandomLines();
// The mail text's 17 lines: the marker, the code, the random lines and the
// ten answer lines.
std::vector<std::string> MailTextLines(const std::string& code, const Examination& exam,
                                       const RandomLines& randomLines);

// Writes archivum/<code>.j3k for the open examination, replacing a file of
// that name, and returns the mail text's lines. A code whose record name is
// no plain file name is refused with FileError (nothing is written); a file
// that cannot be written throws FileError and leaves any old file whole.
std::vector<std::string> WriteClientRecord(const ClientSession& session, const std::string& code);

} // namespace pellix::client
