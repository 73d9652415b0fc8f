#pragma once

#include <any>
#include <string>
#include <string_view>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "kit/core/SCompletionHandle.h"
#include "kit/core/SMainThreadQueue.h"
#include "kit/core/SSingleton.h"
#include "kit/core/models/SDataModel.h"

namespace engine {
class Canvas;
}

namespace Pelikit {

class SBaseElement;
class SGameCenter;
class SNativeMobile;
class SPushNotification;
class SSuggestApp;

// The kit's front door. Init(false) brings up the listener bus and the configuration,
// switches the engine's log output off and makes the popup container; every frame its
// Update drains the main-thread queue, on which any thread may put work. The queue
// drains whether or not Init has run.
//
// The kit's popups and the toast are made from their templates on first use, under the
// container, and reused; a request finds nothing to show while the scene has no canvas
// or the template is missing, and the next request tries again.
class SManager : public SSingleton<SManager> {
 public:
  // The resource folder of the kit's UI resources.
  static constexpr std::string_view PREFABS_PATH = "Pelikit/Prefabs/";

  // The popup container; none until made.
  engine::Ref<engine::GameObject> containerUI;
  // The toast and the four popups, each made on first use; none until then.
  engine::Ref<engine::GameObject> pToast;
  engine::Ref<engine::GameObject> pRate;
  engine::Ref<engine::GameObject> pSuggest;
  engine::Ref<engine::GameObject> pInfo;
  engine::Ref<engine::GameObject> pForce;
  // The daily reward popup, made on first use; none until then.
  engine::Ref<engine::GameObject> pDaily;

  // Set once the rate prompt has been offered in this run.
  bool IsRated = false;
  // A scene setting; not read.
  bool IsTest = false;
  // Force-update mode: set at start-up when ForceUpdate.IsOn is 1.
  bool IsFocreUpdate = false;

  // The configuration (SDataManager's); none when no file yielded one.
  SDataModel* Data() const;

  // The services the start-up attached to this object, as the configuration says: the
  // native services (always, outside force-update mode), the local reminders (PushNoti.IsOn
  // 1) and the leaderboard (GameCenter.IsOn 1 or more). None until attached.
  SNativeMobile* Native() const { return native.Get(); }
  SPushNotification* Noti() const { return noti.Get(); }
  SGameCenter* Center() const { return center.Get(); }
  SSuggestApp* Suggest() const { return suggest.Get(); }

  // Queues `action` to run on the main thread at the next drain, never inside this call;
  // an action whose owner is gone by then is dropped, not called. Any thread; the owner
  // must be alive while the action is made and queued.
  void RunOnMainThread(engine::Delegate<> action);
  // Queues `routine` to be started on this object at the next drain; it runs its first
  // step inside the drain. Any thread.
  void Enqueue(engine::Routine routine);
  // A routine whose first step runs `action` (when given and its owner is alive) and
  // waits one frame, and whose second step ends it.
  static engine::Routine ActionWrapper(engine::Delegate<> action);
  // Queues `action` like RunOnMainThread; the handle completes with true once it has run
  // without failure, with false when it was dropped because its owner had gone, or
  // carries the failure it threw. Any thread.
  SCompletionHandle EnqueueAsync(engine::Delegate<> action);

  // The toast: ShowMessage(text, TIME_DELTA_TOAST, MOVE_DELTA_TOAST).
  void ShowMessage(std::string_view text);
  // The toast: `text` rises by `distance` over `seconds`, then fades out. Nothing in
  // force-update mode.
  void ShowMessage(std::string_view text, double seconds, float distance);
  // The toast "no connection" in the kit's language.
  void ShowDisconnectMessage();
  // The toast "thank you" in the kit's language.
  void ShowThankMessage();

  // The rate prompt, at most once a run: nothing in force-update mode, while the
  // suggestion popup shows, without native services, once offered, or when the app is
  // rated and `force` is false.
  void RateUs(bool force);
  // The rate popup while the prompt has not been offered; once it has, a second request
  // destroys the rate popup instead.
  void ShowRatePopup();
  // The info popup.
  void ShowInfoPopup();
  // The suggestion popup with the suggested-app service's ready app, if there is one.
  void ShowSuggestPopup();
  // The force-update popup, given the configuration's ForceUpdate (none without one).
  void ShowForceUpdate();
  // The daily reward popup ("pDailyReward-en" or "-vn"), over the other popups.
  void ShowDailyReward();
  // Hides every popup in the container; the toast and other elements stay as they are.
  void HideAllPopup();

  // Makes the popup container from "Prefabs/S_Container" as the last child of the root
  // canvas, unless it exists; nothing without a canvas or the template.
  void CreateSDKContainer();
  // The first canvas in the scene; none.
  engine::Canvas* GetRootCanvas() const;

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
  // Registers the kit's templates in the World.
  void OnSingletonCreate() override;
  // Start-up: the bus, the configuration (loaded, one-time switches, start count), the
  // engine log switched off, the popup container, then force-update mode or the device
  // services as configured.
  void OnInited() override;
  // The first frame: starts the ads manager, then (never in force-update mode) has the
  // suggested apps fetch the files for the next start and offers one once the app has
  // been opened often enough, as often as the configuration says.
  void Start() override;
  // Drains the main-thread queue.
  void Update() override;

 private:
  // Made when the class is first used; shared with every thread for the life of the process.
  static SMainThreadQueue& ExecutionQueue();

  // The element in `slot`, made from the template at `path` under the container (and
  // initialised) while the slot is empty; none when it cannot be made.
  SBaseElement* Element(engine::Ref<engine::GameObject>& slot, std::string_view path);
  // Hides the other popups, then shows the one in `slot` with `data`.
  void ShowPopup(engine::Ref<engine::GameObject>& slot, std::string_view path, const std::any& data);
  // Whether the suggestion popup exists and is on screen.
  bool IsSuggestShowing() const;
  // PREFABS_PATH + `name` + "-en" or "-vn" by IsEN.
  std::string LanguageVariant(std::string_view name) const;
  // Attaches the native services, and the reminders, the leaderboard and the suggested
  // apps as `data` says.
  void AttachServices(SDataModel& data);

  // The services of later start-up steps; none until attached.
  engine::Ref<SNativeMobile> native;
  engine::Ref<SPushNotification> noti;
  engine::Ref<SGameCenter> center;
  engine::Ref<SSuggestApp> suggest;
};

}  // namespace Pelikit
