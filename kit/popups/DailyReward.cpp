/*
 * Offers a daily reward, then one video bonus, then a countdown to the next reward. Two stored
 * values drive it: the moment the reward falls due and whether the bonus was taken. Update derives
 * the panel from them each frame, and handlers that change them clear isRunningAni so that the
 * panel is set up again. A claim moves the due moment before revealing an amount; a rewarded video
 * comes back through the listener bus and reveals another.
 */
#include "kit/popups/DailyReward.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/World.h"
#include "engine/io/PreferenceStore.h"
#include "kit/ads/SAdsManager.h"
#include "kit/core/SConstant.h"
#include "kit/core/SListenerManager.h"
#include "kit/core/SUtil.h"
#include "kit/manager/SManager.h"
#include "kit/popups/GetRewardPopup.h"
#include "kit/popups/SKitEvents.h"
#include "kit/popups/SKitSounds.h"

namespace Pelikit {
namespace {

// Offsets from the label's resting x, not steps from the last position: a label resting at 100
// moves to 110, then to 80, then back to 100.
constexpr float kWiggleRight = 10.0f;
constexpr float kWiggleLeft = -20.0f;
constexpr double kToastSeconds = 2.0;
constexpr float kToastDistance = 300.0f;

bool IsEnglish() {
  const SManager* kit = SManager::Instance();
  return !kit || kit->IsEN();
}

// Without a store the text is empty, which ParseMoment reads as no moment, so the reward counts as
// due.
std::string StoredText(const engine::PreferenceStore* store) {
  return store ? store->GetText(SConstant::PLAY_PREF_DAILY_TIME) : std::string();
}

// Register and Unregister both take their callback from here, so the owner and method they pass
// are the same.
SCallback Listener(DailyReward* popup) { return {popup, &DailyReward::OnListen_RewardedVideo}; }

}  // namespace

DailyReward::DailyReward(Parts parts)
    : btnDaily(parts.btnDaily),
      btnVideo(parts.btnVideo),
      btnClose(parts.btnClose),
      lblDaily(parts.lblDaily),
      lblVideo(parts.lblVideo),
      pReward(parts.pReward),
      pDaily(parts.pDaily),
      pVideoAds(parts.pVideoAds),
      imgBox(parts.imgBox),
      sprBoxes(std::move(parts.sprBoxes)) {}

void DailyReward::OnCreate() {
  GetGameObject().SetName(std::string(SConstant::NAME_SDK_DAILY_REWARD));
  if (lblDaily) {
    // The resting position and the text are kept before anything changes them: the wiggle moves
    // the label and the countdown overwrites its text.
    posText = lblDaily->GetGameObject().GetTransform().localPosition;
    defaultText = lblDaily->Text();
  }
  if (lblVideo) posText_Video = lblVideo->GetGameObject().GetTransform().localPosition;
  if (btnDaily) btnDaily->onClick.Add(this, &DailyReward::OnButtonReward);
  if (btnVideo) {
    // Stays hidden until Update brings up the video panel.
    btnVideo->GetGameObject().SetActive(false);
    btnVideo->onClick.Add(this, &DailyReward::OnButtonVideo);
  }
  if (btnClose) btnClose->onClick.Add(this, &DailyReward::OnButtonClose);
  if (pReward) pReward->SetActive(false);
  if (imgBox && !sprBoxes.empty()) {
    // The upper bound is excluded, so three sprites give the indices 0, 1 and 2. An empty list is
    // ruled out above, as it would leave no valid index.
    imgBox->SetSprite(sprBoxes[static_cast<std::size_t>(GetWorld().GetRandom().Range(0, static_cast<int>(sprBoxes.size())))]);
  }
}

void DailyReward::OnEnable() {
  SListenerManager* bus = SListenerManager::Instance();
  if (!bus) return;
  // The popup may be enabled before the kit's start-up has initialised the bus.
  if (!bus->IsInited()) bus->Init(false);
  bus->Register(SListenType::ADS_VIDEO_REWARDED, Listener(this));
}

void DailyReward::OnDisable() {
  if (SListenerManager::HasInstance()) SListenerManager::Instance()->Unregister(SListenType::ADS_VIDEO_REWARDED, Listener(this));
}

void DailyReward::Init() {
  GetGameObject().SetAsLastSibling();
  SDKBasePopup::Init();
}

void DailyReward::Show(const std::any& data) {
  SDKBasePopup::Show(data);
  // Hiding stopped the wiggle; the next frame sets the panel up again.
  isRunningAni = false;
}

void DailyReward::Hide() {
  SDKBasePopup::Hide();
  // The wiggle loops without end, so it would go on moving the labels of a hidden popup.
  KillLabelAnimations();
}

// Kills by tag because mySeq holds only the latest sequence, while either label may have one
// running.
void DailyReward::KillLabelAnimations() {
  engine::AnimationSystem& animation = engine::AnimationSystem::Of(GetWorld());
  if (lblDaily) animation.KillByTag(engine::AnimationSystem::TagOf(*lblDaily));
  if (lblVideo) animation.KillByTag(engine::AnimationSystem::TagOf(*lblVideo));
}

engine::PreferenceStore* DailyReward::Preferences() const { return GetWorld().GetService<engine::PreferenceStore>(); }

DailyReward::TimePoint DailyReward::Now() const { return GetWorld().GetWallClock().Now(); }

DailyReward::TimePoint DailyReward::GetNextRewardTime() const {
  return ParseMoment(StoredText(Preferences())).value_or(Now());
}

std::chrono::nanoseconds DailyReward::TimeUntilReward() const { return TimeUntil(StoredText(Preferences()), Now()); }

bool DailyReward::CanRewardNow() const { return TimeUntilReward().count() <= 0; }

// Answers without a popup, from the World alone. It agrees with CanRewardNow: no moment, an
// unreadable one, or one equal to the present counts as due.
bool DailyReward::IsRewardDue(engine::World& world) {
  const std::optional<TimePoint> next = ParseMoment(StoredText(world.GetService<engine::PreferenceStore>()));
  return !next || *next <= world.GetWallClock().Now();
}

std::optional<DailyReward::TimePoint> DailyReward::ParseMoment(std::string_view text) {
  const std::string_view trimmed = SUtil::Trim(text);
  std::int64_t binary = 0;
  const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), binary);
  // The whole text must be one number that fits 64 bits. " 42 " is trimmed and gives 42; "42x"
  // stops at the x and gives none, as do an empty text and an overflowing number.
  if (trimmed.empty() || error != std::errc() || end != trimmed.data() + trimmed.size()) return std::nullopt;
  return engine::WallClock::FromLocalBinary(binary);
}

