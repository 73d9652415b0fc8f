#include "engine/app/App.h"
#include "engine/core/Guard.h"
#include "engine/ui/UiFactory.h"
#include "game/AudioManager.h"
#include "kit/ads/SAdsDriverCommands.h"
#include "kit/core/SManager.h"
#include "platform/ads/AdsDriverCommands.h"
#include "platform/ads/HouseAds.h"
#include "questions/DataManager.h"

namespace {

// Until the game's own start-up exists: a root canvas for the kit's popup container,
// the kit first, then the data (first-start switches, the question database), then
// the sound, so that the app plays the music rotation. A manager that fails to start
// is logged and the others still start.
void StartManagers(engine::App& app) {
  engine::UiFactory::CreateCanvas(app.GetWorld());
  // The advertising libraries the kit's ad networks talk to.
  platform::HouseAds::Install(app.GetWorld());
  engine::Guarded("kit manager start-up", nullptr, [] {
    if (Pelikit::SManager* kit = Pelikit::SManager::Instance()) kit->Init(false);
  });
  engine::Guarded("data manager start-up", nullptr, [] {
    if (DataManager* data = DataManager::Instance()) data->Init(false);
  });
  engine::Guarded("audio manager start-up", nullptr, [] {
    if (AudioManager* audio = AudioManager::Instance()) audio->Init(false);
  });
}

// The driver commands of the advertising libraries and of the kit's ads manager.
void AddCommands(engine::App& app) {
  platform::AdsDriverCommands::Add(app.Driver(), app.GetWorld());
  Pelikit::SAdsDriverCommands::Add(app.Driver());
}

}  // namespace

int main(int argc, char** argv) { return engine::App::Main(argc, argv, StartManagers, AddCommands); }
