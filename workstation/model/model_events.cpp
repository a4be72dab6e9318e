#include "workstation/model/model_events.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace pellix {

struct Subscription::Registry {
  struct Entry {
    ModelEvent event;
    std::function<void()> handler;
  };
  std::map<int, Entry> entries; // by id, in the order of subscription
  int nextId = 1;
  int holds = 0;
  std::vector<ModelEvent> held; // each event once, in the order of its first notification
};

Subscription::Subscription(Subscription&& other) noexcept
    : registry_(std::move(other.registry_)), id_(std::exchange(other.id_, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    Reset();
    registry_ = std::move(other.registry_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

Subscription::~Subscription() { Reset(); }

void Subscription::Reset() {
  if (auto registry = registry_.lock())
    registry->entries.erase(id_);
  registry_.reset();
  id_ = 0;
}

ModelEvents::ModelEvents() : registry_(std::make_shared<Subscription::Registry>()) {}

Subscription ModelEvents::Subscribe(ModelEvent event, std::function<void()> handler) {
  const int id = registry_->nextId++;
  registry_->entries.emplace(id, Subscription::Registry::Entry{event, std::move(handler)});
  return Subscription(registry_, id);
}

void ModelEvents::Notify(ModelEvent event) const {
  if (registry_->holds > 0) {
    if (std::find(registry_->held.begin(), registry_->held.end(), event) == registry_->held.end())
      registry_->held.push_back(event);
    return;
  }
  // The ids first: a handler may end or add subscriptions.
  std::vector<int> ids;
  for (const auto& [id, entry] : registry_->entries)
    if (entry.event == event)
      ids.push_back(id);
  const auto registry = registry_; // kept alive while the handlers run
  for (int id : ids) {
    const auto found = registry->entries.find(id);
    if (found == registry->entries.end())
      continue;
    const auto handler = found->second.handler; // a copy: the handler may end its own subscription
    handler();
  }
}

void ModelEvents::Hold() { ++registry_->holds; }

void ModelEvents::Release() {
  if (registry_->holds == 0 || --registry_->holds > 0)
    return;
  // Taken first: a handler may notify again.
  const std::vector<ModelEvent> held = std::exchange(registry_->held, {});
  for (ModelEvent event : held)
    Notify(event);
}

} // namespace pellix