std::chrono::nanoseconds DailyReward::TimeUntil(std::string_view text, TimePoint now) {
  // With none stored, the reward is due exactly now.
  const TimePoint next = ParseMoment(text).value_or(now);
  // Stored moments and the clock can be further apart than nanoseconds hold; what counts
  // then is which side the moment is on.
  TimePoint::rep span = 0;
  // The builtin reports overflow, where a plain signed subtraction would be undefined. The result
  // is then the lowest or highest duration, so CanRewardNow still sees the right sign.
  if (__builtin_sub_overflow(next.time_since_epoch().count(), now.time_since_epoch().count(), &span)) {
    return next < now ? std::chrono::nanoseconds::min() : std::chrono::nanoseconds::max();
  }
  return std::chrono::duration_cast<std::chrono::nanoseconds>(TimePoint::duration(span));
}

bool DailyReward::IsWatchVideoAds() const {
  const engine::PreferenceStore* store = Preferences();
  return store && store->GetInt(SConstant::PLAY_PREF_DAILY_TIME_VIDEO_ADS, 0) == 1;
}

void DailyReward::SetWatchVideoAds(bool isWatch) {
  if (engine::PreferenceStore* store = Preferences()) store->SetInt(SConstant::PLAY_PREF_DAILY_TIME_VIDEO_ADS, isWatch ? 1 : 0);
}

void DailyReward::ResetNextRewardTime() {
  // The interval counts from the claim, not from the old due moment. With 24 hours, a reward due
  // at 08:00 and claimed at 10:00 is next due at 10:00.
  const auto interval = std::chrono::hours(rewardIntervalHours) + std::chrono::minutes(rewardIntervalMinutes) +
                        std::chrono::seconds(rewardIntervalSeconds);
  StoreNextRewardTime(Now() + interval);
}

void DailyReward::StoreNextRewardTime(TimePoint time) {
  engine::PreferenceStore* store = Preferences();
  if (!store) return;
  // Written as the decimal text of the local binary form, the format ParseMoment reads back; the
  // two must change together.
  store->SetText(SConstant::PLAY_PREF_DAILY_TIME, std::to_string(engine::WallClock::ToLocalBinary(time)));
  store->Save();
}

// The 1 is added because the upper bound is excluded: for 10 to 20 the call is Range(10, 21), and
// 20 can come up.
int DailyReward::GetRandomReward() { return GetWorld().GetRandom().Range(minRewardValue, maxRewardValue + 1); }

std::string DailyReward::CountdownText(std::chrono::nanoseconds left, bool english) {
  // The cast drops the fraction, so 3725.9 seconds count as 3725 and show as 01:02:05. During the
  // last second before the reward the text reads 00:00:00.
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left).count();
  const long long hours = seconds / 3600 % 24;
  const long long minutes = seconds / 60 % 60;
  const long long rest = seconds % 60;
  char digits[32];
  std::snprintf(digits, sizeof digits, "%02lld:%02lld:%02lld", hours, minutes, rest);
  return std::string(english ? "REWARD IN " : "ĐỢI ") + digits;
}

