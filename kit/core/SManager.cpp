/*
 * Carries work from any thread to the main thread and brings the kit up. Callers' actions are
 * wrapped as routines and put on one process-wide queue, which Update empties each frame. Start-up
 * readies the bus and configuration before reading force-update mode.
 */
#include "kit/core/SManager.h"

#include <future>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "kit/core/SDataManager.h"
#include "kit/core/SListenerManager.h"

namespace Pelikit {

SMainThreadQueue& SManager::ExecutionQueue() {
  static SMainThreadQueue queue;
  return queue;
}

SDataModel* SManager::Data() const {
  SDataManager* manager = SDataManager::Instance();
  return manager ? manager->Data() : nullptr;
}

void SManager::RunOnMainThread(std::function<void()> action) { Enqueue(ActionWrapper(std::move(action))); }

void SManager::Enqueue(engine::Routine routine) { ExecutionQueue().Enqueue(std::move(routine)); }

// As a coroutine parameter, action is kept in the routine's frame, so it outlives the queueing
// call.
engine::Routine SManager::ActionWrapper(std::function<void()> action) {
  if (action) action();
  co_await engine::NextFrame{};
}

SCompletionHandle SManager::EnqueueAsync(std::function<void()> action) {
  // std::function needs a copyable callable and std::promise is move-only, hence the shared
  // pointer.
  auto outcome = std::make_shared<std::promise<bool>>();
  SCompletionHandle handle(outcome->get_future().share());
  RunOnMainThread([outcome, action = std::move(action)] {
    try {
      if (action) action();
      // An empty action also completes with true; a throw skips this line and reaches the handle
      // instead.
      outcome->set_value(true);
    } catch (...) {
      outcome->set_exception(std::current_exception());
    }
  });
  return handle;
}

bool SManager::IsDoneRated() const {
  SDataManager* manager = SDataManager::Instance();
  return manager && manager->IsRatedApp();
}

bool SManager::IsEN() const {
  const SDataModel* data = Data();
  return !data || data->App.ApplyLang == 1;
}

bool SManager::IsVertical() const {
  const SDataModel* data = Data();
  return data && data->App.IsVertical == 1;
}

std::size_t SManager::QueuedCount() { return ExecutionQueue().Count(); }

void SManager::ResetForTests() {
  SSingleton<SManager>::ResetForTests();
  // The queue is a separate static, so resetting the singleton leaves it filled.
  ExecutionQueue().Clear();
}

void SManager::OnInited() {
  if (SListenerManager* bus = SListenerManager::Instance()) bus->Init(false);
  if (SDataManager* manager = SDataManager::Instance()) manager->Init(false);
  // From here on the kit's lines reach only the logger's subscribers (and the trace).
  engine::Log::SetEnabled(false);
  // Read only after the data manager's Init, which loads it; without data the flag keeps its
  // value.
  const SDataModel* data = Data();
  if (!data) return;
  IsFocreUpdate = data->ForceUpdate.IsOn == 1;
}

void SManager::Update() { ExecutionQueue().Drain(*this); }

}  // namespace Pelikit
