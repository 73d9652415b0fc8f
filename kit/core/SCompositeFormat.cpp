/*
 * Fills the places of a format text with arguments. Format scans the text and hands each place to
 * AppendPlace, which splits it, has Apply write the argument, and pads the result. Apply returns
 * texts as they are; a finite number with a format string becomes a Decimal, which Number sends to
 * the D, F or pattern form. Rounding works on exact decimal digits held as text, so no binary
 * error creeps in on the way. No state is kept between calls, and malformed input throws
 * std::invalid_argument.
 */
#include "kit/core/SCompositeFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Pelikit {
namespace {

// A number as its exact decimal digits: integer digits (no leading zeros, "0" for none),
// then the fraction's digits.
struct Decimal {
  // Also true for -0.0; Sign drops the minus when all remaining digits are zero.
  bool negative = false;
  std::string integer = "0";
  std::string fraction;
};

Decimal FromInteger(bool negative, std::uint64_t magnitude) {
  return {negative, std::to_string(magnitude), {}};
}

// Every double has a finite decimal expansion of at most 1074 fractional digits; the
// exact digits are what halves are rounded on, as the platform's formatting does.
Decimal FromDouble(double number) {
  // The largest double has 309 integer digits, so with the point and 1074 decimals the text needs
  // at most 1384 characters.
  std::array<char, 1500> buffer{};
  // The sign is taken off here and read with signbit below, which keeps the digits free of a '-'
  // and still tells -0.0 from 0.0.
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(number),
                                     std::chars_format::fixed, 1074);
  std::string_view digits(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
  const std::size_t point = digits.find('.');
  Decimal decimal{std::signbit(number), std::string(digits.substr(0, point)), {}};
  if (point != std::string_view::npos) decimal.fraction = std::string(digits.substr(point + 1));
  while (!decimal.fraction.empty() && decimal.fraction.back() == '0') decimal.fraction.pop_back();
  return decimal;
}

// Keeps `decimals` fraction digits, rounding half away from zero.
void RoundTo(Decimal& decimal, std::size_t decimals) {
  // Shorter fractions are left as they are; callers that need a fixed length add the zeros
  // themselves.
  if (decimal.fraction.size() <= decimals) return;
  // One digit is enough to decide because the digits are exact. The double written 2.675 is really
  // 2.67499..., so two decimals give 2.67, while 62.5 with none gives 63.
  const bool up = decimal.fraction[decimals] >= '5';
  decimal.fraction.resize(decimals);
  if (!up) return;
  // Joining both parts lets a carry run across the point. For 9.96 with one decimal, "99" becomes
  // "00", gains a leading 1 to make "100", and is split again into "10" and "0".
  std::string all = decimal.integer + decimal.fraction;
  std::size_t i = all.size();
  while (i > 0 && all[i - 1] == '9') all[--i] = '0';
  if (i == 0) {
    all.insert(all.begin(), '1');
  } else {
    ++all[i - 1];
  }
  decimal.integer = all.substr(0, all.size() - decimals);
  decimal.fraction = all.substr(all.size() - decimals);
}

bool IsZero(const Decimal& decimal) {
  const auto zero = [](char c) { return c == '0'; };
  return std::all_of(decimal.integer.begin(), decimal.integer.end(), zero) &&
         std::all_of(decimal.fraction.begin(), decimal.fraction.end(), zero);
}

// Must be called after rounding: -0.001 with two decimals has only zeros left by then and is
// written "0.00".
std::string Sign(const Decimal& decimal) { return decimal.negative && !IsZero(decimal) ? "-" : ""; }

std::string PadLeft(std::string digits, std::size_t width) {
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

std::invalid_argument BadFormat(std::string_view formatString, std::string_view why) {
  return std::invalid_argument("format string \"" + std::string(formatString) + "\" " + std::string(why));
}

// "F" / "D" precision: none (the default) or up to two digits.
std::size_t Precision(std::string_view formatString, std::size_t fallback) {
  const std::string_view digits = formatString.substr(1);
  if (digits.empty()) return fallback;
  std::size_t value = 0;
  const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The length test limits the precision to 99, and the pointer test rejects trailing characters
  // as in "F2x". A minus sign fails too, since from_chars does not accept one for an unsigned
  // type.
  if (digits.size() > 2 || parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size()) {
    throw BadFormat(formatString, "has a bad precision");
  }
  return value;
}

std::string Fixed(Decimal decimal, std::size_t decimals) {
  RoundTo(decimal, decimals);
  // Adds the zeros that RoundTo does not: 1.5 as "F3" becomes "1.500".
  decimal.fraction.resize(decimals, '0');
  return Sign(decimal) + decimal.integer + (decimals > 0 ? "." + decimal.fraction : "");
}

// A pattern of "0" and "#" digit places with at most one ".".
std::string Pattern(Decimal decimal, std::string_view pattern) {
  const std::size_t point = pattern.find('.');
  const std::string_view whole = pattern.substr(0, point);
  const std::string_view part = point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);
  const auto isPlace = [](char c) { return c == '0' || c == '#'; };
  // A second '.' ends up in `part` and fails the place test, so it is refused here, as are unknown
  // format letters. The size test refuses an empty pattern and a lone ".".
  if (!std::all_of(whole.begin(), whole.end(), isPlace) || !std::all_of(part.begin(), part.end(), isPlace) ||
      whole.size() + part.size() == 0) {
    throw BadFormat(pattern, "is not a pattern of 0 and # digits");
  }
  const std::size_t minimumWhole = static_cast<std::size_t>(std::count(whole.begin(), whole.end(), '0'));
  const std::size_t lastZero = part.rfind('0');
  // Every place up to the last '0' is compulsory, even a '#' before it: "0.#0" always shows two
  // decimals, "0.0#" at least one.
  const std::size_t minimumPart = lastZero == std::string_view::npos ? 0 : lastZero + 1;
  RoundTo(decimal, part.size());
  // Pads up to the compulsory places, then drops optional zeros, including those a carry left
  // behind. With "0.0#", 2 gives "2.0", 2.5 gives "2.5" and 1.999 gives "2.0".
  decimal.fraction.resize(std::max(decimal.fraction.size(), minimumPart), '0');
  while (decimal.fraction.size() > minimumPart && decimal.fraction.back() == '0') decimal.fraction.pop_back();
  // A zero integer part counts as no digits, so only '0' places bring it back: 0.5 is ".5" under
  // "#.#" but "0.5" under "0.#". Under "#" alone, zero becomes an empty text.
  std::string integer = decimal.integer == "0" ? std::string() : decimal.integer;
  integer = PadLeft(std::move(integer), minimumWhole);
  return Sign(decimal) + integer + (decimal.fraction.empty() ? "" : "." + decimal.fraction);
}

std::string Number(const Decimal& decimal, bool whole, std::string_view formatString) {
  // Needs a non-empty format string; Apply writes the plain form itself and does not come here
  // without one.
  const char kind = formatString.front();
  if (kind == 'D' || kind == 'd') {
    // `whole` tells the argument's type, not its value: a double of 3.0 is refused as well.
    if (!whole) throw BadFormat(formatString, "needs a whole number");
    return Sign(decimal) + PadLeft(decimal.integer, Precision(formatString, 0));
  }
  if (kind == 'F' || kind == 'f') return Fixed(decimal, Precision(formatString, 2));
  return Pattern(decimal, formatString);
}

std::string NonFinite(double number) {
  if (std::isnan(number)) return "NaN";
  return number < 0 ? "-Infinity" : "Infinity";
}

// Characters, not bytes, so that padding lines up Vietnamese text too.
std::size_t CodePoints(std::string_view text) {
  // Counts each byte that is not a UTF-8 continuation byte (10xxxxxx), so "ế" in its three-byte
  // form counts once. A separate combining mark counts as one more.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A whole number of decimal digits, or -1.
long long ParseDigits(std::string_view digits) {
  // Nine digits at most keeps the value far from overflow. Signs and spaces are refused, so "{ 0}"
  // is not a valid place.
  if (digits.empty() || digits.size() > 9) return -1;
  long long value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

void AppendPlace(std::string& out, std::string_view place, std::span<const SCompositeFormat::Argument> arguments) {
  // The colon is split off first, so a comma after it belongs to the format. "{0,-6:F1}" gives the
  // head "0,-6" and the format "F1"; with 2.25 that writes "2.3" followed by three spaces.
  const std::size_t colon = place.find(':');
  const std::string_view head = place.substr(0, colon);
  const std::string_view formatString = colon == std::string_view::npos ? std::string_view() : place.substr(colon + 1);
  const std::size_t comma = head.find(',');
  const long long index = ParseDigits(head.substr(0, comma));
  if (index < 0) {
    throw std::invalid_argument("format place {" + std::string(place) + "} is not {n}, {n,width} or {n:format}");
  }
  if (static_cast<std::size_t>(index) >= arguments.size()) {
    throw std::invalid_argument("format place {" + std::string(place) + "} has no argument");
  }
  long long width = 0;
  bool left = false;
  if (comma != std::string_view::npos) {
    const std::string_view widthText = head.substr(comma + 1);
    // The minus is removed before the digits are parsed, so the width itself is never negative; a
    // lone "-" leaves no digits and throws.
    left = !widthText.empty() && widthText.front() == '-';
    width = ParseDigits(left ? widthText.substr(1) : widthText);
    if (width < 0) throw std::invalid_argument("format place {" + std::string(place) + "} has a bad width");
  }
  const std::string text = SCompositeFormat::Apply(arguments[static_cast<std::size_t>(index)], formatString);
  const std::size_t length = CodePoints(text);
  // The comparison comes before the subtraction because the types are unsigned. A text longer than
  // the width is written whole, not cut.
  const std::size_t padding = static_cast<std::size_t>(width) > length ? static_cast<std::size_t>(width) - length : 0;
  if (!left) out.append(padding, ' ');
  out += text;
  if (left) out.append(padding, ' ');
}

}  // namespace

std::string SCompositeFormat::Apply(const Argument& argument, std::string_view formatString) {
  if (const auto* text = std::get_if<std::string>(&argument.value)) return *text;
  if (const auto* number = std::get_if<std::int64_t>(&argument.value)) {
    if (formatString.empty()) return std::to_string(*number);
    // Adding 1 before negating avoids overflow for the smallest int64, whose magnitude does not
    // fit the signed type. For -5 this is -(-4) + 1 = 5.
    const std::uint64_t magnitude =
        *number < 0 ? static_cast<std::uint64_t>(-(*number + 1)) + 1 : static_cast<std::uint64_t>(*number);
    return Number(FromInteger(*number < 0, magnitude), true, formatString);
  }
  if (const auto* number = std::get_if<std::uint64_t>(&argument.value)) {
    if (formatString.empty()) return std::to_string(*number);
    return Number(FromInteger(false, *number), true, formatString);
  }
  const double number = std::get<double>(argument.value);
  // Infinities and NaN have no digits to format, so their names are returned whatever the format
  // string says.
  if (!std::isfinite(number)) return NonFinite(number);
  if (formatString.empty()) {
    std::array<char, 64> buffer{};
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // with an exponent where that is shorter. A float was widened first, so 0.1f appears as
    // 0.10000000149011612.
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    return std::string(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
  }
  return Number(FromDouble(number), false, formatString);
}

std::string SCompositeFormat::Format(std::string_view format, std::span<const Argument> arguments) {
  std::string out;
  out.reserve(format.size());
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    // Doubled braces are tested before a place is opened, so "{{0}}" comes out as "{0}" and takes
    // no argument.
    const bool doubled = i + 1 < format.size() && format[i + 1] == c;
    if (c == '}') {
      if (!doubled) throw std::invalid_argument("format has a '}' without its '{'");
      out += '}';
      ++i;
    } else if (c == '{' && doubled) {
      out += '{';
      ++i;
    } else if (c == '{') {
      const std::size_t close = format.find('}', i);
      if (close == std::string_view::npos) throw std::invalid_argument("format has a '{' without its '}'");
      AppendPlace(out, format.substr(i + 1, close - i - 1), arguments);
      // Leaves i on the closing brace, which the loop then steps past. The inserted text is not
      // scanned again, so braces inside an argument are harmless.
      i = close;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace Pelikit
