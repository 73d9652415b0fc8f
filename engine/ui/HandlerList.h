#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace engine {

class Component;

// The handlers of one widget event, called in the order added. Anyone may add and
// remove handlers; only the `Publisher` (the widget) runs them. Each handler names
// its owner, and one whose owner has been destroyed is dropped, not called:
//   button->onClick.Add(this, &PlayPanel::OnRetryButton);
//   toggle->onValueChanged.Add(this, [this](bool on) { ... });
// A handler that throws is logged with the widget as its origin and the others still
// run; handlers added or removed while the event runs take effect from the next one.
template <class Publisher, class... Args>
class HandlerList {
 public:
  using Handler = Delegate<Args...>;
  using Id = std::uint64_t;

  // Adds a handler made of `parts` (receiver and method, owner and function, or a
  // Handler); the id removes it again. An empty one is refused with a warning (id 0).
  template <class... Parts>
    requires std::constructible_from<Handler, Parts...>
  Id Add(Parts&&... parts) {
    Handler handler(std::forward<Parts>(parts)...);
    if (!handler) {
      Log::Warning("an empty handler, or one without an owner, was not added");
      return 0;
    }
    entries.push_back({++lastId, std::move(handler)});
    return lastId;
  }
  // Removes the handler with that id; an unknown id changes nothing.
  void Remove(Id id) {
    std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
  }
  // Removes the first handler equal to `handler` (the same method on the same receiver).
  void Remove(const Handler& handler) {
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.handler == handler; });
    if (found != entries.end()) entries.erase(found);
  }
  void RemoveAll() { entries.clear(); }
  // Handlers whose owners live.
  std::size_t Count() const {
    return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.handler.IsAlive(); }));
  }

 private:
  friend Publisher;

  struct Entry {
    Id id;
    Handler handler;
  };

  // Calls every live handler; `what` and `origin` name a failure in the log.
  void Invoke(std::string_view what, const Component* origin, Args... args) {
    std::erase_if(entries, [](const Entry& e) { return !e.handler.IsAlive(); });
    if (entries.empty()) return;
    const std::vector<Entry> snapshot = entries;
    for (const Entry& entry : snapshot) {
      Guarded(what, origin, [&] { entry.handler.CallIfAlive(args...); });
    }
  }

  std::vector<Entry> entries;
  Id lastId = 0;
};

}  // namespace engine
