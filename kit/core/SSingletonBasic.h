#pragma once

#include <memory>
#include <mutex>

namespace Pelikit {

// Base of a process-wide singleton that needs no scene object. T must be default
// constructible. The object lives from the first Instance to DestroyInstance; holders
// of the shared handle keep it alive past DestroyInstance, so no caller is left with a
// dangling reference. Instance and DestroyInstance are safe from any thread.
template <class T>
class SSingletonBasic {
 public:
  virtual ~SSingletonBasic() = default;

  // The singleton, made (with no arguments) on first use.
  static std::shared_ptr<T> Instance() {
    Shared& shared = State();
    std::lock_guard lock(shared.singletonLock);
    if (!shared.instance) shared.instance = std::make_shared<T>();
    return shared.instance;
  }

  // Whether the singleton exists; a pure test.
  static bool HasInstance() {
    Shared& shared = State();
    std::lock_guard lock(shared.singletonLock);
    return shared.instance != nullptr;
  }

  // Forgets the singleton; the next Instance makes a new one.
  static void DestroyInstance() {
    Shared& shared = State();
    std::lock_guard lock(shared.singletonLock);
    shared.instance.reset();
  }

  // In the base: sets IsInited to false. Derived singletons give it their meaning.
  virtual void Init() { IsInited = false; }

  bool IsInited = false;

 protected:
  SSingletonBasic() = default;

 private:
  struct Shared {
    std::mutex singletonLock;
    std::shared_ptr<T> instance;
  };

  // Made when T is first used; one per T for the life of the process.
  static Shared& State() {
    static Shared shared;
    return shared;
  }
};

}  // namespace Pelikit
