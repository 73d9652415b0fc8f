/*
 * Drives the tutorial through a chain of callbacks: Show starts the voice-over and the ladder
 * picture, the ladder's end calls OnAnimation, and that sequence finally reveals Play. Pressing
 * Play starts a delay that leads to the play screen. Two flags carry state between the calls:
 * isPlayingSound tells Hide that there is sound to stop, and isPlaying blocks further presses
 * until Show clears it. Muted sound shortens the waits, as there is no speech to keep pace with.
 */
#include "game/TutorialPanel.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/AudioManager.h"
#include "game/MainScene.h"
#include "game/RuleImage.h"
#include "questions/DataManager.h"

namespace {

constexpr float kPulseScale = 1.2f;
// The wait before the first icon pulses.
constexpr double kIconsDelay = 1.5;

// Without an audio manager nothing can be heard, so that counts as muted and the short timings
// apply.
bool SoundMuted() {
  AudioManager* audio = AudioManager::Instance();
  return !audio || audio->IsSoundMuted();
}

void PlaySound(SoundGame sound) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound, 0);
}

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

// `object` grows to 1.2 times its size over `seconds` and is set back to unit scale
// when the growth ends or is stopped, so that no icon is left enlarged.
engine::Tween Pulse(engine::GameObject& object, double seconds) {
  engine::GameObject* target = &object;
  return engine::TransformTweens::Scale(object, kPulseScale, seconds).OnKill(target, [target] {
    target->GetTransform().localScale = {1.0f, 1.0f, 1.0f};
  });
}

}  // namespace

TutorialPanel::TutorialPanel(Widgets widgets)
    : imgRule(widgets.imgRule),
      imgFilter(widgets.imgFilter),
      imgCall(widgets.imgCall),
      imgAsk(widgets.imgAsk),
      imgReset(widgets.imgReset),
      btnPlay(widgets.btnPlay),
      btnBack(widgets.btnBack) {}

void TutorialPanel::OnCreate() { SetActive(imgReset.Get(), false); }

void TutorialPanel::Init() {
  // With the picture and both buttons hidden here, Show decides which of them come back.
  SetActive(imgRule.Get(), false);
  if (engine::Button* back = btnBack.Get()) back->GetGameObject().SetActive(false);
  if (engine::Button* play = btnPlay.Get()) play->GetGameObject().SetActive(false);
}

void TutorialPanel::Show(const std::any& /*data*/) {}

void TutorialPanel::Show(bool isPlay) {
  isPlaying = false;
  PlaySound(SoundGame::Sound_Rule);
  isPlayingSound = true;
  if (RuleImage* rule = Rule()) rule->Show(engine::Delegate<>(this, [this] { OnAnimation(true); }));
  if (engine::Button* play = btnPlay.Get()) play->GetGameObject().SetActive(false);
  if (engine::Button* back = btnBack.Get()) back->GetGameObject().SetActive(!isPlay);
  if (DataManager* data = DataManager::Instance()) data->SetDoneTutorial();
}

void TutorialPanel::Hide() {
  if (isPlayingSound) {
    // This stops all sounds, not just the voice-over, so it is done only if Show has run since the
    // last Hide.
    if (AudioManager* audio = AudioManager::Instance()) audio->StopAllSounds();
    isPlayingSound = false;
  }
  // The ladder's end starts the icon sequence, which the kill below then stops.
  if (RuleImage* rule = Rule()) rule->Hide();
  engine::AnimationSystem::Of(GetWorld()).KillByTag(Tag());
}

void TutorialPanel::OnPlayButton() {
  if (isPlaying) return;
  PlaySound(SoundGame::Sound_Ready);
  // Set before the delay starts, so a second press, or Back, during the wait cannot open another
  // screen.
  isPlaying = true;
  DelayToHandle(SoundMuted() ? 0.5 : 3.0, [this] {
    // The leading :: names the class, because inside the panel MainScene is the inherited
    // function.
    if (::MainScene* scene = MainScene()) scene->ShowPlayPanel();
  });
}

void TutorialPanel::OnBackButton() {
  if (isPlaying) return;
  PlaySound(SoundGame::Sound_Button);
  if (::MainScene* scene = MainScene()) scene->ShowMenuPanel();
}

void TutorialPanel::OnAnimation(bool /*isPlay*/) {
  engine::AnimationSystem& anim = engine::AnimationSystem::Of(GetWorld());
  const std::string tag = Tag();
  // A repeated call replaces the running sequence instead of pulsing the same icons twice at once.
  anim.KillByTag(tag);
  const bool muted = SoundMuted();
  const double pulse = muted ? 0.5 : 1.7;
  engine::Sequence icons = anim.CreateSequence();
  // The steps run one after another. With sound and all three icons, Play appears after 1.5 + 3 ×
  // 1.7 + 2.5 = 9.1 s; muted, after 1.5 + 3 × 0.5 + 0.5 = 3.5 s.
  icons.SetId(tag).SetTarget(this).AppendInterval(kIconsDelay);
  for (const engine::Ref<engine::GameObject>& icon : {imgFilter, imgCall, imgAsk}) {
    // A missing icon adds no step, so the next one pulses that much sooner.
    if (engine::GameObject* object = icon.Get()) icons.Append(Pulse(*object, pulse));
  }
  icons.AppendInterval(muted ? 0.5 : 2.5);
  engine::Button* play = btnPlay.Get();
  if (!play) return;
  // Play is activated before its own pulse, which would otherwise run on a hidden button. The
  // reference is read again because this runs seconds later.
  icons.AppendCallback(this, [this] {
    if (engine::Button* button = btnPlay.Get()) button->GetGameObject().SetActive(true);
  });
  icons.Append(Pulse(play->GetGameObject(), muted ? 0.5 : 1.2));
}

RuleImage* TutorialPanel::Rule() const {
  engine::GameObject* picture = imgRule.Get();
  return picture ? picture->GetComponent<RuleImage>() : nullptr;
}

bool TutorialPanel::IsAnimating() const { return engine::AnimationSystem::Of(GetWorld()).IsRunning(Tag()); }

// Starting, stopping and querying the sequence share this tag, taken from the panel's object, so
// they address the same animations.
std::string TutorialPanel::Tag() const { return engine::AnimationSystem::TagOf(GetGameObject()); }
