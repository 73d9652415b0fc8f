#pragma once

#include <any>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "game/BasePanel.h"
#include "game/OverType.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

// The offer, once a game, to undo a wrong answer or a time-out by watching a rewarded
// video. The watch button probes the network and asks for the video with the revive's
// reward code; the play screen receives the outcome. The cancel button shows only after
// the panel's first second. Main thread only.
class RevivePanel : public BasePanel {
 public:
  // The widgets the scene's setup gives it.
  struct Setup {
    engine::Label* lblTitle = nullptr;    // why the game would end
    engine::Button* btnCancel = nullptr;  // declines the revive
  };

  // What the cancel button does; set by the play screen each time it opens the panel.
  engine::Delegate<> OnListenCancel;

  explicit RevivePanel(Setup setup);

  // `data` is the OverType of the ending game: records the offer, titles the panel by the
  // reason, and holds the cancel button back for a second.
  void Show(const std::any& data) override;

  // Button handlers.
  void OnClickedWatchButton();
  void OnClickedCancelButton();

 private:
  // The probe's answer: the video when it is ready, else a toast saying why not. Nothing
  // once the panel has closed meanwhile.
  void OnConnection(bool reachable);

  engine::Ref<engine::Label> lblTitle;
  engine::Ref<engine::Button> btnCancel;
};
