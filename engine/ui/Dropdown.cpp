/*
 * Keeps a list of options with one chosen index, shows the choice in a caption label, and builds
 * the open list on demand under the root canvas. Show makes a cover with one button per option; an
 * item's click runs Hide and then SetValue, while a click on the cover only hides. Clamped keeps
 * stored indexes in range, with 0 standing for an empty list.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace engine {

void Dropdown::SetOptions(std::vector<std::string> value) {
  options = std::move(value);
  // The parameter shadows the member, hence this->value. A shorter list pulls the index in: 4 with
  // three options becomes 2, and no change handler runs.
  this->value = Clamped(this->value);
  RefreshCaption();
}

void Dropdown::AddOptions(const std::vector<std::string>& more) {
  options.insert(options.end(), more.begin(), more.end());
  RefreshCaption();
}

void Dropdown::ClearOptions() { SetOptions({}); }

void Dropdown::SetValue(int index) {
  // Clamped before comparing, so an out-of-range index that lands on the current value notifies
  // nobody.
  const int clamped = Clamped(index);
  if (clamped == value) return;
  SetValueWithoutNotify(clamped);
  onValueChanged.Invoke("drop-down change handler", this, value);
}

void Dropdown::SetValueWithoutNotify(int index) {
  value = Clamped(index);
  RefreshCaption();
}

void Dropdown::SetCaption(Label* label) {
  caption = label;
  RefreshCaption();
}

int Dropdown::Clamped(int index) const {
  if (options.empty()) return 0;
  return std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::RefreshCaption() {
  // With no options value is still 0, so the empty check must come before the indexing.
  if (Label* label = caption.Get()) label->SetText(options.empty() ? std::string() : options[value]);
}

void Dropdown::OnClick() {
  if (IsExpanded()) Hide();
  else Show();
}

void Dropdown::Show() {
  if (IsExpanded() || options.empty()) return;
  const Canvas* canvas = GetGameObject().GetComponent<RectTransform>()->RootCanvas();
  if (!canvas) return;
  GameObject& canvasObject = canvas->GetGameObject();

  // The list covers the whole canvas: a click beside the items closes it.
  Image& cover = UiFactory::CreateImage(canvasObject, Name() + "List", colors::kClear, {});
  UiFactory::Fill(cover.GetRect());
  GameObject& root = cover.GetGameObject();
  root.AddComponent<PointerListener>()->On(PointerEventType::Click, this, [this](const PointerData&) { Hide(); });
  list = &root;

  const Rect own = GetGameObject().GetComponent<RectTransform>()->CanvasRect();
  const float itemHeight = own.height;
  const float height = itemHeight * static_cast<float>(options.size());
  // Opens downwards only if the list's bottom stays within the canvas. With a lower edge of -960,
  // own.y -800 and height 300 would reach -1100, so it opens upwards.
  const bool below = own.y - height >= -Canvas::kReferenceResolution.y * 0.5f;
  Image& items = UiFactory::CreateImage(root, "Items", look.background, {own.width, height}, {}, 0.0f);
  RectTransform& itemsRect = items.GetRect();
  // The pivot lies on the edge touching the drop-down, so the list extends away from it.
  itemsRect.SetPivot({0.5f, below ? 1.0f : 0.0f});
  itemsRect.SetAnchoredPosition({own.Centre().x, below ? own.y : own.YMax()});
  for (int i = 0; i < static_cast<int>(options.size()); ++i) MakeItem(items.GetGameObject(), i, itemHeight);
}

void Dropdown::MakeItem(GameObject& items, int index, float height) {
  const float width = items.GetComponent<RectTransform>()->Size().x;
  const float top = items.GetComponent<RectTransform>()->Size().y * 0.5f;
  // Positions count from the list's middle: three items 60 high give top 90 and centres at 60, 0
  // and -60.
  Button& item = UiFactory::CreateButton(items, "Item" + std::to_string(index), options[index], {width - 8.0f, height - 8.0f},
                                         {0.0f, top - height * (static_cast<float>(index) + 0.5f)});
  auto* background = item.GetGameObject().GetComponent<Image>();
  background->SetColor(index == value ? look.selected : look.item);
  background->SetCornerRadius(8.0f);
  GameObject* part = item.GetGameObject().FindChild("Text");
  if (Label* text = part ? part->GetComponent<Label>() : nullptr) {
    text->SetColor(look.text);
    text->SetFontSize(look.fontSize);
    text->SetAlignment(TextAlign::MiddleLeft);
    UiFactory::Fill(text->GetRect(), 20.0f);
  }
  item.onClick.Add(this, [this, index] {
    // Hiding first means change handlers run after the list has been let go.
    Hide();
    SetValue(index);
  });
}

void Dropdown::Hide() {
  GameObject* open = list.Get();
  // Cleared before the destroy call, so the drop-down no longer refers to the dying object.
  list = nullptr;
  if (open && !open->IsDestroyQueued()) open->GetWorld().Destroy(open);
}

}  // namespace engine
