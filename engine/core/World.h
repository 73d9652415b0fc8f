#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/FramePhase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Keyboard.h"
#include "engine/core/Pointer.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Screen.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"

namespace engine {

// The scene, its clock and the frame loop. One World exists at a time; it is
// the engine's own singleton, reachable as World::Current() for the calls the
// system makes without a context ("find the object named X").
//
// Lifecycle of a component, written down once here:
//   OnCreate   when added, active or not;
//   OnEnable   when it is enabled and its object becomes active in hierarchy
//              (parents before children);
//   Start      once, in the first frame after its first OnEnable, before Update;
//   Update     every frame while enabled;
//   OnDisable  when it stops being enabled or active (children first, in
//              reverse order); the object's routines are dropped with it;
//   OnDestroy  at the end of the frame in which Destroy was called.
// Every hook is guarded: an exception is logged with its origin and the frame goes on.
class World {
 public:
  explicit World(std::uint64_t seed = Random::RandomSeed());
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  // Destroys every object (OnDisable, OnDestroy), then the services.
  ~World();

  // The live world; none outside its lifetime.
  static World* Current();

  // Objects ------------------------------------------------------------------
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // Deferred to the end of the frame; the object and its subtree go.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  // Destroys, at the end of this frame, every root not kept across scenes.
  void UnloadScene();
  std::size_t RootCount() const { return roots.size(); }
  GameObject* Root(std::size_t index) const { return roots[index].get(); }

  // The first active object whose name is `nameOrPath`, or whose path ends in
  // it ("panel/btnPlay"), in depth-first order from the first root.
  GameObject* Find(std::string_view nameOrPath) const;

  // The first T on an object active in hierarchy (any object when asked).
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& root : roots) {
      if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    for (const auto& root : roots) root->GetComponentsInChildren(found, includeInactive);
    return found;
  }

  // Frame loop -----------------------------------------------------------------
  // Runs one frame of `realSeconds` (scaled by the time scale for game time).
  void Step(double realSeconds);
  // Registers a system hook run once a frame in `phase`, in order of registration.
  void AddFrameHook(FramePhase phase, std::function<void()> hook);
  // Application events, to every enabled component.
  void SendApplicationFocus(bool hasFocus);
  void SendApplicationPause(bool paused);

  // Services of the engine -------------------------------------------------------
  const Time& GetTime() const { return time; }
  void SetTimeScale(double scale) { time.timeScale = scale; }
  void SetTargetFrameRate(int fps) { time.targetFrameRate = fps; }
  void SetVSyncCount(int count) { time.vSyncCount = count; }
  Random& GetRandom() { return random; }
  // The date and time of day the game sees (moved by the driver's `clock +S`).
  WallClock& GetWallClock() { return wallClock; }
  const WallClock& GetWallClock() const { return wallClock; }
  Keyboard& GetKeyboard() { return keyboard; }
  Pointer& GetPointer() { return pointer; }
  Screen& GetScreen() { return screen; }
  RoutineScheduler& Routines() { return routines; }
  TemplateRegistry& Templates() { return templates; }
  // Builds a template copy; none for an unknown path.
  GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr) {
    return templates.Instantiate(*this, path, parent);
  }

  // Other engine systems (preferences, web, drawing) live here for the life of
  // the world and are found by type. Destroyed after the scene, newest first.
  template <class T>
  T& AddService(std::unique_ptr<T> service) {
    T& raw = *service;
    services.push_back({std::type_index(typeid(T)), std::shared_ptr<void>(std::move(service))});
    return raw;
  }
  template <class T>
  T* GetService() const {
    for (const auto& entry : services) {
      if (entry.type == std::type_index(typeid(T))) return static_cast<T*>(entry.object.get());
    }
    return nullptr;
  }

 private:
  friend class GameObject;
  friend class Component;

  struct ServiceEntry {
    std::type_index type;
    std::shared_ptr<void> object;
  };

  void EnableComponent(Component& component);
  void DisableComponent(Component& component);
  void RunStarts();
  void RunUpdates();
  // Calls `visit` on each component enabled when the walk began. Walks nest (an
  // Update may send a focus event); the list is compacted only outside all of them.
  template <class Visit>
  void WalkUpdateList(Visit visit);
  void CompactUpdateList();
  void RunHooks(FramePhase phase);
  void ProcessDestroys();
  void DestroyNow(GameObject& object);
  void DestroyNow(Component& component);
  void RunDestroyHooks(GameObject& object);
  void ForgetComponent(Component& component);

  Time time;
  WallClock wallClock;
  Random random;
  Keyboard keyboard;
  Pointer pointer;
  Screen screen;
  RoutineScheduler routines{time};
  TemplateRegistry templates;
  std::vector<std::unique_ptr<GameObject>> roots;
  std::vector<Component*> updateList;
  std::size_t updateHoles = 0;
  std::size_t walkDepth = 0;
  std::vector<Component*> startQueue;
  std::vector<Ref<GameObject>> destroyObjects;
  std::vector<Ref<Component>> destroyComponents;
  std::deque<std::pair<FramePhase, std::function<void()>>> hooks;
  std::vector<ServiceEntry> services;
};

}  // namespace engine
