#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "game/GameHistoryStore.h"

namespace engine {
class World;
}

// The World's record of finished games, kept in leaderboard.sqlite in the data folder.
// The file is opened on first use; a file that cannot be opened or written is logged
// as an engine error and the game goes on without statistics: records are dropped and
// reads give none. After a failed opening the history stays closed for the run, so
// the log says it once. Main thread only.
class GameHistory {
 public:
  // The history kept in `file`.
  explicit GameHistory(std::filesystem::path file) : file(std::move(file)) {}
  GameHistory(const GameHistory&) = delete;
  GameHistory& operator=(const GameHistory&) = delete;

  // The history of `world`, made on first use in the data folder of its folders; none
  // when the world has no folders.
  static GameHistory* Of(engine::World& world);

  // Keeps `record`; a failure is logged and the record is lost.
  void Add(const GameRecord& record);
  // Every game kept, the first first; none when the file cannot be read.
  std::optional<std::vector<GameRecord>> Records(GameHistoryStore::AnswerTimes answers);

  const std::filesystem::path& File() const { return file; }

 private:
  // The open store, opened now when it was not; none when that fails.
  GameHistoryStore* Store();

  std::filesystem::path file;
  std::unique_ptr<GameHistoryStore> store;
  bool failed = false;
};
