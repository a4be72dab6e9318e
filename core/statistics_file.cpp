/*
 * Keeps stat/_sum.dat in memory as its lines plus an index from a first field to the first line
 * holding it. Load and Clear reset both; Upsert, AppendText and RemoveLines change the lines and
 * keep the index in step; Save writes the lines back. Every change to lines_ goes through Index or
 * IndexAll, or LineOf and Upsert would find stale positions.
 */
#include "core/statistics_file.h"

#include "core/statistics_line.h"
#include "platform/text/files.h"

namespace pellix {

void StatisticsBuffer::Load(const std::string& path) {
  // Clearing first means a read that throws leaves the buffer empty and not loaded.
  Clear();
  if (FileExists(path))
    lines_ = ReadTextLines(path);
  else
    lines_.push_back(StatisticsHeader());
  IndexAll();
  loaded_ = true;
}

void StatisticsBuffer::Clear() {
  loaded_ = false;
  lines_.clear();
  firstLineOf_.clear();
}

void StatisticsBuffer::IndexAll() {
  firstLineOf_.clear();
  firstLineOf_.reserve(lines_.size());
  for (std::size_t i = 0; i < lines_.size(); ++i)
    Index(i);
}

void StatisticsBuffer::Index(std::size_t line) {
  if (line == 0 && FirstTabField(lines_[0]) == "Kod")
    return; // the header line is never an examination's line
  firstLineOf_.emplace(std::string(FirstTabField(lines_[line])), line);
}

void StatisticsBuffer::Upsert(const std::string& code, std::string line) {
  const auto found = firstLineOf_.find(code);
  if (found != firstLineOf_.end()) {
    // The index still names code for this position, so line is expected to begin with code.
    lines_[found->second] = std::move(line);
    return;
  }
  lines_.push_back(std::move(line));
  Index(lines_.size() - 1);
}

const std::string* StatisticsBuffer::LineOf(const std::string& code) const {
  const auto found = firstLineOf_.find(code);
  return found == firstLineOf_.end() ? nullptr : &lines_[found->second];
}

void StatisticsBuffer::AppendText(std::string_view text) {
  for (std::string& line : SplitLines(text)) {
    lines_.push_back(std::move(line));
    Index(lines_.size() - 1);
  }
}

void StatisticsBuffer::RemoveLines(const std::vector<std::size_t>& ascending) {
  if (ascending.empty())
    return;
  std::vector<std::string> kept;
  // The indexes must be ascending, distinct and within lines_.
  kept.reserve(lines_.size() - ascending.size());
  auto removed = ascending.begin();
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    // One pass with a moving cursor: each line is dropped when it equals the next index to remove.
    if (removed != ascending.end() && *removed == i)
      ++removed;
    else
      kept.push_back(std::move(lines_[i]));
  }
  lines_ = std::move(kept);
  // Removal shifts every later position, so the whole index is rebuilt.
  IndexAll();
}

void StatisticsBuffer::Save(const std::string& path) const { WriteTextLines(path, lines_); }

std::string StatisticsSumPath(const std::string& programFolder) { return programFolder + "stat/_sum.dat"; }

std::unordered_set<std::string> FirstFieldsOfFile(const std::string& path) {
  std::unordered_set<std::string> fields;
  for (const std::string& line : ReadTextLines(path))
    fields.emplace(FirstTabField(line));
  return fields;
}

// Reads the whole file at each call; for many codes, FirstFieldsOfFile once is cheaper.
bool CodeAbsentInFile(const std::string& code, const std::string& path) {
  return !FirstFieldsOfFile(path).contains(code);
}

} // namespace pellix
