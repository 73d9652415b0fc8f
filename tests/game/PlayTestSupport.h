#pragma once

// Helpers of the play screen's tests, on a headless GameRun: a game started from the menu
// as a player starts it, the right and a wrong answer of the question on screen (tests may
// read them; the game shows none), and waits on what the screen shows, frame by frame.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "GameTestSupport.h"
#include "engine/ui/Image.h"
#include "game/AudioManager.h"
#include "game/Countdown.h"
#include "game/GameManager.h"
#include "game/PlayPanel.h"
#include "questions/DataManager.h"

namespace gametest {

inline constexpr std::array<std::string_view, 4> kAnswerButtons{"btnA", "btnB", "btnC", "btnD"};

// The play screen, active or not.
inline PlayPanel& Play(GameRun& run) { return *run.World().FindObjectOfType<PlayPanel>(true); }
inline GameManager& Game() { return *GameManager::Instance(); }

// Past the splash, with the tutorial marked seen so that Play goes straight to the game;
// sound muted (volume 0, nothing stored) when asked. Then Play is pressed.
inline void StartFromMenu(GameRun& run, bool muted) {
  run.PastSplash();
  DataManager::Instance()->SetDoneTutorial();
  if (muted) AudioManager::Instance()->MuteSound(false);
  run.Click("btnPlay");
}

// The answer button of the right answer on screen, and of the first wrong one.
inline std::string_view RightButton(GameRun& run) {
  const int trueCase = Play(run).CurrentQuestion()->TrueCase;
  return kAnswerButtons[static_cast<std::size_t>(trueCase - 1)];
}
inline std::string_view WrongButton(GameRun& run) {
  const int trueCase = Play(run).CurrentQuestion()->TrueCase;
  return kAnswerButtons[trueCase == 1 ? 1 : 0];
}

// Frames run until `done` holds (0 when it holds already); fails the test after `limit`.
inline int FramesUntil(GameRun& run, const std::function<bool()>& done, int limit = 60 * 60) {
  for (int frames = 0; frames <= limit; ++frames) {
    if (done()) return frames;
    run.Step();
  }
  ADD_FAILURE() << "not reached within " << limit << " frames";
  return -1;
}

// Runs frames until `done` holds, for at most a few seconds of real time: for answers that
// come from another thread (a connectivity probe, a web post).
inline bool StepUntilReal(GameRun& run, const std::function<bool()>& done) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    run.Step();
  }
  return true;
}

// Runs frames until the countdown shows `seconds`, then a few more, to stand mid-second.
inline void WaitUntilShown(GameRun& run, int seconds) {
  FramesUntil(run, [&run, seconds] { return run.Text("lblTime") == std::to_string(seconds); });
  run.Step(10);
}

// Answers the question on screen right and runs until the next question, or the win
// panel, is shown; returns the frames from the frame of the press to it.
inline int AnswerRight(GameRun& run) {
  run.Click(RightButton(run));
  return FramesUntil(run, [&run] { return !Play(run).IsCheck() || run.IsActive("pWin"); });
}

// The colour the answer button `name` shows.
inline engine::Color AnswerColour(GameRun& run, std::string_view name) {
  return run.Find(name)->FindChild("Face")->GetComponent<engine::Image>()->GetColor();
}

}  // namespace gametest
