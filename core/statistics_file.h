#pragma once
// Statistics files below stat/: the running file stat/_sum.dat, held as a
// buffer of lines with one line per examination code, and the test whether a
// code already begins a line of a file.

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace pellix {

// The lines of stat/_sum.dat. Finding a code's line costs the same however
// many lines the buffer holds, so a batch can keep it for thousands of records.
class StatisticsBuffer {
public:
  // The file's lines; a file that does not exist reads as the header line
  // alone, as the scoring creates it (one that exists but is empty gets no
  // header). Throws FileError.
  void Load(const std::string& path);
  bool Loaded() const { return loaded_; }
  // Forgets the lines; the next use loads the file again.
  void Clear();

  // Replaces the first line whose first field equals code exactly, passing
  // over a header line on top (a first line whose first field is "Kod");
  // appends line when there is none.
  void Upsert(const std::string& code, std::string line);
  // Appends text of whole lines (each ended by CR LF), as AppendToFile would
  // append them to the file.
  void AppendText(std::string_view text);
  // Takes out the lines at these indexes (in ascending order), as if they
  // had never been appended.
  void RemoveLines(const std::vector<std::size_t>& ascending);

  // Replaces the file with the lines, CR LF after each. Throws FileError.
  void Save(const std::string& path) const;

  const std::vector<std::string>& Lines() const { return lines_; }
  // The first line whose first field is code (the header passed over);
  // nullptr when there is none.
  const std::string* LineOf(const std::string& code) const;

private:
  void Index(std::size_t line);
  void IndexAll();

  bool loaded_ = false;
  std::vector<std::string> lines_;
  std::unordered_map<std::string, std::size_t> firstLineOf_; // first field -> its first line
};

// The running statistics file below the program folder.
std::string StatisticsSumPath(const std::string& programFolder);

// The first field of every line of the file (the text before the first tab,
// or the whole line), read once for checking many codes. A missing file
// throws FileError.
std::unordered_set<std::string> FirstFieldsOfFile(const std::string& path);
// True when no line of the file has code as its first field; case-sensitive.
// A missing file throws FileError.
bool CodeAbsentInFile(const std::string& code, const std::string& path);

} // namespace pellix
