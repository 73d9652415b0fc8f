/*
 * Connects a component to its object's world, which runs the enable hooks and the routines.
 * GameObject::Attach sets the object pointer after construction, so a subclass's constructor
 * cannot use the world yet.
 */
#include "engine/core/Component.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Takes its arguments by value because the coroutine keeps them in its frame across the wait.
Routine Delay(double seconds, std::function<void()> onComplete) {
  co_await WaitSeconds{seconds};
  if (onComplete) onComplete();
}

}  // namespace

Component::~Component() = default;

World& Component::GetWorld() const { return gameObject->GetWorld(); }

const std::string& Component::Name() const { return gameObject->Name(); }

void Component::SetEnabled(bool value) {
  if (enabled == value) return;
  enabled = value;
  // On an inactive object only the flag changes; PropagateActive reads it when the object becomes
  // active.
  if (!gameObject->ActiveInHierarchy()) return;
  if (value) {
    GetWorld().EnableComponent(*this);
  } else {
    GetWorld().DisableComponent(*this);
  }
}

RoutineId Component::StartRoutine(Routine routine) {
  // Asks about the object, not the component, so a disabled component on an active object may
  // still start routines.
  if (!gameObject->ActiveInHierarchy()) {
    Log::Warning("a routine cannot start while '" + gameObject->Path() + "' is inactive");
    return 0;
  }
  return GetWorld().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { GetWorld().Routines().Stop(id); }

void Component::StopAllRoutines() { GetWorld().Routines().StopAll(*this); }

RoutineId Component::DelayToHandle(double seconds, std::function<void()> onComplete) {
  return StartRoutine(Delay(seconds, std::move(onComplete)));
}

}  // namespace engine
