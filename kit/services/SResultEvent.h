#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/Delegate.h"

namespace Pelikit {

// The subscribers to the result of a native screen (an e-mail, a rating, an alert). On
// the desktop no native screen reports a result, so nothing calls them; the event is
// kept so that callers subscribe the same way on every platform.
template <class Result>
class SResultEvent {
 public:
  // Adds `callback` (an empty one is ignored).
  void Subscribe(const engine::Delegate<Result>& callback) {
    if (callback) callbacks.push_back(callback);
  }
  // Removes one subscriber equal to `callback`.
  void Unsubscribe(const engine::Delegate<Result>& callback) {
    const auto found = std::find(callbacks.begin(), callbacks.end(), callback);
    if (found != callbacks.end()) callbacks.erase(found);
  }
  std::size_t Count() const { return callbacks.size(); }

 private:
  std::vector<engine::Delegate<Result>> callbacks;
};

}  // namespace Pelikit
