/*
 * Converts through std::to_chars and std::from_chars, with one template behind both readers.
 */
#include "devconsole/CheatNumber.h"

#include <array>
#include <charconv>
#include <system_error>

#include "kit/core/SUtil.h"

namespace devconsole {
namespace {

// The trimmed text without one leading plus sign, which from_chars does not take.
std::string_view Unsigned(std::string_view text) {
  text = Pelikit::SUtil::Trim(text);
  // "+-5" keeps its plus and so fails instead of reading as −5; a lone "+" is kept and fails too.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

template <class T>
std::optional<T> ReadWhole(std::string_view text) {
  text = Unsigned(text);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12a" stops before the "a", and 99999999999 as an int is out of range; both give none, never a
  // partial or clamped number.
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::string CheatNumber::Write(float value) {
  std::array<char, 32> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return error == std::errc{} ? std::string(buffer.data(), end) : std::string();
}

std::optional<float> CheatNumber::ReadFloat(std::string_view text) { return ReadWhole<float>(text); }

std::optional<int> CheatNumber::ReadInt(std::string_view text) { return ReadWhole<int>(text); }

}  // namespace devconsole
