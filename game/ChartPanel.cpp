/*
 * Shows the audience's poll as bars that grow to random shares. Show switches the pointer input
 * off and, after a delay, Poll deals the shares to the answers still in play and starts one
 * animation per bar through DoAnimationPipe. Each sequence is tagged by its bar, and its kill
 * callback sets the final height, shows the label and switches the input on again, so a bar cut
 * short ends in the same state as one that ran out.
 */
#include "game/ChartPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "game/AudioManager.h"
#include "game/EventManager.h"

namespace {

constexpr double kOpenWaitSound = 1.5;
constexpr double kOpenWaitMuted = 0.3;
constexpr double kBarLead = 1.0;
constexpr double kBarSettle = 1.0;
constexpr double kBarGrowSound = 3.0;
constexpr double kBarGrowMuted = 0.5;

bool IsSoundMuted() {
  const AudioManager* audio = AudioManager::Instance();
  // Without an audio manager the poll counts as muted and uses the shorter times.
  return !audio || audio->IsSoundMuted();
}

void Play(SoundGame sound) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound, 0);
}

engine::Tween Height(engine::RectTransform& rt, float to, double duration) {
  return engine::Tween::Float(
      &rt, [&rt] { return rt.SizeDelta().y; }, [&rt](float h) { rt.SetSizeDelta({rt.SizeDelta().x, h}); }, to,
      duration);
}

}  // namespace

ChartPanel::ChartPanel(std::array<engine::GameObject*, 4> objects) {
  for (std::size_t i = 0; i < items.size(); ++i) items[i] = objects[i];
}

void ChartPanel::Init() { ResetBars(); }

void ChartPanel::Hide() {
  // A poll cut short must not leave the UI untouchable, nor a bar growing behind the panel.
  engine::AnimationSystem& anim = engine::AnimationSystem::Of(GetWorld());
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (engine::RectTransform* bar = Bar(i)) anim.KillByTag(engine::AnimationSystem::TagOf(*bar));
  }
  // Must follow the kills: their callbacks set the final height and show the label, which would
  // undo an earlier reset.
  ResetBars();
  GetGameObject().SetActive(false);
}

void ChartPanel::ResetBars() {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (engine::Label* label = Percent(i)) label->GetGameObject().SetActive(false);
    // Zero is below BarHeight(0) = 8, so an answer with a 0 % share still shows a short bar while
    // one left out of the poll shows none.
    if (engine::RectTransform* bar = Bar(i)) bar->SetSizeDelta({bar->SizeDelta().x, 0.0f});
  }
}

void ChartPanel::Show(std::int32_t index, const std::vector<std::int32_t>& listHelped) {
  const bool muted = IsSoundMuted();
  if (AudioManager* audio = AudioManager::Instance()) audio->StopAllSounds();
  Play(SoundGame::Sound_Help_Audience);
  SetInput(false);
  // The list is captured by copy, because the caller's vector may be gone when the delay ends.
  DelayToHandle(muted ? kOpenWaitMuted : kOpenWaitSound, [this, index, listHelped] { Poll(index, listHelped); });
}

void ChartPanel::Poll(std::int32_t index, std::vector<std::int32_t> listHelped) {
  Play(SoundGame::Sound_HelpGuest);
  std::vector<std::int32_t> candidates;
  for (std::int32_t answer = 0; answer < 4; ++answer) {
    if (std::ranges::find(listHelped, answer) == listHelped.end()) candidates.push_back(answer);
  }
  const std::array<std::int32_t, 4> shares = GetListPercent();
  auto grow = [this](std::int32_t answer, std::int32_t share) {
    if (engine::RectTransform* bar = Bar(static_cast<std::size_t>(answer))) {
      DoAnimationPipe(static_cast<float>(share), *bar);
    }
  };
  // Removes the answer it draws, so no answer gets two shares. `candidates` must not be empty
  // here; the checks below see to that.
  auto take = [this, &candidates] {
    const auto at = candidates.begin() + Draw(0, static_cast<int>(candidates.size()));
    const std::int32_t answer = *at;
    candidates.erase(at);
    return answer;
  };
  grow(index, shares[0]);
  std::erase(candidates, index);
  if (candidates.empty()) return;
  // After a 50:50 one wrong answer is left and takes the whole rest: with 0 and 3 removed, index 1
  // and a first share of 60, answer 2 gets 40.
  grow(take(), listHelped.empty() ? shares[1] : 100 - shares[0]);
  if (!listHelped.empty() || candidates.size() < 2) return;
  grow(take(), shares[2]);
  grow(candidates.front(), shares[3]);
}

