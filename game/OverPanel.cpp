/*
 * Fills the end-of-game screen from the reason passed to Show and from the level and score the
 * game manager holds. The same call also counts the game, brings up a rating request or an
 * interstitial, records a new best score and reports to analytics, so it must run once per
 * finished game. The buttons then lead to a new game, the menu, the leaderboard or, through the
 * play panel handed in by SetPlayPanel, the report panel.
 */
#include "game/OverPanel.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/AnalyticManager.h"
#include "game/AudioManager.h"
#include "game/GameManager.h"
#include "game/HighScore.h"
#include "game/MainScene.h"
#include "game/OverTitle.h"
#include "game/PlayPanel.h"
#include "game/ReportAddress.h"
#include "kit/ads/SAdsManager.h"
#include "kit/manager/SManager.h"
#include "kit/services/SGameCenter.h"
#include "questions/DataManager.h"

namespace {

void Play(SoundGame sound) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound, 0);
}

void SetText(const engine::Ref<engine::Label>& label, std::string text) {
  if (engine::Label* target = label.Get()) target->SetText(std::move(text));
}

// A player who has rated, or was asked in this run, sees an interstitial; anyone else is
// asked for a rating instead.
void RateOrInterstitial() {
  Pelikit::SManager* kit = Pelikit::SManager::Instance();
  if (!kit) return;
  // Either flag is enough to count the player as already asked.
  if (kit->IsRated || kit->IsDoneRated()) {
    if (Pelikit::SAdsManager* ads = Pelikit::SAdsManager::Instance()) ads->ShowInterstitial(true);
    return;
  }
  Play(SoundGame::Sound_Success_Reward);
  kit->RateUs(false);
}

}  // namespace

OverPanel::OverPanel(Setup setup)
    : lblTitle(setup.lblTitle),
      lblLevel(setup.lblLevel),
      lblScore(setup.lblScore),
      lblHighScore(setup.lblHighScore),
      imgHighlight(setup.imgHighlight),
      btnReport(setup.btnReport) {}

void OverPanel::SetPlayPanel(PlayPanel& panel) { playPanel = &panel; }

void OverPanel::Init() {
  if (engine::GameObject* badge = imgHighlight.Get()) badge->SetActive(false);
}

void OverPanel::Show(const std::any& data) {
  // The pointer form of any_cast gives null for empty data or another type instead of throwing;
  // the title then keeps its former text.
  const OverType* reason = std::any_cast<OverType>(&data);
  if (const std::optional<std::string_view> title = reason ? OverTitle(*reason) : std::nullopt) {
    SetText(lblTitle, std::string(*title));
  }
  if (engine::Button* report = btnReport.Get()) {
    // Without a report address there is nowhere to send a report to: no dead button.
    report->GetGameObject().SetActive(!ReportAddress::From(GetWorld().GetService<engine::Settings>()).empty());
  }
  RateOrInterstitial();
  if (DataManager* progress = DataManager::Instance()) progress->IncreaseNumPlay();
  // Clears a badge left lit by an earlier game; it lights again below only if this score is a new
  // best.
  if (engine::GameObject* badge = imgHighlight.Get()) badge->SetActive(false);

  const GameManager& game = *GameManager::Instance();
  SetText(lblLevel, "CÂU SỐ: <size='50'>" + std::to_string(game.CurLevel) + "</size>");
  SetText(lblScore, "ĐIỂM:  <size='50'>" + std::to_string(game.CurScore) + "</size>");
  // Read before HighScore::Record stores anything, so the line shows the best score as it stood
  // before this game. With 500 stored and 700 scored it says 500, and the badge marks the new
  // best.
  SetText(lblHighScore, "ĐIỂM CAO:<size='60'> " + std::to_string(HighScore::Stored()) + "</size>");
  if (HighScore::Record(game.CurScore)) {
    if (engine::GameObject* badge = imgHighlight.Get()) badge->SetActive(true);
  }
  if (AnalyticManager* analytics = AnalyticManager::Instance()) analytics->RecordGameOver(game.CurLevel);
}

void OverPanel::OnRetryButton() {
  Play(SoundGame::Sound_Button);
  GameManager& game = *GameManager::Instance();
  // Reported before the reset below, or each retry would be logged with question 1.
  if (AnalyticManager* analytics = AnalyticManager::Instance()) analytics->RecordGameRetry(game.CurLevel);
  // Level and score go back to their starting values before the play panel is shown, so that its
  // Show does not meet the finished game's figures.
  game.CurLevel = 1;
  game.CurScore = 0;
  if (::MainScene* scene = MainScene()) scene->ShowPlayPanel();
}

void OverPanel::OnMenuButton() {
  Play(SoundGame::Sound_Button);
  if (::MainScene* scene = MainScene()) scene->ShowMenuPanel();
}

void OverPanel::OnLeaderButton() {
  Play(SoundGame::Sound_Button);
  Pelikit::SManager* kit = Pelikit::SManager::Instance();
  if (Pelikit::SGameCenter* center = kit ? kit->Center() : nullptr) center->ShowLeaderboardUI();
}

void OverPanel::OnReportButton() {
  Play(SoundGame::Sound_Button);
  // Hidden after one press, so a game's end offers the report once; the next Show brings the
  // button back if there is a report address.
  if (engine::Button* report = btnReport.Get()) report->GetGameObject().SetActive(false);
  // Nothing opens when no play panel was set or it has been destroyed.
  if (PlayPanel* play = playPanel.Get()) play->ShowReportPanel();
}
