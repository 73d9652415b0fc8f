/*
 * Brings the kit up in two steps and serves its popups. OnInited loads the configuration and leads
 * either to the force-update popup or to the attached services; Start relies on the flag and the
 * services set there when it begins the ads and the suggestions. Work from other threads waits in
 * one static queue until Update drains it. Popup requests share a path: Element finds or makes the
 * object, then ShowPopup hides the others and shows it.
 */
#include "kit/manager/SManager.h"

#include <future>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "kit/ads/SAdsManager.h"
#include "kit/core/SBaseElement.h"
#include "kit/core/SConstant.h"
#include "kit/core/SDataManager.h"
#include "kit/core/SListenerManager.h"
#include "kit/popups/KitTemplates.h"
#include "kit/popups/SContainer.h"
#include "kit/popups/SDKBasePopup.h"
#include "kit/popups/SSuggestApp.h"
#include "kit/popups/SuggestPopupTemplates.h"
#include "kit/popups/ToastMessage.h"
#include "kit/services/SGameCenter.h"
#include "kit/services/SNativeMobile.h"
#include "kit/services/SPushNotification.h"

namespace Pelikit {
namespace {

// The object's T, added when it has none.
template <class T>
T* Attached(engine::GameObject& object) {
  if (T* present = object.GetComponent<T>()) return present;
  return object.AddComponent<T>();
}

}  // namespace

SMainThreadQueue& SManager::ExecutionQueue() {
  // A function-local static is built exactly once, even when several threads make the first call
  // together.
  static SMainThreadQueue queue;
  return queue;
}

SDataModel* SManager::Data() const {
  SDataManager* manager = SDataManager::Instance();
  return manager ? manager->Data() : nullptr;
}

void SManager::RunOnMainThread(engine::Delegate<> action) { Enqueue(ActionWrapper(std::move(action))); }

void SManager::Enqueue(engine::Routine routine) { ExecutionQueue().Enqueue(std::move(routine)); }

// The action is taken by value so that it lives in the coroutine's frame; a reference would dangle
// by the time the drain runs the first step.
engine::Routine SManager::ActionWrapper(engine::Delegate<> action) {
  action.CallIfAlive();
  co_await engine::NextFrame{};
}

SCompletionHandle SManager::EnqueueAsync(engine::Delegate<> action) {
  // A promise cannot be copied, so the closure holds it through a shared pointer. If the closure
  // is destroyed unrun, the promise goes with it and the future reports broken_promise instead of
  // waiting for ever.
  auto outcome = std::make_shared<std::promise<bool>>();
  SCompletionHandle handle(outcome->get_future().share());
  RunOnMainThread({this, [outcome, action = std::move(action)] {
                     try {
                       outcome->set_value(action.CallIfAlive());
                     } catch (...) {
                       // The failure goes to whoever holds the handle and does not escape into the
                       // drain.
                       outcome->set_exception(std::current_exception());
                     }
                   }});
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
  // The queue is static and does not go away with the singleton, so it has to be emptied
  // separately.
  ExecutionQueue().Clear();
}

void SManager::OnSingletonCreate() { KitTemplates::Register(GetWorld()); }

void SManager::OnInited() {
  // The bus comes before the configuration, and both come before the log is switched off below.
  if (SListenerManager* bus = SListenerManager::Instance()) bus->Init(false);
  if (SDataManager* manager = SDataManager::Instance()) manager->Init(false);
  // From here on the kit's lines reach only the logger's subscribers (and the trace).
  engine::Log::SetEnabled(false);
  CreateSDKContainer();
  SDataModel* data = Data();
  // Without a configuration the container exists, but no service is attached and no popup is
  // shown.
  if (!data) return;
  IsFocreUpdate = data->ForceUpdate.IsOn == 1;
  if (IsFocreUpdate) {
    ShowForceUpdate();
    // Leaving here keeps all four service references empty, which is what Native, Noti, Center and
    // Suggest then return.
    return;
  }
  AttachServices(*data);
}

void SManager::AttachServices(SDataModel& data) {
  engine::GameObject& object = GetGameObject();
  native = Attached<SNativeMobile>(object);
  native->Init(&data);
  noti = nullptr;
  if (data.PushNoti.IsOn == 1) {
    noti = Attached<SPushNotification>(object);
    noti->Init(&data.PushNoti);
  }
  if (data.GameCenter.IsOn >= 1) {
    center = Attached<SGameCenter>(object);
    center->Init(&data.GameCenter);
  }
  if (data.Suggest.IsOn == 1) {
    suggest = Attached<SSuggestApp>(object);
    suggest->Init();
  }
}

void SManager::Start() {
  // The ads manager starts in force-update mode too.
  if (SAdsManager* ads = SAdsManager::Instance()) ads->Init(false);
  if (IsFocreUpdate || !suggest) return;
  // The fetch comes before the checks on the start count and the chance, so files are requested
  // even on starts that show no popup.
  suggest->GetRemoteResources();
  const SDataModel* data = Data();
  const SDataManager* manager = SDataManager::Instance();
  if (!data || !manager || manager->GetOpenAppCount() < data->Suggest.OpenAppCount) return;
  // The draw runs from 0 to 99. With ShowFrequency 30 the draws 0 to 29 show the popup, 30 in 100;
  // with 0 none does, and with 100 every draw does.
  if (GetWorld().GetRandom().Range(0, 100) < data->Suggest.ShowFrequency) ShowSuggestPopup();
}

void SManager::Update() { ExecutionQueue().Drain(*this); }

engine::Canvas* SManager::GetRootCanvas() const { return GetWorld().FindObjectOfType<engine::Canvas>(); }

void SManager::CreateSDKContainer() {
  if (containerUI) return;
  engine::Canvas* canvas = GetRootCanvas();
  if (!canvas) return;
  engine::GameObject* container = GetWorld().Instantiate(KitTemplates::kContainer, &canvas->GetGameObject());
  if (!container) return;
  containerUI = container;
  // Last among the canvas's children: the kit's popups draw above the game's screens.
  container->SetAsLastSibling();
  if (auto* element = container->GetComponent<SContainer>()) element->Init();
}

// The path counts only while the slot is empty. Once the object exists, a call with another path,
// such as the other language's, still gets the first one.
SBaseElement* SManager::Element(engine::Ref<engine::GameObject>& slot, std::string_view path) {
  if (!slot) {
    if (!containerUI) CreateSDKContainer();
    if (!containerUI) return nullptr;
    engine::GameObject* made = GetWorld().Instantiate(path, containerUI.Get());
    if (!made) return nullptr;
    // The slot is filled before Init runs, so a request for the same slot from inside Init finds
    // this object and does not make a second.
    slot = made;
    if (auto* element = made->GetComponent<SBaseElement>()) element->Init();
  }
  return slot->GetComponent<SBaseElement>();
}

// The popup is obtained first, so that a failed creation leaves the current popup on screen.
// Hiding must come before showing: the new popup is a child of the container too and would
// otherwise be hidden with the rest.
void SManager::ShowPopup(engine::Ref<engine::GameObject>& slot, std::string_view path, const std::any& data) {
  SBaseElement* popup = Element(slot, path);
  if (!popup) return;
  HideAllPopup();
  popup->Show(data);
}

void SManager::HideAllPopup() {
  engine::GameObject* container = containerUI.Get();
  if (!container) return;
  for (std::size_t i = 0; i < container->ChildCount(); ++i) {
    if (auto* popup = container->Child(i)->GetComponent<SDKBasePopup>()) popup->Hide();
  }
}

void SManager::ShowMessage(std::string_view text) {
  ShowMessage(text, SConstant::TIME_DELTA_TOAST, SConstant::MOVE_DELTA_TOAST);
}

void SManager::ShowMessage(std::string_view text, double seconds, float distance) {
  if (IsFocreUpdate) return;
  const std::string_view path = IsVertical() ? KitTemplates::kToastVertical : KitTemplates::kToastHorizontal;
  // The cast also covers a missing element: a null pointer, or an element of another type, gives
  // null and the message is dropped.
  if (auto* toast = dynamic_cast<ToastMessage*>(Element(pToast, path))) toast->ShowMesage(text, seconds, distance);
}

void SManager::ShowDisconnectMessage() {
  ShowMessage(IsEN() ? "Unable to connect to the internet !" : "Không có kết nối mạng !");
}

void SManager::ShowThankMessage() { ShowMessage(IsEN() ? "Thanks for your support ^^ " : "Cảm ơn bạn nhiều ^^ "); }

void SManager::RateUs(bool force) {
  if (IsFocreUpdate || IsSuggestShowing() || !native || IsRated) return;
  if (IsDoneRated() && !force) return;
  // The native services offer no in-app rating flow on this platform: the kit's popup asks.
  ShowRatePopup();
  // Set only after the call above, because ShowRatePopup reads this flag and would take its
  // destroying branch if it were already true.
  IsRated = true;
}

void SManager::ShowRatePopup() {
  if (!IsRated) {
    ShowPopup(pRate, LanguageVariant("pRate"), {});
    return;
  }
  if (!pRate) return;
  GetWorld().Destroy(pRate.Get());
  // Emptying the slot lets a later request build a fresh popup.
  pRate = nullptr;
}

void SManager::ShowInfoPopup() { ShowPopup(pInfo, LanguageVariant("pInfo"), {}); }

void SManager::ShowSuggestPopup() {
  if (!suggest) return;
  std::optional<SuggestItemModel> ready = suggest->GetReadySuggest();
  if (!ready) return;
  const std::string_view path = IsVertical() ? SuggestPopupTemplates::kVertical : SuggestPopupTemplates::kHorizontal;
  // The model itself is moved into the std::any, so the popup has to ask for exactly
  // SuggestItemModel to get it out.
  ShowPopup(pSuggest, path, std::any(std::move(*ready)));
}

void SManager::ShowDailyReward() { ShowPopup(pDaily, LanguageVariant("pDailyReward"), {}); }

void SManager::ShowForceUpdate() {
  const SDataModel* data = Data();
  // The std::any holds a copy of the section, so the popup's data does not point into the
  // configuration.
  ShowPopup(pForce, LanguageVariant("pForce"), data ? std::any(data->ForceUpdate) : std::any());
}

bool SManager::IsSuggestShowing() const {
  const engine::GameObject* popup = pSuggest.Get();
  const auto* element = popup ? popup->GetComponent<SDKBasePopup>() : nullptr;
  return element && !element->IsHide();
}

// For "pRate" in English this gives "Pelikit/Prefabs/pRate-en".
std::string SManager::LanguageVariant(std::string_view name) const {
  return std::string(PREFABS_PATH) + std::string(name) + (IsEN() ? "-en" : "-vn");
}

}  // namespace Pelikit
