#include "questions/Utf8.h"

namespace questions {
namespace {

constexpr std::string_view replacement = "\xEF\xBF\xBD";

struct LeadByte {
  int trailing = -1;             // continuation bytes that follow; -1 = not a lead byte
  unsigned char low = 0x80;      // bounds of the first continuation byte
  unsigned char high = 0xBF;
};

// Well-formed byte sequences, Unicode table 3-7.
LeadByte Classify(unsigned char b) {
  if (b >= 0xC2 && b <= 0xDF) return {1, 0x80, 0xBF};
  if (b == 0xE0) return {2, 0xA0, 0xBF};
  if ((b >= 0xE1 && b <= 0xEC) || b == 0xEE || b == 0xEF) return {2, 0x80, 0xBF};
  if (b == 0xED) return {2, 0x80, 0x9F};  // no surrogates
  if (b == 0xF0) return {3, 0x90, 0xBF};
  if (b >= 0xF1 && b <= 0xF3) return {3, 0x80, 0xBF};
  if (b == 0xF4) return {3, 0x80, 0x8F};  // nothing above U+10FFFF
  return {};
}

}  // namespace

std::string Utf8::Decode(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      text += static_cast<char>(lead);
      ++i;
      continue;
    }
    const LeadByte kind = Classify(lead);
    if (kind.trailing < 0) {
      text += replacement;
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    bool complete = true;
    for (int k = 0; k < kind.trailing; ++k, ++end) {
      const unsigned char low = k == 0 ? kind.low : 0x80;
      const unsigned char high = k == 0 ? kind.high : 0xBF;
      if (end >= bytes.size() || static_cast<unsigned char>(bytes[end]) < low ||
          static_cast<unsigned char>(bytes[end]) > high) {
        complete = false;
        break;
      }
    }
    // An incomplete sequence is one replacement; the byte that broke it starts afresh.
    if (complete) {
      text.append(bytes.substr(i, end - i));
    } else {
      text += replacement;
    }
    i = end;
  }
  return text;
}

}  // namespace questions
