/*
 * Tests the demo from the outside, as a separate process. Each test writes a script into its own
 * temporary folder, runs the executable on it and judges the result by the exit status, the traced
 * label values or a saved screenshot.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/ui/Sprite.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace uidemo {
namespace {

using engine::Color;
using engine::Sprite;

namespace fs = std::filesystem;

// Runs the demo's executable headless with a script.
class DemoProgram : public ::testing::Test {
 protected:
  testing_support::ProgramResult Run(const std::string& script) {
    // The unnamed stream is destroyed at the end of this statement, so the script is flushed and
    // closed before the program opens it.
    std::ofstream(folder / "script.txt") << script;
    return testing_support::RunProgram(testing_support::HeadlessCommand(TRITHUC_UIDEMO, folder.Path()) +
                                       " --trace - --script " + (folder / "script.txt").string());
  }
  // The last value traced for a label.
  static std::string LastText(const testing_support::ProgramResult& run, const std::string& name) {
    // Each match overwrites the one before. A label that was never traced gives an empty text,
    // which fails the comparisons below.
    std::string value;
    for (const auto& event : run.Trace("text")) {
      if (event["obj"] == name) value = event["value"];
    }
    return value;
  }

  testing_support::TempDir folder;
};

TEST_F(DemoProgram, TheDriverClicksWidgetsThroughThePointer) {
  // Two clicks on btnDemo account for the 2 expected in lblClicks, so a count from btnDisabled
  // would show up there. Typing 4x2 must echo as 42, with the letter dropped.
  const auto run = Run(
      "frame\nclick btnDemo\nframe\nclick btnDemo\nclick btnDisabled\nclick tgDemo\nclick ddDemo\nframe\n"
      "click ddDemoList/Items/Item1\nclick ifNumber\ntype 4x2\nframe\nquit\n");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(LastText(run, "lblClicks"), "Số lần bấm: 2");
  EXPECT_EQ(LastText(run, "lblToggle"), "Âm thanh: tắt");
  EXPECT_EQ(LastText(run, "lblChoice"), "Mức độ: Trung bình");
  EXPECT_EQ(LastText(run, "lblEcho"), "Bạn nhập: 42");
}

TEST_F(DemoProgram, AHeadlessScreenshotShowsTheScene) {
  const fs::path shot = folder / "demo.png";
  const auto run = Run("wait 0.5\nscreenshot " + shot.string() + "\nframe\nquit\n");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("\"level\":\"error\""), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("\"level\":\"warning\""), std::string::npos) << run.output;
  const auto picture = Sprite::LoadPng(shot);
  // These checks stop the test at once, since the loop below dereferences the picture and reads up
  // to x 539 and y 79.
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(picture->Width(), 540);
  ASSERT_EQ(picture->Height(), 960);
  // The title is drawn in the accent colour across the top of the screen.
  int accent = 0;
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 540; ++x) {
      const Color c = picture->PixelAt(x, y);
      // The bounds leave room for blended edges of the letters; over 1000 of the 43200 pixels
      // scanned must match.
      if (c.r > 0.9f && c.g > 0.6f && c.g < 0.8f && c.b < 0.3f) ++accent;
    }
  }
  EXPECT_GT(accent, 1000);
}

}  // namespace
}  // namespace uidemo
