#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "game/BasePanel.h"

class AdvisoryItem;

// The ask-the-advisory-team help: after an introduction, three advisors give their
// answers one after another, each on its own card with its own voice. At least one of
// them names the right answer. The UI takes no touches until the last card has had its
// moment; continue then closes the panel and resumes the countdown. Main thread only.
class AdvisoryPanel : public BasePanel {
 public:
  // The cards (three are used) from the scene's setup, in the order they speak.
  struct Setup {
    std::array<AdvisoryItem*, 3> items{};
  };

  explicit AdvisoryPanel(Setup setup);

  // `data` holding a 32-bit integer plays out the help as Show(index) does; anything
  // else does nothing.
  void Show(const std::any& data) override;
  // Plays out the help for the right answer `index` (0 = A … 3 = D).
  void Show(std::int32_t index);
  // Clears the panel and deactivates it.
  void Hide() override;
  // Stops the play-out, and resets and hides every card.
  void Clear() override;
  // Deactivates every card.
  void HideAllItems();
  // The three advisors' answers for the right answer `index`, in card order: the right
  // answer, any answer, and the right answer in 51 cases of 100 (else any), shuffled.
  std::vector<std::int32_t> GetAnswers(std::int32_t index);
  // Shuffles `list` in place with the engine's random source.
  void Shuffle(std::vector<std::int32_t>& list);

  // Continue: resumes the countdown and closes the panel.
  void OnPlayButton();

 private:
  void SetInput(bool on);

  std::array<engine::Ref<AdvisoryItem>, 3> items;
};
