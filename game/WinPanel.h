#pragma once

#include <any>

#include "game/BasePanel.h"

// The end of a won game, after the fifteenth right answer: an interstitial, the win
// sound, the analytics, and the score stored and posted when it beats the high score.
// It offers quit and share. Main thread only.
class WinPanel : public BasePanel {
 public:
  // `data` is ignored.
  void Show(const std::any& data) override;

  // Button handlers.
  void OnQuitButton();
  // Shares a screenshot of the win screen.
  void OnShareButton();
};
