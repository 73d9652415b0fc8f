#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "kit/core/SBaseElement.h"

namespace engine {
class Sprite;
}

namespace Pelikit {

// The reveal of a reward amount, a child of the daily reward popup: the gift box
// shakes for 2 s, bursts, and gives way to a number that counts up to the amount;
// then the congratulations, the rays and the claim button show. Claiming broadcasts
// FINISHED_DAILY_REWARD with the amount and closes the reveal.
class GetRewardPopup : public SBaseElement {
 public:
  // The parts, under the popup's object.
  struct Parts {
    engine::GameObject* animatedGiftBox = nullptr;  // the shaking box, with an image
    engine::GameObject* congratsText = nullptr;
    engine::GameObject* sunburst = nullptr;
    engine::GameObject* reward = nullptr;  // the amount's display; pops when the count ends
    engine::Label* rewardText = nullptr;
    engine::Button* btnClaim = nullptr;
  };

  explicit GetRewardPopup(const Parts& parts);

  // Nothing.
  void Init() override;
  void Show(const std::any& data) override;
  void Clear() override;
  // Unless the reveal runs: hides the claim button and deactivates the popup's object.
  void Hide() override;

  // Unless a reveal runs: puts `sprBox` on the box, plays the unboxing sound and starts
  // the reveal of `rewardValue`. Records "s_reward_show", with "_add" after a daily
  // claim (`showAds`), in every case.
  void Show(std::int32_t rewardValue, std::shared_ptr<engine::Sprite> sprBox, bool showAds);
  // The reveal, on game time (see the class comment); at its end, through the kit's
  // main-thread queue, the reward sound and, after a daily claim, an interstitial
  // subject to the ads manager's frequency.
  engine::Routine CRPlayRewardAnim(std::int32_t rewardValue, bool showAds);
  // Click sound, FINISHED_DAILY_REWARD with the amount revealed, the popup's object
  // deactivated, "s_reward_claim".
  void OnButtonClaim();

  // The reveal runs.
  bool IsRewarding() const { return isRewarding; }
  // The amount last revealed; -1 before the first.
  std::int32_t CacheValue() const { return cacheValue; }

 protected:
  // Names the object "SDK_REWARD_POPUP", hides the claim button and binds it.
  void OnCreate() override;

 private:
  void SetActive(const engine::Ref<engine::GameObject>& part, bool value);
  void PopReward();

  engine::Ref<engine::GameObject> animatedGiftBox;
  engine::Ref<engine::GameObject> congratsText;
  engine::Ref<engine::GameObject> sunburst;
  engine::Ref<engine::GameObject> reward;
  engine::Ref<engine::Label> rewardText;
  engine::Ref<engine::Button> btnClaim;
  bool isRewarding = false;
  std::int32_t cacheValue = -1;
};

}  // namespace Pelikit
