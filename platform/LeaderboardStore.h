#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace platform {

// The local game service's records in SQLite (leaderboard.sqlite in the data folder):
// every score posted (board, player, score, time) and each player's progress on each
// achievement. Values always travel as bound parameters. Errors throw std::runtime_error
// with SQLite's message. Main thread only.
class LeaderboardStore {
 public:
  struct Score {
    std::string board;
    std::string player;
    std::int64_t score = 0;
    std::int64_t time = 0;  // seconds since 1970 (UTC)
  };
  struct Achievement {
    std::string id;
    std::string player;
    double progress = 0.0;  // as reported, 100 = done
    std::int64_t time = 0;  // seconds since 1970 (UTC) of the last report
  };

  // Opens `file` read-write, creating it and its tables when missing.
  explicit LeaderboardStore(const std::filesystem::path& file);
  ~LeaderboardStore();
  LeaderboardStore(const LeaderboardStore&) = delete;
  LeaderboardStore& operator=(const LeaderboardStore&) = delete;

  // Keeps one posted score.
  void AddScore(const Score& score);
  // The `limit` best scores of `board`, best first (the earlier post first among equals).
  std::vector<Score> Top(std::string_view board, int limit) const;
  // The boards that hold a score, by name.
  std::vector<std::string> Boards() const;

  // Records `achievement`'s progress for its player, replacing the earlier report.
  void SetProgress(const Achievement& achievement);
  // The player's achievements by id.
  std::vector<Achievement> Achievements(std::string_view player) const;

 private:
  class Statement;

  void Execute(const char* sql);

  sqlite3* database = nullptr;
};

}  // namespace platform
