#pragma once

#include <atomic>
#include <mutex>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "kit/core/SLogger.h"
#include "kit/core/STypeName.h"

namespace Pelikit {

// Base of a process-wide manager that lives as a component on a scene object. T is the
// concrete component type (it derives from SSingleton<T>).
//
// A singleton comes into being either placed in the scene with AlreadyCreated set (it
// initialises itself when created), or on the first Instance / HasInstance (it waits for
// an explicit Init). Once any object of T has been destroyed, Instance answers none for
// the rest of the process, so that nothing re-makes a manager during shutdown.
//
// The framework's creation and destruction steps run first, then the empty hooks
// OnSingletonCreate / OnSingletonDestroy that a manager may override.
template <class T>
class SSingleton : public engine::Component {
 public:
  // The singleton. None once an object of T has been destroyed, or without a World.
  // Otherwise the stored one; else the first live T in the scene; else, when the scene
  // holds none, a new T on a new object named after T ("Pelikit.SManager") that survives
  // scene changes (its Init is not called). With two or more T in the scene the first is
  // used and nothing is made. Safe from any thread once the singleton exists; the first
  // lookup searches the scene and belongs on the main thread.
  static T* Instance() {
    Shared& shared = State();
    if (shared.applicationIsQuitting.load(std::memory_order_acquire)) return nullptr;
    std::lock_guard lock(shared.lock);
    if (!shared.instance) shared.instance = Lookup();
    return shared.instance.Get();
  }

  // Not a pure test: makes the singleton through Instance when there is none yet, so it
  // answers true until an object of T has been destroyed, and false from then on (or if
  // there is no World to make it in).
  static bool HasInstance() {
    Shared& shared = State();
    if (!shared.applicationIsQuitting.load(std::memory_order_acquire)) Instance();
    std::lock_guard lock(shared.lock);
    return static_cast<bool>(shared.instance);
  }

  // Adds T to `object` as a singleton placed in the scene ahead of time: the object is
  // renamed after T, T is initialised (Init(false)) and the object survives scene changes.
  static T* AddPlaced(engine::GameObject& object) {
    T* component = object.AddComponent<T>();
    if (!component->AlreadyCreated) {
      component->AlreadyCreated = true;
      component->BecomePlaced();
    }
    return component;
  }

  // Test-only: forgets the singleton of T and its quitting flag, as at process start, so
  // that each test begins clean. No production code calls it.
  static void ResetForTests() {
    Shared& shared = State();
    std::lock_guard lock(shared.lock);
    shared.instance = nullptr;
    shared.applicationIsQuitting.store(false, std::memory_order_release);
  }

  // Set on objects placed in the scene ahead of time (see AddPlaced).
  bool AlreadyCreated = false;

  // Whether Init has run.
  bool IsInited() const { return isInited; }

  // Runs OnInited when not yet initialised, or when `forceInit` is true.
  void Init(bool forceInit) {
    if (isInited && !forceInit) return;
    isInited = true;
    OnInited();
  }

 protected:
  SSingleton() = default;

  // The manager's start-up work; empty in the base.
  virtual void OnInited() {}
  // After the framework's creation step.
  virtual void OnSingletonCreate() {}
  // After the framework has marked T as quitting.
  virtual void OnSingletonDestroy() {}

  bool isInited = false;

 private:
  struct Shared {
    std::recursive_mutex lock;
    engine::Ref<T> instance;
    std::atomic<bool> applicationIsQuitting{false};
  };

  // Made when T is first used; one per T for the life of the process.
  static Shared& State() {
    static Shared shared;
    return shared;
  }

  // Under the lock: the first live T in the scene, else a new one (see Instance).
  static T* Lookup() {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    T* found = world->FindObjectOfType<T>();
    if (world->FindObjectsOfType<T>().size() >= 2) return found;
    if (found) {
      SLogger::Log(Channel::Pelikit, "[Singleton] Using instance already created: " + found->Name());
      return found;
    }
    engine::GameObject* object = world->CreateObject(STypeName::QualifiedName(typeid(T)));
    object->SetKeepAcrossScenes(true);
    return object->AddComponent<T>();
  }

  void BecomePlaced() {
    GetGameObject().SetName(STypeName::QualifiedName(typeid(T)));
    Init(false);
    GetGameObject().SetKeepAcrossScenes(true);
  }

  void OnCreate() final {
    OnSingletonCreate();
    if (AlreadyCreated) BecomePlaced();
  }

  void OnDestroy() final {
    State().applicationIsQuitting.store(true, std::memory_order_release);
    OnSingletonDestroy();
  }
};

}  // namespace Pelikit
