#pragma once

#include <any>

#include "engine/core/Ref.h"
#include "game/BasePanel.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine
class PlayPanel;

// The end of a lost game: why it ended, the question reached, the score and the high
// score as it stood before the game. A score that beats the high score is stored, posted
// to the leaderboard and marked with a badge. It offers retry, menu, the leaderboard and
// one report of the last question per opening. Main thread only.
class OverPanel : public BasePanel {
 public:
  // The widgets the scene's setup gives it.
  struct Setup {
    engine::Label* lblTitle = nullptr;           // why the game ended
    engine::Label* lblLevel = nullptr;           // the question reached
    engine::Label* lblScore = nullptr;           // the score of the game
    engine::Label* lblHighScore = nullptr;       // the stored high score
    engine::GameObject* imgHighlight = nullptr;  // the new-high-score badge
    engine::Button* btnReport = nullptr;         // opens the question report
  };

  explicit OverPanel(Setup setup);

  // The play screen, which opens the report panel; set with the scene, once it exists.
  void SetPlayPanel(PlayPanel& panel);

  // Hides the badge.
  void Init() override;
  // `data` is the OverType of the game: the title, a rating request or an interstitial,
  // one more finished game, the labels, a new high score when beaten, the analytics.
  void Show(const std::any& data) override;

  // Button handlers.
  // A new game from question 1.
  void OnRetryButton();
  void OnMenuButton();
  void OnLeaderButton();
  // Opens the question report over this panel; once per opening.
  void OnReportButton();

 private:
  engine::Ref<PlayPanel> playPanel;
  engine::Ref<engine::Label> lblTitle, lblLevel, lblScore, lblHighScore;
  engine::Ref<engine::GameObject> imgHighlight;
  engine::Ref<engine::Button> btnReport;
};
