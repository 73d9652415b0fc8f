#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"

// One event of the game's hub: an ordered list of handlers that take nothing. The list is
// never changed in place: subscribing and unsubscribing build a new one and swap it in
// with a compare-and-swap, retried until it succeeds, so concurrent changes lose nothing,
// and a broadcast runs on the list as it was when it began.
class GameEvent {
 public:
  using Handler = engine::Delegate<>;

  // Appends `handler` (a handler subscribed twice is called twice); an empty one is ignored.
  void Subscribe(const Handler& handler);
  // Removes the last handler equal to `handler` (same receiver and operation); one not
  // subscribed changes nothing.
  void Unsubscribe(const Handler& handler);
  // Calls every handler in order of subscription, on the caller's thread; a handler
  // whose receiver has been destroyed is passed over. A failure thrown by a handler ends
  // the broadcast and reaches the caller.
  void Broadcast() const;
  // The handlers subscribed now.
  std::size_t Count() const;

 private:
  using List = std::vector<Handler>;

  // Replaces the list by `change` applied to a copy of it, atomically.
  template <class Change>
  void Replace(Change change);

  std::atomic<std::shared_ptr<const List>> handlers{std::make_shared<const List>()};
};
