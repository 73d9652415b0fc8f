#pragma once

#include <cstdint>

#include "kit/core/SPayload.h"
#include "kit/core/SSingleton.h"

// The game's singleton: brings the game's managers up in a fixed order and holds the
// state of the game in progress. Main thread only. Sits outside any namespace so that its
// object is named "GameManager".
class GameManager : public Pelikit::SSingleton<GameManager> {
 public:
  // The question being played, 1 to 15; above 15 the game is won. Written only by the
  // play screen, the end-of-game panels and the settings panel.
  std::int32_t CurLevel = 1;
  // The score of the game in progress; 0 at its start.
  std::int32_t CurScore = 0;

  // The listener of ADS_VIDEO_REWARDED the manager keeps on the bus: no action.
  void OnListenVideoRewarded(const Pelikit::SPayload& payload);
  // Credits a claimed daily reward (its amount) to the player's coins.
  void OnListenDailyReward(const Pelikit::SPayload& payload);

 protected:
  // 60 frames per second, linear default easing, then the kit manager, the data, the
  // sound, the event hub and the analytics, in that order (a manager that fails to start
  // is logged and the others still start); question 1 with score 0; the menu sound one
  // second later; the no-op listener of rewarded videos and the daily reward's credit.
  void OnInited() override;
  // Unregisters the listeners while the bus still exists.
  void OnSingletonDestroy() override;

 private:
  bool listening = false;
};
