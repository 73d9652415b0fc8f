#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Routine.h"
#include "kit/core/SCompletionHandle.h"
#include "kit/core/SMainThreadQueue.h"
#include "kit/core/SSingleton.h"
#include "kit/core/models/SDataModel.h"

namespace Pelikit {

// The kit's front door. Init(false) brings up the listener bus and the configuration and
// switches the engine's log output off; every frame its Update drains the main-thread
// queue, on which any thread may put work. The queue drains whether or not Init has run.
class SManager : public SSingleton<SManager> {
 public:
  // The resource folder of the kit's UI resources.
  static constexpr std::string_view PREFABS_PATH = "Pelikit/Prefabs/";

  // Set once the rate prompt has been offered in this run.
  bool IsRated = false;
  // A scene setting; not read.
  bool IsTest = false;
  // Force-update mode: set at start-up when ForceUpdate.IsOn is 1.
  bool IsFocreUpdate = false;

  // The configuration (SDataManager's); none when no file yielded one.
  SDataModel* Data() const;

  // Queues `action` to run on the main thread at the next drain, never inside this call.
  // Any thread.
  void RunOnMainThread(std::function<void()> action);
  // Queues `routine` to be started on this object at the next drain; it runs its first
  // step inside the drain. Any thread.
  void Enqueue(engine::Routine routine);
  // A routine whose first step runs `action` (when given) and waits one frame, and whose
  // second step ends it.
  static engine::Routine ActionWrapper(std::function<void()> action);
  // Queues `action` like RunOnMainThread; the handle completes with true once it has run
  // without failure, or carries the failure it threw. Any thread.
  SCompletionHandle EnqueueAsync(std::function<void()> action);

  // Whether the user has rated the app (SDataManager::IsRatedApp).
  bool IsDoneRated() const;
  // True when there is no configuration or App.ApplyLang is 1.
  bool IsEN() const;
  // True when there is a configuration and App.IsVertical is 1.
  bool IsVertical() const;

  // Routines waiting for the next drain; any thread.
  static std::size_t QueuedCount();

  // Test-only: forgets the singleton (see SSingleton) and drops the queued work unrun. No
  // production code calls it.
  static void ResetForTests();

 protected:
  // Start-up: the bus, the configuration (loaded, one-time switches, start count), the
  // engine log switched off, then force-update mode as configured.
  void OnInited() override;
  // Drains the main-thread queue.
  void Update() override;

 private:
  // Made when the class is first used; shared with every thread for the life of the process.
  static SMainThreadQueue& ExecutionQueue();
};

}  // namespace Pelikit
