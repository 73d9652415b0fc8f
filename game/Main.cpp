#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/app/App.h"
#include "engine/core/Guard.h"
#include "engine/ui/UiFactory.h"
#include "game/AnalyticManager.h"
#include "game/AudioManager.h"
#include "kit/manager/SManager.h"
#include "kit/services/SServicesDriverCommands.h"
#include "platform/DesktopPlatform.h"
#include "questions/DataManager.h"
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
  info.switches = {kDemoSwitch};
  info.usage += "  --demo              show the UI layer's demo scene instead of the game\n";
  return info;
}

// Until the game's own start-up exists: our desktop services, a root canvas for the
// kit's popup container, the kit first, then the data (first-start switches, the
// question database), then the sound, so that the app plays the music rotation, then
// the analytics. A manager that fails to start is logged and the others still start.
void StartManagers(engine::App& app) {
  platform::DesktopPlatform::Install(app.GetWorld(), {app.GetDisplay(), app.Options().headless});
  engine::UiFactory::CreateCanvas(app.GetWorld());
  engine::Guarded("kit manager start-up", nullptr, [] {
    if (Pelikit::SManager* kit = Pelikit::SManager::Instance()) kit->Init(false);
  });
  engine::Guarded("data manager start-up", nullptr, [] {
    if (DataManager* data = DataManager::Instance()) data->Init(false);
  });
  engine::Guarded("audio manager start-up", nullptr, [] {
    if (AudioManager* audio = AudioManager::Instance()) audio->Init(false);
  });
  engine::Guarded("analytics manager start-up", nullptr, [] {
    if (AnalyticManager* analytics = AnalyticManager::Instance()) analytics->Init(false);
  });
}

// The game, or with --demo the UI layer's showcase.
void Start(engine::App& app) {
  if (app.Options().Has(kDemoSwitch)) {
    uidemo::DemoScene::Build(app.GetWorld());
    return;
  }
  StartManagers(app);
}

// The driver commands of the kit's device services.
void AddCommands(engine::App& app) { Pelikit::SServicesDriverCommands::Add(app.Driver()); }

}  // namespace

int main(int argc, char** argv) { return engine::App::Main(argc, argv, GameInfo(), Start, AddCommands); }
