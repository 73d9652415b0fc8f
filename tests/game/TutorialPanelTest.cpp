// The tutorial through the objects a player sees and presses, stepping game time frame
// by frame: both modes, the ladder and icon timings with sound on and muted, Play and
// Back, and leaving the panel at any point.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/app/Display.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/AudioManager.h"
#include "game/GameTestSupport.h"
#include "game/MainScene.h"
#include "game/RuleImage.h"
#include "game/TutorialPanel.h"
#include "kit/KitTestSupport.h"
#include "questions/DataManager.h"

namespace {

using gametest::GameRun;

constexpr std::size_t kRows = 15;

// The seconds that decide the tutorial's pace, with sound on or muted.
struct Pace {
  const char* name;
  bool muted;
  double step;         // the ladder's step time
  double zoom;         // a milestone row's zoom
  double pulse;        // one help icon's pulse
  double playShown;    // from opening to the Play button
  double playToGame;   // from the Play press to the play screen
};

constexpr Pace kSoundOn{"SoundOn", false, 0.3, 0.5, 1.7, 15.6, 3.0};
constexpr Pace kMuted{"Muted", true, 0.15, 0.2, 0.5, 7.0, 0.5};

int Frames(double seconds) { return static_cast<int>(std::lround(seconds * 60.0)); }

// Every sound the sound channel started, by clip, in order.
std::vector<std::string> PlayedSounds(const kittest::TraceCapture& trace) {
  std::vector<std::string> clips;
  for (const auto& event : trace.Events("sound")) {
    if (event.value("channel", "") == "sound" && event.value("action", "") == "play") {
      clips.push_back(event.value("clip", ""));
    }
  }
  return clips;
}

std::size_t Count(const std::vector<std::string>& clips, const std::string& clip) {
  std::size_t count = 0;
  for (const std::string& played : clips) count += played == clip ? 1 : 0;
  return count;
}

// The tutorial of a headless game: opened by the scene's panel switch, read through its
// widgets, with frames counted from the opening.
class Tutorial {
 public:
  // Starts once the splash screen has made way for the menu.
  explicit Tutorial(GameRun& run) : run(run) { run.PastSplash(); }

  MainScene& Scene() { return *run.Scene(); }
  TutorialPanel& Panel() { return *Scene().TutorialObject()->GetComponent<TutorialPanel>(); }
  RuleImage& Rule() { return *Panel().Rule(); }
  engine::GameObject& Picture() { return Rule().GetGameObject(); }
  engine::GameObject& Row(std::size_t row) { return *Rule().Item(row); }
  engine::GameObject& Part(std::size_t row, std::size_t child) { return *Row(row).Child(child); }
  engine::GameObject& Object(const char* name) { return *Scene().TutorialObject()->FindChild(name); }
  bool Shown(const char* name) { return Object(name).ActiveInHierarchy(); }
  float Scale(engine::GameObject& object) { return object.GetTransform().localScale.x; }

  void SetMuted(bool muted) {
    AudioManager& audio = *AudioManager::Instance();
    muted ? audio.MuteSound(false) : audio.UnmuteSound(false);
  }
  // Opens the panel through the scene and starts counting frames.
  void Open(bool isPlay) {
    Scene().ShowTutorialPanel(isPlay);
    opened = run.World().GetTime().frameCount;
  }
  // Runs frames until `seconds` of game time have passed since the opening.
  void RunTo(double seconds) {
    const auto target = opened + static_cast<std::uint64_t>(Frames(seconds));
    while (run.World().GetTime().frameCount < target) run.Step();
  }
  double Elapsed() { return static_cast<double>(run.World().GetTime().frameCount - opened) / 60.0; }

