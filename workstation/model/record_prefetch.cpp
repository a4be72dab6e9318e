#include "workstation/model/record_prefetch.h"

#include <algorithm>

namespace pellix {
namespace {

// Below this many records the threads would cost more than they save.
constexpr std::size_t kMinimumForWorkers = 32;
constexpr std::size_t kMaxHeldBytes = 32u << 20;
constexpr std::size_t kChunk = 16;
// A record of more text than this makes the workers claim one record at a
// time and wait for room in the text held before each.
constexpr std::size_t kLargeRecordBytes = 64u << 10;

std::size_t TextBytes(const RecordContent& content) {
  std::size_t bytes = content.name.size();
  for (const auto* lines : {&content.opinion, &content.notebook})
    for (const std::string& line : *lines)
      bytes += line.size();
  return bytes;
}

} // namespace

unsigned RecordPrefetch::DefaultWorkers() {
  const unsigned cores = std::thread::hardware_concurrency();
  return std::clamp(cores > 1 ? cores - 1 : 0u, 0u, 4u);
}

RecordPrefetch::RecordPrefetch(const std::vector<std::string>& paths, Reader read, unsigned workers,
                               std::size_t ahead)
    : paths_(paths), read_(std::move(read)), ahead_(std::max<std::size_t>(ahead, 1)) {
  if (workers == 0 || paths.size() < kMinimumForWorkers)
    return;
  slots_.resize(ahead_);
  workers_.reserve(workers);
  for (unsigned i = 0; i < workers; ++i)
    workers_.emplace_back([this] { Work(); });
}

RecordPrefetch::~RecordPrefetch() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  space_.notify_all();
  for (std::thread& worker : workers_)
    worker.join();
}

void RecordPrefetch::Publish(std::vector<Slot>& read, std::size_t first, std::size_t from, std::size_t to) {
  if (from == to)
    return;
  bool wake = false;
  {
    const std::lock_guard lock(mutex_);
    // Each slot's record before (index - ahead_) was taken: a worker claims
    // an index only below taken_ + ahead_.
    for (std::size_t index = from; index < to; ++index) {
      heldBytes_ += read[index - first].bytes;
      slots_[index % ahead_] = std::move(read[index - first]);
    }
    wake = takerWaiting_;
  }
  if (wake)
    ready_.notify_one();
}

void RecordPrefetch::Work() {
  std::vector<Slot> read;
  for (;;) {
    std::size_t first = 0;
    std::size_t last = 0;
    std::shared_ptr<const Scorer> scorer;
    {
      std::unique_lock lock(mutex_);
      // Only records not yet claimed are held back: the one that Take waits
      // for is claimed before any after it, so a full window never stops it.
      ++workersWaiting_;
      space_.wait(lock, [this] {
        return stopping_ || next_ >= paths_.size() || (next_ < taken_ + ahead_ && heldBytes_ < kMaxHeldBytes);
      });
      --workersWaiting_;
      if (stopping_ || next_ >= paths_.size())
        return;
      // A few records per claim, so that the threads meet at the lock once
      // per chunk; one at a time once a large record was seen.
      first = next_;
      last = std::min({next_ + (largeSeen_ ? 1 : kChunk), taken_ + ahead_, paths_.size()});
      next_ = last;
      scorer = scorer_;
    }
    read.assign(last - first, Slot());
    std::size_t published = first; // the chunk's records below are in their slots
    for (std::size_t index = first; index < last; ++index) {
      if (index > first && largeSeen_) {
        // Large records are read only while the text held leaves room, or
        // when Take waits for this one; what the chunk read so far goes
        // first, as Take may be waiting for it.
        Publish(read, first, published, index);
        published = index;
        std::unique_lock lock(mutex_);
        ++workersWaiting_;
        space_.wait(lock, [&] { return stopping_ || heldBytes_ < kMaxHeldBytes || index == taken_; });
        --workersWaiting_;
        if (stopping_)
          return;
      }
      Slot& slot = read[index - first];
      try {
        slot.content = read_(paths_[index]);
        slot.bytes = TextBytes(*slot.content);
      } catch (...) {
        slot.failure = std::current_exception();
      }
      if (scorer && slot.content) {
        try {
          slot.scores = (*scorer)(*slot.content);
        } catch (...) {
          // Scored again when taken, where its failure is shown.
        }
      }
      slot.ready = true;
      if (slot.bytes > kLargeRecordBytes)
        largeSeen_ = true;
    }
    Publish(read, first, published, last);
  }
}

void RecordPrefetch::ScoreAhead(Scorer score) {
  const std::lock_guard lock(mutex_);
  scorer_ = std::make_shared<const Scorer>(std::move(score));
}

PrefetchedRecord RecordPrefetch::Take(std::size_t index) {
  if (workers_.empty())
    return {read_(paths_.at(index)), std::nullopt};
  Slot slot;
  bool wake = false;
  {
    std::unique_lock lock(mutex_);
    Slot& held = slots_[index % ahead_];
    takerWaiting_ = true;
    ready_.wait(lock, [&held] { return held.ready; });
    takerWaiting_ = false;
    slot = std::move(held);
    held = Slot();
    taken_ = index + 1;
    const bool wasFull = heldBytes_ >= kMaxHeldBytes;
    heldBytes_ -= slot.bytes;
    // Waking the workers for every record would cost more than the reading:
    // they are woken when a chunk fits, when nothing is claimed ahead any
    // more, when the text held drops below its bound, and at every record
    // once large records are read one by one.
    wake = workersWaiting_ > 0 && (largeSeen_ || taken_ + ahead_ >= next_ + kChunk || taken_ == next_ ||
                                   (wasFull && heldBytes_ < kMaxHeldBytes));
  }
  if (wake)
    space_.notify_all();
  if (slot.failure)
    std::rethrow_exception(slot.failure);
  return {std::move(*slot.content), std::move(slot.scores)};
}

} // namespace pellix
