#include "tools/questionbuilder/BuilderText.h"

namespace questionbuilder {
namespace {

int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}

// Vietnamese capitals: ASCII, Latin-1 (À to Ý), and the even code points of Latin
// Extended-A (Ă, Đ, Ĩ, Ũ) and Extended Additional (Ạ to Ỹ), plus Ơ and Ư.
char32_t Lower(char32_t c) {
  if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  if (((c >= 0x100 && c <= 0x17F) || (c >= 0x1E00 && c <= 0x1EFF)) && c % 2 == 0) return c + 1;
  if (c == 0x1A0 || c == 0x1AF) return c + 1;
  return c;
}

}  // namespace

std::u32string BuilderText::CodePoints(std::string_view text) {
  std::u32string points;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = SequenceLength(lead);
    if (i + length > text.size()) break;
    char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length; ++k) point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    points.push_back(point);
    i += length;
  }
  return points;
}

std::u32string BuilderText::Folded(std::string_view text) {
  std::u32string folded;
  for (const char32_t c : CodePoints(text)) {
    if (c == U' ' && (folded.empty() || folded.back() == U' ')) continue;
    folded.push_back(Lower(c));
  }
  if (!folded.empty() && folded.back() == U' ') folded.pop_back();
  return folded;
}

}  // namespace questionbuilder
