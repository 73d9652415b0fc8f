#pragma once

#include <optional>
#include <string>
#include <variant>

#include "devconsole/CheatType.h"

namespace devconsole {

// An enumeration argument: the value's number (its index in declaration order).
struct CheatEnumValue {
  int number = 0;
  friend bool operator==(const CheatEnumValue&, const CheatEnumValue&) = default;
};

// One argument of a cheat operation, of the kind its parameter's type asks for (an
// integer for types the popup has no input of its own for).
using CheatValue = std::variant<std::string, int, float, bool, CheatEnumValue>;

// A parameter of a cheat operation: its name, its type and, where the operation
// declares one, its default value.
struct CheatParameter {
  std::string name;
  CheatType type;
  std::optional<CheatValue> defaultValue;
};

}  // namespace devconsole
