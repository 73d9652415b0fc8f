#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/HandlerList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class GameObject;
class Label;

// A drop-down list: options, the index of the selected one (shown in its
// caption label), and change handlers. A click opens the list in front of the
// whole canvas: an object "<name>List" holding "Items" with one button per
// option, "Item0", "Item1"… (the driver clicks "ddLevelList/Items/Item1"); a
// click on an item selects it and closes the list, a click beside it closes it.
class Dropdown : public Selectable {
 public:
  // The change handlers, given the new index.
  HandlerList<Dropdown, int> onValueChanged;

  // Colours and text size of the opened list.
  struct ListLook {
    Color background = Color::FromBytes(30, 36, 60);
    Color item = Color::FromBytes(52, 62, 102);
    Color selected = Color::FromBytes(247, 179, 45);
    Color text = colors::kWhite;
    float fontSize = 36.0f;
  };

  // The texts of the options, in order.
  const std::vector<std::string>& Options() const { return options; }
  // Replaces the options; the selection is kept when it still exists, else the first.
  void SetOptions(std::vector<std::string> value);
  // Appends options; removes them all.
  void AddOptions(const std::vector<std::string>& more);
  void ClearOptions();

  // The selected index (0 when there are no options).
  int Value() const { return value; }
  // Selects an option (clamped to the options); the handlers run when it changes.
  void SetValue(int index);
  // Selects an option without running the handlers.
  void SetValueWithoutNotify(int index);

  // The label that shows the selected option.
  Label* Caption() const { return caption.Get(); }
  void SetCaption(Label* label);
  // How the opened list looks.
  const ListLook& GetListLook() const { return look; }
  void SetListLook(const ListLook& value) { look = value; }

  // Opens or closes the list; whether it is open.
  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(list); }

 protected:
  void OnClick() override;
  void OnWidgetDisable() override { Hide(); }
  void OnDestroy() override { Hide(); }

 private:
  int Clamped(int index) const;
  void RefreshCaption();
  void MakeItem(GameObject& items, int index, float height);

  std::vector<std::string> options;
  int value = 0;
  Ref<Label> caption;
  Ref<GameObject> list;
  ListLook look;
};

}  // namespace engine
