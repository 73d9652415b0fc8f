/*
 * Keeps scores and achievements in a local store and shows them as list screens. Signing in means
 * opening that store: until Authenticate succeeds, reports answer false, while the two Show
 * methods try to sign in themselves. All of these need the service to be active and throw
 * otherwise. Completions are called before the reporting method returns, and may be empty.
 */
#include "platform/GameService.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "platform/ListScreen.h"
#include "platform/Overlay.h"

namespace platform {
namespace {

constexpr std::string_view kFileName = "leaderboard.sqlite";

// Drops the fraction of a second; the store and DateText both work in whole seconds.
std::int64_t Seconds(std::chrono::system_clock::time_point moment) {
  return std::chrono::duration_cast<std::chrono::seconds>(moment.time_since_epoch()).count();
}

// "dd/mm/yyyy" in local time.
std::string DateText(std::int64_t seconds) {
  const auto moment = static_cast<std::time_t>(seconds);
  std::tm parts{};
  ::localtime_r(&moment, &parts);
  char text[16];
  const std::size_t length = std::strftime(text, sizeof text, "%d/%m/%Y", &parts);
  return std::string(text, length);
}

std::string ProgressText(double progress) {
  char text[16];
  // Clamped, then rounded: 42.4 gives "42%", 130 gives "100%" and 99.6 also gives "100%".
  std::snprintf(text, sizeof text, "%.0f%%", std::clamp(progress, 0.0, 100.0));
  return text;
}

// Ranks follow the order of Top(), starting at 1; a board without scores keeps the placeholder
// text given here.
ListScreen::Section BoardSection(const LeaderboardStore& store, const std::string& board, const std::string& player) {
  ListScreen::Section section{board, {}, "Chưa có điểm nào"};
  const std::vector<LeaderboardStore::Score> top = store.Top(board, GameService::kTopCount);
  bool markedBest = false;
  for (std::size_t i = 0; i < top.size(); ++i) {
    const LeaderboardStore::Score& score = top[i];
    // Best first, so the player's first row is their best.
    const bool best = !markedBest && score.player == player;
    // If the player holds rows 2 and 5, only row 2 is marked.
    markedBest = markedBest || best;
    section.rows.push_back(
        {std::to_string(i + 1) + ".", score.player, std::to_string(score.score), DateText(score.time), best});
  }
  return section;
}

}  // namespace

// The file's path uses this->dataFolder because the parameter has been moved from; the member must
// be declared before `file` to be ready by then.
GameService::GameService(engine::World& world, std::filesystem::path dataFolder, std::string playerName, Clock clock)
    : world(world),
      dataFolder(std::move(dataFolder)),
      file(this->dataFolder / kFileName),
      playerName(std::move(playerName)),
      clock(std::move(clock)) {}

GameService::~GameService() = default;

// Tries the account's full name, then its login name, then USER, then a fixed word, so the result
// is never empty.
std::string GameService::AccountName() {
  // The strings that the entry points to live in this buffer, so the name is returned as a copy.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
    std::string fullName = found->pw_gecos ? found->pw_gecos : "";
    // The full name ends at the first comma: "Name,Room 5" gives "Name", and without a comma the
    // whole text stays.
    fullName = fullName.substr(0, fullName.find(','));
    if (!fullName.empty()) return fullName;
    if (found->pw_name && *found->pw_name) return found->pw_name;
  }
  const char* user = std::getenv("USER");
  return user && *user ? user : "Người chơi";
}

void GameService::RequireActive() const {
  if (!active) throw std::logic_error("the game service is not active");
}

void GameService::Authenticate(const Completion& done) {
  RequireActive();
  // Does nothing more when already signed in. After a failure the store stays null, so a later
  // call tries again.
  if (!store) {
    try {
      std::filesystem::create_directories(dataFolder);
      store = std::make_unique<LeaderboardStore>(file);
    } catch (const std::exception& error) {
      engine::Log::Error(std::string("the local player could not sign in: ") + error.what());
    }
  }
  if (done) done(IsSignedIn());
}

void GameService::ReportScore(std::string_view board, std::int64_t score, const Completion& done) {
  RequireActive();
  if (!store) {
    if (done) done(false);
    return;
  }
  store->AddScore({std::string(board), playerName, score, Seconds(clock())});
  if (done) done(true);
}

void GameService::ReportProgress(std::string_view achievement, double progress, const Completion& done) {
  RequireActive();
  if (!store) {
    if (done) done(false);
    return;
  }
  store->SetProgress({std::string(achievement), playerName, progress, Seconds(clock())});
  if (done) done(true);
}

// Signs in on demand and throws when that fails, so its callers can use the store without a test
// and open no screen on failure.
LeaderboardStore& GameService::SignedInStore() {
  RequireActive();
  if (!store) Authenticate({});
  if (!store) throw std::runtime_error("nobody is signed in to the game service");
  return *store;
}

void GameService::ShowLeaderboard() {
  const LeaderboardStore& records = SignedInStore();
  std::vector<ListScreen::Section> sections;
  for (const std::string& board : records.Boards()) sections.push_back(BoardSection(records, board, playerName));
  // Without any board, one untitled section still carries the placeholder, so the screen is not
  // blank.
  if (sections.empty()) sections.push_back({"", {}, "Chưa có điểm nào"});
  Replace(ListScreen::Open(world, "GAME_SERVICE_LEADERBOARD", "Bảng xếp hạng", sections));
}

void GameService::ShowAchievements() {
  const LeaderboardStore& records = SignedInStore();
  ListScreen::Section section{playerName, {}, "Chưa có thành tích nào"};
  for (const LeaderboardStore::Achievement& achievement : records.Achievements(playerName)) {
    // The row is marked from the unrounded progress, so 99.6 reads "100%" but is not marked.
    section.rows.push_back({"", achievement.id, ProgressText(achievement.progress), DateText(achievement.time),
                            achievement.progress >= 100.0});
  }
  Replace(ListScreen::Open(world, "GAME_SERVICE_ACHIEVEMENTS", "Thành tích", {section}));
}

// The new screen is already open when the old one closes; `screen` then tracks the new one, so the
// leaderboard and the achievements replace each other.
void GameService::Replace(Overlay& shown) {
  if (Overlay* old = screen.Get()) old->Close();
  screen = &shown;
}

}  // namespace platform
