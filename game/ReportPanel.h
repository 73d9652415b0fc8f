#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/BasePanel.h"
#include "questions/question.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

// The report of a faulty question, opened from the over panel: the question, its four
// answers and the one the game holds for right; the player taps the answer they believe
// is right (among the three others) and one form response is posted to the report
// address of the settings. The player sees a sending toast, then the outcome's toast,
// and the panel closes. A post still under way when the panel is hidden is left to
// finish unseen. Main thread only.
class ReportPanel : public BasePanel {
 public:
  // The widgets the scene's setup gives it.
  struct Setup {
    engine::Label* lblQues = nullptr;                // the question text
    std::array<engine::Button*, 4> btnAnswers{};     // the answers A to D
    std::array<engine::Label*, 4> lblTexts{};        // their texts
    engine::Label* lblAnswer = nullptr;              // the answer held for right
  };

  explicit ReportPanel(Setup setup);

  // `data` is the question to report (a question, or an optional one); anything else
  // forgets the question. Allows one report again.
  void Show(const std::any& data) override;
  // Deactivates the panel; a post under way is dropped unseen.
  void Hide() override;

  // The player's choice `val` (1 = A … 4 = D): sends the report once.
  void OnItemButton(std::int32_t val);
  void OnCloseButton();
  // The post of the report with the player's choice `val`, run on the panel's object.
  engine::Routine PostIssue(std::int32_t val);

  // The report address, read from the settings when the panel is created; empty: none.
  const std::string& BaseUrl() const { return BASE_URL; }
  // True from the moment a report is sent until the panel is shown again or the post fails.
  bool InProcessing() const { return inProcessing; }

 protected:
  // Reads the report address from the deployment settings.
  void OnCreate() override;

 private:
  engine::Ref<engine::Label> lblQues;
  std::array<engine::Ref<engine::Button>, 4> btnAnswers;
  std::array<engine::Ref<engine::Label>, 4> lblTexts;
  engine::Ref<engine::Label> lblAnswer;

  std::optional<questions::question> cache;
  bool inProcessing = false;
  std::string BASE_URL;
};
