#pragma once

#include <any>
#include <cstdint>

#include "engine/core/Vector2.h"
#include <vector>

#include "engine/core/Ref.h"
#include "game/BasePanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

// Phone a friend: the player picks one of three friends, a short call plays out, and
// the friend, always right, names the letter of the right answer. Continue closes the
// panel and resumes the countdown. The friends offered change between uses: the list is
// shuffled every time the panel is hidden. Main thread only.
class CallPanel : public BasePanel {
 public:
  // The scene's setup; helperObjs holds at least three friends.
  struct Setup {
    engine::GameObject* pItems = nullptr;
    std::vector<engine::GameObject*> helperObjs;
    engine::GameObject* pCalling = nullptr;
    engine::Label* lblCalling = nullptr;
    engine::Image* imgPhone = nullptr;
    engine::Label* lblAnswer = nullptr;
    engine::Label* lblGuide = nullptr;
    engine::Button* btnPlay = nullptr;
    // Where the three offered friends stand, first to third (layout data of the scene).
    std::vector<engine::Vector2> slots;
  };

  explicit CallPanel(Setup setup);

  using BasePanel::Show;
  // Stores the right answer (1 = A … 4 = D) and opens the choice of friends.
  void Show(std::int32_t ans);
  // The first three friends of the list offered, the choice view reset.
  void Show(const std::any& data) override;
  // Clears, shuffles the friends and closes the panel.
  void Hide() override;
  // Stops the call and returns to the choice view, guide shown, no answer.
  void Clear() override;
  // A friend was chosen: the call, then the answer 1.5 s later.
  void OnCallingButton();
  // Resumes the countdown and closes the panel.
  void OnContinueButton();
  // The letter the friend names for `value`: "A" … "D" (anything else "D").
  static const char* Letter(std::int32_t value);

 protected:
  // Keys 1 to 3 choose the friend offered first to third while the choice is shown.
  void Update() override;

 private:
  void ShowCalling();
  void OnAnswered();

  engine::Ref<engine::GameObject> pItems;
  std::vector<engine::Ref<engine::GameObject>> helperObjs;
  engine::Ref<engine::GameObject> pCalling;
  engine::Ref<engine::Label> lblCalling;
  engine::Ref<engine::Image> imgPhone;
  engine::Ref<engine::Label> lblAnswer;
  engine::Ref<engine::Label> lblGuide;
  engine::Ref<engine::Button> btnPlay;
  std::vector<engine::Vector2> slots;
  std::int32_t value = 1;
};
