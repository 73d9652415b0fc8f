/*
 * Checks how a start of the kit turns its files into a configuration and what it leaves in the
 * preference store. A test writes any of three files, the shipped one under the resources and the
 * downloaded configuration and global suggestions under the data folder, then runs SManager's Init
 * inside a short-lived KitWorld. Checks on the configuration run while that world lives, and
 * checks on the preferences can reopen the store after it ends. Keeping the data folder between
 * two starts imitates a player who opens the game again. The last test loads the real shipped
 * resources instead of written ones.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/PreferenceStore.h"
#include "kit/core/SConstant.h"
#include "kit/core/SDataManager.h"
#include "kit/manager/SManager.h"
#include "KitTestSupport.h"

namespace kittest {
namespace {

using Pelikit::SConstant;
using Pelikit::SDataManager;
using Pelikit::SDataModel;
using Pelikit::SManager;
namespace fs = std::filesystem;

// A local configuration with every service on, in portrait.
constexpr std::string_view kFullLocal = R"({
  "IsDownload": 1,
  "ConfigURL": "http://config.invalid/app.json",
  "ForceUpdate": {"IsOn": 0},
  "AdsModel": {"IsOn": 1, "Admob": {"IsOn": 1, "BannerID": "b"}, "Unity": {"IsOn": 1, "GameId": "g"},
               "BannerOrder": ["admob"], "InterstitialOrder": ["admob"], "RewardVideoOrder": ["unity"]},
  "GameCenter": {"IsOn": 1, "LeaderboardID": "board"},
  "PushNoti": {"IsOn": 1, "Packpages": [{"Title": "t", "Content": "c"}]},
  "App": {"GameID": "self", "IsVertical": 1, "ApplyLang": 0},
  "Suggest": {"IsOn": 1, "Packages": [{"GameID": "g1", "AppID": "a1", "GameName": "n1"}]}
})";

std::vector<std::string> GameIds(const SDataModel& data) {
  // Keeps the order of the list, because the position of an inserted global entry is part of what
  // the cases check.
  std::vector<std::string> ids;
  for (const auto& item : data.Suggest.Packages) ids.push_back(item.GameID);
  return ids;
}

// The files of one start, and what the start must make of them.
struct ConfigCase {
  const char* name;
  // An unset optional means the file is not written at all, which is a different case from an
  // empty or malformed file.
  std::optional<std::string_view> local;
  std::optional<std::string_view> remote;
  std::optional<std::string_view> global;
  // Called with the loaded configuration (none when no file yielded one) and the manager.
  std::function<void(const SDataModel*, const SManager&)> check;
};

class ConfigTest : public ::testing::Test {
 protected:
  // Resources and data are separate folders, so a test can wipe what a device has saved or
  // downloaded without touching the shipped file.
  std::filesystem::path Resources() const { return folder / "resources"; }
  std::filesystem::path Data() const { return folder / "data"; }

  void WriteLocal(std::string_view text) {
    WriteFile(Resources() / "Pelikit/Files/config_app_local-android.txt", text);
  }
  void WriteRemote(std::string_view text) { WriteFile(Data() / "data/config/config_app_remote-android.json", text); }
  void WriteGlobal(std::string_view text) {
    WriteFile(Data() / "data/config/config_suggest_remote-android.json", text);
  }

  // One application start: the kit manager's Init(false), then `during` while the world lives.
  void Start(const std::function<void(KitWorld&)>& during = {}) {
    // The world is built before Init and ends with this function. The next call is therefore a new
    // start that counts again, while a second Init inside one world does nothing.
    KitWorld start(Data(), Resources());
    SManager::Instance()->Init(false);
    if (during) during(start);
  }

  // The preference store as the last start left it.
  engine::PreferenceStore Stored() const { return engine::PreferenceStore(Data() / "preferences.json"); }

  TempDir folder;
};

TEST_F(ConfigTest, EachCombinationOfFilesYieldsItsConfiguration) {
  const std::vector<ConfigCase> cases = {
      {"the shipped file alone is used", kFullLocal, std::nullopt, std::nullopt,
       [](const SDataModel* data, const SManager& manager) {
         ASSERT_NE(data, nullptr);
         EXPECT_EQ(data->AdsModel.IsOn, 1);
         EXPECT_EQ(data->AdsModel.Admob.BannerID, "b");
         EXPECT_EQ(data->AdsModel.Unity.GameId, "g");
         EXPECT_EQ(data->AdsModel.RewardVideoOrder, (std::vector<std::string>{"unity"}));
         EXPECT_EQ(data->GameCenter.LeaderboardID, "board");
         // ApplyLang 0 selects Vietnamese and IsVertical 1 selects portrait, both taken from the
         // App section.
         EXPECT_FALSE(manager.IsEN());
         EXPECT_TRUE(manager.IsVertical());
       }},
      {"a remote file holding only App replaces the local one whole", kFullLocal, R"({"App": {"ApplyLang": 1}})",
       std::nullopt,
       [](const SDataModel* data, const SManager& manager) {
         ASSERT_NE(data, nullptr);
         EXPECT_EQ(data->App.ApplyLang, 1);
         // This value and those below were set in the local file. They read as zero or empty here
         // because fields missing from the remote file fall back to their defaults, not to the
         // local values.
         EXPECT_EQ(data->IsDownload, 0);
         EXPECT_EQ(data->ConfigURL, "");
         EXPECT_EQ(data->AdsModel.IsOn, 0);
         EXPECT_EQ(data->AdsModel.Admob.IsOn, 0);
         EXPECT_EQ(data->AdsModel.Unity.IsOn, 0);
         EXPECT_TRUE(data->AdsModel.BannerOrder.empty());
         EXPECT_EQ(data->PushNoti.IsOn, 0);
         EXPECT_TRUE(data->PushNoti.Packpages.empty());
         EXPECT_EQ(data->GameCenter.IsOn, 0);
         EXPECT_EQ(data->Suggest.IsOn, 0);
         EXPECT_TRUE(data->Suggest.Packages.empty());
         EXPECT_EQ(data->ForceUpdate.IsOn, 0);
         // English comes from the remote file's ApplyLang 1, whereas landscape comes from
         // IsVertical being absent.
         EXPECT_TRUE(manager.IsEN());
         EXPECT_FALSE(manager.IsVertical()) << "the local file's portrait switch is not merged in";
       }},
      {"no files: the kit runs without a configuration", std::nullopt, std::nullopt, std::nullopt,
       [](const SDataModel* data, const SManager& manager) {
         EXPECT_EQ(data, nullptr);
         // Without data the manager answers English and landscape, so callers may ask both
         // questions when Data() is null.
         EXPECT_TRUE(manager.IsEN());
         EXPECT_FALSE(manager.IsVertical());
       }},
      {"a malformed shipped file leaves no configuration", "{\"App\": ", std::nullopt, std::nullopt,
       [](const SDataModel* data, const SManager&) { EXPECT_EQ(data, nullptr); }},
      {"incomplete suggestions go, a blank LocalPath stays, texts stay untrimmed", R"({"Suggest": {"Packages": [
          {"GameID": "blank-name", "AppID": "a", "GameName": "   "},
          {"GameID": " keep ", "AppID": "a", "GameName": "n", "LocalPath": "  "},
          {"GameID": "no-app", "GameName": "n"},
          {"GameID": "last", "AppID": "a", "GameName": "n"}]}})",
       std::nullopt, std::nullopt,
       [](const SDataModel* data, const SManager&) {
         ASSERT_NE(data, nullptr);
         // Two of the four entries go: one has a name made of spaces, the other has no AppID.
         // LocalPath is not among the required texts, and the blank test does not alter the texts
         // it looks at, so " keep " retains its spaces.
         EXPECT_EQ(GameIds(*data), (std::vector<std::string>{" keep ", "last"}));
         EXPECT_EQ(data->Suggest.Packages[0].LocalPath, "  ");
       }},
      {"an English installation takes the first global entry offered in English", R"({"App": {"ApplyLang": 1},
          "Suggest": {"Packages": [{"GameID": "own", "AppID": "a", "GameName": "n"}]}})",
       std::nullopt, R"({"Packages": [{"GameID": "vn-only", "AppID": "a", "GameName": "n", "ApplyLang": 0},
                                      {"GameID": "en-too", "AppID": "a", "GameName": "n", "ApplyLang": 1},
                                      {"GameID": "en-later", "AppID": "a", "GameName": "n", "ApplyLang": 1}]})",
       [](const SDataModel* data, const SManager&) {
         ASSERT_NE(data, nullptr);
         // The Vietnamese-only entry is passed over and the next one goes in front of the
         // configuration's own. Just one global entry is taken, so "en-later" is left out although
         // it is offered in English too.
         EXPECT_EQ(GameIds(*data), (std::vector<std::string>{"en-too", "own"}));
       }},
      {"a Vietnamese installation takes the first global entry", R"({"App": {"ApplyLang": 0}})", std::nullopt,
       R"({"Packages": [{"GameID": "vn-only", "AppID": "a", "GameName": "n", "ApplyLang": 0},
                        {"GameID": "en-too", "AppID": "a", "GameName": "n", "ApplyLang": 1}]})",
       [](const SDataModel* data, const SManager&) {
         ASSERT_NE(data, nullptr);
         // With ApplyLang 0 the entry's own language switch does not matter, and the first in the
         // list wins.
         EXPECT_EQ(GameIds(*data), (std::vector<std::string>{"vn-only"}));
       }},
      {"an incomplete global entry is inserted, then cleaned away", R"({"App": {"ApplyLang": 0}})", std::nullopt,
       R"({"Packages": [{"GameID": "no-name", "AppID": "a"}, {"GameID": "whole", "AppID": "a", "GameName": "n"}]})",
       [](const SDataModel* data, const SManager&) {
         ASSERT_NE(data, nullptr);
         // The pick comes before the cleaning. "no-name" is chosen as the first entry and then
         // removed, and the complete "whole" behind it is not tried in its place.
         EXPECT_TRUE(data->Suggest.Packages.empty());
       }},
      {"an unparsable global list adds nothing", R"({"App": {"ApplyLang": 0}})", std::nullopt, "{\"Packages\": [",
       [](const SDataModel* data, const SManager&) {
         ASSERT_NE(data, nullptr);
         // The App section still loads, so a broken global list costs the start nothing but the
         // extra suggestion.
         EXPECT_TRUE(data->Suggest.Packages.empty());
       }},
      {"notification entries with an empty or missing text go, the others keep their order",
       R"({"PushNoti": {"IsOn": 1, "Packpages": [
          {"Title": "first", "Content": "c"}, {"Title": "", "Content": "c"}, {"Content": "c"},
          {"Title": "t", "Content": " \t"}, {"Title": "last", "Content": "c"}]}})",
       std::nullopt, std::nullopt,
       [](const SDataModel* data, const SManager&) {
         ASSERT_NE(data, nullptr);
         // Of five entries, the empty title, the missing title and the content of only a space and
         // a tab are dropped, which leaves two.
         ASSERT_EQ(data->PushNoti.Packpages.size(), 2u);
         EXPECT_EQ(data->PushNoti.Packpages[0].Title, "first");
         EXPECT_EQ(data->PushNoti.Packpages[1].Title, "last");
       }},
      {"force update on puts the kit into force-update mode", R"({"ForceUpdate": {"IsOn": 1, "AppUrl": "u"}})",
       std::nullopt, std::nullopt,
       [](const SDataModel* data, const SManager& manager) {
         ASSERT_NE(data, nullptr);
         EXPECT_TRUE(manager.IsFocreUpdate);
       }},
  };

  for (const ConfigCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one temporary folder, so both trees are removed first. This also deletes the
    // preferences, which is why the open count is 1 after every case.
    std::filesystem::remove_all(folder.Path() / "resources");
    std::filesystem::remove_all(folder.Path() / "data");
    if (c.local) WriteLocal(*c.local);
    if (c.remote) WriteRemote(*c.remote);
    if (c.global) WriteGlobal(*c.global);
    // The check runs inside the world because it uses the manager and its data, which must not be
    // touched once the world has ended.
    Start([&c](KitWorld&) {
      const SManager& manager = *SManager::Instance();
      c.check(manager.Data(), manager);
    });
    // The count is 1 even for the cases that end without a configuration, so counting does not
    // depend on a loaded file.
    EXPECT_EQ(Stored().GetInt(SConstant::PLAY_PREF_OPEN_APP_COUNT), 1) << "every start is counted";
  }
}

// A downloaded file that is there but yields no configuration is passed over for the
// shipped one, with a warning naming it, and the start goes on to its end.
TEST_F(ConfigTest, AnUnusableDownloadedConfigurationFallsBackToTheShippedOne) {
  // One of the cases below captures this path by reference, so it has to outlive the list of
  // cases.
  const fs::path remote = Data() / "data/config/config_app_remote-android.json";
  struct Case {
    const char* name;
    std::function<void()> writeRemote;
    // The middle part of the expected warning, placed between the file's path and the note about
    // the shipped file.
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"unparsable", [this] { WriteRemote(R"({"App": {"ApplyLang": )"); }, "is not a JSON object"},
      {"not an object", [this] { WriteRemote("[1, 2]"); }, "is not a JSON object"},
      {"empty", [this] { WriteRemote(""); }, "is empty"},
      {"a folder", [&remote] { fs::create_directories(remote); }, "cannot be read (it is a folder)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The whole data folder goes because the last case needs a folder where the earlier ones left
    // a file, and because the count has to start from nothing.
    fs::remove_all(Data());
    WriteLocal(kFullLocal);
    c.writeRemote();
    // Capturing begins before the start, since the warning is written while Init loads the
    // configuration.
    LogLines log;
    Start([](KitWorld&) {
      const SManager& manager = *SManager::Instance();
      ASSERT_NE(manager.Data(), nullptr);
      // The leaderboard, portrait and Vietnamese all come from the shipped file, which shows that
      // it was used whole.
      EXPECT_EQ(manager.Data()->GameCenter.LeaderboardID, "board");
      EXPECT_TRUE(manager.IsVertical());
      EXPECT_FALSE(manager.IsEN());
    });
    std::vector<std::string> warnings;
    for (const auto& line : log.All()) {
      if (line.level == engine::LogLevel::Warning) warnings.push_back(line.text);
    }
    // The complete list is compared, so a second warning fails the test just as a missing one
    // does.
    EXPECT_EQ(warnings, (std::vector<std::string>{"the downloaded kit configuration " + remote.string() + " " +
                                                  c.reason + "; using the shipped one"}));
    EXPECT_EQ(Stored().GetInt(SConstant::PLAY_PREF_OPEN_APP_COUNT), 1) << "the start is counted";
  }
}

TEST_F(ConfigTest, StartUpBringsUpTheBusAndTheDataManagerOnceAndSilencesTheEngineLog) {
  WriteLocal(kFullLocal);
  {
    KitWorld start(Data(), Resources());
    // The log is switched on first, so finding it off afterwards proves that Init did it.
    engine::Log::SetEnabled(true);
    SManager::Instance()->Init(false);
    EXPECT_TRUE(Pelikit::SListenerManager::Instance()->IsInited());
    EXPECT_TRUE(SDataManager::Instance()->IsInited());
    EXPECT_FALSE(engine::Log::IsEnabled());
    // Each singleton lives on a game object named after its class, and the world can find it by
    // that name.
    EXPECT_NE(start.World().Find("Pelikit.SManager"), nullptr);
    EXPECT_NE(start.World().Find("Pelikit.SListenerManager"), nullptr);
    EXPECT_NE(start.World().Find("Pelikit.SDataManager"), nullptr);
    SManager::Instance()->Init(false);
    // This reads the running world's store, whereas the check after the block reads the file.
    EXPECT_EQ(start.Preferences().GetInt(SConstant::PLAY_PREF_OPEN_APP_COUNT), 1) << "the second Init does nothing";
  }
  // The same data folder is used again, so the new world carries the count on from 1 to 2.
  Start();
  EXPECT_EQ(Stored().GetInt(SConstant::PLAY_PREF_OPEN_APP_COUNT), 2);
}

TEST_F(ConfigTest, ClearDataErasesTheStoreOnceAndTheCountStartsAgain) {
  WriteLocal(R"({"App": {"IsClearData": 1}})");
  {
    // Stands for an older installation with a score and nine counted starts.
    engine::PreferenceStore before = Stored();
    before.SetInt("HIGH_SCORE", 500);
    before.SetInt(SConstant::PLAY_PREF_OPEN_APP_COUNT, 9);
  }
  Start();
  {
    engine::PreferenceStore after = Stored();
    EXPECT_FALSE(after.HasKey("HIGH_SCORE"));
    EXPECT_EQ(after.GetInt(SConstant::PLAY_PREF_CLEAR_DATA), 1);
    // Nine became 1 and not 10, so the erase comes before the counting. The marker checked above
    // is written after the erase, or it would have been lost with the rest.
    EXPECT_EQ(after.GetInt(SConstant::PLAY_PREF_OPEN_APP_COUNT), 1);
    // A new score gives the second start something to lose if the erase ran again.
    after.SetInt("HIGH_SCORE", 700);
  }
  Start();
  engine::PreferenceStore second = Stored();
  EXPECT_EQ(second.GetInt("HIGH_SCORE"), 700) << "the erase ran once";
  EXPECT_EQ(second.GetInt(SConstant::PLAY_PREF_OPEN_APP_COUNT), 2);
}

TEST_F(ConfigTest, ClearRateWithClearDataResetsTheRatingOnTheFirstTwoStartsOnly) {
  WriteLocal(R"({"App": {"IsClearRate": 1, "IsClearData": 1}})");
  // Stands for the player rating the app between two starts. The store is local to the lambda, so
  // the edit is finished before the next start opens the file.
  const auto userRates = [this] {
    engine::PreferenceStore store = Stored();
    store.SetInt(SConstant::PLAY_PREF_RATE_APP, 1);
  };
  userRates();
  Start();
  {
    engine::PreferenceStore first = Stored();
    // The first start sets the rating to 0 and marks the reset as done, then the erase removes
    // both keys, and afterwards the erase's own marker and the count are written.
    EXPECT_FALSE(first.HasKey(SConstant::PLAY_PREF_RATE_APP)) << "reset, then erased";
    EXPECT_FALSE(first.HasKey(SConstant::PLAY_PREF_CLEAR_RATE)) << "the erase forgot the reset's marker";
    EXPECT_EQ(first.GetInt(SConstant::PLAY_PREF_CLEAR_DATA), 1);
    EXPECT_EQ(first.GetInt(SConstant::PLAY_PREF_OPEN_APP_COUNT), 1);
  }
  userRates();
  Start();
  {
    engine::PreferenceStore second = Stored();
    // The default of -1 separates a stored 0 from a missing key. The erase is already marked as
    // done and is skipped this time, so the reset's value and its marker both survive.
    EXPECT_EQ(second.GetInt(SConstant::PLAY_PREF_RATE_APP, -1), 0) << "the rate reset runs once more";
    EXPECT_EQ(second.GetInt(SConstant::PLAY_PREF_CLEAR_RATE), 1);
    EXPECT_EQ(second.GetInt(SConstant::PLAY_PREF_OPEN_APP_COUNT), 2);
  }
  userRates();
  Start();
  engine::PreferenceStore third = Stored();
  // With both markers stored, neither step runs and the player's 1 stays.
  EXPECT_EQ(third.GetInt(SConstant::PLAY_PREF_RATE_APP), 1) << "and then never again";
  EXPECT_EQ(third.GetInt(SConstant::PLAY_PREF_OPEN_APP_COUNT), 3);
}

TEST_F(ConfigTest, TheDoneFlagsUseTheKitsKeys) {
  // No configuration file is written here, so the flags have to work with nothing but the
  // preference store.
  Start([](KitWorld& start) {
    SDataManager& manager = *SDataManager::Instance();
    EXPECT_FALSE(manager.IsRatedApp());
    manager.DoneRatedApp();
    EXPECT_TRUE(manager.IsRatedApp());
    EXPECT_EQ(start.Preferences().GetInt("PLAY_PREF_RATE_APP"), 1);

    EXPECT_FALSE(manager.IsDoneSuggestApp("toan_nhanh"));
    manager.DoneSuggestApp("toan_nhanh");
    EXPECT_TRUE(manager.IsDoneSuggestApp("toan_nhanh"));
    // The key is a fixed prefix followed by the game's identifier, so marking one game leaves the
    // others open, as the next check shows.
    EXPECT_EQ(start.Preferences().GetInt("PLAY_PREF_SUGGEST_toan_nhanh"), 1);
    EXPECT_FALSE(manager.IsDoneSuggestApp("other"));

    // The manager reports the same rating that was stored through the data manager above.
    EXPECT_TRUE(SManager::Instance()->IsDoneRated());
  });
}

TEST_F(ConfigTest, ThePathsAreUnderTheDataFolder) {
  Start([this](KitWorld&) {
    const SDataManager& manager = *SDataManager::Instance();
    // These are the paths the fixture writes its remote files to. Neither file exists in this
    // test, so asking for a path does not require one.
    EXPECT_EQ(manager.GetRemoteConfigPath(), Data() / "data/config/config_app_remote-android.json");
    EXPECT_EQ(manager.GetGobalSuggestPath(), Data() / "data/config/config_suggest_remote-android.json");
  });
}

TEST_F(ConfigTest, ShowListWritesOneLinePerEntry) {
  Start([](KitWorld&) {
    // The capture starts after Init, so start-up lines are not part of the exact list below.
    LogLines log;
    Pelikit::SuggestItemModel first;
    first.GameID = "g1";
    first.LocalPath = "Textures/Suggest/g1";
    Pelikit::SuggestItemModel second;
    second.GameID = "g2";
    second.ResUrl = "http://media.invalid/g2.png";
    SDataManager::ShowList({first, second});
    std::vector<std::string> texts;
    for (const auto& line : log.All()) texts.push_back(line.text);
    // A line holds the index, GameID, LocalPath and ResUrl. An empty field keeps its separators,
    // hence the trailing " : " for the first entry and the gap in the middle of the second.
    EXPECT_EQ(texts, (std::vector<std::string>{" ============================== ", "0 - g1 : Textures/Suggest/g1 : ",
                                               "1 - g2 :  : http://media.invalid/g2.png"}));
  });
}

// The configuration the game ships with.
TEST(ShippedConfig, IsPortraitVietnameseWithEveryServiceButForceUpdate) {
  TempDir folder;
  // The data folder is empty, so no downloaded file can replace the shipped configuration and no
  // global suggestion is inserted.
  KitWorld start(folder.Path(), std::filesystem::path(TRITHUC_ASSETS_DIR) / "resources");
  SManager& manager = *SManager::Instance();
  manager.Init(false);
  const SDataModel* data = manager.Data();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(manager.IsVertical());
  EXPECT_FALSE(manager.IsEN());
  EXPECT_FALSE(manager.IsFocreUpdate);

  const std::vector<std::string> order{"admob", "unity"};
  EXPECT_EQ(data->AdsModel.IsOn, 1);
  EXPECT_EQ(data->AdsModel.Admob.IsOn, 1);
  EXPECT_EQ(data->AdsModel.Unity.IsOn, 1);
  EXPECT_EQ(data->AdsModel.BannerOrder, order);
  EXPECT_EQ(data->AdsModel.InterstitialOrder, order);
  EXPECT_EQ(data->AdsModel.RewardVideoOrder, order);
  EXPECT_EQ(data->AdsModel.InterstitialFrequency, 30);
  for (const std::string* id :
       {&data->AdsModel.Admob.AppID, &data->AdsModel.Admob.BannerID, &data->AdsModel.Admob.InterstitialID,
        &data->AdsModel.Admob.RewardedID, &data->AdsModel.Unity.GameId, &data->AdsModel.Unity.BannerID,
        &data->AdsModel.Unity.IntersitialID, &data->AdsModel.Unity.RewardedID}) {
    // A search backwards limited to position 0 succeeds only when the text starts with "test-".
    EXPECT_EQ(id->rfind("test-", 0), 0u) << *id;
  }

  EXPECT_EQ(data->PushNoti.IsOn, 1);
  // Entries without a title or content have already been removed by the load, so this counts what
  // players can really be sent.
  EXPECT_GE(data->PushNoti.Packpages.size(), 8u) << "complete entries only";
  EXPECT_EQ(data->GameCenter.IsOn, 1);
  EXPECT_FALSE(data->GameCenter.LeaderboardID.empty());

  EXPECT_EQ(data->Suggest.IsOn, 1);
  // Asserted because the loop below would pass without checking anything if the list were empty.
  ASSERT_EQ(data->Suggest.Packages.size(), 4u) << "three pictures and a video";
  const engine::Resources shipped(std::string(TRITHUC_ASSETS_DIR) + "/resources");
  for (const auto& item : data->Suggest.Packages) {
    EXPECT_NE(item.GameID, data->App.GameID);
    // LocalPath carries no extension, so the lookup tries both a picture and a video.
    EXPECT_TRUE(shipped.Find(item.LocalPath, {".png", ".mp4"})) << item.GameID << " ships its media";
  }
  // The name of the default picture is built from the configuration's AccID, so changing that
  // value requires a picture under the new name.
  EXPECT_TRUE(shipped.Find("Textures/Suggest/game_default_" + data->Developer.AccID, {".png"}));

  EXPECT_EQ(data->ForceUpdate.IsOn, 0);
  EXPECT_EQ(data->IsDownload, 1);
  EXPECT_EQ(data->ConfigURL, "");
  EXPECT_EQ(data->Suggest.GlobalURL, "");
  // Shipping either switch on would reset a player's rating or erase the saved data at a start, as
  // the tests above show.
  EXPECT_EQ(data->App.IsClearRate, 0);
  EXPECT_EQ(data->App.IsClearData, 0);
}

}  // namespace
}  // namespace kittest
