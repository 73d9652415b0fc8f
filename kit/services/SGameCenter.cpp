/*
 * Passes sign-in, score, leaderboard and achievement requests to the platform's game service,
 * which is looked up in the World on each use and not stored. Init keeps the configuration pointer
 * that sign-in, the one-argument ReportScore and the leaderboard screen need, and may go straight
 * on to signing in. Service throws when the World has no game service and Guard turns that into a
 * log line, so calls to Service belong inside a Guard.
 */
#include "kit/services/SGameCenter.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "kit/core/SListenerManager.h"
#include "kit/core/SLogger.h"
#include "kit/core/SUtil.h"
#include "platform/GameService.h"

namespace Pelikit {
namespace {

constexpr std::string_view kLeaderboardEvent = "s_leaderboard";

// Runs `call`; a failure goes to the kit logger as `label` and its description.
template <class Call>
void Guard(std::string_view label, Call&& call) {
  // Covers what `call` does before it returns; a completion the service runs later is outside this
  // try.
  try {
    call();
  } catch (const std::exception& failure) {
    SLogger::Log(Channel::Pelikit, std::string(label) + failure.what());
  }
}

}  // namespace

platform::GameService& SGameCenter::Service() const {
  auto* service = GetWorld().GetService<platform::GameService>();
  if (!service) throw std::runtime_error("there is no game service");
  return *service;
}

void SGameCenter::Init(GameCenterModel* value) {
  if (!value) return;
  data = value;
  if (data->IsOn == 1) ActiveGameCenter();
}

void SGameCenter::ActiveGameCenter() {
  if (!data || !IsAvailable()) return;
  // The trimmed id is written back into the configuration, so later ReportScore(int) calls post to
  // it as well.
  data->LeaderboardID = std::string(SUtil::Trim(data->LeaderboardID));
  Guard("------ Authenticate - EXCEPTION : ", [this] { Authenticate(); });
}

void SGameCenter::Authenticate() {
  platform::GameService& service = Service();
  service.Activate();
  service.Authenticate([this](bool success) { ProcessAuthentication(success); });
}

bool SGameCenter::IsAvailable() const { return GetWorld().GetService<platform::GameService>() != nullptr; }

bool SGameCenter::IsInitialized() const {
  const auto* service = GetWorld().GetService<platform::GameService>();
  return service && service->IsSignedIn();
}

void SGameCenter::ProcessAuthentication(bool /*success*/) {}

void SGameCenter::ReportScore(int score) {
  if (data) ReportScore(data->LeaderboardID, score);
}

void SGameCenter::ReportScore(std::string_view leaderboardID, std::int64_t score) {
  // False for a missing service as well as for a signed-out player, so a dropped score leaves no
  // exception line in the log.
  if (!IsInitialized()) return;
  Guard("------ IsInitialized - EXCEPTION : ", [&] { Service().ReportScore(leaderboardID, score, {}); });
}

void SGameCenter::ShowLeaderboardUI() {
  if (!data) return;
  if (!IsAvailable()) Guard("------ Authenticate - EXCEPTION : ", [this] { Authenticate(); });
  Guard("------ ShowLeaderboardUI - EXCEPTION : ", [this] {
    // Broadcast before Service(), which can throw, so the event goes out even when the screen
    // cannot open.
    if (SListenerManager* bus = SListenerManager::Instance()) bus->Broadcast(SListenType::ANALYTIS_RECORD, kLeaderboardEvent);
    Service().ShowLeaderboard();
  });
}

void SGameCenter::ShowAchievenment() {
  Guard("------ ShowAchievenment - EXCEPTION : ", [this] { Service().ShowAchievements(); });
}

void SGameCenter::ReportAchievement(std::string_view achievementId, double progress) {
  Guard("------ ReportAchievement - EXCEPTION : ", [&] {
    // The completion may run after the caller's characters are gone, so it holds its own copy of
    // the id.
    Service().ReportProgress(achievementId, progress, [id = std::string(achievementId)](bool success) {
      engine::Log::Message((success ? "Successfully reported achievement " : "Failed to report achievement ") + id);
    });
  });
}

}  // namespace Pelikit
