#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/app/App.h"
#include "game/Autoplayer.h"
#include "game/GameDriverCommands.h"
#include "game/GameStartup.h"
#include "tools/uidemo/DemoScene.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kDemoSwitch = "--demo";

// The shipped files of an installed game: share/trithuc beside its bin/ folder.
std::optional<fs::path> InstalledFiles() {
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (error) return std::nullopt;
  const fs::path files = (executable.parent_path() / TRITHUC_INSTALLED_FILES).lexically_normal();
  if (!fs::is_regular_file(files / "settings.json", error)) return std::nullopt;
  return files;
}

// What the app shell shows and where it finds the shipped files: the installed ones,
// else the source tree's assets with the package the build made.
engine::AppInfo GameInfo() {
  const std::optional<fs::path> installed = InstalledFiles();
  engine::AppInfo info = engine::AppInfo::Named("trithuc", "Đỉnh Tri Thức: the fifteen-question quiz.",
                                                installed ? *installed : fs::path(TRITHUC_ASSETS_DIR));
  info.package = installed ? *installed / "package" : fs::path(TRITHUC_PACKAGE_DIR);
  info.title = "Đỉnh Tri Thức";
  info.icon = "Textures/window_icon";
  info.switches = {kDemoSwitch, Autoplayer::kMemorySwitch};
  info.options = Autoplayer::ProgramOptions();
  info.usage += "  --demo              show the UI layer's demo scene instead of the game\n" + Autoplayer::Usage();
  return info;
}

// The game, or with --demo the UI layer's showcase.
void Start(engine::App& app) {
  if (app.Options().Has(kDemoSwitch)) {
    uidemo::DemoScene::Build(app.GetWorld());
    return;
  }
  GameStartup::Start(app);
  if (const std::optional<Autoplayer::Options> autoplay = Autoplayer::FromCommandLine(app.Options())) {
    Autoplayer::Install(app, *autoplay);
  }
}

}  // namespace

int main(int argc, char** argv) { return engine::App::Main(argc, argv, GameInfo(), Start, GameDriverCommands::Add); }
