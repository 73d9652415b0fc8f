#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"

namespace engine {

class Component;

// The handlers of one widget event, called in the order added. A handler that
// throws is logged with the widget as its origin and the others still run;
// handlers added or removed while the event runs take effect from the next one.
template <class... Args>
class HandlerList {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = std::uint64_t;

  // Adds a handler; the id removes it again.
  Id Add(Handler handler) {
    entries.push_back({++lastId, std::make_shared<Handler>(std::move(handler))});
    return lastId;
  }
  void Remove(Id id) { std::erase_if(entries, [id](const Entry& e) { return e.id == id; }); }
  void RemoveAll() { entries.clear(); }
  std::size_t Count() const { return entries.size(); }

  // Calls every handler; `what` and `origin` name a failure in the log.
  void Invoke(std::string_view what, const Component* origin, Args... args) const {
    const std::vector<Entry> snapshot = entries;
    for (const Entry& entry : snapshot) Guarded(what, origin, [&] { (*entry.handler)(args...); });
  }

 private:
  // Shared, so that a handler keeps its own state across the snapshot a call works on.
  struct Entry {
    Id id;
    std::shared_ptr<Handler> handler;
  };
  std::vector<Entry> entries;
  Id lastId = 0;
};

}  // namespace engine
