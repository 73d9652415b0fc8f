#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/core/SCompositeFormat.h"

namespace kittest {
namespace {

using Pelikit::SCompositeFormat;
using Argument = SCompositeFormat::Argument;

TEST(CompositeFormat, NumericFormatStrings) {
  struct Case {
    const char* format;
    std::vector<Argument> arguments;
    const char* expected;
  };
  const std::vector<Case> cases = {
      // The daily reward's countdown and the poll bar's percentage.
      {"REWARD IN {0:00}:{1:00}:{2:00}", {23, 5, 0}, "REWARD IN 23:05:00"},
      {"ĐỢI {0:00}:{1:00}:{2:00}", {0, 59, 9}, "ĐỢI 00:59:09"},
      {" {0:F0} %", {62.5}, " 63 %"},
      {" {0:F0} %", {63.0f}, " 63 %"},
      // Whole numbers with a minimum of digits.
      {"{0:D2}|{1:D2}|{2:d}|{3:D3}", {5, 123, 7, -5}, "05|123|7|-005"},
      {"{0:D}", {std::numeric_limits<std::int64_t>::min()}, "-9223372036854775808"},
      {"{0:D22}", {std::numeric_limits<std::uint64_t>::max()}, "0018446744073709551615"},
      // Fixed point rounds the exact value, halves away from zero.
      {"{0:F2}|{1:F2}|{2:F}|{3:F1}", {1.005, 0.125, 3.14159, 9.96}, "1.00|0.13|3.14|10.0"},
      {"{0:F0}|{1:F0}|{2:F1}", {-2.5, -0.4, 2}, "-3|0|2.0"},
      // Digit patterns.
      {"{0:00}|{1:00}|{2:00}", {7, 0, 125}, "07|00|125"},
      {"{0:0.#}|{1:0.#}|{2:#.00}|{3:00.0}", {2.25, 2.0, 0.5, 3.14159}, "2.3|2|.50|03.1"},
      {"{0:00}", {-0.4}, "00"},
      // Widths apply to the formatted text.
      {"[{0,5:00}|{1,-6:F1}]", {7, 2.25}, "[   07|2.3   ]"},
      // Texts and booleans ignore a format string; non-finite numbers keep their names.
      {"{0:D2} {1:00} {2:F1}", {"x", true, std::numeric_limits<double>::infinity()}, "x true Infinity"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SCompositeFormat::Format(c.format, c.arguments), c.expected) << c.format;
  }
}

TEST(CompositeFormat, FormatStringsItCannotApplyAreRefused) {
  for (const char* format : {"{0:D2}", "{0:N2}", "{0:F100}", "{0:F-1}", "{0:0x}", "{0:X2}", "{0:0.0.0}"}) {
    EXPECT_THROW(SCompositeFormat::Format(format, 2.5), std::invalid_argument) << format;
  }
  EXPECT_THROW(SCompositeFormat::Format("{0:E}", 2), std::invalid_argument);
  EXPECT_EQ(SCompositeFormat::Format("{0:}", 2), "2") << "an empty format string is the plain form";
}

}  // namespace
}  // namespace kittest
