/*
 * Loads the kit's configuration and keeps its small persistent flags and counters. A downloaded
 * file is preferred and the shipped resource is the fallback; one downloaded suggestion is then
 * merged in and incomplete entries are removed. Start-up loads first, because the one-time clears
 * depend on the configuration, and counts the start last. The flags are integers in the preference
 * store, looked up on each call; without a world or a store, reads give 0 and writes are dropped.
 */
#include "kit/core/SDataManager.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/TextFile.h"
#include "engine/core/World.h"
#include "engine/io/Folders.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Resources.h"
#include "kit/core/SConstant.h"
#include "kit/core/SUtil.h"
#include "kit/core/models/ModelReader.h"

namespace Pelikit {
namespace {

constexpr std::string_view kPlatformSuffix = "-android";

bool FileExists(const std::filesystem::path& file) {
  std::error_code error;
  // The error_code form keeps exists from throwing, so a path that cannot be examined counts as
  // absent. An empty path is what DataFile returns when there is no folder service.
  return !file.empty() && std::filesystem::exists(file, error);
}

std::filesystem::path DataFile(std::string_view baseName) {
  engine::World* world = engine::World::Current();
  const engine::Folders* folders = world ? world->GetService<engine::Folders>() : nullptr;
  if (!folders) return {};
  // Joined as text, not with the path operator '/': the base names begin with a slash, and an
  // absolute right-hand side would replace the data folder instead of extending it.
  return std::filesystem::path(folders->Data().string() + std::string(baseName) + std::string(kPlatformSuffix) +
                               ".json");
}

bool IsIncomplete(const PushNotiItemModel& item) { return SUtil::IsBlank(item.Content) || SUtil::IsBlank(item.Title); }

bool IsIncomplete(const SuggestItemModel& item) {
  return SUtil::IsBlank(item.GameID) || SUtil::IsBlank(item.AppID) || SUtil::IsBlank(item.GameName);
}

}  // namespace

void SDataManager::OnInited() {
  LoadConfig();
  // The stored mark makes this happen once per store, although the switch may stay at 1 in the
  // configuration for many starts.
  if (data && data->App.IsClearRate == 1 && !IsDoneClearRate()) DoneClearRate();
  if (data && data->App.IsClearData == 1 && !IsDoneClearData()) DoneClearData();
  // Comes after the clears, so a start that wipes the preferences is itself counted and leaves the
  // count at 1.
  IncreaseOpenAppCount();
}

void SDataManager::LoadConfig() {
  const std::filesystem::path remote = GetRemoteConfigPath();
  if (!FileExists(remote)) {
    LoadLocalConfig();
  } else if (std::optional<std::string> problem = LoadRemoteConfig()) {
    engine::Log::Warning("the downloaded kit configuration " + remote.string() + " " + *problem +
                         "; using the shipped one");
    LoadLocalConfig();
  }
  // The merge has to come before the cleaning, so that the suggestion added from the downloaded
  // list is checked for completeness too.
  LoadGobalSuggestApp();
  CleanData();
}

std::optional<std::string> SDataManager::LoadRemoteConfig() {
  engine::TextFile::Outcome read = engine::TextFile::Load(GetRemoteConfigPath());
  if (!read.content) return "cannot be read (" + read.reason + ")";
  if (read.content->empty()) return std::string("is empty");
  std::unique_ptr<SDataModel> loaded = ModelReader::ReadDataModel(*read.content);
  if (!loaded) return std::string("is not a JSON object");
  // `data` is replaced only after a successful parse; each failure above leaves it untouched for
  // the fallback to fill.
  data = std::move(loaded);
  return std::nullopt;
}

void SDataManager::LoadLocalConfig() {
  engine::Log::Message(" ==== LoadLocalConfig ==== " + std::string(kLocalConfigResource));
  engine::World* world = engine::World::Current();
  const engine::Resources* resources = world ? world->GetService<engine::Resources>() : nullptr;
  // This and the later early returns leave `data` as it was, which may be null; the steps that
  // follow test for that.
  if (!resources) return;
  std::optional<std::filesystem::path> file = resources->Find(kLocalConfigResource, {".txt", ".json"});
  if (!file) return;
  engine::TextFile::Outcome read = engine::TextFile::Load(*file);
  if (!read.content) {
    engine::Log::Warning("the shipped kit configuration " + file->string() + " cannot be read (" + read.reason + ")");
    return;
  }
  std::unique_ptr<SDataModel> loaded = ModelReader::ReadDataModel(*read.content);
  if (!loaded) {
    engine::Log::Warning("the shipped kit configuration " + file->string() + " is not a JSON object");
    return;
  }
  data = std::move(loaded);
}

void SDataManager::LoadGobalSuggestApp() {
  if (!data) return;
  const std::filesystem::path file = GetGobalSuggestPath();
  if (!FileExists(file)) return;
  engine::TextFile::Outcome read = engine::TextFile::Load(file);
  if (!read.content) {
    engine::Log::Warning("the downloaded suggestion list " + file.string() + " cannot be read (" + read.reason + ")");
    return;
  }
  if (read.content->empty()) return;
  std::unique_ptr<SuggestGlobalModel> global = ModelReader::ReadSuggestGlobal(*read.content);
  // A list that cannot be parsed is passed over without a warning, and the suggestions of the main
  // configuration stand alone.
  if (!global) return;
  const bool english = data->App.ApplyLang == 1;
  for (SuggestItemModel& item : global->Packages) {
    // Items with ApplyLang 0 are skipped only while the app's own ApplyLang is 1. With items 0, 1,
    // 1 the second is taken; with the app's value at 0 it would be the first.
    if (english && item.ApplyLang == 0) continue;
    // One item at most is moved in, at the front so that it comes before the configured ones. If
    // CleanData then finds it incomplete, it is removed and no other takes its place.
    data->Suggest.Packages.insert(data->Suggest.Packages.begin(), std::move(item));
    return;
  }
}

void SDataManager::CleanData() {
  if (!data) return;
  // Push entries need a content and a title, suggestions a game id, an app id and a name; blank
  // counts as missing.
  std::erase_if(data->PushNoti.Packpages, [](const PushNotiItemModel& item) { return IsIncomplete(item); });
  std::erase_if(data->Suggest.Packages, [](const SuggestItemModel& item) { return IsIncomplete(item); });
}

std::filesystem::path SDataManager::GetRemoteConfigPath() const { return DataFile(SConstant::NAME_REMOTE_FILE_CONFIG); }

std::filesystem::path SDataManager::GetGobalSuggestPath() const {
  return DataFile(SConstant::NAME_REMOTE_FILE_SUGGEST);
}

bool SDataManager::IsRatedApp() const { return ReadFlag(SConstant::PLAY_PREF_RATE_APP) == 1; }

void SDataManager::DoneRatedApp() { WriteFlag(SConstant::PLAY_PREF_RATE_APP, 1); }

bool SDataManager::IsDoneSuggestApp(std::string_view gameId) const {
  // Each game has a key of its own: the id "g1" is stored under "PLAY_PREF_SUGGEST_g1".
  return ReadFlag(std::string(SConstant::PLAY_PREF_SUGGEST) + std::string(gameId)) == 1;
}

void SDataManager::DoneSuggestApp(std::string_view gameId) {
  WriteFlag(std::string(SConstant::PLAY_PREF_SUGGEST) + std::string(gameId), 1);
}

bool SDataManager::IsDoneClearRate() const { return ReadFlag(SConstant::PLAY_PREF_CLEAR_RATE) == 1; }

void SDataManager::DoneClearRate() {
  WriteFlag(SConstant::PLAY_PREF_CLEAR_RATE, 1);
  // Makes IsRatedApp false again, so the app counts as not yet rated.
  WriteFlag(SConstant::PLAY_PREF_RATE_APP, 0);
}

bool SDataManager::IsDoneClearData() const { return ReadFlag(SConstant::PLAY_PREF_CLEAR_DATA) == 1; }

void SDataManager::DoneClearData() {
  engine::PreferenceStore* store = Preferences();
  if (!store) return;
  // The wipe has to come before the mark: in the other order it would erase the mark too, and the
  // preferences would be wiped again on the next start.
  store->DeleteAll();
  store->SetInt(SConstant::PLAY_PREF_CLEAR_DATA, 1);
}

int SDataManager::GetOpenAppCount() const { return ReadFlag(SConstant::PLAY_PREF_OPEN_APP_COUNT); }

void SDataManager::SetOpenAppCount(int value) { WriteFlag(SConstant::PLAY_PREF_OPEN_APP_COUNT, value); }

// With no store the count reads 0 and the write is dropped, so nothing accumulates.
void SDataManager::IncreaseOpenAppCount() { SetOpenAppCount(GetOpenAppCount() + 1); }

void SDataManager::ShowList(const std::vector<SuggestItemModel>& list) {
  engine::Log::Message(" ============================== ");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const SuggestItemModel& item = list[i];
    engine::Log::Message(std::to_string(i) + " - " + item.GameID + " : " + item.LocalPath + " : " + item.ResUrl);
  }
}

engine::PreferenceStore* SDataManager::Preferences() {
  engine::World* world = engine::World::Current();
  return world ? world->GetService<engine::PreferenceStore>() : nullptr;
}

int SDataManager::ReadFlag(std::string_view key) {
  const engine::PreferenceStore* store = Preferences();
  // A missing store and a missing key both give 0, which the callers take as "not done" or a count
  // of none.
  return store ? store->GetInt(key, 0) : 0;
}

void SDataManager::WriteFlag(std::string_view key, int value) {
  if (engine::PreferenceStore* store = Preferences()) store->SetInt(key, value);
}

}  // namespace Pelikit
