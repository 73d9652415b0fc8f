/*
 * Puts the platform services, the kit's sounds and the ads into the World before the scene is
 * built, so that they are in place for whatever the scene creates.
 */
#include "game/GameStartup.h"

#include <memory>

#include "engine/app/App.h"
#include "engine/core/World.h"
#include "game/KitSoundBridge.h"
#include "game/scene/SceneBuilder.h"
#include "platform/DesktopPlatform.h"
#include "platform/ads/HouseAds.h"

void GameStartup::Start(engine::App& app) {
  platform::DesktopPlatform::Install(app.GetWorld(), {app.GetDisplay(), app.Options().headless});
  app.GetWorld().AddService<Pelikit::SKitSounds>(std::make_unique<KitSoundBridge>());
  platform::HouseAds::Install(app.GetWorld());
  SceneBuilder::Build(app.GetWorld());
}
