#include "workstation/model/record_file.h"

#include "platform/text/cp1250.h"
#include "platform/text/errors.h"
#include "platform/text/files.h"
#include "platform/text/text_reader.h"
#include "platform/text/utf8.h"
#include "shared/model/record_lines.h"
#include "workstation/model/current_work.h"
#include "workstation/model/personal_data.h"
#include "workstation/model/record_tags.h"
#include "workstation/model/results.h"
#include "workstation/model/text_helpers.h"

namespace pellix {
namespace {

constexpr int kAnswerLineLengths[] = {90, 90, 90, 30};

// Line 1 up to the schooling: sex, age and schooling, each kept in 8 bits.
struct RecordHead {
  bool isMale = true;
  std::uint8_t age = 0;
  std::uint8_t schooling = 0;
};

RecordHead ReadHead(TextReader& reader) {
  RecordHead head;
  head.isMale = static_cast<std::uint8_t>(reader.ReadInt()) == 1;
  head.age = static_cast<std::uint8_t>(reader.ReadInt());
  head.schooling = static_cast<std::uint8_t>(reader.ReadInt());
  return head;
}

void ReadAnswers(TextReader& reader, std::array<std::uint8_t, kItemCount + 1>& answers) {
  int item = 1;
  for (int length : kAnswerLineLengths) {
    const std::string_view digits = reader.ReadCharsView(static_cast<std::size_t>(length));
    if (digits.size() != static_cast<std::size_t>(length))
      throw ConversionError(); // shorter than the line's answers, or not digits
    for (char c : digits) {
      if (c < '0' || c > '9')
        throw ConversionError();
      answers[item++] = static_cast<std::uint8_t>(c - '0');
    }
    reader.SkipLine(); // characters beyond the line's answers are not read
  }
}

// The opinion ends at the next section tag; any other line is text.
bool EndsOpinion(std::string_view line) { return IsTag(line, "velem") || IsTag(line, "notesz"); }

// An opinion line that reads as a section tag would end the opinion when the
// record is read again, and the rest of the opinion would become the notebook:
// it is written with a blank before it, which keeps it text.
std::string OpinionLine(const std::string& line) { return EndsOpinion(line) ? " " + line : line; }

// The sections after the date and examiner lines, as the reader has always
// taken them: a "velem" tag starts the opinion, a "notesz" tag the notebook,
// which runs to the end; other lines between sections are passed over.
void ReadSections(const std::vector<std::string_view>& lines, std::size_t next, RecordContent& content) {
  while (next < lines.size()) {
    std::string_view line = lines[next++];
    if (IsTag(line, "velem")) {
      content.opinion.clear();
      content.opinionTag = TagValue(line);
      while (next < lines.size()) {
        line = lines[next++];
        if (EndsOpinion(line))
          break;
        content.opinion.emplace_back(line);
      }
    }
    content.notebook.clear();
    if (IsTag(line, "notesz")) {
      content.notebookTag = TagValue(line);
      content.notebook.assign(lines.begin() + static_cast<std::ptrdiff_t>(next), lines.end());
      if (content.notebook.empty())
        content.notebook.emplace_back();
      next = lines.size();
    }
  }
}

// The code of a record is its file name up to the first ".": a name whose
// code holds a character that the code check forbids (a line end, a tab) was
// not written by this program and would split the lines and fields of the
// files the code goes into.
void RefuseForeignRecordName(const std::string& path) {
  const auto forbidden = FindForbiddenCodeChar(TextBeforeDot(ExtractFileName(path)));
  if (!forbidden)
    return;
  throw Error("A rekord kódja (a fájl neve az első pontig) tiltott karaktert tartalmaz (" +
              VisibleControls(forbidden->character) + "), ezért nem tölthető be: " + VisibleControls(path));
}

} // namespace

RecordContent ParseRecord(std::string text, const std::string& fileName) {
  RecordContent content;
  TextReader reader(std::move(text));
  const RecordHead head = ReadHead(reader);
  content.isMale = head.isMale;
  content.age = head.age;
  content.schooling = head.schooling;
  if (!reader.AtEol())
    reader.ReadChars(1); // the blank before the name
  content.name = reader.ReadLine();
  ReadAnswers(reader, content.answers);
  content.code = TextBeforeDot(ExtractFileName(fileName));

  std::vector<std::string_view> rest; // line 6 on, in the reader's text
  rest.reserve(16);
  while (!reader.AtEof())
    rest.push_back(reader.ReadLineView());
  std::size_t next = 1; // line 6 is not read
  if (next < rest.size() && IsTag(rest[next], "date")) {
    content.date = TagValue(rest[next++]);
    if (next < rest.size() && IsTag(rest[next], "vv"))
      content.examiner = TagValue(rest[next++]);
  }
  ReadSections(rest, next, content);
  return content;
}

std::vector<std::string> RecordLines(const Examination& exam) {
  std::vector<std::string> lines;
  lines.reserve(10 + exam.Opinion.size() + exam.Notebook.size());
  lines.push_back(RecordHeaderLine(exam));
  int item = 1;
  for (int length : kAnswerLineLengths) {
    lines.push_back(AnswerDigits(exam, item, length));
    item += length;
  }
  lines.push_back(exam.ExamCode);
  lines.push_back("<date=" + exam.ExamDate + ">");
  lines.push_back("<vv=" + exam.Examiner + ">");
  lines.push_back("<velem=" + exam.ExamCode + ">");
  for (const std::string& line : exam.Opinion)
    lines.push_back(OpinionLine(line));
  lines.push_back("<notesz=" + exam.ExamCode + ">");
  lines.insert(lines.end(), exam.Notebook.begin(), exam.Notebook.end());
  return lines;
}

std::string ArchiveFolder(const Session& session) { return session.Path("archivum/"); }

std::string RecordPath(const Session& session, const std::string& code) {
  return ArchiveFolder(session) + code + ".jb3";
}

void WriteRecord(Session& session, const std::string& code) {
  std::string fileCode = code;
  if (session.CodeField.empty()) {
    session.CodeField = "aktualis";
    fileCode = "aktualis";
  } else if (fileCode.empty()) {
    fileCode = "aktualis"; // never a nameless ".jb3"
  }
  const std::string path = RecordPath(session, fileCode);
  // A code that would name another folder's file (or none) writes nothing.
  if (!IsPlainFileName(fileCode + ".jb3"))
    throw FileError::InvalidName(path);
  const std::string bytes = Utf8ToCp1250(JoinLinesCrLf(RecordLines(session.Exam)));
  // What the reader would refuse is never written: the record stays as it
  // was, and the texts stay in the examination (to be shortened).
  if (bytes.size() > kRecordFileLimit.maxBytes)
    throw FileError::TooLarge(path, kRecordFileLimit.why);
  ReplaceFileBytes(path, bytes);
  session.AnswersUnsaved = false;
  session.Events.Notify(ModelEvent::RecordWritten);
  WriteTextLines(NotebookFile(session), session.Exam.Notebook);
  ComputeResults(session);
}

bool ReadRecord(Session& session, const std::string& path) {
  LoadRecord(session, path);
  return !session.ListExportActive && !session.GroupAttachActive;
}

RecordContent ReadRecordFile(const std::string& path) {
  RefuseForeignRecordName(path);
  return NamingFile(path, [&] { return ParseRecord(ReadTextFile(path, kRecordFileLimit), path); });
}

ScoringStatus LoadRecord(Session& session, const std::string& path) {
  return LoadRecordContent(session, ReadRecordFile(path));
}

ScoringStatus LoadRecordContent(Session& session, RecordContent content, const ScoredAhead* ahead) {
  if (session.Batch) {
    session.Batch->currentWorkPending = true;
  } else {
    // The diagrams first: when they cannot be cleared, the examination open
    // until now keeps its own texts in aktualis/.
    ForgetPreviousWork(session);
    WriteTextLines(OpinionFile(session), content.opinion);
    WriteTextLines(NotebookFile(session), content.notebook);
    session.CurrentWorkStarted = true;
  }

  Examination& exam = session.Exam;
  exam.ExamCode = std::move(content.code);
  exam.ExamineeName = std::move(content.name);
  exam.IsMale = content.isMale;
  exam.Age = content.age;
  exam.Schooling = content.schooling;
  exam.Answers = content.answers;
  session.AnswersUnsaved = false;
  if (content.date)
    exam.ExamDate = std::move(*content.date);
  else if (session.ListExportActive || session.GroupAttachActive)
    exam.ExamDate.clear(); // a run's lines never carry the record before's date
  if (content.examiner)
    exam.Examiner = std::move(*content.examiner);
  exam.Opinion = std::move(content.opinion);
  exam.Notebook = std::move(content.notebook);
  // A record without the section leaves the window its own caption, never
  // the code of the record read before.
  session.OpinionCaption = content.opinionTag ? OpinionHeading(*content.opinionTag) : std::string();
  session.NotebookCaption = content.notebookTag ? NotebookHeading(*content.notebookTag) : std::string();
  ForgetExaminationExtras(session);

  session.Events.Notify(ModelEvent::RecordLoaded);
  return ComputeResults(session, ahead);
}

RecordPreview PreviewRecord(const std::string& path, const std::string& headerFolder) {
  RecordPreview preview;
  std::string picture = ExtractFileName(path);
  const auto dot = picture.rfind('.');
  picture = (dot == std::string::npos ? picture : picture.substr(0, dot)) + ".bmp";
  const std::string picturePath = headerFolder + "morvane/vsz/" + picture;
  if (FileExists(picturePath))
    preview.picture = ResolvePath(picturePath);

  TextReader reader(ReadTextFile(path, kRecordFileLimit));
  const RecordHead head = NamingFile(path, [&] { return ReadHead(reader); });
  const std::string name = reader.ReadLine(); // with its leading blank
  for (int line = 2; line <= 5; ++line)
    reader.SkipLine();
  const std::string code = reader.ReadLine();
  preview.lines = {"kódja: " + code, "neve:" + name, "kora: " + std::to_string(head.age),
                   std::string("neme: ") + (head.isMale ? "férfi" : "nő"),
                   "iskolázottsága: " + std::to_string(head.schooling)};
  return preview;
}

} // namespace pellix
