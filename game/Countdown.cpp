/*
 * Runs a count as an animation sequence on the gauge. Each update of the sequence calls Tick,
 * which takes the frame time off `delta`, rewrites the label and copies the gauge's fill to the
 * child images. The sequence carries the gauge's id as its tag, so starting and stopping kill by
 * tag, and its kill callback hides the object. GetTime reads the number back from the label, so
 * the label's text is state here and not just output.
 */
#include "game/Countdown.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/EventManager.h"

namespace {

// The share of a count in which the number blinks, and the blink's half period.
constexpr double kBlinkShare = 0.35;
constexpr double kBlinkStep = 0.5;

// Whole seconds of `seconds`, counting a value within the engine's margin below a whole
// number as that number, so that fixed frame steps show the second they add up to.
int WholeSeconds(double seconds) { return static_cast<int>(std::trunc(seconds + engine::kTimeEpsilon)); }

}  // namespace

Countdown::Countdown(Setup setup)
    : lblTime(setup.lblTime), imgCircle(setup.imgCircle), normalCl(setup.normalCl), highlightCl(setup.highlightCl) {
  for (engine::Image* image : setup.imgChildren) imgChildren.emplace_back(image);
}

std::string Countdown::Tag() const {
  engine::Image* circle = imgCircle.Get();
  return circle ? engine::AnimationSystem::TagOf(*circle) : std::string();
}

void Countdown::StartCount(float seconds) {
  // Set before Clear, which writes the label from `delta`; the other way round a new count would
  // open with the remainder of the last one.
  dt = seconds;
  delta = seconds;
  Clear();
  engine::AnimationSystem& anim = engine::AnimationSystem::Of(GetWorld());
  engine::Image* circle = imgCircle.Get();
  sequence = anim.CreateSequence();
  // Showing the object is the sequence's first step, so it comes after the kill in Clear, whose
  // callback hides the object.
  sequence.SetId(Tag())
      .SetTarget(circle)
      .AppendCallback(this, [this] { GetGameObject().SetActive(true); })
      .Append(engine::Tween::Float(
          circle, [circle] { return circle->FillAmount(); }, [circle](float fill) { circle->SetFillAmount(fill); },
          0.0f, seconds))
      .OnUpdate(this, &Countdown::Tick)
      .OnKill(this, [this] { GetGameObject().SetActive(false); });
}

void Countdown::Clear() {
  engine::AnimationSystem::Of(GetWorld()).KillByTag(Tag());
  if (engine::Image* circle = imgCircle.Get()) circle->SetFillAmount(1.0f);
  if (engine::Label* label = lblTime.Get()) {
    label->SetText(std::to_string(WholeSeconds(delta)));
    label->SetColor(normalCl);
  }
  countHL = 0.0;
}

void Countdown::Tick() {
  const double frame = GetWorld().GetTime().deltaTime;
  delta -= frame;
  // The count ends when less than one whole second is left, not at zero: a count of 30 reports
  // after just over 29 seconds, and the label keeps its last number.
  if (delta < 1.0 - engine::kTimeEpsilon) {
    SetFillByParent();
    // Killed before the report, so that a failing handler cannot make it report twice.
    sequence.Kill();
    if (EventManager* events = EventManager::Instance()) events->BroadcastOutOfTime();
    return;
  }
  // A count of 30 starts to blink below 30 * 0.35 = 10.5 seconds.
  if (delta < dt * kBlinkShare) {
    countHL += frame;
    setColorHighlightTime();
  }
  if (engine::Label* label = lblTime.Get()) label->SetText(std::to_string(WholeSeconds(delta)));
  SetFillByParent();
}

void Countdown::SetFillByParent() {
  engine::Image* circle = imgCircle.Get();
  if (!circle) return;
  for (const engine::Ref<engine::Image>& child : imgChildren) {
    if (engine::Image* image = child.Get()) image->SetFillAmount(circle->FillAmount());
  }
}

// The excess over the half period is dropped, not carried over: with frames of 0.2 seconds the
// colour changes every 0.6 seconds.
void Countdown::setColorHighlightTime() {
  if (countHL <= kBlinkStep) return;
  if (engine::Label* label = lblTime.Get()) label->SetColor(isNormal ? highlightCl : normalCl);
  countHL = 0.0;
  isNormal = !isNormal;
}

void Countdown::Stop() {
  engine::AnimationSystem::Of(GetWorld()).KillByTag(Tag());
  // Killing a running count has just hidden the object through its callback; a number above zero
  // brings it back.
  if (GetTime() > 0) GetGameObject().SetActive(true);
}

std::int32_t Countdown::GetTime() const {
  engine::Label* label = lblTime.Get();
  if (!label) return 0;
  const std::string& text = label->Text();
  double seconds = 0.0;
  // On text that is not a number from_chars leaves `seconds` at 0, so an unreadable label counts
  // as no time left.
  std::from_chars(text.data(), text.data() + text.size(), seconds);
  return static_cast<std::int32_t>(std::trunc(seconds));
}

void Countdown::PauseCount() { sequence.Pause(); }

void Countdown::UnpauseCount() { sequence.Resume(); }

void Countdown::OnEnable() {
  if (!EventManager::HasInstance()) return;
  EventManager::Instance()->OnResumeCountdown.Subscribe({this, &Countdown::UnpauseCount});
  subscribed = true;
}

void Countdown::OnDisable() {
  // `subscribed` pairs this with a subscription that took place, as the hub may not have existed
  // when the object was enabled.
  if (!subscribed || !EventManager::HasInstance()) return;
  EventManager::Instance()->OnResumeCountdown.Unsubscribe({this, &Countdown::UnpauseCount});
  subscribed = false;
}
