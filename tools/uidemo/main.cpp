// The UI layer's showcase on its own (`trithuc --demo` starts the same scene).
#include "engine/app/App.h"
#include "tools/uidemo/DemoScene.h"

int main(int argc, char** argv) {
  return engine::App::Main(argc, argv,
                           engine::AppInfo::Named("uidemo", "The UI layer's widget showcase.", TRITHUC_ASSETS_DIR),
                           [](engine::App& app) { uidemo::DemoScene::Build(app.GetWorld()); });
}
