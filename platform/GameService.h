#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "platform/LeaderboardStore.h"

namespace engine {
class World;
}

namespace platform {

class Overlay;

// The game service's desktop form: a local player profile with scores and achievements
// kept in leaderboard.sqlite in the data folder, and overlays of ours for its
// leaderboard and achievements screens. The service must be activated before use (the
// app makes it its social platform); a call to an inactive service throws
// std::logic_error. Signing in succeeds when the data folder is writable; the player's
// name is the user's account name. Completions run before the call returns. Main thread only.
class GameService {
 public:
  using Completion = std::function<void(bool success)>;
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  // Rows of a board the leaderboard screen lists.
  static constexpr int kTopCount = 10;

  // Keeps its file in `dataFolder`; overlays open in `world`, which must outlive the service.
  GameService(engine::World& world, std::filesystem::path dataFolder, std::string playerName = AccountName(),
              Clock clock = &std::chrono::system_clock::now);
  ~GameService();
  GameService(const GameService&) = delete;
  GameService& operator=(const GameService&) = delete;

  // The user's full name from the account database, else the login name, else "Người chơi".
  static std::string AccountName();

  // Makes the service usable.
  void Activate() { active = true; }
  bool IsActive() const { return active; }

  // Signs the local player in: opens (or makes) the database. `done` gets the outcome; a
  // failure is also logged as an engine error.
  void Authenticate(const Completion& done);
  bool IsSignedIn() const { return store != nullptr; }
  const std::string& PlayerName() const { return playerName; }

  // Keeps `score` on `board` for the player, stamped now; `done` gets false when nobody
  // is signed in. A database failure throws std::runtime_error.
  void ReportScore(std::string_view board, std::int64_t score, const Completion& done);
  // Records the player's `progress` (100 = done) on `achievement`; as ReportScore.
  void ReportProgress(std::string_view achievement, double progress, const Completion& done);

  // The leaderboard screen "GAME_SERVICE_LEADERBOARD": the top kTopCount scores of each
  // board, the player's own best marked. Signs in first when nobody is; throws when that
  // fails or the database does.
  void ShowLeaderboard();
  // The achievements screen "GAME_SERVICE_ACHIEVEMENTS": each achievement with its
  // progress, the finished ones marked; as ShowLeaderboard.
  void ShowAchievements();
  // The screen on display; none.
  Overlay* Screen() const { return screen.Get(); }

  const std::filesystem::path& File() const { return file; }

 private:
  void RequireActive() const;
  LeaderboardStore& SignedInStore();
  void Replace(Overlay& shown);

  engine::World& world;
  std::filesystem::path dataFolder;
  std::filesystem::path file;
  std::string playerName;
  Clock clock;
  bool active = false;
  std::unique_ptr<LeaderboardStore> store;
  engine::Ref<Overlay> screen;
};

}  // namespace platform
