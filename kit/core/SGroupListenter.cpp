#include "kit/core/SGroupListenter.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Pelikit {

void SGroupListenter::Attach(const SCallback& callback) {
  if (std::find(actions.begin(), actions.end(), callback) != actions.end()) return;
  actions.push_back(callback);
}

void SGroupListenter::Detach(const SCallback& callback) {
  auto found = std::find(actions.begin(), actions.end(), callback);
  if (found != actions.end()) actions.erase(found);
}

void SGroupListenter::Broadcast(const SPayload& payload) const {
  for (std::size_t i = 0; i < actions.size(); ++i) {
    if (!actions[i].IsAlive()) {
      engine::Log::Warning("a bus listener was destroyed without unregistering; it is passed over");
      continue;
    }
    // A copy: the callback may change the list, and with it the storage of actions[i].
    const SCallback::Target target = actions[i].GetTarget();
    target(payload);
  }
}

}  // namespace Pelikit
