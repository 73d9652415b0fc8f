// The game's bootstrap and its panel switching, in a headless start of the whole game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "game/BasePanel.h"
#include "game/MainScene.h"
#include "support/TraceCapture.h"

namespace {

using gametest::GameRun;

// A panel that notes each protocol call as "<name>.<step>".
class ProbePanel : public BasePanel {
 public:
  // Not owned, and Note uses it unchecked, so it must be set before a protocol call reaches the
  // panel. The last test leaves it null because it only looks up the scene.
  std::vector<std::string>* log = nullptr;

  void Init() override { Note("Init"); }
  void Show(const std::any& /*data*/) override { Note("Show"); }
  void Hide() override { Note("Hide"); }

 private:
  void Note(const char* step) { log->push_back(Name() + "." + step); }
};

// A second scene root in the running game, over three probe panels (the tutorial's
// without a panel component when asked), made once the game has started.
struct ProbeScene {
  // The panels keep the address of this vector, so a ProbeScene must not be copied or moved once
  // it is built.
  std::vector<std::string> log;
  engine::GameObject* menu = nullptr;
  engine::GameObject* play = nullptr;
  engine::GameObject* tut = nullptr;
  MainScene* scene = nullptr;

  ProbeScene(GameRun& run, bool tutorialHasPanel) {
    engine::GameObject& root = *run.World().CreateObject("ProbeRoot");
    menu = Panel(root, "menu", true);
    play = Panel(root, "play", true);
    tut = Panel(root, "tut", tutorialHasPanel);
    // The panels are made first because MainScene is given their pointers. Adding it runs Init,
    // Hide and Show at once, so the log is already filled when the constructor returns.
    scene = root.AddComponent<MainScene>(MainScene::Panels{menu, play, tut});
  }

  engine::GameObject* Panel(engine::GameObject& root, const char* name, bool withPanel) {
    // The name becomes the first half of the log entries, as in "menu.Init", and the shared parent
    // makes the panels siblings whose order can be checked.
    engine::GameObject* object = root.GetWorld().CreateObject(name, &root);
    if (withPanel) object->AddComponent<ProbePanel>()->log = &log;
    return object;
  }
};

TEST(GameBoot, TheManagersStartInOrderAndTheMenuShowsWithItsSoundOneSecondLater) {
  GameRun run;
  // Created before Play so that it catches the start-up lines, and outside the lambda so that they
  // can be read after the run.
  testing_support::TraceCapture trace;
  run.Play([](GameRun& game) {
    // Every manager has started: the kit (its configuration) before the data (its database).
    for (bool started : {Pelikit::SManager::Instance()->IsInited(), DataManager::Instance()->IsInited(),
                         AudioManager::Instance()->IsInited(), EventManager::Instance()->IsInited(),
                         AnalyticManager::Instance()->IsInited(), GameManager::Instance()->IsInited()}) {
      EXPECT_TRUE(started);
    }
    EXPECT_EQ(GameManager::Instance()->CurLevel, 1);
    EXPECT_EQ(GameManager::Instance()->CurScore, 0);
    EXPECT_EQ(game.World().GetTime().targetFrameRate, 60);

    // The menu is the one panel shown, behind the splash.
    MainScene* scene = game.Scene();
    // A failed assertion leaves only this lambda; the checks on the trace after Play still run.
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->GetGameObject().Name(), "MAIN_SCENE");
    // Looks at each panel's own flag, since the splash still keeps the interface above them
    // inactive. IsActive is asked only once the splash has gone.
    EXPECT_TRUE(scene->MenuObject()->ActiveSelf());
    EXPECT_FALSE(scene->PlayObject()->ActiveSelf());
    EXPECT_FALSE(scene->TutorialObject()->ActiveSelf());
    game.PastSplash();
    EXPECT_TRUE(game.IsActive("pMenu"));
  });
  std::vector<std::string> startLines;
  for (const nlohmann::json& event : trace.Lines("log")) startLines.push_back(event.value("text", ""));
  const auto config = std::find_if(startLines.begin(), startLines.end(),
                                   [](const std::string& text) { return text.find("LoadLocalConfig") != std::string::npos; });
  const auto database = std::find(startLines.begin(), startLines.end(), "Database not in Persistent path");
  // A missing line gives end(). If only the database line were missing, this comparison would
  // still hold, so the next check is needed; if the configuration line were missing, this one
  // fails.
  EXPECT_LT(config, database);
  EXPECT_NE(database, startLines.end());

