#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// The prize-ladder picture of the tutorial and its animation: the picture slides in,
// the rows light up one by one from the bottom (question 1) to the top (question 15),
// then the three milestone rows are lit and zoomed in turn. Each row has at least four
// children: 0 a highlight that marks the row being lit, 1 and 3 parts that zoom, and
// 2 a second highlight that zooms too and stays on once its row has been lit.
//
// Every timed step runs under the picture's own tag, so that Hide stops all of it.
class RuleImage : public engine::Component {
 public:
  // The rows, as the scene's setup gives them: row 0 is question 15, the last row question 1.
  explicit RuleImage(std::vector<engine::GameObject*> rows);

  // Deactivates children 0 and 2 of every row and sets children 1 to 3 back to unit scale.
  void ResetAllItems();
  // Activates the picture and runs the ladder sequence (DoAnimation) with `onDone`.
  void Show(engine::Delegate<> onDone);
  // The ladder sequence; when it ends or is stopped, `onDone` runs, then the picture is
  // deactivated. Its step time is 0.15 s while sound is muted, 0.3 s otherwise.
  void DoAnimation(engine::Delegate<> onDone);
  // Stops the ladder sequence and the zooms it started (so `onDone` runs at once).
  void Hide();
  // Deactivates child 0 of every row; child 2 keeps its state.
  void HideAllItems();
  // HideAllItems, then activates children 0 and 2 of `row`; ignored beyond the last row.
  void HighlightItem(std::size_t row);
  // Scales children 1 to 3 of `row` up to 1.2 over 0.2 s while sound is muted, 0.5 s
  // otherwise, each back to unit scale when its zoom ends or is stopped; ignored beyond
  // the last row.
  void ZoomItem(std::size_t row);

  // The rows (none for one that is gone).
  std::size_t ItemCount() const { return items.size(); }
  engine::GameObject* Item(std::size_t row) const { return row < items.size() ? items[row].Get() : nullptr; }
  // Whether the ladder sequence (or one of its zooms) is running.
  bool IsAnimating() const;
  // The picture's resting horizontal position (root space), taken on creation.
  float PosXDefault() const { return posXDefault; }

 protected:
  // ResetAllItems, then remembers where the picture rests.
  void OnCreate() override;

 private:
  // The step time of the ladder, as the sound switch stands now.
  static double StepTime();
  // The picture's tag.
  std::string Tag() const;

  std::vector<engine::Ref<engine::GameObject>> items;
  float posXDefault = 0.0f;
};
