#pragma once
// The model's events and their subscribers. A window that must show what
// another part of the program changed subscribes here and keeps the token:
// the token's destruction ends the subscription, so a destroyed window is
// never called. Any number of subscribers may hear one event; they are
// called in the order they subscribed.

#include <functional>
#include <map>
#include <memory>

namespace pellix {

enum class ModelEvent {
  RecordLoaded,      // ReadRecord made a record the open examination (before scoring it)
  RecordWritten,     // WriteRecord wrote a record file
  ExaminationScored, // ComputeResults filled the session's scores
  ExaminationReset,  // the new-examination reset emptied the open examination
};

class ModelEvents;

// Ends its subscription when destroyed or reset. Movable, not copyable.
class Subscription {
public:
  Subscription() = default;
  Subscription(Subscription&& other) noexcept;
  Subscription& operator=(Subscription&& other) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription();

  void Reset();

private:
  friend class ModelEvents;
  struct Registry;
  Subscription(std::weak_ptr<Registry> registry, int id) : registry_(std::move(registry)), id_(id) {}
  std::weak_ptr<Registry> registry_;
  int id_ = 0;
};

class ModelEvents {
public:
  ModelEvents();
  // Subscribers belong to one object: a copy starts with none, and an
  // assignment keeps the subscribers of the object assigned to (a session
  // copied or reset keeps its windows).
  ModelEvents(const ModelEvents&) : ModelEvents() {}
  ModelEvents& operator=(const ModelEvents&) { return *this; }

  [[nodiscard]] Subscription Subscribe(ModelEvent event, std::function<void()> handler);

  // Calls every subscriber of event. A subscriber that a handler before it
  // ended is not called; one that a handler added is called from the next
  // notification on.
  void Notify(ModelEvent event) const;

  // While held (Hold called more often than Release), Notify only notes its
  // event; the Release that ends the hold then notifies each noted event
  // once, in the order they first came. A batch of record loads holds them,
  // so that the windows follow its end, not every record on the way.
  void Hold();
  void Release();

private:
  std::shared_ptr<Subscription::Registry> registry_;
};

} // namespace pellix
