#include "game/GameStartup.h"

#include "engine/app/App.h"
#include "game/scene/SceneBuilder.h"
#include "platform/DesktopPlatform.h"
#include "platform/ads/HouseAds.h"

void GameStartup::Start(engine::App& app) {
  platform::DesktopPlatform::Install(app.GetWorld(), {app.GetDisplay(), app.Options().headless});
  platform::HouseAds::Install(app.GetWorld());
  SceneBuilder::Build(app.GetWorld());
}
