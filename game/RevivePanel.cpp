/*
 * Runs the revive offer from opening to the request for a video. Show sets the title and delays
 * the cancel button; a watch tap starts a network probe, and its answer comes back through
 * OnConnection, which checks in turn that the panel is still active, the network is reachable and
 * a video is ready. Declining goes out through the OnListenCancel delegate; the handler here does
 * not hide the panel itself.
 */
#include "game/RevivePanel.h"

#include <optional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/AnalyticManager.h"
#include "game/AudioManager.h"
#include "game/Constant.h"
#include "game/OverTitle.h"
#include "kit/ads/SAdsManager.h"
#include "kit/manager/SManager.h"
#include "kit/services/SNativeMobile.h"

namespace {

constexpr double kCancelDelay = 1.0;
constexpr double kToastSeconds = 2.0;
constexpr float kToastRise = 350.0f;
// The probe's own limit applies; the argument is kept for its callers' sake.
constexpr int kProbeTimeout = 3;

constexpr std::string_view kLoadingToast = "    Đang tải quảng cáo.    ";
constexpr std::string_view kOfflineToast = "    Không thể kết nối mạng.    ";

void Record(std::string_view event) {
  if (AnalyticManager* analytics = AnalyticManager::Instance()) analytics->RecordGame(event);
}

void Toast(std::string_view text) {
  if (Pelikit::SManager* kit = Pelikit::SManager::Instance()) kit->ShowMessage(text, kToastSeconds, kToastRise);
}

void ClickSound() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundGame::Sound_Button, 0);
}

}  // namespace

RevivePanel::RevivePanel(Setup setup) : lblTitle(setup.lblTitle), btnCancel(setup.btnCancel) {}

void RevivePanel::Show(const std::any& data) {
  Record("revive");
  if (engine::Button* cancel = btnCancel.Get()) {
    cancel->GetGameObject().SetActive(false);
    // The button is looked up again when the delay ends, as it may be gone by then.
    DelayToHandle(kCancelDelay, [this] {
      if (engine::Button* button = btnCancel.Get()) button->GetGameObject().SetActive(true);
    });
  }
  // Null when the data is not exactly an OverType; the label then keeps its former text, as it
  // does for a reason without a title.
  const OverType* reason = std::any_cast<OverType>(&data);
  const std::optional<std::string_view> title = reason ? OverTitle(*reason) : std::nullopt;
  if (engine::Label* label = lblTitle.Get(); label && title) label->SetText(std::string(*title));
}

void RevivePanel::OnClickedWatchButton() {
  ClickSound();
  Pelikit::SManager* kit = Pelikit::SManager::Instance();
  Pelikit::SNativeMobile* native = kit ? kit->Native() : nullptr;
  if (!native) return;
  // The callback holds a Ref instead of this, because the panel may be gone when the probe
  // answers.
  engine::Ref<RevivePanel> self(this);
  native->OnCheckInternetConnection(
      [self](bool reachable) {
        if (RevivePanel* panel = self.Get()) panel->OnConnection(reachable);
      },
      kProbeTimeout);
}

void RevivePanel::OnConnection(bool reachable) {
  // A probe that answers after the player has declined must not start a revive.
  if (!IsActiveAndEnabled()) return;
  if (!reachable) {
    Toast(kOfflineToast);
    return;
  }
  Pelikit::SAdsManager* ads = Pelikit::SAdsManager::Instance();
  if (!ads || !ads->IsReadyRewarded()) {
    Toast(kLoadingToast);
    return;
  }
  // Recorded past the checks, so the event counts videos asked for, not taps; the sound too is
  // paused only now, so a refused tap leaves it playing.
  Record("revive_watch");
  if (AudioManager* audio = AudioManager::Instance()) audio->PauseAll(true);
  ads->ShowRewardVideo(Constant::ADS_CODE_REVIVE);
}

void RevivePanel::OnClickedCancelButton() {
  ClickSound();
  OnListenCancel.CallIfAlive();
}
