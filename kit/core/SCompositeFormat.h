#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace Pelikit {

// The composite format of the kit's texts and log lines. A place is "{n}", "{n,width}"
// (a negative width aligns left; widths count characters, not bytes) or either of them
// followed by ":format" for a number:
//   "D" / "Dk"   a whole number with at least k digits ("{0:D2}" of 5 is "05");
//   "F" / "Fk"   fixed point with k decimals, 2 by default ("{0:F0}" of 62.5 is "63");
//   a pattern of "0" and "#" digits with at most one "." ("{0:00}", "{0:0.#}"): each "0"
//   is a digit always shown, each "#" one shown only when it carries something.
// Halves round away from zero; a result that rounds to zero has no minus sign. A text or
// a boolean ignores its format string. "{{" and "}}" are braces. Anything else (a place
// without its argument, an unknown format string, "D" on a fraction) throws
// std::invalid_argument.
class SCompositeFormat {
 public:
  // One argument: a text, or a number kept as a number so that a format string applies.
  class Argument {
   public:
    Argument(std::string text) : value(std::move(text)) {}
    Argument(std::string_view text) : value(std::string(text)) {}
    Argument(const char* text) : value(std::string(text)) {}
    Argument(bool flag) : value(std::string(flag ? "true" : "false")) {}
    Argument(char character) : value(std::string(1, character)) {}
    template <class T>
      requires(std::is_integral_v<T> && std::is_signed_v<T> && !std::is_same_v<T, char>)
    Argument(T number) : value(static_cast<std::int64_t>(number)) {}
    template <class T>
      requires(std::is_integral_v<T> && std::is_unsigned_v<T> && !std::is_same_v<T, bool>)
    Argument(T number) : value(static_cast<std::uint64_t>(number)) {}
    template <class T>
      requires std::is_floating_point_v<T>
    Argument(T number) : value(static_cast<double>(number)) {}

   private:
    friend class SCompositeFormat;
    std::variant<std::string, std::int64_t, std::uint64_t, double> value;
  };

  // `format` with its places filled from `arguments`.
  static std::string Format(std::string_view format, std::span<const Argument> arguments);

  // `format` with its places filled from `args` (texts, booleans and numbers).
  template <class... Args>
    requires(std::is_constructible_v<Argument, const Args&> && ...)
  static std::string Format(std::string_view format, const Args&... args) {
    const std::array<Argument, sizeof...(Args)> list{Argument(args)...};
    return Format(format, std::span<const Argument>(list));
  }

  // One argument written with `formatString` (empty: its plain form).
  static std::string Apply(const Argument& argument, std::string_view formatString);
};

}  // namespace Pelikit
