/*
 * Plays the reveal of a reward as one routine: shake, burst, count, then the claim button. Show
 * with an amount starts it, and isRewarding keeps a second reveal or a Hide from cutting in until
 * it ends. The routine stores the amount in cacheValue, which OnButtonClaim then announces.
 */
#include "kit/popups/GetRewardPopup.h"

#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "kit/ads/SAdsManager.h"
#include "kit/core/SConstant.h"
#include "kit/manager/SManager.h"
#include "kit/popups/SKitEvents.h"
#include "kit/popups/SKitSounds.h"

namespace Pelikit {
namespace {

// With a step of 0.07 s, two seconds hold at most 29 poses, the last at 1.96 s.
constexpr double kShakeSeconds = 2.0;
constexpr double kShakeStep = 0.07;
constexpr float kShakeDegrees = 10.0f;
constexpr float kShakeScaleLow = 0.9f;
constexpr float kShakeScaleHigh = 1.3f;
constexpr double kBurstSeconds = 0.15;
// The burst's parameter runs over 0.2 s but stops at 0.15 s, three quarters of the way.
constexpr double kBurstSpan = 0.2;
constexpr float kBurstScale = 20.0f;
constexpr double kCountStep = 0.03;
constexpr double kAfterCount = 0.2;
constexpr float kPopScale = 1.2f;
constexpr double kPopStep = 0.15;

}  // namespace

GetRewardPopup::GetRewardPopup(const Parts& parts)
    : animatedGiftBox(parts.animatedGiftBox),
      congratsText(parts.congratsText),
      sunburst(parts.sunburst),
      reward(parts.reward),
      rewardText(parts.rewardText),
      btnClaim(parts.btnClaim) {}

void GetRewardPopup::OnCreate() {
  GetGameObject().SetName(std::string(SConstant::NAME_SDK_REWARD_POPUP));
  if (!btnClaim) return;
  // Hidden until a reveal has finished, since before that there is no amount to claim.
  btnClaim->GetGameObject().SetActive(false);
  btnClaim->onClick.Add(this, &GetRewardPopup::OnButtonClaim);
}

void GetRewardPopup::Init() {}

// The generic Show does nothing, because a reveal needs the amount, the picture and the ad flag
// that the overload below takes.
void GetRewardPopup::Show(const std::any&) {}

void GetRewardPopup::Clear() {}

void GetRewardPopup::Hide() {
  // Refused while the routine runs, so a reveal can't be closed before its amount can be claimed.
  if (isRewarding) return;
  if (btnClaim) btnClaim->GetGameObject().SetActive(false);
  GetGameObject().SetActive(false);
}

void GetRewardPopup::SetActive(const engine::Ref<engine::GameObject>& part, bool value) {
  if (part) part->SetActive(value);
}

// A call during a running reveal drops its amount and picture, but its event is still recorded.
void GetRewardPopup::Show(std::int32_t rewardValue, std::shared_ptr<engine::Sprite> sprBox, bool showAds) {
  if (!isRewarding) {
    engine::Image* box = animatedGiftBox ? animatedGiftBox->GetComponent<engine::Image>() : nullptr;
    if (box) box->SetSprite(std::move(sprBox));
    SKitSounds::Play(GetWorld(), SKitSound::UnboxReward);
    StartRoutine(CRPlayRewardAnim(rewardValue, showAds));
  }
  SKitEvents::Record(showAds ? "s_reward_show_add" : "s_reward_show");
}

engine::Routine GetRewardPopup::CRPlayRewardAnim(std::int32_t rewardValue, bool showAds) {
  engine::World& world = GetWorld();
  // Set before the first co_await, so once the body has started, Hide and further calls to Show
  // are turned away.
  isRewarding = true;
  SetActive(congratsText, false);
  SetActive(reward, false);
  SetActive(sunburst, false);
  if (btnClaim) btnClaim->GetGameObject().SetActive(false);
  // A reveal of nothing shows no number, not the last one.
  if (rewardText) rewardText->SetText({});
  SetActive(animatedGiftBox, true);

  const double shakeStart = world.GetTime().time;
  // The end is judged by game time and not by counting steps, so long frames give fewer poses and
  // not a longer shake.
  while (world.GetTime().time - shakeStart < kShakeSeconds) {
    if (animatedGiftBox) {
      engine::Transform& box = animatedGiftBox->GetTransform();
      // Each pose is set outright and not added to the last, so the tilt stays within 10 degrees
      // either way. The axes are scaled separately, which also squashes the box.
      box.localEulerAngles = {0.0f, 0.0f, world.GetRandom().Range(-kShakeDegrees, kShakeDegrees)};
      engine::Random& random = world.GetRandom();
      const float x = random.Range(kShakeScaleLow, kShakeScaleHigh);
      const float y = random.Range(kShakeScaleLow, kShakeScaleHigh);
      const float z = random.Range(kShakeScaleLow, kShakeScaleHigh);
      box.localScale = {x, y, z};
    }
    co_await engine::WaitSeconds{kShakeStep};
  }

  const double burstStart = world.GetTime().time;
  // The burst grows from whatever scale the last shake left, so the box doesn't jump.
  const engine::Vector3 from = animatedGiftBox ? animatedGiftBox->GetTransform().localScale : engine::Vector3{};
  while (world.GetTime().time - burstStart < kBurstSeconds) {
    // Halfway, at 0.075 s, t is 0.375, and a box that began at scale 1 is at 1 + 19 * 0.375 =
    // 8.125. As t stays below 0.75, that box stays below 15.25 and doesn't reach 20.
    const auto t = static_cast<float>((world.GetTime().time - burstStart) / kBurstSpan);
    if (animatedGiftBox) {
      animatedGiftBox->GetTransform().localScale = {from.x + (kBurstScale - from.x) * t,
                                                    from.y + (kBurstScale - from.y) * t,
                                                    from.z + (kBurstScale - from.z) * t};
    }
    co_await engine::NextFrame{};
  }

  SetActive(animatedGiftBox, false);
  SetActive(reward, true);
  // An amount of 50 takes at least 1.5 s. Zero or less skips the loop and leaves the text blank.
  for (std::int32_t shown = 1; shown <= rewardValue; ++shown) {
    if (rewardText) rewardText->SetText(std::to_string(shown));
    co_await engine::WaitSeconds{kCountStep};
  }
  co_await engine::WaitSeconds{kAfterCount};

  SetActive(congratsText, true);
  SetActive(sunburst, true);
  if (btnClaim) btnClaim->GetGameObject().SetActive(true);
  PopReward();
  // No co_await lies between showing the claim button and these two assignments, so a click can't
  // find the previous amount.
  isRewarding = false;
  cacheValue = rewardValue;
  if (SManager* kit = SManager::Instance()) {
    // showAds is captured by value because the routine's own copy may be gone when the queued call
    // runs. Without a kit, both the sound and the ad are skipped.
    kit->RunOnMainThread({this, [this, showAds] {
                            SKitSounds::Play(GetWorld(), SKitSound::GetReward);
                            if (!showAds) return;
                            if (SAdsManager* ads = SAdsManager::Instance()) ads->ShowInterstitial(true);
                          }});
  }
}

// The display's "Reward" moment: it swells and settles.
void GetRewardPopup::PopReward() {
  engine::GameObject* display = reward.Get();
  if (!display) return;
  const engine::Ref<engine::GameObject> target(display);
  engine::AnimationSystem& animation = engine::AnimationSystem::Of(GetWorld());
  const std::string tag = engine::AnimationSystem::TagOf(*display);
  // An earlier pop is ended first, so two sequences don't drive the same scale.
  animation.KillByTag(tag);
  display->GetTransform().localScale = {1.0f, 1.0f, 1.0f};
  animation.CreateSequence()
      .SetId(tag)
      .SetTarget(display)
      .Append(engine::TransformTweens::Scale(*display, kPopScale, kPopStep))
      .Append(engine::TransformTweens::Scale(*display, 1.0f, kPopStep))
      .OnKill(this, [target] {
        if (target) target->GetTransform().localScale = {1.0f, 1.0f, 1.0f};
      });
}

void GetRewardPopup::OnButtonClaim() {
  SKitSounds::Play(GetWorld(), SKitSound::Button);
  // Announced before the object is deactivated, with the amount the finished reveal stored.
  SKitEvents::ClaimedReward(cacheValue);
  GetGameObject().SetActive(false);
  SKitEvents::Record("s_reward_claim");
}

}  // namespace Pelikit
