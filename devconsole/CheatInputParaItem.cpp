/*
 * Fits one row to whichever parameter it is given. Show copies the parameter into info, reveals
 * the input its type calls for and writes the default into it; GetParaValue later goes by that
 * same info to choose which widget to read and which CheatValue alternative to return. The widgets
 * are tested before use, so a row built without one of them still works with the rest.
 */
#include "devconsole/CheatInputParaItem.h"

#include <string>

#include "devconsole/CheatNumber.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

namespace devconsole {
namespace {

void SetShown(engine::Component* widget, bool shown) {
  if (widget) widget->GetGameObject().SetActive(shown);
}

}  // namespace

CheatInputParaItem::CheatInputParaItem(const Widgets& widgets)
    : lblName(widgets.lblName), ifPara(widgets.ifPara), tggBool(widgets.tggBool), ddInput(widgets.ddInput) {}

void CheatInputParaItem::OnCreate() {
  if (engine::Label* label = lblName.Get()) label->SetText("");
  if (engine::InputField* field = ifPara.Get()) field->SetTextWithoutNotify("");
  HideAllInput();
}

void CheatInputParaItem::HideAllInput() {
  SetShown(ifPara.Get(), false);
  SetShown(tggBool.Get(), false);
  SetShown(ddInput.Get(), false);
}

void CheatInputParaItem::Show(const CheatParameter* parameter) {
  if (!parameter) return;
  GetGameObject().SetActive(true);
  GetGameObject().SetAsLastSibling();
  if (engine::Label* label = lblName.Get()) label->SetText(parameter->name);
  // Goes before the default is written: a reused row would otherwise keep the previous parameter's
  // text when the new one has no default.
  if (engine::InputField* field = ifPara.Get()) field->SetText("");
  info = *parameter;
  HideAllInput();
  const CheatValue* fallback = parameter->defaultValue ? &*parameter->defaultValue : nullptr;
  switch (parameter->type.kind) {
    case CheatKind::Boolean:
      SetShown(tggBool.Get(), true);
      if (const bool* on = fallback ? std::get_if<bool>(fallback) : nullptr; on && tggBool) tggBool->SetIsOn(*on);
      return;
    case CheatKind::Enum:
      SetShown(ddInput.Get(), true);
      if (engine::Dropdown* list = ddInput.Get()) {
        list->SetOptions(parameter->type.enumValues);
        // The first entry stands unless the default holds an enumeration value.
        list->SetValue(0);
        if (const auto* value = fallback ? std::get_if<CheatEnumValue>(fallback) : nullptr) list->SetValue(value->number);
      }
      return;
    default:
      ShowTextInput(*parameter);
      return;
  }
}

void CheatInputParaItem::ShowTextInput(const CheatParameter& parameter) {
  engine::InputField* field = ifPara.Get();
  SetShown(field, true);
  if (!field) return;
  // The std::get_if calls below give null when the default holds another alternative than the kind
  // expects, for example an int for a Single; the field then stays empty, as Show left it.
  const CheatValue* fallback = parameter.defaultValue ? &*parameter.defaultValue : nullptr;
  switch (parameter.type.kind) {
    case CheatKind::String:
      field->SetContentType(engine::ContentType::Standard);
      if (const auto* text = fallback ? std::get_if<std::string>(fallback) : nullptr) field->SetText(*text);
      return;
    case CheatKind::Single:
      field->SetContentType(engine::ContentType::DecimalNumber);
      if (const auto* number = fallback ? std::get_if<float>(fallback) : nullptr) field->SetText(CheatNumber::Write(*number));
      return;
    case CheatKind::Int32:
      field->SetContentType(engine::ContentType::IntegerNumber);
      if (const auto* number = fallback ? std::get_if<int>(fallback) : nullptr) field->SetText(std::to_string(*number));
      return;
    default:
      field->SetContentType(engine::ContentType::Standard);
      return;
  }
}

CheatValue CheatInputParaItem::GetParaValue() const {
  // Before Show there is no info, so the row counts as Other and its text is read as an integer. A
  // missing widget reads as 0, false or empty text. For Int32, "12" gives the int 12, while "abc"
  // or an empty field gives −1.
  const CheatKind kind = info ? info->type.kind : CheatKind::Other;
  const std::string text = ifPara ? ifPara->Text() : std::string();
  switch (kind) {
    case CheatKind::Enum:
      return CheatEnumValue{ddInput ? ddInput->Value() : 0};
    case CheatKind::Boolean:
      return tggBool && tggBool->IsOn();
    case CheatKind::String:
      return text;
    case CheatKind::Single:
      return CheatNumber::ReadFloat(text).value_or(-1.0f);
    default:
      return CheatNumber::ReadInt(text).value_or(-1);
  }
}

}  // namespace devconsole
