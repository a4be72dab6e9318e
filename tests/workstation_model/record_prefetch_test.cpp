// Records read ahead on worker threads reach the batch in the list's order,
// with the failure of a record at that record, and the workers stay within
// their window of records and of text.

#include "workstation/model/record_prefetch.h"

#include "platform/text/errors.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pellix {
namespace {

std::vector<std::string> Paths(int count) {
  std::vector<std::string> paths;
  for (int i = 0; i < count; ++i)
    paths.push_back(std::to_string(i));
  return paths;
}

// Raises most to value when it is larger.
void NoteMost(std::atomic<std::size_t>& most, std::size_t value) {
  for (std::size_t seen = most.load(); value > seen && !most.compare_exchange_weak(seen, value);)
    ;
}

TEST(RecordPrefetch, GivesTheRecordsInOrderWithinTheWindowOfRecordsAndText) {
  const unsigned workers = 4;
  // At most `beyond` places past the last record taken and `held` records
  // read and not taken (each one more: `taken` below follows Take).
  struct Case {
    std::size_t ahead;
    std::size_t lineBytes;
    std::size_t beyond;
    std::size_t held;
  };
  const Case cases[] = {
      {256, 10, 257, 257},
      {5, 10, 6, 6},
      // 32 MB of text held stops the reading of large records, but for the
      // first of each worker's chunk and the one each worker is reading.
      {256, 4u << 20, 257, (32u << 20) / (4u << 20) + 2 * workers + 1},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> paths = Paths(300);
    std::atomic<std::size_t> taken = 0;
    std::atomic<std::size_t> read = 0;
    std::atomic<std::size_t> mostBeyond = 0;
    std::atomic<std::size_t> mostHeld = 0;
    const auto reader = [&](const std::string& path) {
      NoteMost(mostBeyond, std::stoul(path) + 1 - taken.load());
      NoteMost(mostHeld, ++read - taken.load());
      RecordContent content;
      content.name = path;
      content.notebook = {std::string(c.lineBytes, 'x')};
      return content;
    };
    {
      RecordPrefetch records(paths, reader, workers, c.ahead);
      for (std::size_t i = 0; i < paths.size(); ++i) {
        EXPECT_EQ(records.Take(i).content.name, paths[i]);
        taken = i + 1;
      }
    }
    EXPECT_LE(mostBeyond.load(), c.beyond) << "ahead " << c.ahead << ", line " << c.lineBytes;
    EXPECT_LE(mostHeld.load(), c.held) << "ahead " << c.ahead << ", line " << c.lineBytes;
  }
}

TEST(RecordPrefetch, RecordsReadOnceScoringAheadStartedComeScoredAndAFailedScoringIsLeftToTheBatch) {
  const std::vector<std::string> paths = Paths(300);
  const auto read = [](const std::string& path) {
    RecordContent content;
    content.name = path;
    content.age = static_cast<std::uint8_t>(std::stoul(path) % 100);
    return content;
  };
  RecordPrefetch records(paths, read, 4, 16);
  EXPECT_FALSE(records.Take(0).scores);
  records.ScoreAhead([](const RecordContent& content) {
    if (content.age == 42)
      throw std::runtime_error("a norm row with no deviation");
    ComputedScores scores;
    scores.t[1] = content.age;
    return std::optional<ComputedScores>(scores);
  });
  for (std::size_t i = 1; i < paths.size(); ++i) {
    const PrefetchedRecord record = records.Take(i);
    // Records claimed before ScoreAhead may come unscored; those beyond the
    // window then never are.
    if (i % 100 == 42) {
      EXPECT_FALSE(record.scores) << i;
      continue;
    }
    if (i >= 100) {
      ASSERT_TRUE(record.scores) << i;
    }
    if (record.scores) {
      EXPECT_EQ(record.scores->t[1], static_cast<int>(i % 100));
    }
  }
}

TEST(RecordPrefetch, AFailedRecordFailsWhereItIsTakenAndTheWorkersStop) {
  for (const unsigned workers : {0u, 4u}) {
    const std::vector<std::string> paths = Paths(200);
    const auto read = [](const std::string& path) {
      if (path == "40")
        throw FileError::FromErrno(EACCES, path);
      RecordContent content;
      content.name = path;
      return content;
    };
    RecordPrefetch records(paths, read, workers, 16);
    for (std::size_t i = 0; i < 40; ++i)
      EXPECT_EQ(records.Take(i).content.name, paths[i]);
    try {
      records.Take(40);
      ADD_FAILURE() << "the record that cannot be read was given";
    } catch (const FileError& error) {
      EXPECT_NE(std::string(error.what()).find("40"), std::string::npos) << error.what();
    }
    // The batch stops here; the workers end with the prefetch.
  }
}

} // namespace
} // namespace pellix