// Chooses among three states: due shows the daily panel, not due with the bonus untaken shows the
// video panel, and not due with the bonus taken shows the countdown.
void DailyReward::Update() {
  const bool due = CanRewardNow();
  if (due || !IsWatchVideoAds()) {
    // The panel stays while it is the right one; when the reward falls due under the
    // video-bonus panel, the daily panel comes back by itself.
    if (isRunningAni && runningDue == due) return;
    if (pDaily) pDaily->SetActive(due);
    if (pVideoAds) pVideoAds->SetActive(!due);
    if (due && lblDaily) {
      // The countdown may have replaced this text since the panel was last shown.
      lblDaily->SetText(defaultText);
      DoAnimationReward(*lblDaily, posText);
    } else if (!due && lblVideo) {
      // The template's video button shows with its panel.
      if (btnVideo) btnVideo->GetGameObject().SetActive(true);
      DoAnimationReward(*lblVideo, posText_Video);
    }
    isRunningAni = true;
    // Remembers which of the two panels was set up, so that a change in due alone is enough to
    // rebuild it.
    runningDue = due;
    return;
  }
  if (lblDaily) lblDaily->SetText(CountdownText(TimeUntilReward(), IsEnglish()));
  WaitToReward();
}

// Starts the endless wiggle of one label around its resting position; one round takes 1 + 2 + 1 +
// 0.5 = 4.5 seconds.
void DailyReward::DoAnimationReward(engine::Label& target, engine::Vector3 pos) {
  engine::GameObject& object = target.GetGameObject();
  // An earlier wiggle may have been stopped halfway, so the label goes back to its rest first.
  object.GetTransform().localPosition = pos;
  engine::AnimationSystem& animation = engine::AnimationSystem::Of(GetWorld());
  const std::string tag = engine::AnimationSystem::TagOf(target);
  mySeq.Kill();
  animation.KillByTag(tag);
  // The callback holds a Ref and tests it, because the loop may come round after the label's
  // object has gone.
  const engine::Ref<engine::GameObject> moved(&object);
  mySeq = animation.CreateSequence();
  mySeq.SetId(tag)
      .SetTarget(&object)
      .Append(engine::TransformTweens::MoveLocalX(object, pos.x + kWiggleRight, 1.0))
      .Append(engine::TransformTweens::MoveLocalX(object, pos.x + kWiggleLeft, 2.0))
      .Append(engine::TransformTweens::MoveLocalX(object, pos.x, 1.0))
      .AppendCallback(this,
                      [moved, pos] {
                        if (moved) moved->GetTransform().localPosition = pos;
                      })
      .AppendInterval(0.5)
      .SetLoops(-1);
}

void DailyReward::WaitToReward() {
  // Update calls this on every countdown frame. Emptying mySeq below makes the later calls return
  // here, so the panels are switched once.
  if (!mySeq) return;
  mySeq.Kill();
  KillLabelAnimations();
  mySeq = {};
  // The countdown stands still where the daily text rests.
  if (lblDaily) lblDaily->GetGameObject().GetTransform().localPosition = posText;
  if (pVideoAds) pVideoAds->SetActive(false);
  if (pDaily) pDaily->SetActive(true);
}

void DailyReward::OnButtonReward() {
  SKitSounds::Play(GetWorld(), SKitSound::Button);
  // Checked at the press itself, so a second press after a claim has moved the due moment gives
  // nothing.
  if (!CanRewardNow()) return;
  isRunningAni = false;
  // Cleared before the new moment is stored, so that the Save in StoreNextRewardTime comes after
  // both changes. It also opens the video bonus for the new interval.
  SetWatchVideoAds(false);
  ResetNextRewardTime();
  Reveal(true);
}

void DailyReward::OnButtonVideo() {
  SKitSounds::Play(GetWorld(), SKitSound::Button);
  SAdsManager* ads = SAdsManager::Instance();
  if (ads && ads->IsReadyRewarded()) {
    isRunningAni = false;
    // The flag is stored when the video is requested and stays set until the next daily claim.
    SetWatchVideoAds(true);
    SKitEvents::Record("s_reward_video");
    ads->ShowRewardVideo(SConstant::VIDEO_REWARDED_CODE_DAILY);
    return;
  }
  if (SManager* kit = SManager::Instance()) {
    kit->ShowMessage(IsEnglish() ? "Video Ads isn't loaded." : "Quảng cáo vẫn chưa được tải.", kToastSeconds,
                     kToastDistance);
  }
}

void DailyReward::OnButtonClose() {
  SKitSounds::Play(GetWorld(), SKitSound::Button);
  Hide();
}

void DailyReward::OnListen_RewardedVideo(const SPayload& v) {
  if (!v.IsBool() || !v.Bool()) return;
  const SAdsManager* ads = SAdsManager::Instance();
  // The bus event does not say which offer the video was for, so the code passed to
  // ShowRewardVideo tells the daily bonus from other videos.
  if (!ads || ads->RewardCode != SConstant::VIDEO_REWARDED_CODE_DAILY) return;
  Reveal(false);
}

// Draws a fresh amount and hands it to the reward popup with the box picture, if there is one. The
// daily claim passes true for showAds, the video bonus false.
void DailyReward::Reveal(bool showAds) {
  const int amount = GetRandomReward();
  if (!pReward) return;
  pReward->SetActive(true);
  if (auto* popup = pReward->GetComponent<GetRewardPopup>()) popup->Show(amount, imgBox ? imgBox->GetSprite() : nullptr, showAds);
}

}  // namespace Pelikit
