#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "game/BasePanel.h"

namespace engine {
class GameObject;
class Label;
class RectTransform;
}  // namespace engine

// The audience's poll: after a short pause, a bar per answer grows to its share of the
// votes. The right answer always gets the largest share, more than half; answers the
// 50:50 removed in this game get no bar. The UI takes no touches until every bar has
// ended. OK closes the panel and resumes the countdown. Main thread only.
class ChartPanel : public BasePanel {
 public:
  // One object per answer, A to D: its first child is the bar (its height animated from
  // the bottom), whose first child is the percentage label.
  explicit ChartPanel(std::array<engine::GameObject*, 4> items);

  // A bar's height for a share of `value` percent.
  static float BarHeight(float value) { return 8.0f + 4.0f * value; }

  // Every bar empty, its label hidden; Hide then closes the panel.
  void Init() override;
  void Hide() override;
  using BasePanel::Show;
  // Opens the poll: `index` is the right answer (0 = A), `listHelped` the answers the
  // 50:50 removed in this game (0-based; empty when it was not used).
  void Show(std::int32_t index, const std::vector<std::int32_t>& listHelped);
  // Four shares summing to 100: the largest first (51 to 99), then what the rest allows.
  std::array<std::int32_t, 4> GetListPercent();
  // Grows `rt` to `value` percent with a wobble, over 5 s (2.5 s muted); its label shows
  // at the end. The UI takes no touches meanwhile.
  void DoAnimationPipe(float value, engine::RectTransform& rt);
  void OnOkeButton();

 private:
  void Poll(std::int32_t index, std::vector<std::int32_t> listHelped);
  void ResetBars();
  engine::RectTransform* Bar(std::size_t item) const;
  engine::Label* Percent(std::size_t item) const;
  int Draw(int lo, int hiExclusive);
  void SetInput(bool on);

  std::array<engine::Ref<engine::GameObject>, 4> items;
};
