#pragma once

#include <any>
#include <string>

#include "engine/core/Ref.h"
#include "game/BasePanel.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class RuleImage;

// The tutorial and rules screen. Opened in play mode (on the way to a first game) or in
// rules mode (from the menu, with a Back button): the rules are read out while the
// ladder picture animates, then the help icons pulse one after the other and the Play
// button comes up. Opening it in either mode marks the tutorial as seen.
//
// The help-icon sequence runs under the panel object's tag; the ladder under the
// picture's. Hide stops the ladder first, whose end starts the icon sequence, and the
// panel's own sequence after it, so that neither is left running.
class TutorialPanel : public BasePanel {
 public:
  // The widgets, as the scene's setup gives them.
  struct Widgets {
    engine::GameObject* imgRule = nullptr;  // the ladder picture, carrying a RuleImage
    engine::GameObject* imgFilter = nullptr;
    engine::GameObject* imgCall = nullptr;
    engine::GameObject* imgAsk = nullptr;
    engine::GameObject* imgReset = nullptr;  // hidden on creation, never shown
    engine::Button* btnPlay = nullptr;
    engine::Button* btnBack = nullptr;
  };

  explicit TutorialPanel(Widgets widgets);

  // Hides the ladder picture and both buttons.
  void Init() override;
  // Nothing: the panel opens only through Show(isPlay).
  void Show(const std::any& data) override;
  // Opens the panel: play mode (`isPlay` true) shows no Back button, rules mode shows it
  // from the start; Play comes up once the help icons have pulsed.
  void Show(bool isPlay);
  // Silences the voice-over it started, then stops the ladder and the icon sequence.
  void Hide() override;
  // Nothing.
  void Clear() override {}

  // Button handlers. Play (once): the ready line, then the play screen after 0.5 s while
  // sound is muted, 3 s otherwise. Back: the click, then the menu. Both are ignored once
  // Play has been pressed.
  void OnPlayButton();
  void OnBackButton();
  // The help-icon sequence: the three icons pulse in turn, then Play comes up and pulses.
  // The argument has no effect.
  void OnAnimation(bool isPlay);

  // Reading, for the scene and its tests.
  RuleImage* Rule() const;
  engine::Button* PlayButton() const { return btnPlay.Get(); }
  engine::Button* BackButton() const { return btnBack.Get(); }
  // Play has been pressed since the panel was opened.
  bool IsPlaying() const { return isPlaying; }
  // Whether the help-icon sequence is running.
  bool IsAnimating() const;

 protected:
  // Hides imgReset.
  void OnCreate() override;

 private:
  // The panel's tag.
  std::string Tag() const;

  engine::Ref<engine::GameObject> imgRule;
  engine::Ref<engine::GameObject> imgFilter;
  engine::Ref<engine::GameObject> imgCall;
  engine::Ref<engine::GameObject> imgAsk;
  engine::Ref<engine::GameObject> imgReset;
  engine::Ref<engine::Button> btnPlay;
  engine::Ref<engine::Button> btnBack;
  bool isPlayingSound = false;
  bool isPlaying = false;
};
