/*
 * Edits one line of UTF-8 text at a caret that is a byte offset but moves by whole characters. An
 * edit changes the text and caret first, then calls Show to update the label and placeholder, then
 * Changed, so handlers see the finished state. Which field has the focus is kept by the UiSystem
 * service, not here: Focus and Unfocus ask it for a change, and without that service they do
 * nothing.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// UTF-8 continuation bytes have the bit form 10xxxxxx. In "é" (C3 A9), A9 masks to 80 and matches,
// while C3 masks to C0 and starts the character.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The byte length of the UTF-8 character that starts at `text[at]`.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
  // The first byte is counted unchecked, so the length is at least 1 and the loop in Type moves on
  // even over malformed bytes.
  std::size_t end = at + 1;
  while (end < text.size() && IsContinuation(text[end])) ++end;
  return end - at;
}

std::size_t CountCharacters(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuation(c); }));
}

}  // namespace

void InputField::SetText(std::string value) {
  if (value == text) return;
  SetTextWithoutNotify(std::move(value));
  Changed();
}

void InputField::SetTextWithoutNotify(std::string value) {
  text = std::move(value);
  // The old offset could lie past the new text or inside one of its characters, so the caret goes
  // to the end.
  caret = text.size();
  Show();
}

void InputField::SetTextLabel(Label* label) {
  textLabel = label;
  // With markup off, tags that a user types show as plain text.
  if (label) label->SetRichTextEnabled(false);
  Show();
}

void InputField::SetPlaceholder(Graphic* graphic) {
  placeholder = graphic;
  Show();
}

bool InputField::IsFocused() const {
  const UiSystem* ui = GetWorld().GetService<UiSystem>();
  return ui && ui->FocusedField() == this;
}

void InputField::Focus() {
  UiSystem* ui = GetWorld().GetService<UiSystem>();
  if (!ui || !IsInteractable()) return;
  caret = std::min(caret, text.size());
  ui->Focus(this);
}

void InputField::Unfocus() {
  if (UiSystem* ui = GetWorld().GetService<UiSystem>(); ui && ui->FocusedField() == this) ui->Focus(nullptr);
}

void InputField::EndEdit() { onEndEdit.Invoke("end-edit handler", this, text); }

// A disabled field gives up the keyboard, so typing no longer reaches it.
void InputField::OnWidgetDisable() { Unfocus(); }

void InputField::Type(std::string_view typed) {
  bool changed = false;
  std::size_t count = CountCharacters(text);
  for (std::size_t at = 0; at < typed.size();) {
    const std::size_t length = CharacterLength(typed, at);
    const std::string_view character = typed.substr(at, length);
    at += length;
    // Text set from code may already exceed the limit; it is kept, and typing adds nothing.
    if (characterLimit > 0 && count >= static_cast<std::size_t>(characterLimit)) break;
    // The check sees the characters inserted earlier in this call: "1.2.3" typed into an empty
    // decimal field gives "1.23", as the second point is refused.
    if (!Accepts(character)) continue;
    text.insert(caret, character);
    caret += character.size();
    ++count;
    changed = true;
  }
  // The handlers run once per call, however many characters went in, and not at all when none did.
  if (!changed) return;
  Show();
  Changed();
}

bool InputField::PressKey(std::string_view key) {
  if (key == "backspace") {
    if (caret == 0) return true;
    // Steps back to the first byte of the character before the caret. In "aé" with the caret at 3,
    // start goes from 2 to 1 and two bytes are erased.
    std::size_t start = caret - 1;
    while (start > 0 && IsContinuation(text[start])) --start;
    text.erase(start, caret - start);
    caret = start;
    Show();
    Changed();
    return true;
  }
  if (key == "delete") {
    if (caret >= text.size()) return true;
    text.erase(caret, CharacterLength(text, caret));
    Show();
    Changed();
    return true;
  }
  if (key == "left") {
    // The condition itself moves the caret, stopping at 0 or on a byte that starts a character.
    while (caret > 0 && IsContinuation(text[--caret])) {}
    return true;
  }
  if (key == "right") {
    if (caret < text.size()) caret += CharacterLength(text, caret);
    return true;
  }
  if (key == "home" || key == "end") {
    caret = key == "home" ? 0 : text.size();
    return true;
  }
  // Escape ends the edit just as enter does; the typed text stays.
  if (key == "return" || key == "enter" || key == "keypad enter" || key == "escape") {
    Unfocus();
    return true;
  }
  return false;
}

bool InputField::Accepts(std::string_view character) const {
  // Control characters are refused for every content type, so typing cannot bring in a tab or line
  // break.
  if (character.size() == 1 && static_cast<unsigned char>(character[0]) < 0x20) return false;
  if (contentType == ContentType::Standard) return character != "\x7f";
  const char c = character[0];
  const bool digit = character.size() == 1 && c >= '0' && c <= '9';
  if (digit) return true;
  if (c == '-' && character.size() == 1) return caret == 0 && text.find('-') == std::string::npos;
  if (c == '.' && character.size() == 1 && contentType == ContentType::DecimalNumber) {
    return text.find('.') == std::string::npos;
  }
  return false;
}

void InputField::Show() {
  if (Label* label = textLabel.Get()) label->SetText(text);
  if (Graphic* shown = placeholder.Get()) shown->SetEnabled(text.empty());
}

void InputField::Changed() { onValueChanged.Invoke("input change handler", this, text); }

}  // namespace engine
