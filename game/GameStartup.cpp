#include "game/GameStartup.h"

#include "engine/app/App.h"
#include "game/scene/SceneBuilder.h"
#include "platform/DesktopPlatform.h"

void GameStartup::Start(engine::App& app) {
  platform::DesktopPlatform::Install(app.GetWorld(), {app.GetDisplay(), app.Options().headless});
  SceneBuilder::Build(app.GetWorld());
}
