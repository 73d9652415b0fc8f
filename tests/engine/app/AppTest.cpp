/*
 * Checks how the first window is sized to the display, as a table of plain calculations, and which
 * character set is in force while a headless run is live. The second check starts the application
 * inside the test process, so it changes process-wide state; its fixture sets that up before the
 * run and tears it down after.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/app/App.h"
#include "engine/app/Display.h"
#include "support/TempDir.h"

namespace engine {
namespace {

TEST(Display, TheFirstWindowFitsTheUsableDisplayInTheCanvasRatio) {
  struct Case {
    std::pair<int, int> usable;
    std::pair<int, int> window;
  };
  // When 90 % of the height is less than 960, the window takes that height and a width at 9:16,
  // fractions dropped: 1050 gives 945, and 945 × 9 / 16 = 531.56 gives 531.
  const Case cases[] = {
      {{2560, 1400}, {540, 960}},  // room enough: the size asked for
      {{1920, 1050}, {531, 945}},  // 90 % of the height
      {{1366, 740}, {374, 666}},   // a small laptop screen
      {{1366, 768}, {388, 691}},
      {{300, 1000}, {300, 533}},   // a narrow display: its width
      {{0, 0}, {540, 960}},        // unknown: as asked
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Display::FitWindow({540, 960}, c.usable), c.window) << c.usable.first << " × " << c.usable.second;
  }
}

// Restores the process's character set and environment after a run that set them.
class CharacterSet : public ::testing::Test {
 protected:
  // The locale name is copied into a string because a later setlocale call may overwrite the
  // buffer it returned.
  CharacterSet() : saved(std::setlocale(LC_CTYPE, nullptr)) { setenv("LC_ALL", "C.UTF-8", 1); }
  ~CharacterSet() override {
    unsetenv("LC_ALL");
    std::setlocale(LC_CTYPE, saved.c_str());
  }
  std::string saved;
  testing_support::TempDir folder;
};

TEST_F(CharacterSet, ARunTakesTheUsersCharacterSetAndKeepsCNumbers) {
  const std::string data = (folder / "data").string(), cache = (folder / "cache").string();
  const char* argv[] = {"host", "--headless", "--data-dir", data.c_str(), "--cache-dir", cache.c_str()};
  std::string characterSet, numbers;
  const int status = App::Main(6, const_cast<char**>(argv), AppInfo::Named("host", "A test.", TRITHUC_ASSETS_DIR),
                               [&](App& app) {
                                 characterSet = std::setlocale(LC_CTYPE, nullptr);
                                 numbers = std::setlocale(LC_NUMERIC, nullptr);
                                 app.RequestQuit();
                               });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(characterSet, "C.UTF-8") << "the window title goes out in UTF-8";
  EXPECT_EQ(numbers, "C");
}

}  // namespace
}  // namespace engine