std::array<std::int32_t, 4> ChartPanel::GetListPercent() {
  // Upper bounds are exclusive, so each draw leaves at least 1 and the next range is never empty.
  // For example 60, then 25 from 0 to 39, then 10 from 0 to 14, leaves 5.
  const std::int32_t p0 = Draw(51, 100);
  const std::int32_t p1 = Draw(0, 100 - p0);
  const std::int32_t p2 = Draw(0, 100 - p0 - p1);
  return {p0, p1, p2, 100 - p0 - p1 - p2};
}

void ChartPanel::DoAnimationPipe(float value, engine::RectTransform& rt) {
  // Both values are drawn even when the bar takes the plain branch, so each bar uses three random
  // numbers either way.
  const bool up = Draw(0, 2) == 1;
  const float wobble = static_cast<float>(Draw(0, 50));
  const double grow = IsSoundMuted() ? kBarGrowMuted : kBarGrowSound;
  engine::AnimationSystem& anim = engine::AnimationSystem::Of(GetWorld());
  const std::string tag = engine::AnimationSystem::TagOf(rt);
  // Comes before the input is switched off, since killing an earlier sequence of this bar switches
  // it on.
  anim.KillByTag(tag);
  SetInput(false);
  engine::Sequence pipe = anim.CreateSequence();
  pipe.SetId(tag).AppendInterval(kBarLead);
  // Half the bars overshoot or fall short of their share first, then settle on it.
  if (Draw(0, 2) == 1) {
    // For 60 % and a wobble of 30 the bar first goes to 240 + 30 = 270 or 240 - 30 = 210, then
    // settles at 248.
    pipe.Append(Height(rt, 4.0f * value + (up ? wobble : -wobble), grow))
        .Append(Height(rt, BarHeight(value), kBarSettle));
  } else {
    // One leg lasts as long as the other branch's two, so bars started together end together: 1 +
    // 3 + 1 = 5 s with sound, 1 + 0.5 + 1 = 2.5 s muted.
    pipe.Append(Height(rt, BarHeight(value), grow + kBarSettle));
  }
  engine::Ref<engine::RectTransform> bar(&rt);
  pipe.OnKill(this, [this, bar, value] {
    // Done before the bar is checked, so the UI takes touches again even if the bar no longer
    // exists.
    SetInput(true);
    engine::RectTransform* target = bar.Get();
    if (!target) return;
    target->SetSizeDelta({target->SizeDelta().x, BarHeight(value)});
    engine::GameObject* child = target->GetGameObject().ChildCount() > 0 ? target->GetGameObject().Child(0) : nullptr;
    if (engine::Label* label = child ? child->GetComponent<engine::Label>() : nullptr) {
      label->GetGameObject().SetActive(true);
      label->SetText(" " + std::to_string(std::lround(value)) + " %");
    }
  });
}

void ChartPanel::OnOkeButton() {
  Play(SoundGame::Sound_Button);
  if (EventManager* events = EventManager::Instance()) events->BroadcastResumeCountdown();
  Hide();
}

// Gives null when the object, its first child or the component is absent; callers then skip that
// bar.
engine::RectTransform* ChartPanel::Bar(std::size_t item) const {
  engine::GameObject* object = items[item].Get();
  engine::GameObject* bar = object && object->ChildCount() > 0 ? object->Child(0) : nullptr;
  return bar ? bar->GetComponent<engine::RectTransform>() : nullptr;
}

engine::Label* ChartPanel::Percent(std::size_t item) const {
  engine::RectTransform* bar = Bar(item);
  engine::GameObject* label = bar && bar->GetGameObject().ChildCount() > 0 ? bar->GetGameObject().Child(0) : nullptr;
  return label ? label->GetComponent<engine::Label>() : nullptr;
}

int ChartPanel::Draw(int lo, int hiExclusive) { return GetWorld().GetRandom().Range(lo, hiExclusive); }

void ChartPanel::SetInput(bool on) {
  if (engine::PointerInput* input = RayCaster()) input->SetEnabled(on);
}
