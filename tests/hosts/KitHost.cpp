// The service kit started under the engine's app shell, as the game starts it, for the
// kit's program tests: a root canvas for the popup container, the advertising libraries,
// then the kit manager; with the driver commands of the libraries and of the ads manager.
#include "engine/app/App.h"
#include "engine/core/Guard.h"
#include "engine/ui/UiFactory.h"
#include "kit/ads/SAdsDriverCommands.h"
#include "kit/manager/SManager.h"
#include "kit/popups/SPopupDriverCommands.h"
#include "platform/ads/AdsDriverCommands.h"
#include "platform/ads/HouseAds.h"

namespace {

void StartKit(engine::App& app) {
  engine::UiFactory::CreateCanvas(app.GetWorld());
  platform::HouseAds::Install(app.GetWorld());
  engine::Guarded("kit manager start-up", nullptr, [] {
    if (Pelikit::SManager* kit = Pelikit::SManager::Instance()) kit->Init(false);
  });
}

void AddCommands(engine::App& app) {
  platform::AdsDriverCommands::Add(app.Driver(), app.GetWorld());
  Pelikit::SAdsDriverCommands::Add(app.Driver());
  Pelikit::SPopupDriverCommands::Add(app.Driver());
}

}  // namespace

int main(int argc, char** argv) {
  return engine::App::Main(
      argc, argv, engine::AppInfo::Named("kit_host", "The service kit under the app shell.", TRITHUC_ASSETS_DIR),
      StartKit, AddCommands);
}
