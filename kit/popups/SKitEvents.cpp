/*
 * Turns the popups' events into typed broadcasts on the listener bus, with the name or amount as
 * payload.
 */
#include "kit/popups/SKitEvents.h"

#include "kit/core/SListenerManager.h"

namespace Pelikit {
namespace {

void Broadcast(SListenType type, const SPayload& payload) {
  // Without a bus the event is dropped, so callers need no check.
  if (SListenerManager* bus = SListenerManager::Instance()) bus->Broadcast(type, payload);
}

}  // namespace

void SKitEvents::Record(std::string_view name) { Broadcast(SListenType::ANALYTIS_RECORD, name); }

void SKitEvents::Clicked(std::string_view button) { Broadcast(SListenType::CLICKED_BUTTON, button); }

void SKitEvents::ClaimedReward(std::int32_t amount) { Broadcast(SListenType::FINISHED_DAILY_REWARD, amount); }

}  // namespace Pelikit
