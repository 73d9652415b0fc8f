/*
 * Shields the game from failures of GameHistoryStore. Of finds or creates the World's instance,
 * and both Add and Records reach the database through Store, which opens it when first needed.
 * Database errors end here as log lines, so a caller sees at most a missing result.
 */
#include "game/GameHistory.h"

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Folders.h"
#include "questions/DatabaseError.h"

namespace {

constexpr std::string_view kFileName = "leaderboard.sqlite";

}  // namespace

GameHistory* GameHistory::Of(engine::World& world) {
  if (GameHistory* history = world.GetService<GameHistory>()) return history;
  const engine::Folders* folders = world.GetService<engine::Folders>();
  if (!folders) return nullptr;
  return &world.AddService(std::make_unique<GameHistory>(folders->Data() / kFileName));
}

GameHistoryStore* GameHistory::Store() {
  // After a failed opening `store` is still null, and `failed` keeps later calls from trying and
  // logging again.
  if (store || failed) return store.get();
  try {
    // Creating the folder can throw a filesystem error, which is why the catch takes
    // std::exception and not just DatabaseError.
    std::filesystem::create_directories(file.parent_path());
    store = std::make_unique<GameHistoryStore>(file);
  } catch (const std::exception& error) {
    failed = true;
    engine::Log::Error("game history: cannot open " + file.string() + "; no statistics in this run: " + error.what());
  }
  return store.get();
}

void GameHistory::Add(const GameRecord& record) {
  GameHistoryStore* open = Store();
  if (!open) return;
  try {
    open->Add(record);
  } catch (const questions::DatabaseError& error) {
    engine::Log::Error(std::string("game history: the finished game could not be kept: ") + error.what());
  }
}

std::optional<std::vector<GameRecord>> GameHistory::Records(GameHistoryStore::AnswerTimes answers) {
  GameHistoryStore* open = Store();
  if (!open) return std::nullopt;
  try {
    return open->Records(answers);
  } catch (const questions::DatabaseError& error) {
    engine::Log::Error(std::string("game history: the finished games could not be read: ") + error.what());
    // No value, unlike an empty list, tells the caller that reading failed rather than that no
    // game has been kept.
    return std::nullopt;
  }
}