  // The row whose highlight is on; kRows when none is.
  std::size_t LitRow() {
    std::size_t lit = kRows;
    for (std::size_t row = 0; row < kRows; ++row) {
      if (Part(row, 0).ActiveSelf()) {
        EXPECT_EQ(lit, kRows) << "two rows lit at once";
        lit = row;
      }
    }
    return lit;
  }
  // Nothing of the tutorial animates and nothing is left enlarged.
  void ExpectAtRest() {
    EXPECT_FALSE(Rule().IsAnimating());
    EXPECT_FALSE(Panel().IsAnimating());
    for (const char* icon : {"imgFilter", "imgCall", "imgAsk", "btnPlay"}) {
      EXPECT_FLOAT_EQ(Scale(Object(icon)), 1.0f) << icon;
    }
    for (std::size_t row = 0; row < kRows; ++row) {
      for (std::size_t child = 1; child <= 3; ++child) EXPECT_FLOAT_EQ(Scale(Part(row, child)), 1.0f) << row;
    }
  }

  GameRun& run;
  std::uint64_t opened = 0;
};

class TutorialPace : public ::testing::TestWithParam<Pace> {};

// The whole tutorial at one pace, frame by frame: the slide, the rows lit bottom-up, the
// milestones zoomed, the icons pulsing in turn, Play and the way into the game.
TEST_P(TutorialPace, RunsOnItsTimingsIntoTheGame) {
  const Pace pace = GetParam();
  kittest::TraceCapture trace;
  GameRun run;
  run.Play([&](GameRun&) {
    Tutorial tut(run);
    tut.SetMuted(pace.muted);
    tut.Open(true);
    const double restX = tut.Rule().PosXDefault();
    EXPECT_FALSE(tut.Shown("btnBack"));
    EXPECT_FALSE(tut.Shown("btnPlay"));
    EXPECT_TRUE(tut.Shown("imgRule"));
    EXPECT_FLOAT_EQ(tut.Picture().WorldPosition().x, restX + 200.0f);
    EXPECT_TRUE(DataManager::Instance()->IsDoneTutorial());

    // The slide takes 0.5 s; then a row every step from question 1 (row 14) up.
    const double firstRow = 0.5;
    tut.RunTo(firstRow - 1.0 / 60.0);
    EXPECT_EQ(tut.LitRow(), kRows);
    tut.RunTo(firstRow);
    EXPECT_FLOAT_EQ(tut.Picture().WorldPosition().x, restX);
    for (std::size_t climbed = 0; climbed < kRows; ++climbed) {
      tut.RunTo(firstRow + pace.step * static_cast<double>(climbed));
      EXPECT_EQ(tut.LitRow(), kRows - 1 - climbed) << "at " << tut.Elapsed() << " s";
    }
    // A step's pause, then the milestones 5, 10 and 15, each lit and zoomed for its step.
    const double milestones = firstRow + pace.step * 16.0;
    const std::size_t order[] = {10, 5, 0};
    for (std::size_t i = 0; i < 3; ++i) {
      tut.RunTo(milestones + pace.step * static_cast<double>(i) + 1.0 / 60.0);
      EXPECT_EQ(tut.LitRow(), order[i]);
      EXPECT_GT(tut.Scale(tut.Part(order[i], 1)), 1.0f);
      EXPECT_GT(tut.Scale(tut.Part(order[i], 2)), 1.0f);
      EXPECT_GT(tut.Scale(tut.Part(order[i], 3)), 1.0f);
    }
    tut.RunTo(milestones + pace.zoom);
    EXPECT_FLOAT_EQ(tut.Scale(tut.Part(10, 1)), 1.0f);

    // The ladder ends a step after the last milestone's step: the picture goes.
    const double ladderEnd = milestones + pace.step * 4.0;
    tut.RunTo(ladderEnd - 1.0 / 60.0);
    EXPECT_TRUE(tut.Shown("imgRule"));
    tut.RunTo(ladderEnd);
    EXPECT_FALSE(tut.Shown("imgRule"));
    for (std::size_t row = 0; row < kRows; ++row) EXPECT_TRUE(tut.Part(row, 2).ActiveSelf()) << row;

    // 1.5 s later the icons pulse one after the other.
    const char* icons[] = {"imgFilter", "imgCall", "imgAsk"};
    for (int i = 0; i < 3; ++i) {
      tut.RunTo(ladderEnd + 1.5 + pace.pulse * (i + 0.5));
      for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(tut.Scale(tut.Object(icons[j])) > 1.0f, i == j) << icons[j] << " while " << icons[i] << " pulses";
      }
    }
    tut.RunTo(pace.playShown - 1.0 / 60.0);
    EXPECT_FALSE(tut.Shown("btnPlay"));
    tut.RunTo(pace.playShown);
    EXPECT_TRUE(tut.Shown("btnPlay"));
    tut.RunTo(pace.playShown + 2.0);
    tut.ExpectAtRest();

    const std::size_t readyBefore = Count(PlayedSounds(trace), "Audios/sound_ready");
    run.Click("btnPlay");
    const std::uint64_t pressed = run.World().GetTime().frameCount;
    run.Step();  // the ready line reaches the channel at the queue's next drain
    EXPECT_EQ(Count(PlayedSounds(trace), "Audios/sound_ready"), readyBefore + 1);
    while (run.World().GetTime().frameCount < pressed + Frames(pace.playToGame) - 1) run.Step();
    EXPECT_TRUE(tut.Scene().TutorialObject()->ActiveSelf());
    run.Step();
    EXPECT_FALSE(tut.Scene().TutorialObject()->ActiveSelf());
    EXPECT_TRUE(tut.Scene().PlayObject()->ActiveSelf());
  });
  EXPECT_EQ(Count(PlayedSounds(trace), "Audios/sound_rule"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Paces, TutorialPace, ::testing::Values(kSoundOn, kMuted),
                         [](const auto& info) { return std::string(info.param.name); });

// Sound-channel actions (play, stop) after `from` in the trace, as "action clip".
std::vector<std::string> SoundActionsSince(const kittest::TraceCapture& trace, std::size_t from) {
  std::vector<std::string> actions;
  const auto events = trace.Events("sound");
  for (std::size_t i = from; i < events.size(); ++i) {
    if (events[i].value("channel", "") != "sound") continue;
    actions.push_back(events[i].value("action", "") + " " + events[i].value("clip", ""));
  }
  return actions;
}

// Where a player leaves the rules with Back: the moment, with sound on.
struct Leaving {
  const char* name;
  double at;
};

class TutorialLeaving : public ::testing::TestWithParam<Leaving> {};

// Back at any point before Play returns to the menu with the voice-over cut and nothing
// left running or enlarged, and the next opening starts afresh.
TEST_P(TutorialLeaving, BackLeavesNothingRunning) {
  kittest::TraceCapture trace;
  GameRun run;
  run.Play([&](GameRun&) {
    Tutorial tut(run);
    tut.Open(false);
    EXPECT_TRUE(tut.Shown("btnBack"));
    tut.RunTo(GetParam().at);
    const std::size_t before = trace.Events("sound").size();
    run.Click("btnBack");
    run.Step();
    EXPECT_TRUE(tut.Scene().MenuObject()->ActiveSelf());
    EXPECT_FALSE(tut.Scene().TutorialObject()->ActiveSelf());
    EXPECT_FALSE(tut.Picture().ActiveSelf());
    const std::vector<std::string> actions = SoundActionsSince(trace, before);
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0], "stop ");
    EXPECT_EQ(actions[1], "play Audios/sound_clickbutton") << "the click outlives the cut";
    run.Step(Frames(20.0));
    tut.ExpectAtRest();

    tut.Open(true);
    EXPECT_FALSE(tut.Shown("btnBack"));
    EXPECT_FLOAT_EQ(tut.Picture().WorldPosition().x, tut.Rule().PosXDefault() + 200.0f);
    tut.RunTo(kSoundOn.playShown);
    EXPECT_TRUE(tut.Shown("btnPlay"));
  });
}

