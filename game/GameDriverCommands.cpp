/*
 * Gathers four sets of commands on the app's one driver; only the advertising libraries' set is
 * also given the World.
 */
#include "game/GameDriverCommands.h"

#include "engine/app/App.h"
#include "kit/ads/SAdsDriverCommands.h"
#include "kit/popups/SPopupDriverCommands.h"
#include "kit/services/SServicesDriverCommands.h"
#include "platform/ads/AdsDriverCommands.h"

void GameDriverCommands::Add(engine::App& app) {
  platform::AdsDriverCommands::Add(app.Driver(), app.GetWorld());
  Pelikit::SAdsDriverCommands::Add(app.Driver());
  Pelikit::SServicesDriverCommands::Add(app.Driver());
  Pelikit::SPopupDriverCommands::Add(app.Driver());
}
