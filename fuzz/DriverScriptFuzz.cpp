// Driver scripts through the game's script check, with every command the game registers:
// a script is taken whole or refused as a bad line, nothing else.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "fuzz/FuzzCheck.h"
#include "game/GameDriverCommands.h"

namespace {

namespace fs = std::filesystem;

// The game's app shell over data and cache folders of this process's own, its driver
// holding every command; made once, never run.
class GameShell {
 public:
  GameShell() : folder(fs::temp_directory_path() / ("trithuc-driver-fuzz-" + std::to_string(getpid()))) {
    engine::AppOptions options;
    options.headless = true;
    options.dataDir = (folder / "data").string();
    options.cacheDir = (folder / "cache").string();
    app = std::make_unique<engine::App>(engine::AppInfo::Named("trithuc", "", TRITHUC_ASSETS_DIR), options);
    GameDriverCommands::Add(*app);
  }
  ~GameShell() {
    app.reset();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  GameShell(const GameShell&) = delete;
  GameShell& operator=(const GameShell&) = delete;

  const engine::ScriptDriver& Driver() const { return app->Driver(); }

 private:
  fs::path folder;
  std::unique_ptr<engine::App> app;
};

std::unique_ptr<GameShell> shell;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEnabled(false);
  shell = std::make_unique<GameShell>();
  std::atexit([] { shell.reset(); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::ScriptDriver driver = shell->Driver();
  std::istringstream script{std::string(fuzz::Text(data, size))};
  try {
    driver.Load(script);
  } catch (const engine::ScriptError& error) {
    fuzz::Expect(error.Status() == engine::ScriptError::kBadLine, "a script that does not check is a bad line");
    fuzz::Expect(std::string_view(error.what()).starts_with("line "), "the refusal names its line");
  }
  return 0;
}
