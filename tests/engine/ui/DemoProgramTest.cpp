/*
 * End-to-end checks that drive the built game with a written script and judge it from outside: by
 * its exit status, by the trace lines in its output and by a screenshot it saves. Run puts the
 * script into a folder made fresh for the test, and LastText picks the final value of a label out
 * of the captured output.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ui/Sprite.h"
#include "support/RunProgram.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Runs the game's executable headless on the demo scene with a script.
class DemoProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name make the folder unique, so test processes running side by
    // side share no script, data or cache. A process id can come round again, hence the removal
    // before the folder is created.
    folder = fs::temp_directory_path() / ("trithuc-ui-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  testing_support::ProgramResult Run(const std::string& script) {
    std::ofstream(folder / "script.txt") << script;
    return testing_support::RunProgram(std::string(TRITHUC_BINARY_DIR) + "/game/trithuc --headless --demo --seed 1" +
                                       " --data-dir " + (folder / "data").string() + " --cache-dir " +
                                       (folder / "cache").string() + " --trace - --script " +
                                       (folder / "script.txt").string());
  }
  // The last value traced for a label.
  static std::string LastText(const std::string& output, const std::string& name) {
    std::istringstream lines(output);
    std::string value;
    for (std::string line; std::getline(lines, line);) {
      // The output mixes trace events with other text, and parse throws on anything that is not
      // JSON, so just the lines opening with a brace reach it.
      if (line.empty() || line[0] != '{') continue;
      const auto event = nlohmann::json::parse(line);
      // Later events overwrite earlier ones. A label that was never traced gives an empty string.
      if (event["ev"] == "text" && event["obj"] == name) value = event["value"];
    }
    return value;
  }

  fs::path folder;
};

TEST_F(DemoProgram, TheDriverClicksWidgetsThroughThePointer) {
  // btnDemo is clicked twice, and the click on btnDisabled must leave that count at 2. The x typed
  // into the number field is dropped, so 4x2 is echoed as 42.
  const auto run = Run(
      "frame\nclick btnDemo\nframe\nclick btnDemo\nclick btnDisabled\nclick tgDemo\nclick ddDemo\nframe\n"
      "click ddDemoList/Items/Item1\nclick ifNumber\ntype 4x2\nframe\nquit\n");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(LastText(run.output, "lblClicks"), "Số lần bấm: 2");
  EXPECT_EQ(LastText(run.output, "lblToggle"), "Âm thanh: tắt");
  EXPECT_EQ(LastText(run.output, "lblChoice"), "Mức độ: Trung bình");
  EXPECT_EQ(LastText(run.output, "lblEcho"), "Bạn nhập: 42");
}

TEST_F(DemoProgram, AHeadlessScreenshotShowsTheScene) {
  const fs::path shot = folder / "demo.png";
  const auto run = Run("wait 0.5\nscreenshot " + shot.string() + "\nframe\nquit\n");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("\"level\":\"error\""), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("\"level\":\"warning\""), std::string::npos) << run.output;
  const auto picture = Sprite::LoadPng(shot);
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(picture->Width(), 540);
  ASSERT_EQ(picture->Height(), 960);
  // The title is drawn in the accent colour across the top of the screen.
  int accent = 0;
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 540; ++x) {
      const Color c = picture->PixelAt(x, y);
      // Loose bounds let slightly blended pixels count too. Of the 540 × 80 = 43200 pixels
      // scanned, more than 1000 have to match.
      if (c.r > 0.9f && c.g > 0.6f && c.g < 0.8f && c.b < 0.3f) ++accent;
    }
  }
  EXPECT_GT(accent, 1000);
}

}  // namespace
}  // namespace engine
