/*
 * Runs the menu's buttons and keeps its figures current. Show sets the switches and the high score
 * once, while the coins and the gift dot go through RefreshGift, which Update repeats on a timer.
 * The button handlers stop the playing sounds before asking for the click, as the other order
 * would cut the click too, and then hand over to the scene, the kit, the ads manager or the sound
 * switches.
 */
#include "game/MenuPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/AudioManager.h"
#include "game/MainScene.h"
#include "game/SoundSwitches.h"
#include "kit/ads/SAdsManager.h"
#include "kit/popups/DailyReward.h"
#include "kit/manager/SManager.h"
#include "kit/services/SGameCenter.h"
#include "kit/services/SNativeMobile.h"
#include "questions/DataManager.h"

namespace {

// An interstitial is asked for when a draw from 0 to 99 is below this.
constexpr int kInterstitialChance = 20;
// How often the menu looks at the coins and at whether a reward fell due, in seconds.
constexpr double kGiftRefresh = 0.5;

// Without a data manager the tutorial counts as unseen, so the play button leads to it.
bool TutorialSeen() {
  const DataManager* data = DataManager::Instance();
  return data && data->IsDoneTutorial();
}

}  // namespace

std::string MenuPanel::HighScoreText(int highScore) { return "ĐIỂM CAO: " + std::to_string(highScore); }

std::string MenuPanel::CoinsText(int coins) { return "XU: " + std::to_string(coins); }

void MenuPanel::Show(const std::any& /*data*/) {
  SoundSwitches::Show(tgSound.Get(), tgMusic.Get());
  if (engine::Label* label = lblHighScore.Get()) {
    const DataManager* data = DataManager::Instance();
    label->SetText(HighScoreText(data ? data->GetHighScore() : 0));
  }
  RefreshGift();
}

void MenuPanel::Hide() {
  engine::GameObject* stats = pStats.Get();
  if (BasePanel* panel = stats ? stats->GetComponent<BasePanel>() : nullptr) panel->Hide();
}

void MenuPanel::Update() {
  // Unscaled time keeps the refresh going at the same pace when the game's time scale changes. At
  // 60 frames a second the sum reaches 0.5 after about 30 frames.
  sinceRefresh += GetWorld().GetTime().unscaledDeltaTime;
  if (sinceRefresh < kGiftRefresh) return;
  RefreshGift();
}

void MenuPanel::RefreshGift() {
  // Reset here rather than in Update, so that a refresh made by Show also starts a full new wait.
  sinceRefresh = 0.0;
  if (engine::Label* label = lblCoins.Get()) {
    const DataManager* data = DataManager::Instance();
    label->SetText(CoinsText(data ? data->GetCoins() : 0));
  }
  if (engine::GameObject* dot = imgGiftDot.Get()) dot->SetActive(Pelikit::DailyReward::IsRewardDue(GetWorld()));
}

void MenuPanel::StopSounds() {
  if (AudioManager* audio = AudioManager::Instance()) audio->StopAllSounds();
}

void MenuPanel::Click() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundGame::Sound_Button, 0);
}

// The draws 0 to 19 out of 0 to 99 pass, which is 20 in 100.
bool MenuPanel::DrawsInterstitial() { return GetWorld().GetRandom().Range(0, 100) < kInterstitialChance; }

void MenuPanel::AskInterstitial() {
  if (Pelikit::SAdsManager* ads = Pelikit::SAdsManager::Instance()) ads->ShowInterstitial(false);
}

void MenuPanel::OnPlayButton() {
  StopSounds();
  Click();
  ::MainScene* scene = MainScene();
  if (!scene) return;
  if (TutorialSeen()) {
    scene->ShowPlayPanel();
  } else {
    scene->ShowTutorialPanel(true);
  }
}

void MenuPanel::OnLeaderboardButton() {
  StopSounds();
  Click();
  const Pelikit::SManager* kit = Pelikit::SManager::Instance();
  if (Pelikit::SGameCenter* center = kit ? kit->Center() : nullptr) center->ShowLeaderboardUI();
}

void MenuPanel::OnRuleButton() {
  StopSounds();
  // The draw stands first, so each press uses up one random number whether or not the tutorial was
  // seen.
  if (DrawsInterstitial() && TutorialSeen()) AskInterstitial();
  Click();
  if (::MainScene* scene = MainScene()) scene->ShowTutorialPanel(false);
}

void MenuPanel::OnAuthorButton() {
  StopSounds();
  if (DrawsInterstitial()) AskInterstitial();
  Click();
  if (Pelikit::SManager* kit = Pelikit::SManager::Instance()) kit->ShowInfoPopup();
}

void MenuPanel::OnRateButton() {
  StopSounds();
  Click();
  const Pelikit::SManager* kit = Pelikit::SManager::Instance();
  if (Pelikit::SNativeMobile* native = kit ? kit->Native() : nullptr) native->GotoRateAppByUrl();
}

void MenuPanel::OnShareButton() {
  StopSounds();
  Click();
  const Pelikit::SManager* kit = Pelikit::SManager::Instance();
  if (Pelikit::SNativeMobile* native = kit ? kit->Native() : nullptr) native->ShareWithUrl();
}

void MenuPanel::OnSoundButton() {
  StopSounds();
  Click();
  // The flip follows the click, so the click is requested under the setting the player is leaving.
  SoundSwitches::FlipSound(tgSound.Get());
}

void MenuPanel::OnGiftButton() {
  StopSounds();
  Click();
  if (Pelikit::SManager* kit = Pelikit::SManager::Instance()) kit->ShowDailyReward();
}

void MenuPanel::OnMusicButton() {
  StopSounds();
  Click();
  SoundSwitches::FlipMusic(tgMusic.Get());
}

void MenuPanel::OnStatsButton() {
  StopSounds();
  Click();
  engine::GameObject* stats = pStats.Get();
  if (!stats) return;
  // The menu stays active underneath, since this does not go through the scene's panel switch;
  // that is why Hide has to close the statistics screen as well.
  stats->SetActive(true);
  stats->SetAsLastSibling();
  if (BasePanel* panel = stats->GetComponent<BasePanel>()) panel->Show({});
}
