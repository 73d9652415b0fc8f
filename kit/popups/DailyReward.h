#pragma once

#include <any>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/core/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "kit/core/SPayload.h"
#include "kit/popups/SDKBasePopup.h"

namespace engine {
class PreferenceStore;
class Sprite;
class World;
}  // namespace engine

namespace Pelikit {

// A random amount once per reward interval (6 h unless the template says otherwise),
// then a bonus amount for watching a rewarded video. While the next reward is not due
// the daily panel counts down to it. The amounts are revealed by the GetRewardPopup on
// `pReward` and leave as FINISHED_DAILY_REWARD when the player claims them.
//
// The state lives in the preference store: " PLAY_PREF_DAILY_TIME" holds the next
// reward's moment in the 64-bit local date-time form (see WallClock), missing, empty or
// unreadable meaning due now; " PLAY_PREF_DAILY_TIME_VIDEO_ADS" is 1 once the bonus of
// the interval has been asked for. Moments come from the World's wall clock.
//
// The popup works whenever its object is active, hidden or not: the frame update keeps
// the panels and the countdown current, and it hears rewarded-video outcomes while
// enabled. Main thread only.
class DailyReward : public SDKBasePopup {
 public:
  using TimePoint = engine::WallClock::TimePoint;

  // The parts, under the popup's object.
  struct Parts {
    engine::Button* btnDaily = nullptr;  // claims the daily reward
    engine::Button* btnVideo = nullptr;  // asks for the video bonus
    engine::Button* btnClose = nullptr;  // hides the popup
    engine::Label* lblDaily = nullptr;   // the daily panel's text, or the countdown
    engine::Label* lblVideo = nullptr;   // the video-bonus panel's text
    engine::GameObject* pReward = nullptr;  // carries the GetRewardPopup
    engine::GameObject* pDaily = nullptr;
    engine::GameObject* pVideoAds = nullptr;
    engine::Image* imgBox = nullptr;  // the gift box shown on the popup
    std::vector<std::shared_ptr<engine::Sprite>> sprBoxes;  // pictures for imgBox
  };

  int rewardIntervalHours = 6;
  int rewardIntervalMinutes = 0;
  int rewardIntervalSeconds = 0;
  int minRewardValue = 20;
  int maxRewardValue = 50;

  explicit DailyReward(Parts parts);

  // Moves the popup to the last place among its siblings, then the base Init.
  void Init() override;
  // The base Show; the panel of the moment is set up afresh.
  void Show(const std::any& data) override;
  // The base Hide, then stops the labels' animations.
  void Hide() override;

  // The stored next-reward moment; now when none (or an unreadable one) is stored.
  TimePoint GetNextRewardTime() const;
  TimePoint NextRewardTime() const { return GetNextRewardTime(); }
  // NextRewardTime minus now.
  std::chrono::nanoseconds TimeUntilReward() const;
  // TimeUntilReward is not positive.
  bool CanRewardNow() const;
  // " PLAY_PREF_DAILY_TIME_VIDEO_ADS" is 1 / set to 1 or 0.
  bool IsWatchVideoAds() const;
  void SetWatchVideoAds(bool isWatch);
  // Stores now plus the interval.
  void ResetNextRewardTime();
  // Writes `time` under " PLAY_PREF_DAILY_TIME" and saves the store at once.
  void StoreNextRewardTime(TimePoint time);
  // Uniform in [minRewardValue, maxRewardValue], both included.
  int GetRandomReward();

  // Click sound; when due: the next moment stored, the video flag cleared, and an
  // amount revealed (followed by an interstitial request).
  void OnButtonReward();
  // Click sound; with a rewarded video ready, the flag set, "s_reward_video" and the
  // video shown under VIDEO_REWARDED_CODE_DAILY; else a toast that it is not loaded.
  void OnButtonVideo();
  // Click sound, hidden.
  void OnButtonClose();
  // A true outcome of the daily video reveals a bonus amount; the next moment stays.
  void OnListen_RewardedVideo(const SPayload& v);

  // The wiggle of `target` about `pos`, for ever, tagged with the target's id.
  void DoAnimationReward(engine::Label& target, engine::Vector3 pos);
  // Ends the wiggle and brings the daily panel (with its countdown) back.
  void WaitToReward();

  // The countdown text for `left`: hours (whole days dropped), minutes and seconds, two
  // digits each, in English when `english`.
  static std::string CountdownText(std::chrono::nanoseconds left, bool english);
  // Whether a daily reward is due in `world`'s preferences (for a "gift waiting" mark).
  static bool IsRewardDue(engine::World& world);
  // The moment a stored " PLAY_PREF_DAILY_TIME" text holds; none for an empty or
  // unreadable one.
  static std::optional<TimePoint> ParseMoment(std::string_view text);
  // The span from `now` to the moment stored as `text`; zero when it holds none.
  static std::chrono::nanoseconds TimeUntil(std::string_view text, TimePoint now);

 protected:
  // Names the object "SDK_DAILY_REWARD", notes the labels' resting places and the
  // daily text, binds the buttons, hides the video button and the reveal, and picks a
  // gift picture.
  void OnCreate() override;
  // Listens for rewarded-video outcomes.
  void OnEnable() override;
  void OnDisable() override;
  // The panel of the moment (see the class comment).
  void Update() override;

 private:
  engine::PreferenceStore* Preferences() const;
  TimePoint Now() const;
  void Reveal(bool showAds);
  void KillLabelAnimations();

  engine::Ref<engine::Button> btnDaily;
  engine::Ref<engine::Button> btnVideo;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Label> lblDaily;
  engine::Ref<engine::Label> lblVideo;
  engine::Ref<engine::GameObject> pReward;
  engine::Ref<engine::GameObject> pDaily;
  engine::Ref<engine::GameObject> pVideoAds;
  engine::Ref<engine::Image> imgBox;
  std::vector<std::shared_ptr<engine::Sprite>> sprBoxes;
  engine::Vector3 posText;
  engine::Vector3 posText_Video;
  bool isRunningAni = false;
  // Whether the panel set up while isRunningAni is the due one.
  bool runningDue = false;
  engine::Sequence mySeq;
  std::string defaultText;
};

}  // namespace Pelikit
