// The main menu and the settings panel, pressed as a player presses them, in a headless
// start of the whole game.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/io/PreferenceStore.h"
#include "game/BasePanel.h"
#include "game/MenuPanel.h"
#include "game/SettingPanel.h"
#include "kit/ads/SAdsManager.h"
#include "kit/core/SListenerManager.h"
#include "kit/popups/DailyReward.h"
#include "platform/ads/HouseAds.h"
#include "platform/ads/HouseAdStage.h"
#include "support/TraceCapture.h"

namespace {

using gametest::GameRun;
using testing_support::TraceCapture;

// The sound channel's events of the trace as "<action> <clip>", from its `from`th on.
std::vector<std::string> Sounds(const TraceCapture& trace, std::size_t from = 0) {
  std::vector<std::string> sounds;
  for (const nlohmann::json& e : trace.Events("sound")) {
    // An event without a clip gives the action and a trailing space, which is why a stop is
    // compared with "stop ".
    if (e.value("channel", "") == "sound") sounds.push_back(e.value("action", "") + " " + e.value("clip", ""));
  }
  // `from` counts sound-channel entries, not raw trace events, so callers take it from an earlier
  // result's size. The min keeps the range valid: asking from 5 when there are 3 gives an empty
  // list.
  sounds.erase(sounds.begin(), sounds.begin() + static_cast<std::ptrdiff_t>(std::min(from, sounds.size())));
  return sounds;
}

// How many interstitials the adverts showed.
int Interstitials(const TraceCapture& trace) {
  int shown = 0;
  // The && is evaluated before the +=, so each event adds 1 when both fields match and 0
  // otherwise.
  for (const nlohmann::json& e : trace.Events("ad")) shown += e.value("kind", "") == "interstitial" && e.value("action", "") == "show";
  return shown;
}

// Presses `button` of the menu `times` times, back to the menu after each press. An
// advert that shows and the kit's popups are closed, and one long frame passes the ads manager's pause after a
// full-screen advert, so that every ask can show one.
void PressFromMenu(GameRun& run, const char* button, int times) {
  for (int i = 0; i < times; ++i) {
    run.Click(button);
    // The adverts may not exist in this world, hence the null check. An open advert has to go
    // before the next press, or it would cover the button.
    if (auto* house = platform::HouseAds::Of(run.World())) house->Stage().Close();
    Pelikit::SManager::Instance()->HideAllPopup();
    // The press may have opened another panel, so the menu is shown again before the loop clicks
    // its button.
    run.Scene()->ShowMenuPanel();
    run.Step(2);
    // A single step one second longer than the ads manager's pause; a pause of 30 would make a
    // frame of 31 seconds. Without it, later asks could be refused and the count would no longer
    // reflect the draw.
    run.World().Step(Pelikit::SAdsManager::Instance()->TIME_WAIT_INTER + 1.0);
    run.Wait(1.0);
  }
}

TEST(MenuPlay, TheFirstPlayOpensTheTutorialAndTheNextGoesStraightToTheGame) {
  // Either button opens the tutorial and thereby marks it as seen. Each case starts a new game,
  // because the mark left by the first would spoil the second.
  for (const char* first : {"btnPlay", "btnRule"}) {
    SCOPED_TRACE(first);
    GameRun run;
    run.Play([first](GameRun& game) {
      game.PastSplash();
      game.Click(first);
      EXPECT_TRUE(game.IsActive("pTut"));
      EXPECT_FALSE(game.IsActive("pMenu"));
      // The tutorial replaced the menu, so the menu must be back before its Play button can be
      // pressed again.
      game.Scene()->ShowMenuPanel();
      game.Click("btnPlay");
      EXPECT_TRUE(game.IsActive("pPlay"));
      EXPECT_FALSE(game.IsActive("pTut"));
    });
  }
}

TEST(MenuAds, RulesAskForNoInterstitialBeforeTheTutorialWasSeenThenAboutOneInFiveAsInfo) {
  GameRun run;
  TraceCapture trace;
  run.Play([&trace](GameRun& game) {
    game.PastSplash();
    // Rules before the tutorial was seen: the tutorial opens, no advert is asked for.
    for (int i = 0; i < 25; ++i) {
      // The loop is long enough to tell a rule from luck: with one ask in five, 25 presses would
      // pass without an advert only about 0.4 percent of the time (0.8 to the 25th).
      game.Scene()->ShowMenuPanel();
      game.Find("pMenu")->GetComponent<MenuPanel>()->OnRuleButton();
      game.Step();
      EXPECT_EQ(Interstitials(trace), 0);
      // Forget the mark the tutorial leaves when it opens.
      game.World().GetService<engine::PreferenceStore>()->SetInt("PLAY_PREF_DONE_TUTORIAL", 0);
    }
    // Once it was seen, Rules and Info each ask about one press in five.
    game.Scene()->ShowMenuPanel();
    // The loop above ended by forgetting the mark, so the first of these 40 presses opens the
    // tutorial without asking and 39 can ask.
    PressFromMenu(game, "btnRule", 40);
    const int rules = Interstitials(trace);
    PressFromMenu(game, "btnAuthor", 40);
    // The trace keeps counting through the whole run, so the adverts of Rules are subtracted to
    // leave those of Info.
    const int info = Interstitials(trace) - rules;
    for (int asked : {rules, info}) {
      // One in five of 40 presses is about 8. The wide band from 3 to 16 allows for the random
      // draw and still rules out both never asking and asking at every press.
      EXPECT_GE(asked, 3) << "about one press in five";
      EXPECT_LE(asked, 16) << "about one press in five";
    }
    // Info opens the kit's info popup.
    game.Click("btnAuthor");
    EXPECT_TRUE(game.IsActive("SDK_INFO_POPUP"));
  });
}

TEST(MenuHandlers, EachCutsTheSoundsThenClicks) {
  for (const char* button : {"btnPlay", "btnRule", "btnLeaderboard", "btnRate", "btnShare", "btnAuthor", "tgMusic"}) {
    SCOPED_TRACE(button);
    GameRun run;
    TraceCapture trace;
    run.Play([&trace, button](GameRun& game) {
      game.PastSplash();
      // Counted just before the click, so that sounds from start-up are left out.
      const std::size_t from = Sounds(trace).size();
      game.Click(button);
      const std::vector<std::string> sounds = Sounds(trace, from);
      // Fatal, because the two checks below index the list. Later sounds are allowed; only the
      // first two are fixed, and the cut must come before the click or it would silence it.
      ASSERT_GE(sounds.size(), 2u);
      EXPECT_EQ(sounds[0], "stop ");
      EXPECT_EQ(sounds[1], "play Audios/sound_clickbutton");
    });
  }
}

TEST(MenuSwitches, PressingSoundTwiceLeavesItAsItWasAndSavedEachTime) {
  GameRun run;
  TraceCapture trace;
  run.Play([&trace](GameRun& game) {
    game.PastSplash();
    game.Click("tgSound");
    game.Click("tgSound");
    EXPECT_FALSE(AudioManager::Instance()->IsSoundMuted());
    EXPECT_TRUE(game.IsActive("tgSound/gEnable"));
    EXPECT_FALSE(game.IsActive("tgSound/gDisable"));
    std::vector<int> saved;
    for (const nlohmann::json& e : trace.Events("pref")) {
      // An event without a value has no number to convert and is skipped.
      if (e.value("key", "") == "PLAY_PREF_SOUND" && e.contains("value")) saved.push_back(e["value"].get<int>());
    }
    ASSERT_GE(saved.size(), 2u);
    // Only the last two writes belong to the presses, whatever start-up saved before them: 0 when
    // sound goes off, 1 when it comes back on.
    EXPECT_EQ((std::vector<int>{saved[saved.size() - 2], saved.back()}), (std::vector<int>{0, 1}));
  });
}

TEST(MenuShow, TheSwitchesAndTheHighScoreAreReadEachTimeTheMenuShows) {
  GameRun run;
  run.Play([](GameRun& game) {
    game.PastSplash();
    EXPECT_EQ(game.Text("lblHighScore"), "ĐIỂM CAO: 0");
    // The managers are changed behind the menu's back, so the new texts and switches below can
    // only come from showing the menu again.
    DataManager::Instance()->SetHighScore(1060);
    AudioManager::Instance()->MuteMusic(true);
    game.Scene()->ShowMenuPanel();
    EXPECT_EQ(game.Text("lblHighScore"), "ĐIỂM CAO: 1060");
    EXPECT_TRUE(game.IsActive("tgMusic/gDisable"));
    EXPECT_TRUE(game.IsActive("tgSound/gEnable"));
  });
}

// The shipped kit configuration with the leaderboard service switched `on` or off, as the
// downloaded copy the kit reads at start-up.
void WriteLeaderboardSwitch(GameRun& run, int on) {
  std::ifstream in(std::string(TRITHUC_ASSETS_DIR) + "/resources/Pelikit/Files/config_app_local-android.json");
  nlohmann::json config = nlohmann::json::parse(in);
  // Only the switch is changed; the rest of the shipped configuration is kept, so the leaderboard
  // is the one thing that can differ between the two cases.
  config["GameCenter"]["IsOn"] = on;
  kittest::WriteFile(run.Folder() / "data/data/config/config_app_remote-android.json", config.dump());
}

TEST(MenuLeaderboard, OpensTheBoardOnlyWhenTheConfigurationGivesTheService) {
  for (int on : {1, 0}) {
    SCOPED_TRACE(on);
    GameRun run;
    // Must come before Play, because the kit reads this copy while the game starts.
    WriteLeaderboardSwitch(run, on);
    run.Play([on](GameRun& game) {
      game.PastSplash();
      game.Click("btnLeaderboard");
      game.Step();
      // With 1 the board has to open and with 0 it has to stay away; in both cases the menu
      // remains on screen.
      EXPECT_EQ(game.IsActive("GAME_SERVICE_LEADERBOARD"), on == 1);
      EXPECT_TRUE(game.IsActive("pMenu"));
    });
  }
}

TEST(MenuStore, RateOpensTheStorePageAndShareTheShareSheet) {
  GameRun run;
  TraceCapture trace;
  run.Play([&trace](GameRun& game) {
    game.PastSplash();
    game.Click("btnRate");
    game.Step(2);
    const std::vector<nlohmann::json> opened = trace.Events("open");
    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(opened.empty());
    EXPECT_NE(opened.back().value("url", "").find("http"), std::string::npos);
    game.Click("btnShare");
    game.Step(2);
    EXPECT_NE(game.World().Find("SHARE_SHEET"), nullptr);
  });
}

// The settings panel opened over the play screen of a game at question `level`.
SettingPanel& OpenSettings(GameRun& game) {
  // Opens the panel by hand, without pressing the menu button. It is activated, moved to the front
  // so that clicks reach it and not the play screen, and then given Show, which sets its switches.
  // Tests may look at it as soon as this returns.
  game.Scene()->ShowPlayPanel();
  engine::GameObject* panel = game.Scene()->PlayObject()->FindChild("pSetting");
  panel->SetActive(true);
  panel->SetAsLastSibling();
  SettingPanel& settings = *panel->GetComponent<SettingPanel>();
  settings.Show({});
  return settings;
}

TEST(Settings, ResetStartsAtQuestionOneWithScoreZeroWhateverTheGameHadReached) {
  GameRun run;
  run.Play([](GameRun& game) {
    game.PastSplash();
    OpenSettings(game);
    // Set after the panel is open, so both values differ from the expected 1 and 0 and the reset
    // has something to undo.
    GameManager::Instance()->CurLevel = 9;
    GameManager::Instance()->CurScore = 41230;
    game.Click("btnReset");
    EXPECT_EQ(GameManager::Instance()->CurLevel, 1);
    EXPECT_EQ(GameManager::Instance()->CurScore, 0);
    EXPECT_TRUE(game.IsActive("pPlay"));
    EXPECT_FALSE(game.IsActive("pSetting"));
  });
}

TEST(Settings, ContinueClosesThePanelQuitGoesToTheMenuAndNeitherCutsTheSounds) {
  GameRun run;
  TraceCapture trace;
  run.Play([&trace](GameRun& game) {
    game.PastSplash();
    OpenSettings(game);
    game.Step();
    // The frame before this lets the sounds of opening the panel reach the trace, so they are not
    // counted as part of the press.
    std::size_t from = Sounds(trace).size();
    game.Click("btnContinue");
    EXPECT_FALSE(game.IsActive("pSetting"));
    EXPECT_TRUE(game.IsActive("pPlay"));
    // The whole list is compared, so a "stop " before the click, as the menu's buttons give, would
    // fail.
    EXPECT_EQ(Sounds(trace, from), (std::vector<std::string>{"play Audios/sound_clickbutton"}));

    // Continue closed the panel, so it is opened again for Quit.
    OpenSettings(game);
    game.Step();
    from = Sounds(trace).size();
    game.Click("btnQuit");
    EXPECT_TRUE(game.IsActive("pMenu"));
    EXPECT_FALSE(game.IsActive("pPlay"));
    const std::vector<std::string> quit = Sounds(trace, from);
    // Going to the menu may add sounds of its own, so the click is searched for in the list.
    EXPECT_NE(std::find(quit.begin(), quit.end(), "play Audios/sound_clickbutton"), quit.end());
  });
}

TEST(Settings, TheSwitchesFollowTheChannelsAndPressesFlipThem) {
  GameRun run;
  run.Play([](GameRun& game) {
    game.PastSplash();
    // Muted before the panel opens, because the switches take their state from the channels when
    // it is shown.
    AudioManager::Instance()->MuteSound(true);
    OpenSettings(game);
    EXPECT_TRUE(game.IsActive("pSetting/pCard/tgSound/gDisable"));
    EXPECT_TRUE(game.IsActive("pSetting/pCard/tgMusic/gEnable"));
    // The full path is needed because the menu has switches of the same names. The two start in
    // opposite states, so one press each covers both directions.
    game.Click("pSetting/pCard/tgSound");
    game.Click("pSetting/pCard/tgMusic");
    EXPECT_FALSE(AudioManager::Instance()->IsSoundMuted());
    EXPECT_TRUE(AudioManager::Instance()->IsMusicMuted());
    EXPECT_TRUE(game.IsActive("pSetting/pCard/tgSound/gEnable"));
    EXPECT_TRUE(game.IsActive("pSetting/pCard/tgMusic/gDisable"));
  });
}

}  // namespace

