/*
 * Keeps one callback group per event type in a fixed array and routes registration, removal and
 * delivery to the group the type indexes. A group is made by the first registration and stays,
 * even when emptied, until Clear drops it. Listeners and broadcasters meet only through that
 * array.
 */
#include "kit/core/SListenerManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace Pelikit {
namespace {

// The type must be a declared enumerator, since the array is indexed without a check.
std::size_t Slot(SListenType type) { return static_cast<std::size_t>(type); }

// null, true/false, a number or a string, as the trace writes a payload.
nlohmann::json TraceValue(const SPayload& payload) {
  if (payload.IsBool()) return payload.Bool();
  if (payload.IsInt()) return payload.Int();
  if (payload.IsText()) return payload.Text();
  return nullptr;
}

}  // namespace

void SListenerManager::Register(SListenType type, const SCallback& callback) {
  if (!callback) {
    engine::Log::Error("SListenerManager: an empty callback cannot listen to " + std::string(SListenTypeName(type)));
    return;
  }
  std::shared_ptr<SGroupListenter>& group = listeners[Slot(type)];
  if (!group) group = std::make_shared<SGroupListenter>();
  group->Attach(callback);
}

void SListenerManager::Unregister(SListenType type, const SCallback& callback) {
  if (const std::shared_ptr<SGroupListenter>& group = listeners[Slot(type)]) group->Detach(callback);
}

void SListenerManager::UnregisterAll(const SCallback& callback) {
  for (const std::shared_ptr<SGroupListenter>& group : listeners) {
    if (group) group->Detach(callback);
  }
}

void SListenerManager::Broadcast(SListenType type, const SPayload& payload) {
  // The event is written before delivery, so it stands in the trace even when nobody listens or a
  // callback throws.
  if (engine::Trace::IsOn()) {
    engine::Trace::Emit("bus", {{"type", SListenTypeName(type)}, {"payload", TraceValue(payload)}});
  }
  // Held for the broadcast, so that a Clear from a callback leaves this group intact.
  const std::shared_ptr<SGroupListenter> group = listeners[Slot(type)];
  if (group) group->Broadcast(payload);
}

void SListenerManager::Clear() {
  for (std::shared_ptr<SGroupListenter>& group : listeners) group.reset();
}

const SGroupListenter* SListenerManager::Group(SListenType type) const { return listeners[Slot(type)].get(); }

}  // namespace Pelikit
