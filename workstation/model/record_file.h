#pragma once
// The examination record file archivum/<code>.jb3: personal data, the 300
// answers, the code, date and examiner tags, the opinion and the notebook,
// Windows-1250 with CR LF line ends.
//
// Entry points for the windows:
//   WriteRecord(session, session.Exam.ExamCode)  saves and scores;
//   if (ReadRecord(session, path)) show the personal-data dialog;
// both throw the runtime's errors (FileError, ConversionError) for the error
// box. A record that cannot be read leaves the open examination as it was.

#include "core/scale_scoring.h"
#include "workstation/model/session.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pellix {

struct ScoredAhead;

// A record file's content, parsed whole before anything is changed.
struct RecordContent {
  std::string code; // from the file name, up to its first "."
  bool isMale = true;
  std::uint8_t age = 0;
  std::uint8_t schooling = 0;
  std::string name;
  std::array<std::uint8_t, kItemCount + 1> answers =
      Examination::AllNotAnswered();      // 1..300: the digits as stored
  std::optional<std::string> date;        // only when the "date" tag is there
  std::optional<std::string> examiner;    // only when the "vv" tag is there
  std::vector<std::string> opinion;       // empty without a "velem" section
  std::vector<std::string> notebook;      // empty without a "notesz" section
  std::optional<std::string> opinionTag;  // the "velem" tag's value
  std::optional<std::string> notebookTag; // the "notesz" tag's value
};

// Parses a record's text (UTF-8, as decoded from the file); fileName gives
// the code. A number in line 1 that is no number, and an answer line shorter
// than its 90 (30) digits or holding another character among them, throw
// ConversionError (ReadRecord and PreviewRecord name the file in it). What an
// answer line holds beyond its 90 (30) characters is passed over.
// The opinion runs up to the next "velem" or "notesz" tag line, so opinion
// lines beginning with "<" are kept.
RecordContent ParseRecord(std::string text, const std::string& fileName);

// The lines of the record of an examination, in the file's order. An opinion
// line that would read as a "velem" or "notesz" tag is written with a blank
// before it, so that it cannot end the opinion when the record is read.
std::vector<std::string> RecordLines(const Examination& exam);

// The archive folder, ProgramFolder + "archivum/".
std::string ArchiveFolder(const Session& session);
// The archive folder + code + ".jb3".
std::string RecordPath(const Session& session, const std::string& code);

// Saves the open examination as archivum/<code>.jb3 (replacing the file
// through a temporary one), runs session.RecordWritten, saves the notebook to
// aktualis/notesz.txt and scores (ComputeResults). When the code field
// (session.CodeField) is empty it becomes "aktualis" and so does the file's
// code; an empty code is saved as "aktualis" too. Lines 6, 9 and the notebook
// tag always carry ExamCode. A saved record clears session.AnswersUnsaved.
// Throws FileError: a record that cannot be written is neither replaced nor
// scored. A record larger than kRecordFileLimit, which the reader would
// refuse, is not written ("File too large", naming the file and the bound),
// and neither is a code that is no plain file name ("../x": I/O error 123).
void WriteRecord(Session& session, const std::string& code);

// Makes the record file at path the open examination: the personal data,
// answers, code (from the file name), opinion and notebook; the date and the
// examiner only when their tags are there (inside the group attach or the
// export, a record without a date tag gets an empty date, so that its line
// never carries the date of the record loaded before). Writes aktualis/velem.txt and
// aktualis/notesz.txt (inside RunRecordBatch the batch writes them once, for
// the record open at its end), clears the notebook's HTML blocks and the pair
// help files and pictures (they belonged to the examination open before),
// runs session.RecordLoaded and scores (ComputeResults). CurrentItem and
// BookletMode stay. Returns true when the caller shows the personal-data
// dialog next (neither ListExportActive nor GroupAttachActive is set).
// Throws FileError or ConversionError; a file that cannot be read or parsed
// changes nothing. A file whose code (its name up to the first ".") holds a
// character that the code check forbids is refused (Error naming the file)
// before it is read.
bool ReadRecord(Session& session, const std::string& path);
// ReadRecord for the batches, which need to know whether the record was
// scored: a failed scoring leaves scores that are not this record's.
ScoringStatus LoadRecord(Session& session, const std::string& path);
// The two halves of LoadRecord: the file read and parsed, which touches
// nothing else (so a batch can read records ahead, on other threads), and the
// content made the open examination and scored.
RecordContent ReadRecordFile(const std::string& path);
// In a batch the scores may come computed already (ComputeResults).
ScoringStatus LoadRecordContent(Session& session, RecordContent content, const ScoredAhead* ahead = nullptr);

// The head of a record for the open-record dialog.
struct RecordPreview {
  // "kódja: " + line 6, "neve:" + the rest of line 1 with its blank,
  // "kora: ", "neme: " férfi/nő, "iskolázottsága: ".
  std::vector<std::string> lines;
  // headerFolder + "morvane/vsz/" + the file's name with ".bmp" when that
  // picture exists; empty otherwise (the dialog keeps its picture).
  std::string picture;
};
RecordPreview PreviewRecord(const std::string& path, const std::string& headerFolder);

} // namespace pellix
