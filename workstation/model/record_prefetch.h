#pragma once
// Reading and parsing the records of a batch ahead of their use, and, once
// the batch hands over a copy of its parsed data files, scoring them. A batch
// of thousands of records spends most of its time there, which touches
// nothing shared; the examination, the statistics lines and the messages
// still take the records one by one, in the list's order.

#include "core/scale_scoring.h"
#include "workstation/model/record_file.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace pellix {

// A record as read ahead: its content and, once the batch let the workers
// score, the scores its content gives.
struct PrefetchedRecord {
  RecordContent content;
  std::optional<ComputedScores> scores;
};

class RecordPrefetch {
public:
  using Reader = std::function<RecordContent(const std::string& path)>;
  // Scores a record's content, or gives nothing when the batch must score it
  // itself (with the messages the scoring may show).
  using Scorer = std::function<std::optional<ComputedScores>(const RecordContent& content)>;

  // Starts reading paths with read (ReadRecordFile unless a test passes its
  // own) on up to `workers` threads, never more than `ahead` records beyond
  // the one taken last, and no further record while the records read and not
  // taken hold 32 MB of text (a record may be 16 MB). A short list, or no
  // worker, reads each record when it is taken.
  explicit RecordPrefetch(const std::vector<std::string>& paths, Reader read = ReadRecordFile,
                          unsigned workers = DefaultWorkers(), std::size_t ahead = 256);
  // Stops the workers after the record each is reading; what they read and
  // nobody took is dropped.
  ~RecordPrefetch();
  RecordPrefetch(const RecordPrefetch&) = delete;
  RecordPrefetch& operator=(const RecordPrefetch&) = delete;

  // The record at index, taken in order 0, 1, 2, ...; throws what reading it
  // threw, as reading it here would have.
  PrefetchedRecord Take(std::size_t index);

  // The records read from now on are also scored with score (called on the
  // workers' threads: it must touch nothing shared).
  void ScoreAhead(Scorer score);

  // A few workers: the disk and the sequential rest of the batch set the pace.
  static unsigned DefaultWorkers();

private:
  struct Slot {
    std::optional<RecordContent> content;
    std::optional<ComputedScores> scores;
    std::exception_ptr failure;
    std::size_t bytes = 0;
    bool ready = false;
  };

  void Work();
  // Moves the chunk's records [from, to) (read[index - first]) into their
  // slots and wakes Take if it waits.
  void Publish(std::vector<Slot>& read, std::size_t first, std::size_t from, std::size_t to);

  const std::vector<std::string>& paths_;
  Reader read_;
  std::size_t ahead_;
  std::mutex mutex_;
  std::condition_variable ready_; // a slot was filled
  std::condition_variable space_; // a slot was taken, or the workers stop
  std::vector<Slot> slots_;       // index % ahead_
  std::size_t next_ = 0;          // the next record a worker reads
  std::size_t taken_ = 0;         // the records below were taken
  std::size_t heldBytes_ = 0;     // the text of the records read and not taken
  unsigned workersWaiting_ = 0;
  bool takerWaiting_ = false;
  std::atomic<bool> largeSeen_ = false;
  std::shared_ptr<const Scorer> scorer_; // under mutex_
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

} // namespace pellix
