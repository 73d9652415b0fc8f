/*
 * Plays the advisory help as one timed sequence. Show draws three answers, turns touches off and
 * queues an introduction followed by a callback and a pause for each card; the callback hands the
 * card its answer. The sequence carries a tag made from this panel, which is how Clear finds and
 * kills it, and its kill callback turns touches on again. The continue button resumes the
 * countdown and goes through Hide, which clears before it deactivates the panel.
 */
#include "game/AdvisoryPanel.h"

#include <string>
#include <utility>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/PointerInput.h"
#include "game/AdvisoryItem.h"
#include "game/AudioManager.h"
#include "game/EventManager.h"

namespace {

// The introduction before the first card, and the pause after each card.
constexpr double kIntroSound = 4.0;
// With sound the cards come at 4.0, 5.5 and 7.0 seconds and the sequence ends at 8.5; muted they
// come at 0.5, 1.5 and 2.5 and it ends at 3.5.
constexpr double kIntroMuted = 0.5;
constexpr double kCardSound = 1.5;
constexpr double kCardMuted = 1.0;
// R(0, 100) at or below this gives the third advisor the right answer: 51 in 100.
constexpr int kThirdRightBelow = 50;

}  // namespace

AdvisoryPanel::AdvisoryPanel(Setup setup) {
  for (std::size_t i = 0; i < items.size(); ++i) items[i] = setup.items[i];
}

void AdvisoryPanel::Show(const std::any& data) {
  // The pointer form of any_cast gives null instead of throwing when the value is empty or of
  // another type. The type must match exactly, so a plain 64-bit integer is ignored.
  if (const auto* index = std::any_cast<std::int32_t>(&data)) Show(*index);
}

void AdvisoryPanel::Show(std::int32_t index) {
  AudioManager* audio = AudioManager::Instance();
  if (audio) {
    audio->StopAllSounds();
    audio->PlaySound(SoundGame::Sound_TuVan_Start, 0);
  }
  HideAllItems();
  SetInput(false);

  // Read once, so a mute during the play-out does not change its pace. With no audio manager the
  // longer pauses apply.
  const bool muted = audio && audio->IsSoundMuted();
  const std::vector<std::int32_t> answers = GetAnswers(index);
  engine::AnimationSystem& anim = engine::AnimationSystem::Of(GetWorld());
  const std::string tag = engine::AnimationSystem::TagOf(*this);
  anim.KillByTag(tag);
  engine::Sequence sequence = anim.CreateSequence();
  sequence.SetId(tag).AppendInterval(muted ? kIntroMuted : kIntroSound);
  // Each callback holds its answer by value, because the answers vector is gone by the time it
  // runs, and looks its card up only then.
  for (std::size_t i = 0; i < items.size(); ++i) {
    sequence
        .AppendCallback(this,
                        [this, i, answer = answers[i]] {
                          if (AdvisoryItem* item = items[i].Get()) item->Init(answer);
                        })
        .AppendInterval(muted ? kCardMuted : kCardSound);
  }
  // On kill as well as at the end: a play-out cut short must not leave the UI deaf.
  sequence.OnKill(this, [this] { SetInput(true); });
}

void AdvisoryPanel::Hide() {
  Clear();
  GetGameObject().SetActive(false);
}

void AdvisoryPanel::Clear() {
  engine::AnimationSystem::Of(GetWorld()).KillByTag(engine::AnimationSystem::TagOf(*this));
  for (const engine::Ref<AdvisoryItem>& ref : items) {
    if (AdvisoryItem* item = ref.Get()) {
      item->Reset();
      item->GetGameObject().SetActive(false);
    }
  }
}

void AdvisoryPanel::HideAllItems() {
  for (const engine::Ref<AdvisoryItem>& ref : items) {
    if (AdvisoryItem* item = ref.Get()) item->GetGameObject().SetActive(false);
  }
}

// The first entry is right for certain, the second in 1 case of 4. The third is right in 0.51 +
// 0.49 × 0.25, about 63 cases of 100, as its fallback draw can also hit the right answer.
std::vector<std::int32_t> AdvisoryPanel::GetAnswers(std::int32_t index) {
  engine::Random& random = GetWorld().GetRandom();
  std::vector<std::int32_t> answers{index, random.Range(0, 4)};
  answers.push_back(random.Range(0, 100) <= kThirdRightBelow ? index : random.Range(0, 4));
  Shuffle(answers);
  return answers;
}

void AdvisoryPanel::Shuffle(std::vector<std::int32_t>& list) {
  engine::Random& random = GetWorld().GetRandom();
  const int length = static_cast<int>(list.size());
  // Position k is swapped with one from k to the end and then left alone. The upper bound of Range
  // is exclusive, so length itself is not drawn; an empty list is left as it is.
  for (int k = 0; k < length; ++k) {
    std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(random.Range(k, length))]);
  }
}

void AdvisoryPanel::OnPlayButton() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundGame::Sound_Button, 0);
  if (EventManager* events = EventManager::Instance()) events->BroadcastResumeCountdown();
  Hide();
}

void AdvisoryPanel::SetInput(bool on) {
  if (engine::PointerInput* input = RayCaster()) input->SetEnabled(on);
}
