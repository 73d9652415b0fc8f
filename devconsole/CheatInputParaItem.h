#pragma once

#include <optional>

#include "devconsole/CheatParameter.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Dropdown;
class InputField;
class Label;
class Toggle;
}  // namespace engine

namespace devconsole {

// One parameter input row of the method-invocation popup: the parameter's name and the
// one input its type asks for (a text field for text and numbers, a toggle for a truth
// value, a drop-down for an enumeration). Rows are reused for any parameter of the same
// type.
class CheatInputParaItem : public engine::Component {
 public:
  // The row's widgets, made by the row's template.
  struct Widgets {
    engine::Label* lblName = nullptr;
    engine::InputField* ifPara = nullptr;
    engine::Toggle* tggBool = nullptr;
    engine::Dropdown* ddInput = nullptr;
  };

  explicit CheatInputParaItem(const Widgets& widgets);

  engine::Ref<engine::Label> lblName;
  engine::Ref<engine::InputField> ifPara;
  engine::Ref<engine::Toggle> tggBool;
  engine::Ref<engine::Dropdown> ddInput;

  // Hides the three inputs.
  void HideAllInput();
  // Sets the row up for `parameter` and moves it last among its siblings, so that the
  // rows shown stand in parameter order; nothing without a parameter.
  void Show(const CheatParameter* parameter);
  // The argument the row holds: the selected enumeration value, the toggle's state, the
  // text as typed, or the trimmed text read as a float or an integer (−1 when it does
  // not read as one; types without an input of their own read as integers).
  CheatValue GetParaValue() const;
  // The parameter the row stands for; none before Show.
  const std::optional<CheatParameter>& Info() const { return info; }

 protected:
  // Empties the name and the text field and hides the inputs.
  void OnCreate() override;

 private:
  void ShowTextInput(const CheatParameter& parameter);

  std::optional<CheatParameter> info;
};

}  // namespace devconsole
