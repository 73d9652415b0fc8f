#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/HandlerList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Label;

// What an input field accepts as typed characters.
enum class ContentType {
  Standard,       // any printable text
  IntegerNumber,  // digits, with a leading minus sign
  DecimalNumber,  // digits, one decimal point, a leading minus sign
};

// A one-line text entry. A click gives it the keyboard focus (one field at a
// time; a press elsewhere takes it away): typed text goes in at the caret, and
// the keys backspace, delete, left, right, home and end edit; return, enter or
// escape end the edit. Its text label shows the text, its placeholder shows
// while the text is empty, and the window draws a blinking caret while focused.
class InputField : public Selectable {
 public:
  // Handlers of each change of the text, and of the end of an edit (both get the text).
  HandlerList<InputField, const std::string&> onValueChanged;
  HandlerList<InputField, const std::string&> onEndEdit;

  // The text entered so far.
  const std::string& Text() const { return text; }
  // Sets the text (not checked against the content type); the handlers run when it changes.
  void SetText(std::string value);
  // Sets the text without running the handlers; the caret goes to its end.
  void SetTextWithoutNotify(std::string value);

  // What typing accepts (default: any text).
  ContentType GetContentType() const { return contentType; }
  void SetContentType(ContentType value) { contentType = value; }
  // The most characters (code points) typing may reach; 0 for no limit.
  int CharacterLimit() const { return characterLimit; }
  void SetCharacterLimit(int value) { characterLimit = value > 0 ? value : 0; }

  // The label that shows the text (rich text off) and the graphic shown while it is empty.
  Label* TextLabel() const { return textLabel.Get(); }
  void SetTextLabel(Label* label);
  Graphic* Placeholder() const { return placeholder.Get(); }
  void SetPlaceholder(Graphic* graphic);

  // Whether the field has the keyboard; takes it (when interactable).
  bool IsFocused() const;
  void Focus();
  // Ends the edit: the end-edit handlers run with the text.
  void Unfocus();
  // Where typing goes in, as a byte offset into the text.
  std::size_t CaretIndex() const { return caret; }

  // Typed text (UTF-8) at the caret; characters the content type refuses are dropped.
  void Type(std::string_view typed);
  // An editing key by its lower-case name; false when it means nothing here.
  bool PressKey(std::string_view key);

 protected:
  void OnClick() override { Focus(); }
  void OnWidgetDisable() override;

 private:
  friend class UiSystem;

  // The focus went elsewhere: the end-edit handlers run.
  void EndEdit();
  bool Accepts(std::string_view character) const;
  void Show();
  void Changed();

  std::string text;
  std::size_t caret = 0;
  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;
  Ref<Label> textLabel;
  Ref<Graphic> placeholder;
};

}  // namespace engine
