/*
 * Handles the end of a won game: Show requests the ad, plays the win sound, reports the win and
 * records the score, in that order, and the two button handlers click before they act. The ad,
 * sound and analytics steps are each skipped when their manager has no instance.
 */
#include "game/WinPanel.h"

#include "game/AnalyticManager.h"
#include "game/AudioManager.h"
#include "game/GameManager.h"
#include "game/HighScore.h"
#include "game/MainScene.h"
#include "kit/ads/SAdsManager.h"
#include "kit/manager/SManager.h"
#include "kit/services/SNativeMobile.h"

namespace {

void Play(SoundGame sound) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound, 0);
}

}  // namespace

void WinPanel::Show(const std::any& /*data*/) {
  if (Pelikit::SAdsManager* ads = Pelikit::SAdsManager::Instance()) ads->ShowInterstitial(true);
  Play(SoundGame::Sound_Win);
  if (AnalyticManager* analytics = AnalyticManager::Instance()) analytics->RecordGameWin();
  // A won game is the best game there is: its score counts as the over panel's does.
  HighScore::Record(GameManager::Instance()->CurScore);
}

void WinPanel::OnQuitButton() {
  Play(SoundGame::Sound_Button);
  if (::MainScene* scene = MainScene()) scene->ShowMenuPanel();
}

void WinPanel::OnShareButton() {
  Play(SoundGame::Sound_Button);
  Pelikit::SManager* kit = Pelikit::SManager::Instance();
  // Sharing needs both the kit and its native service; if either is absent, the press only clicks.
  if (Pelikit::SNativeMobile* native = kit ? kit->Native() : nullptr) native->ShareWithScreenshot();
}
