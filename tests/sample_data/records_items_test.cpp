// The sample records follow the record format and cover the cases the
// programs must handle; the item file has its 300 rows in range.

#include "platform/text/cp1250.h"
#include "platform/text/files.h"
#include "platform/text/text_reader.h"
#include "tests/sample_data/sample_data.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace pellix::test {
namespace {

// One sample record as ReadSample takes it apart; the numbers stay 0 when the record has fewer
// than eight lines.
struct SampleRecord {
  std::string code; // from the file name
  long long sex = 0, age = 0, schooling = 0;
  std::string answers;
  bool hasDate = false, hasExaminer = false;
};

SampleRecord ReadSample(const std::filesystem::path& file) {
  const auto lines = ReadTextLines(file.string());
  SampleRecord record;
  record.code = file.stem().string();
  EXPECT_GE(lines.size(), 8u) << file;
  // Returning early keeps the index reads below inside the line vector; the EXPECT above has
  // already failed the test.
  if (lines.size() < 8)
    return record;
  TextReader head(lines[0]);
  record.sex = head.ReadInt();
  record.age = head.ReadInt();
  record.schooling = head.ReadInt();
  const std::size_t lengths[4] = {90, 90, 90, 30};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(lines[1 + i].size(), lengths[i]) << file << " answer line " << i + 1;
    record.answers += lines[1 + i];
  }
  EXPECT_EQ(lines[5], record.code) << file;
  // rfind at position 0 can only match at the start, so this is a starts-with test; the tag must
  // also end in '>'.
  record.hasDate = lines[6].rfind("<date=", 0) == 0 && lines[6].back() == '>';
  record.hasExaminer = lines[7].rfind("<vv=", 0) == 0 && lines[7].back() == '>';
  const std::size_t sections = record.hasDate ? 8 : 6;
  EXPECT_EQ(lines[sections], "<velem=" + record.code + ">") << file;
  const auto notebook =
      std::find(lines.begin() + static_cast<long>(sections), lines.end(), "<notesz=" + record.code + ">");
  EXPECT_NE(notebook, lines.end()) << file;
  // No line between the velem tag and the notesz tag may start with '<', or it would read as a
  // tag.
  for (auto line = lines.begin() + static_cast<long>(sections) + 1; line < notebook; ++line)
    EXPECT_FALSE(!line->empty() && line->front() == '<') << file << ": an opinion line read as a tag";
  return record;
}

TEST(SampleRecords, FourRecordsCoverTheCasesTheProgramsMustRead) {
  std::vector<SampleRecord> records;
  for (const auto& entry : std::filesystem::directory_iterator(DataPath("pellix/archivum")))
    if (entry.path().extension() == ".jb3")
      records.push_back(ReadSample(entry.path()));
  // Exactly four .jb3 records; the flags below require that between them they include each case.
  ASSERT_EQ(records.size(), 4u);
  bool complete = false, undecided = false, undated = false, femaleHighSchool = false;
  for (const auto& r : records) {
    EXPECT_EQ(r.answers.size(), 300u) << r.code;
    EXPECT_TRUE(std::all_of(r.answers.begin(), r.answers.end(), [](char c) { return c >= '0' && c <= '3'; }))
        << r.code;
    EXPECT_TRUE(r.sex == 1 || r.sex == 2) << r.code;
    EXPECT_TRUE(r.age >= 12 && r.age <= 99) << r.code;
    EXPECT_TRUE(r.schooling >= 1 && r.schooling <= 21) << r.code;
    EXPECT_EQ(r.hasDate, r.hasExaminer) << r.code;
    // A record is complete only when no answer is '0' or '3' and it carries a date; any '0' marks
    // the undecided case.
    const bool allAnswered = r.answers.find_first_of("03") == std::string::npos;
    complete = complete || (allAnswered && r.hasDate);
    undecided = undecided || r.answers.find('0') != std::string::npos;
    undated = undated || !r.hasDate;
    // The female case needs sex 2 with schooling 9 to 12.
    femaleHighSchool = femaleHighSchool || (r.sex == 2 && r.schooling >= 9 && r.schooling <= 12);
  }
  EXPECT_TRUE(complete);
  EXPECT_TRUE(undecided);
  EXPECT_TRUE(undated);
  EXPECT_TRUE(femaleHighSchool);
}

TEST(SampleRecords, OneExamineeHasAPreviewPicture) {
  int pictures = 0;
  for (const auto& entry : std::filesystem::directory_iterator(DataPath("harnwick/morvane/vsz"))) {
    if (entry.path().extension() != ".bmp")
      continue;
    ++pictures;
    // The preview looks for the record's file name with the extension .bmp.
    EXPECT_TRUE(DataFileExists("pellix/archivum/" + entry.path().stem().string() + ".jb3")) << entry.path();
    EXPECT_FALSE(QImage(QString::fromStdString(entry.path().string())).isNull()) << entry.path();
  }
  // Exactly one preview picture may be in the folder.
  EXPECT_EQ(pictures, 1);
}

TEST(SampleItems, ThreeHundredNumberedRowsOfOneToThreeDisplayLines) {
  // Count characters as the window does: one Windows-1250 byte each.
  const auto lines = SplitLines(ReadFileBytes(DataPath("items.txt")));
  ASSERT_EQ(lines.size(), 300u);
  std::size_t shortest = 1000, longest = 0;
  for (std::size_t n = 1; n <= lines.size(); ++n) {
    const std::string& row = lines[n - 1];
    // Row n must begin with its own number and ". ", so order and count are checked together.
    EXPECT_EQ(row.rfind(std::to_string(n) + ". ", 0), 0u) << row;
    EXPECT_GE(row.size(), 24u) << n;
    EXPECT_LE(row.size(), 158u) << n;
    shortest = std::min(shortest, row.size());
    longest = std::max(longest, row.size());
    // Converting to UTF-8 and back must return the same bytes, so every byte of the row maps to a
    // character.
    EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(row)), row) << n;
  }
  EXPECT_LE(shortest, 40u); // fits one line of the item box
  EXPECT_GE(longest, 140u); // needs three lines
}

} // namespace
} // namespace pellix::test
