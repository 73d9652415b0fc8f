#pragma once

#include <string>
#include <vector>

namespace devconsole {

// What a cheat operation's parameter or result is, as the popup tells types apart.
enum class CheatKind { Void, String, Int32, Single, Boolean, Enum, Other };

// A parameter or result type of a cheat operation: its kind, its full name as the
// signature text starts from ("System.Int32"), and for an enumeration its value names
// in declaration order (value i has the number i).
struct CheatType {
  CheatKind kind = CheatKind::Void;
  std::string fullName = "System.Void";
  std::vector<std::string> enumValues;

  // The full name without its namespace ("Int32"): an input row's object name.
  std::string ShortName() const;

  static CheatType Void() { return {CheatKind::Void, "System.Void", {}}; }
  static CheatType String() { return {CheatKind::String, "System.String", {}}; }
  static CheatType Int32() { return {CheatKind::Int32, "System.Int32", {}}; }
  static CheatType Single() { return {CheatKind::Single, "System.Single", {}}; }
  static CheatType Boolean() { return {CheatKind::Boolean, "System.Boolean", {}}; }
  // An enumeration of the game's own types, by its full name and value names.
  static CheatType Enum(std::string fullName, std::vector<std::string> values) {
    return {CheatKind::Enum, std::move(fullName), std::move(values)};
  }
  // Any other type: its input is read as an integer.
  static CheatType Other(std::string fullName) { return {CheatKind::Other, std::move(fullName), {}}; }
};

}  // namespace devconsole