  std::vector<double> menuSounds;
  for (const nlohmann::json& event : trace.Lines("sound")) {
    if (event.value("clip", "") == "Audios/sound_menu") menuSounds.push_back(event["t"].get<double>());
  }
  // Exactly one play, which also makes reading element 0 valid.
  ASSERT_EQ(menuSounds.size(), 1u);
  // Waited for one second of game time, then played at the kit queue's next drain.
  EXPECT_NEAR(menuSounds[0], 1.0 + gametest::kFrame, 0.0015);
}

TEST(MainScenePanels, InitRunsForEachPanelThenTheMenuShows) {
  GameRun run;
  run.Play([](GameRun& game) {
    ProbeScene probe(game, true);
    // The tutorial is initialised first, but the hiding follows the order menu, play, tutorial.
    // The menu is hidden as well before it is shown.
    EXPECT_EQ(probe.log, (std::vector<std::string>{"tut.Init", "menu.Init", "play.Init", "menu.Hide", "play.Hide",
                                                   "tut.Hide", "menu.Show"}));
    EXPECT_TRUE(probe.menu->ActiveSelf());
    EXPECT_FALSE(probe.play->ActiveSelf());
    EXPECT_FALSE(probe.tut->ActiveSelf());
  });
}

TEST(MainScenePanels, TheTutorialHidesTheOthersInOrderAndComesToTheFront) {
  GameRun run;
  run.Play([](GameRun& game) {
    ProbeScene probe(game, true);
    // Drops the calls made while the scene was built, so that the log holds only what the next
    // switch does.
    probe.log.clear();
    probe.scene->ShowTutorialPanel(true);
    // There is no "tut.Show": the tutorial is hidden with the others and then activated without
    // the call.
    EXPECT_EQ(probe.log, (std::vector<std::string>{"menu.Hide", "play.Hide", "tut.Hide"}));
    EXPECT_FALSE(probe.menu->ActiveSelf());
    EXPECT_FALSE(probe.play->ActiveSelf());
    EXPECT_TRUE(probe.tut->ActiveSelf());
    // The root has three children at indexes 0 to 2, so the front one is index 2.
    EXPECT_EQ(probe.tut->SiblingIndex(), probe.tut->Parent()->ChildCount() - 1);
  });
}

TEST(MainScenePanels, ShowingThePlayScreenAgainHidesItFirst) {
  GameRun run;
  run.Play([](GameRun& game) {
    ProbeScene probe(game, true);
    probe.scene->ShowPlayPanel();
    probe.log.clear();
    probe.scene->ShowPlayPanel();
    // The play panel gets Hide although it is the one on screen, so its Show starts from a hidden
    // panel.
    EXPECT_EQ(probe.log, (std::vector<std::string>{"menu.Hide", "play.Hide", "tut.Hide", "play.Show"}));
    EXPECT_TRUE(probe.play->ActiveSelf());
  });
}

TEST(MainScenePanels, APanelWithoutAPanelComponentIsOnlyActivated) {
  GameRun run;
  run.Play([](GameRun& game) {
    ProbeScene probe(game, false);
    probe.log.clear();
    probe.scene->ShowTutorialPanel(false);
    EXPECT_TRUE(probe.tut->ActiveSelf());
    // No entry for the tutorial appears, because without a component there is nothing to call. The
    // check after ShowMenuPanel proves its object is still switched off.
    EXPECT_EQ(probe.log, (std::vector<std::string>{"menu.Hide", "play.Hide"}));
    probe.scene->ShowMenuPanel();
    EXPECT_FALSE(probe.tut->ActiveSelf());
  });
}

TEST(BasePanelScene, TheRootIsNotFoundWhileUnreachableAndFoundOnALaterRead) {
  GameRun run;
  run.Play([](GameRun& game) {
    engine::GameObject& object = *game.World().CreateObject("probe");
    // Its log stays null, which is allowed here because no Init, Show or Hide is called on this
    // panel.
    ProbePanel& panel = *object.AddComponent<ProbePanel>();
    // The splash keeps the interface, and with it MAIN_SCENE, inactive.
    EXPECT_EQ(panel.MainScene(), nullptr);
    game.PastSplash();
    // The earlier null was not remembered: the same panel looks again and finds the root.
    EXPECT_EQ(panel.MainScene(), game.Scene());
    EXPECT_NE(panel.RayCaster(), nullptr);
  });
}

}  // namespace
