#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/core/SSingleton.h"
#include "kit/core/models/SDataModel.h"
#include "kit/core/models/SuggestItemModel.h"

namespace engine {
class PreferenceStore;
}

namespace Pelikit {

// Loads the kit's configuration once per start and keeps the kit's "done" flags in the
// preference store. The configuration is the downloaded remote file when it exists (it
// replaces the shipped one whole), else the shipped resource; a remote file that cannot
// be read or is not a JSON object is passed over for the shipped one with a logged
// warning. When neither yields one, Data stays none and the kit runs without its services.
class SDataManager : public SSingleton<SDataManager> {
 public:
  // The shipped configuration's resource path.
  static constexpr std::string_view kLocalConfigResource = "Pelikit/Files/config_app_local-android";

  // The loaded configuration; none until a file has been loaded. Shared by the kit;
  // the suggested-app service and the ad adapters edit their parts in place.
  SDataModel* Data() const { return data.get(); }

  // The remote file when it exists and yields a configuration, else the shipped
  // resource; then the global suggestion insert and the removal of incomplete list entries.
  void LoadConfig();

  // The persistent data folder followed by "/data/config/config_app_remote-android.json";
  // empty without a Folders service.
  std::filesystem::path GetRemoteConfigPath() const;
  // The persistent data folder followed by "/data/config/config_suggest_remote-android.json".
  std::filesystem::path GetGobalSuggestPath() const;

  // PLAY_PREF_RATE_APP is 1 / set it to 1.
  bool IsRatedApp() const;
  void DoneRatedApp();
  // "PLAY_PREF_SUGGEST_" + gameId is 1 / set it to 1.
  bool IsDoneSuggestApp(std::string_view gameId) const;
  void DoneSuggestApp(std::string_view gameId);
  // PLAY_PREF_CLEAR_RATE is 1 / set it to 1 and PLAY_PREF_RATE_APP to 0.
  bool IsDoneClearRate() const;
  void DoneClearRate();
  // PLAY_PREF_CLEAR_DATA is 1 / erase every preference key, then set it to 1.
  bool IsDoneClearData() const;
  void DoneClearData();
  // PLAY_PREF_OPEN_APP_COUNT (0 when absent) / write it / add 1.
  int GetOpenAppCount() const;
  void SetOpenAppCount(int value);
  void IncreaseOpenAppCount();

  // Writes a listing of suggestion entries to the engine log, one line per entry:
  // "index - GameID : LocalPath : ResUrl".
  static void ShowList(const std::vector<SuggestItemModel>& list);

 protected:
  // LoadConfig, the one-time rate reset and erase as configured, then the start count.
  void OnInited() override;

 private:
  // Makes the remote file Data; why it cannot, or none once it has.
  std::optional<std::string> LoadRemoteConfig();
  void LoadLocalConfig();
  void LoadGobalSuggestApp();
  void CleanData();

  static engine::PreferenceStore* Preferences();
  static int ReadFlag(std::string_view key);
  static void WriteFlag(std::string_view key, int value);

  std::unique_ptr<SDataModel> data;
};

}  // namespace Pelikit
