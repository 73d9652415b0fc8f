#pragma once

#include <any>

#include "game/BasePanel.h"

// The tutorial and rules screen.
class TutorialPanel : public BasePanel {
 public:
  // Shows the rules; `isPlay` true when they lead into a first game.
  void Show(bool isPlay) { (void)isPlay; }
};
