#include "game/GameStartup.h"

#include <memory>

#include "devconsole/DevConsole.h"
#include "engine/app/App.h"
#include "engine/core/Guard.h"
#include "engine/ui/UiFactory.h"
#include "game/AnalyticManager.h"
#include "game/AudioManager.h"
#include "game/KitSoundBridge.h"
#include "kit/manager/SManager.h"
#include "platform/DesktopPlatform.h"
#include "platform/ads/HouseAds.h"
#include "questions/DataManager.h"

void GameStartup::StartManagers(engine::App& app) {
  platform::DesktopPlatform::Install(app.GetWorld(), {app.GetDisplay(), app.Options().headless});
  engine::GameObject& canvas = engine::UiFactory::CreateCanvas(app.GetWorld());
  app.GetWorld().AddService<Pelikit::SKitSounds>(std::make_unique<KitSoundBridge>());
  platform::HouseAds::Install(app.GetWorld());
  engine::Guarded("kit manager start-up", nullptr, [] {
    if (Pelikit::SManager* kit = Pelikit::SManager::Instance()) kit->Init(false);
  });
  // The developer console, and its hold area in the canvas's top-left corner until the
  // main menu carries it.
  engine::Guarded("developer console start-up", nullptr, [&] { devconsole::DevConsole::Install(app.GetWorld(), &canvas); });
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
