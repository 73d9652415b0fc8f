/*
 * Runs the phone-a-friend help as one chain: Show resets the view and offers the first friends of
 * the list, choosing one starts the call, the end of the phone's shake leads to OnAnswered, and
 * continuing resumes the countdown and hides the panel. The answer waits in `value` from Show
 * until OnAnswered reads it. The dots and the shake are each tagged by the widget they animate, so
 * Clear, which runs on opening and on closing, can stop either one. Widgets are checked before
 * use, and an unset one is skipped.
 */
#include "game/CallPanel.h"

#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerInput.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/AudioManager.h"
#include "game/EventManager.h"
#include "kit/core/SUtil.h"

namespace {

constexpr std::size_t kOffered = 3;
constexpr double kDotStep = 0.5;
// Equals three steps of kDotStep (3 × 0.5 s), so the dots go through one full loop while the phone
// shakes.
constexpr double kCallSeconds = 1.5;
constexpr float kShakeDegrees = 10.0f;
constexpr int kShakeVibrations = 10;
constexpr float kShakeRandomness = 90.0f;

void Play(SoundGame sound) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound, 0);
}

template <class T>
void SetActive(const engine::Ref<T>& widget, bool active) {
  if (T* target = widget.Get()) target->GetGameObject().SetActive(active);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

void SetText(const engine::Ref<engine::Label>& label, std::string text) {
  if (engine::Label* target = label.Get()) target->SetText(std::move(text));
}

}  // namespace

CallPanel::CallPanel(Setup setup)
    : pItems(setup.pItems),
      pCalling(setup.pCalling),
      lblCalling(setup.lblCalling),
      imgPhone(setup.imgPhone),
      lblAnswer(setup.lblAnswer),
      lblGuide(setup.lblGuide),
      btnPlay(setup.btnPlay),
      slots(std::move(setup.slots)) {
  for (engine::GameObject* helper : setup.helperObjs) helperObjs.emplace_back(helper);
}

void CallPanel::Show(std::int32_t ans) {
  value = ans;
  // The empty std::any selects the other overload, which ignores its argument; the answer travels
  // in `value` alone.
  Show(std::any{});
}

void CallPanel::Show(const std::any& /*data*/) {
  Clear();
  // Hide has reshuffled the list since the last use, so the friends shown then may now stand
  // beyond the first three; without this they would stay visible.
  for (const auto& helper : helperObjs) SetActive(helper, false);
  for (std::size_t i = 0; i < kOffered && i < helperObjs.size(); ++i) {
    engine::GameObject* helper = helperObjs[i].Get();
    if (!helper) continue;
    helper->SetActive(true);
    // The slot belongs to the place in the list, not to the friend; a friend without a slot keeps
    // its position.
    if (i < slots.size()) engine::RectTransform::Require(*helper).SetAnchoredPosition(slots[i]);
  }
}

void CallPanel::Hide() {
  Clear();
  Pelikit::SUtil::Shuffle(helperObjs);
  GetGameObject().SetActive(false);
}

void CallPanel::Clear() {
  engine::AnimationSystem& anim = engine::AnimationSystem::Of(GetWorld());
  if (engine::Label* calling = lblCalling.Get()) anim.KillByTag(engine::AnimationSystem::TagOf(*calling));
  // The phone's step shows the answer; a panel closed mid-call must not show it later.
  if (engine::Image* phone = imgPhone.Get()) anim.KillByTag(engine::AnimationSystem::TagOf(*phone));
  SetActive(pItems, true);
  SetActive(pCalling, false);
  SetActive(btnPlay, false);
  SetActive(lblAnswer, false);
  SetActive(lblGuide, true);
}

void CallPanel::Update() {
  engine::GameObject* items = pItems.Get();
  engine::PointerInput* input = RayCaster();
  // ShowCalling switches pItems off, so a key pressed during the call cannot start it again. A
  // scene without pointer input does not block the keys; a disabled one does.
  if (!items || !items->ActiveInHierarchy() || (input && !input->IsEnabled())) return;
  const engine::Keyboard& keys = GetWorld().GetKeyboard();
  for (std::size_t i = 0; i < kOffered && i < helperObjs.size(); ++i) {
    // For i = 0 this accepts "1" and "keypad 1". The index only names the key: whichever friend is
    // chosen, the same call follows.
    const std::string number = std::to_string(i + 1);
    if (keys.IsKeyDown(number) || keys.IsKeyDown("keypad " + number)) {
      OnCallingButton();
      return;
    }
  }
}

void CallPanel::OnCallingButton() {
  Play(SoundGame::Sound_Button);
  ShowCalling();
}

void CallPanel::ShowCalling() {
  SetActive(pItems, false);
  SetActive(pCalling, true);
  SetActive(lblGuide, false);
  engine::AnimationSystem& anim = engine::AnimationSystem::Of(GetWorld());
  if (engine::Label* calling = lblCalling.Get()) {
    const std::string tag = engine::AnimationSystem::TagOf(*calling);
    anim.KillByTag(tag);
    // Loops without end, so it runs until OnAnswered or Clear kills it by its tag.
    anim.CreateSequence()
        .SetId(tag)
        .AppendCallback(this, [this] { SetText(lblCalling, " Đang Gọi."); })
        .AppendInterval(kDotStep)
        .AppendCallback(this, [this] { SetText(lblCalling, " Đang Gọi.."); })
        .AppendInterval(kDotStep)
        .AppendCallback(this, [this] { SetText(lblCalling, " Đang Gọi..."); })
        .AppendInterval(kDotStep)
        .SetLoops(-1);
  }
  Play(SoundGame::Sound_Phone_Beep);
  engine::Image* phone = imgPhone.Get();
  // The answer normally comes from the callback after the shake; with no phone to shake it is
  // shown at once, otherwise the call would never end.
  if (!phone) {
    OnAnswered();
    return;
  }
  const std::string tag = engine::AnimationSystem::TagOf(*phone);
  anim.KillByTag(tag);
  anim.CreateSequence()
      .SetId(tag)
      .Append(engine::TransformTweens::ShakeRotation(phone->GetGameObject(), kCallSeconds, kShakeDegrees,
                                                     kShakeVibrations, kShakeRandomness, engine::ShakeFade::Out))
      .AppendCallback(this, &CallPanel::OnAnswered);
}

void CallPanel::OnAnswered() {
  if (AudioManager* audio = AudioManager::Instance()) audio->StopAllSounds();
  // The dots never finish by themselves and would keep rewriting a hidden label.
  if (engine::Label* calling = lblCalling.Get()) {
    engine::AnimationSystem::Of(GetWorld()).KillByTag(engine::AnimationSystem::TagOf(*calling));
  }
  SetActive(lblAnswer, true);
  SetText(lblAnswer, std::string("Đáp án là\n <size=120> ") + Letter(value) + "</size>");
  SetActive(pCalling, false);
  SetActive(btnPlay, true);
}

void CallPanel::OnContinueButton() {
  Play(SoundGame::Sound_Button);
  if (EventManager* events = EventManager::Instance()) events->BroadcastResumeCountdown();
  Hide();
}

const char* CallPanel::Letter(std::int32_t value) {
  static constexpr const char* kLetters[] = {"A", "B", "C", "D"};
  // 1 gives index 0, "A", and 3 gives index 2, "C"; 4 and all values out of range take the last
  // entry, so the index stays inside the array.
  return value >= 1 && value <= 3 ? kLetters[value - 1] : kLetters[3];
}
