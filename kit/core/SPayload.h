#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace Pelikit {

// The one untyped value a bus event carries: nothing, a boolean, a 32-bit integer or a
// text. Listeners test the kind before they read, and ignore a kind they do not expect.
class SPayload {
 public:
  // Nothing.
  SPayload() = default;
  SPayload(bool value) : value(value) {}
  SPayload(std::int32_t value) : value(value) {}
  SPayload(const char* value) : value(std::string(value)) {}
  SPayload(std::string_view value) : value(std::string(value)) {}
  SPayload(std::string value) : value(std::move(value)) {}

  bool IsNone() const { return std::holds_alternative<std::monostate>(value); }
  bool IsBool() const { return std::holds_alternative<bool>(value); }
  bool IsInt() const { return std::holds_alternative<std::int32_t>(value); }
  bool IsText() const { return std::holds_alternative<std::string>(value); }

  // The boolean; false for any other kind.
  bool Bool() const;
  // The integer; 0 for any other kind.
  std::int32_t Int() const;
  // The text; empty for any other kind.
  const std::string& Text() const;

  friend bool operator==(const SPayload&, const SPayload&) = default;

 private:
  std::variant<std::monostate, bool, std::int32_t, std::string> value;
};

}  // namespace Pelikit
