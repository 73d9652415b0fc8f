// The game in a real window, on a virtual X server: the window opens, a script answers
// one question and takes a screenshot, the window closes, and the picture shows the
// play screen rather than nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <tuple>

#include "engine/ui/Sprite.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

bool HasXvfb() { return testing_support::RunProgram("command -v xvfb-run").status == 0; }

TEST(WindowedGame, AQuestionIsAnsweredInARealWindowAndThePictureIsNotBlank) {
  ASSERT_TRUE(HasXvfb()) << "xvfb-run is missing: scripts/setup installs it";
  testing_support::TempDir folder;
  fs::create_directories(folder / "data");
  // A player who has seen the tutorial: Play goes straight to the first question.
  std::ofstream(folder / "data/preferences.json")
      << R"({"entries": {"PLAY_PREF_DONE_TUTORIAL": {"int": 1}}, "format": "trithuc-preferences", "version": 1})";
  const fs::path shot = folder / "question.png";
  std::ofstream(folder / "script.txt") << "wait 3.2\nclick btnPlay\nwait 1.5\nclick btnA\nwait 0.5\nscreenshot "
                                       << shot.string() << "\nframe\nquit\n";
  // Under AddressSanitizer the window's system libraries (D-Bus, which SDL loads and
  // unloads at run time) leave allocations that LeakSanitizer reports without a name to
  // suppress them by; our own code's leaks are checked by the headless runs.
  const testing_support::ProgramResult run = testing_support::RunProgram(
      "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" xvfb-run -a -s '-screen 0 1280x1024x24' " +
      std::string(TRITHUC_GAME) + " --mute --seed 1 --data-dir " +
      (folder / "data").string() + " --cache-dir " + (folder / "cache").string() + " --script " +
      (folder / "script.txt").string() + " --trace -");
  ASSERT_EQ(run.status, 0) << run.output;

  // The answer was taken: the final-answer line for A played.
  bool answered = false;
  for (const nlohmann::json& sound : run.Trace("sound")) answered |= sound.value("clip", "") == "Audios/sound_endanswer_a";
  EXPECT_TRUE(answered);

  // The window's picture: many colours (background, cards, gold text), not a blank frame.
  const std::shared_ptr<engine::Sprite> picture = engine::Sprite::LoadPng(shot);
  ASSERT_NE(picture, nullptr) << "no screenshot was written";
  EXPECT_GE(picture->Width(), 270);
  std::set<std::tuple<int, int, int>> colours;
  for (int y = 0; y < picture->Height(); y += 7) {
    for (int x = 0; x < picture->Width(); x += 7) {
      const engine::Color c = picture->PixelAt(x, y);
      colours.emplace(static_cast<int>(c.r * 255), static_cast<int>(c.g * 255), static_cast<int>(c.b * 255));
    }
  }
  EXPECT_GE(colours.size(), 50u);
}

}  // namespace