INSTANTIATE_TEST_SUITE_P(Moments, TutorialLeaving,
                         ::testing::Values(Leaving{"FirstFrame", 1.0 / 60.0}, Leaving{"MidLadder", 2.0},
                                           Leaving{"WhileAMilestoneZooms", 5.3 + 0.2},
                                           Leaving{"WhileAnIconPulses", 6.5 + 1.5 + 0.8},
                                           Leaving{"WhilePlayPulses", 15.6 + 0.6}),
                         [](const auto& info) { return std::string(info.param.name); });

// Once Play has been pressed, neither Play nor Back does anything more: one ready line,
// and the game starts on time from the first press.
TEST(Tutorial, PressesAfterPlayAreIgnored) {
  kittest::TraceCapture trace;
  GameRun run;
  run.Play([&](GameRun&) {
    Tutorial tut(run);
    tut.SetMuted(true);
    tut.Open(false);
    tut.RunTo(kMuted.playShown);
    run.Click("btnPlay");
    const std::uint64_t pressed = run.World().GetTime().frameCount;
    run.Click("btnPlay");
    run.Click("btnBack");
    EXPECT_TRUE(tut.Scene().TutorialObject()->ActiveSelf()) << "Back after Play";
    while (run.World().GetTime().frameCount < pressed + Frames(kMuted.playToGame)) run.Step();
    EXPECT_TRUE(tut.Scene().PlayObject()->ActiveSelf());
  });
  EXPECT_EQ(Count(PlayedSounds(trace), "Audios/sound_ready"), 1u);
  EXPECT_EQ(Count(PlayedSounds(trace), "Audios/sound_clickbutton"), 0u);
}