TEST(MenuGift, OpensTheDailyRewardThenTheClaimIsCreditedAndTheDotGoes) {
  GameRun run;
  run.Play([](GameRun& game) {
    game.PastSplash();
    EXPECT_TRUE(game.IsActive("btnGift/imgGiftDot")) << "the first reward is due at once";
    EXPECT_EQ(game.Text("lblCoins"), "XU: 0");

    game.Click("btnGift");
    // Gives the popup two frames to be created before its object is read.
    game.Step(2);
    engine::GameObject* daily = Pelikit::SManager::Instance()->pDaily.Get();
    ASSERT_NE(daily, nullptr);
    EXPECT_TRUE(daily->ActiveInHierarchy());

    // What claiming does: the next reward six hours on, the amount on the bus.
    auto* reward = daily->GetComponent<Pelikit::DailyReward>();
    ASSERT_NE(reward, nullptr);
    // A next reward in the future means none is due now, which is what takes the dot off the gift
    // button.
    reward->StoreNextRewardTime(game.World().GetWallClock().Now() + std::chrono::hours(6));
    Pelikit::SListenerManager::Instance()->Broadcast(Pelikit::SListenType::FINISHED_DAILY_REWARD, 35);
    // A second, different amount shows that claims add up: 35 + 15 = 50, where replacing the
    // balance would leave 15.
    Pelikit::SListenerManager::Instance()->Broadcast(Pelikit::SListenType::FINISHED_DAILY_REWARD, 15);
    game.Wait(0.5);
    EXPECT_EQ(game.Text("lblCoins"), "XU: 50");
    EXPECT_FALSE(game.IsActive("btnGift/imgGiftDot"));
    // The coins are also in the saved preferences, not only on the label.
    EXPECT_EQ(game.World().GetService<engine::PreferenceStore>()->GetInt("PLAY_PREF_COINS", 0), 50);
  });
}
