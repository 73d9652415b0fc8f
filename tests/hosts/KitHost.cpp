// The service kit started under the engine's app shell, as the game starts it, for the
// kit's program tests: a root canvas for the popup container, then the kit manager.
#include "engine/app/App.h"
#include "engine/core/Guard.h"
#include "engine/ui/UiFactory.h"
#include "kit/manager/SManager.h"

namespace {

void StartKit(engine::App& app) {
  engine::UiFactory::CreateCanvas(app.GetWorld());
  engine::Guarded("kit manager start-up", nullptr, [] {
    if (Pelikit::SManager* kit = Pelikit::SManager::Instance()) kit->Init(false);
  });
}

}  // namespace

int main(int argc, char** argv) {
  return engine::App::Main(
      argc, argv, engine::AppInfo::Named("kit_host", "The service kit under the app shell.", TRITHUC_ASSETS_DIR),
      StartKit);
}
