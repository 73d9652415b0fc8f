#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "kit/core/models/GameCenterModel.h"

namespace platform {
class GameService;
}

namespace Pelikit {

// The game's link to the game service (on the desktop our local one): signs the player
// in at start-up, posts a new high score to the configured leaderboard, opens the
// leaderboard and achievements screens and reports achievement progress. Every call to
// the service is guarded: a failure is reported to the kit logger's quiet form with its
// label ("------ Authenticate - EXCEPTION : " …) and the operation has no effect. The
// kit manager adds it when GameCenter.IsOn is 1 or more. Main thread only.
class SGameCenter : public engine::Component {
 public:
  // The configuration's section (the kit's own); none until Init.
  GameCenterModel* Data() const { return data; }

  // Stores `value`; activates the service when its IsOn is exactly 1. None changes nothing.
  void Init(GameCenterModel* value);
  // Trims LeaderboardID (in the configuration), activates the service and signs the
  // player in. Nothing without a configuration or a service.
  void ActiveGameCenter();
  // Whether there is a game service on this desktop.
  bool IsAvailable() const;
  // Whether the local player is signed in.
  bool IsInitialized() const;
  // The sign-in's completion: nothing.
  void ProcessAuthentication(bool success);
  // ReportScore(LeaderboardID, score), when there is a configuration.
  void ReportScore(int score);
  // Posts `score` to `leaderboardID` when signed in; otherwise it is dropped.
  void ReportScore(std::string_view leaderboardID, std::int64_t score);
  // Records "s_leaderboard" on the listener bus and opens the leaderboard screen (after
  // a sign-in when the service is missing). Nothing without a configuration.
  void ShowLeaderboardUI();
  // Opens the achievements screen.
  void ShowAchievenment();
  // Reports `progress` on `achievementId`; the engine log says whether it was taken.
  void ReportAchievement(std::string_view achievementId, double progress);

 private:
  // The World's game service; throws std::runtime_error when there is none.
  platform::GameService& Service() const;
  // Activates and signs in; the caller guards it.
  void Authenticate();

  GameCenterModel* data = nullptr;
};

}  // namespace Pelikit
