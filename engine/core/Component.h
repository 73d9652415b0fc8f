#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

class GameObject;
class World;

// Behaviour attached to a scene object. The engine calls the hooks below in the
// order the World documents; a subclass overrides the ones it needs and never
// has to call the base for bookkeeping. Owned by its GameObject.
class Component : public Object {
 public:
  ~Component() override;

  GameObject& GetGameObject() const { return *gameObject; }
  World& GetWorld() const;
  // The name of the object the component sits on.
  const std::string& Name() const;

  // The component's own switch; it runs only while also active in hierarchy.
  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  // True between its enable and disable hooks.
  bool IsActiveAndEnabled() const { return live; }
  bool HasStarted() const { return started; }

  // What the driver's dump shows beside the object's name (a label's text).
  virtual std::string DumpText() const { return {}; }

  // Starts a routine owned by this component; it runs at once up to its first
  // wait. Refused with a warning while the object is inactive. Returns 0 when
  // the routine did not outlive its first step.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Calls `onComplete` once, `seconds` of game time from now, unless this
  // object is deactivated or destroyed first.
  RoutineId DelayToHandle(double seconds, std::function<void()> onComplete);

 protected:
  Component() = default;

  virtual void OnCreate() {}   // once, when added, even on an inactive object
  virtual void OnEnable() {}   // on becoming enabled and active in hierarchy
  virtual void Start() {}      // once, before its first Update
  virtual void Update() {}     // every frame while enabled, after Start
  virtual void OnDisable() {}  // on ceasing to be enabled and active in hierarchy
  virtual void OnDestroy() {}  // once, when destroyed (after OnDisable)
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}

 private:
  friend class GameObject;
  friend class World;
  friend class RoutineScheduler;

  static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

  GameObject* gameObject = nullptr;
  bool enabled = true;
  bool live = false;
  bool started = false;
  bool startQueued = false;
  bool destroyQueued = false;
  std::size_t routineCount = 0;
  std::size_t updateSlot = kNoSlot;
};

}  // namespace engine
