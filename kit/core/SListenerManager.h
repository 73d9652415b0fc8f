#pragma once

#include <array>
#include <memory>

#include "kit/core/SGroupListenter.h"
#include "kit/core/SListenType.h"
#include "kit/core/SPayload.h"
#include "kit/core/SSingleton.h"

namespace Pelikit {

// The kit's listener bus: a group of callbacks per event type, through which the kit
// reports asynchronous outcomes to whoever listens. Delivery is synchronous, in order of
// registration, on the main thread; the bus has no lock. Listeners unregister before
// they are destroyed (a leftover callback of a destroyed engine object is passed over).
class SListenerManager : public SSingleton<SListenerManager> {
 public:
  // Makes the group of `type` when there is none, then attaches the callback (once).
  // An empty callback is refused with an error in the engine log.
  void Register(SListenType type, const SCallback& callback);
  // Detaches the callback from the group of `type`; nothing when there is no group.
  void Unregister(SListenType type, const SCallback& callback);
  // Unregisters the callback from every group.
  void UnregisterAll(const SCallback& callback);
  // Writes a `bus` trace event, then delivers the payload to the group of `type` when
  // there is one (see SGroupListenter::Broadcast). A callback's failure reaches the caller.
  void Broadcast(SListenType type, const SPayload& payload = {});
  // Drops every group with all its callbacks. A broadcast under way finishes on the
  // group it started with.
  void Clear();

  // The group of `type`; none before its first Register.
  const SGroupListenter* Group(SListenType type) const;

 private:
  std::array<std::shared_ptr<SGroupListenter>, kSListenTypeCount> listeners;
};

}  // namespace Pelikit
