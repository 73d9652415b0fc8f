/*
 * Builds an operation's one-line signature by joining the full type names and the parameter names
 * first, then shortening the finished string.
 */
#include "devconsole/CheatMethod.h"

#include <array>
#include <string_view>
#include <utility>

namespace devconsole {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // Resumes after the inserted text, so a replacement that contains its own pattern cannot loop.
  // An empty `from` would match at every position and never end.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::string CheatMethod::Signature() const {
  std::string parameterList;
  for (const CheatParameter& parameter : parameters) {
    if (!parameterList.empty()) parameterList += ", ";
    parameterList += parameter.type.fullName + " " + parameter.name;
  }
  std::string text = result.fullName + " " + name + " (" + parameterList + ")";
  // In this order, over the whole text: a name holding "Boolean" shortens too.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kShortNames{{
      {"System.", ""},
      {"Boolean", "bool"},
      {"Int32", "int"},
      {"Single", "float"},
      {"String", "string"},
      {"Void", "void"},
  }};
  // "System.Int32 fps" first becomes "Int32 fps", then "int fps".
  for (const auto& [from, to] : kShortNames) ReplaceAll(text, from, to);
  return text;
}

}  // namespace devconsole
