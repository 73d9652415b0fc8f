/*
 * Builds one timed sequence that slides the picture in, lights the rows from the last index down
 * to 0 and then zooms the milestones. DoAnimation queues callbacks to HighlightItem and ZoomItem;
 * the zooms run beside the sequence as tweens of their own and are tied to it by a shared tag.
 * OnCreate must have stored the resting position before the first run, since both ends of the
 * slide are computed from it.
 */
#include "game/RuleImage.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "game/AudioManager.h"

namespace {

// The children of a row that the ladder lights and zooms.
constexpr std::size_t kHighlight = 0;
constexpr std::size_t kSecondHighlight = 2;
constexpr std::size_t kFirstZoomed = 1;
constexpr std::size_t kLastZoomed = 3;
// The milestone rows (questions 5, 10 and 15), lit and zoomed in this order.
constexpr std::size_t kMilestones[] = {10, 5, 0};
// How far right of its resting place the picture starts, and how long it slides.
constexpr float kSlideDistance = 200.0f;
constexpr double kSlideSeconds = 0.5;
constexpr float kZoomScale = 1.2f;

// No audio manager counts as muted, which picks the shorter timings.
bool SoundMuted() {
  AudioManager* audio = AudioManager::Instance();
  return !audio || audio->IsSoundMuted();
}

// Null for a missing row as well as a missing child, so callers can pass a Ref's result straight
// in.
engine::GameObject* ChildOf(engine::GameObject* row, std::size_t index) {
  return row && index < row->ChildCount() ? row->Child(index) : nullptr;
}

void SetChildActive(engine::GameObject* row, std::size_t index, bool active) {
  if (engine::GameObject* child = ChildOf(row, index)) child->SetActive(active);
}

void SetUnitScale(engine::GameObject& object) { object.GetTransform().localScale = {1.0f, 1.0f, 1.0f}; }

}  // namespace

RuleImage::RuleImage(std::vector<engine::GameObject*> rows) {
  items.reserve(rows.size());
  for (engine::GameObject* row : rows) items.emplace_back(row);
}

void RuleImage::OnCreate() {
  ResetAllItems();
  posXDefault = GetGameObject().WorldPosition().x;
}

void RuleImage::ResetAllItems() {
  for (const engine::Ref<engine::GameObject>& item : items) {
    engine::GameObject* row = item.Get();
    SetChildActive(row, kHighlight, false);
    SetChildActive(row, kSecondHighlight, false);
    for (std::size_t index = kFirstZoomed; index <= kLastZoomed; ++index) {
      if (engine::GameObject* child = ChildOf(row, index)) SetUnitScale(*child);
    }
  }
}

void RuleImage::Show(engine::Delegate<> onDone) {
  GetGameObject().SetActive(true);
  DoAnimation(std::move(onDone));
}

void RuleImage::DoAnimation(engine::Delegate<> onDone) {
  engine::GameObject& picture = GetGameObject();
  engine::Vector3 start = picture.WorldPosition();
  // Measured from the stored rest, not the current position, so a restart in mid-slide does not
  // push the picture further right: a rest at 100 starts at 300 each time.
  start.x = posXDefault + kSlideDistance;
  picture.SetWorldPosition(start);

  engine::AnimationSystem& anim = engine::AnimationSystem::Of(GetWorld());
  const std::string tag = Tag();
  anim.KillByTag(tag);
  // A sequence killed just now may have hidden the picture on its way out.
  picture.SetActive(true);

  // Read once here, so a mute during the run leaves the ladder's pace alone. With 15 rows there
  // are 20 steps after the slide: 0.5 + 20 * 0.3 = 6.5 s, or 3.5 s muted.
  const double step = StepTime();
  engine::Sequence ladder = anim.CreateSequence();
  ladder.SetId(tag).SetTarget(this).Append(engine::TransformTweens::MoveX(picture, posXDefault, kSlideSeconds));
  // The index is unsigned, so it is tested before the decrement: 15 rows run 14 to 0, and an empty
  // list runs nothing.
  for (std::size_t row = items.size(); row-- > 0;) {
    ladder.AppendCallback(this, [this, row] { HighlightItem(row); }).AppendInterval(step);
  }
  ladder.AppendInterval(step);
  for (std::size_t row : kMilestones) {
    ladder.AppendCallback(this, [this, row] {
      HighlightItem(row);
      ZoomItem(row);
    });
    ladder.AppendInterval(step);
  }
  // With the step before it this leaves 0.6 s after the last zoom starts (0.3 s muted), enough for
  // its 0.5 s (0.2 s) to finish before the picture is hidden.
  ladder.AppendInterval(step);
  ladder.OnKill(this, [this, onDone = std::move(onDone)] {
    onDone.CallIfAlive();
    GetGameObject().SetActive(false);
  });
}

void RuleImage::Hide() { engine::AnimationSystem::Of(GetWorld()).KillByTag(Tag()); }

void RuleImage::HideAllItems() {
  for (const engine::Ref<engine::GameObject>& item : items) SetChildActive(item.Get(), kHighlight, false);
}

void RuleImage::HighlightItem(std::size_t row) {
  if (row >= items.size()) return;
  HideAllItems();
  SetChildActive(items[row].Get(), kHighlight, true);
  SetChildActive(items[row].Get(), kSecondHighlight, true);
}

void RuleImage::ZoomItem(std::size_t row) {
  if (row >= items.size()) return;
  // A zoom of 0.5 s outlasts the 0.3 s step, so the next milestone starts while this one still
  // grows.
  const double seconds = SoundMuted() ? 0.2 : 0.5;
  engine::AnimationSystem& anim = engine::AnimationSystem::Of(GetWorld());
  const std::string tag = Tag();
  for (std::size_t index = kFirstZoomed; index <= kLastZoomed; ++index) {
    engine::GameObject* child = ChildOf(items[row].Get(), index);
    if (!child) continue;
    engine::Tween zoom = engine::TransformTweens::Scale(*child, kZoomScale, seconds);
    // The kill handler snaps the child back to 1.0 at once; there is no tween down.
    zoom.OnKill(child, [child] { SetUnitScale(*child); });
    anim.Play(std::move(zoom)).SetId(tag);
  }
}

bool RuleImage::IsAnimating() const { return engine::AnimationSystem::Of(GetWorld()).IsRunning(Tag()); }

double RuleImage::StepTime() { return SoundMuted() ? 0.15 : 0.3; }

std::string RuleImage::Tag() const { return engine::AnimationSystem::TagOf(GetGameObject()); }
