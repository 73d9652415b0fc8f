#pragma once

#include <vector>

#include "engine/core/Delegate.h"
#include "kit/core/SPayload.h"

namespace Pelikit {

// A bus handler: takes one payload, returns nothing.
using SCallback = engine::Delegate<const SPayload&>;

// The ordered callbacks of one event type. A callback is held at most once; a
// broadcast reads the list live, so changes made by a callback during the broadcast
// take effect in that same broadcast (see Broadcast). Main thread only.
class SGroupListenter {
 public:
  // Appends the callback unless an equal one is held already.
  void Attach(const SCallback& callback);
  // Removes the first equal callback; one not held changes nothing.
  void Detach(const SCallback& callback);
  // Calls actions[i] for i = 0, 1, … while i is below the current length. A callback
  // attached meanwhile is called too; detaching the current or an earlier callback moves
  // the later ones forward, so the next one is skipped in this broadcast. A failure
  // thrown by a callback ends the broadcast and reaches the caller. A callback whose
  // receiver object has been destroyed is passed over with a warning.
  void Broadcast(const SPayload& payload) const;

  // The callbacks, in order of registration.
  const std::vector<SCallback>& Actions() const { return actions; }

 private:
  std::vector<SCallback> actions;
};

}  // namespace Pelikit