// The keyboard reaches the same buttons: Escape is Back in rules mode, Enter is Play once
// it shows and not before.
TEST(Tutorial, KeysPressBackAndPlay) {
  GameRun run;
  run.Play([&](GameRun&) {
    Tutorial tut(run);
    tut.SetMuted(true);
    tut.Open(true);
    run.Key("escape");
    run.Key("return");
    EXPECT_TRUE(tut.Scene().TutorialObject()->ActiveSelf());
    EXPECT_FALSE(tut.Panel().IsPlaying());
    tut.RunTo(kMuted.playShown);
    run.Key("return");
    EXPECT_TRUE(tut.Panel().IsPlaying());

    tut.Open(false);
    EXPECT_FALSE(tut.Panel().IsPlaying()) << "a new opening takes presses again";
    run.Key("escape");
    EXPECT_TRUE(tut.Scene().MenuObject()->ActiveSelf());
  });
}

// A screenshot mid-ladder, as a player sees it: the lit row stands out in gold, the rows
// above it (not yet climbed) do not.
TEST(TutorialScreen, MidLadderShowsTheLitRow) {
  GameRun run;
  run.Play([&](GameRun&) {
    Tutorial tut(run);
    tut.Open(false);
    tut.RunTo(0.5 + 0.3 * 7.0);  // question 8 (row 7) lit
    ASSERT_EQ(tut.LitRow(), 7u);
    const std::filesystem::path file = run.Folder() / "tutorial-mid-ladder.png";
    run.App().GetDisplay()->RequestScreenshot(file.string());
    run.Step();
    const auto shot = engine::Sprite::LoadPng(file);
    ASSERT_TRUE(shot);
    engine::Canvas& canvas = *run.World().FindObjectOfType<engine::Canvas>();
    // The colour at the left end of a row's band, clear of its number and mark.
    const auto bandAt = [&](std::size_t row) {
      const engine::Rect rect = tut.Row(row).GetComponent<engine::RectTransform>()->CanvasRect();
      const engine::Vector2 pixel = canvas.CanvasToWindow({rect.x + 30.0f, rect.y + rect.height * 0.5f});
      return shot->PixelAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };
    const engine::Color lit = bandAt(7), above = bandAt(6);
    EXPECT_GT(lit.r, 0.5f);
    EXPECT_GT(lit.r - lit.b, 0.25f) << "gold, not indigo";
    EXPECT_LT(above.r, 0.35f);
  });
}

}  // namespace
