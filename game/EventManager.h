#pragma once

#include "game/GameEvent.h"
#include "kit/core/SSingleton.h"

// The game's own typed event hub, beside the kit's listener bus: the countdown's time-out
// and the resumption of the countdown after a help panel closes. Subscribers test
// HasInstance before they subscribe or unsubscribe, and follow their object's enabled
// state; senders broadcast through Instance. Sits outside any namespace so that its object
// is named "EventManager".
class EventManager : public Pelikit::SSingleton<EventManager> {
 public:
  // The countdown ran out (handled by the play screen while it is enabled).
  GameEvent OnOutOfTime;
  // A help panel closed: the countdown goes on (handled by the countdown while enabled).
  GameEvent OnResumeCountdown;

  // Calls the handlers of OnOutOfTime / OnResumeCountdown.
  void BroadcastOutOfTime() { OnOutOfTime.Broadcast(); }
  void BroadcastResumeCountdown() { OnResumeCountdown.Broadcast(); }
};
