#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"

namespace engine {
namespace {

using namespace std::string_literals;

const TextStyle kBase{std::nullopt, 40.0f, false};

TextStyle Colored(Color color, float size = 40.0f, bool bold = false) { return {color, size, bold}; }
TextStyle Sized(float size, bool bold = false) { return {std::nullopt, size, bold}; }
TextStyle Bold() { return {std::nullopt, 40.0f, true}; }

const Color kRed = Color::FromBytes(255, 0, 0);
const Color kGold = Color::FromBytes(0xF7, 0xB3, 0x2D);

TEST(RichText, ReadsTagsIntoStyledRuns) {
  struct Case {
    std::string text;
    std::vector<TextRun> runs;
  };
  const Case cases[] = {
      {"Câu hỏi", {{"Câu hỏi", kBase}}},
      {"<color='#F7B32D'>A: </color>Hà Nội", {{"A: ", Colored(kGold)}, {"Hà Nội", kBase}}},
      {"<color=#F7B32D>B</color>", {{"B", Colored(kGold)}}},
      {"<color=\"red\">đỏ</color>", {{"đỏ", Colored(kRed)}}},
      {"<color=#FF000080>mờ</color>", {{"mờ", Colored(Color::FromBytes(255, 0, 0, 128))}}},
      {"<size=60>Lớn</size> <size='30'>nhỏ</size>", {{"Lớn", Sized(60)}, {" ", kBase}, {"nhỏ", Sized(30)}}},
      {"<b>Đậm</b>", {{"Đậm", Bold()}}},
      // Nesting: inner tags add to the outer ones and end with their own closing.
      {"<b>Điểm <color=red>100</color>!</b>",
       {{"Điểm ", Bold()}, {"100", Colored(kRed, 40, true)}, {"!", Bold()}}},
      {"<size=50><color=red><b>x</b>y</color>z</size>",
       {{"x", Colored(kRed, 50, true)}, {"y", Colored(kRed, 50)}, {"z", Sized(50)}}},
      // Line breaks are runs of their own, in the style in force.
      {"Dòng 1\n<b>Dòng\n2</b>", {{"Dòng 1", kBase}, {"\n", kBase}, {"Dòng", Bold()}, {"\n", Bold()}, {"2", Bold()}}},
      // Unknown, malformed, unclosed and unopened tags are plain text.
      {"<i>nghiêng</i>", {{"<i>nghiêng</i>", kBase}}},
      {"<colour=red>x</colour>", {{"<colour=red>x</colour>", kBase}}},
      {"<color=blurple>x</color>", {{"<color=blurple>x</color>", kBase}}},
      {"<color=#12345>x</color>", {{"<color=#12345>x</color>", kBase}}},
      {"<size=abc>x</size>", {{"<size=abc>x</size>", kBase}}},
      {"<size=0>x</size>", {{"<size=0>x</size>", kBase}}},
      {"<b>mở mãi", {{"<b>mở mãi", kBase}}},
      {"đóng</b> thừa", {{"đóng</b> thừa", kBase}}},
      {"a < b > c", {{"a < b > c", kBase}}},
      {"<color=red", {{"<color=red", kBase}}},
      // A tag left open inside a closed one shows as text; the outer tag still counts.
      {"<b>x<color=red>y</b>", {{"x<color=red>y", Bold()}}},
      {"<b><size=30>x</b>y</size>", {{"<size=30>x", Bold()}, {"y</size>", kBase}}},
      {"<color=red><b><b>x</color></b>", {{"<b><b>x", Colored(kRed)}, {"</b>", kBase}}},
      // Of several '<' before one '>', the last may open a tag.
      {"<<<b>x</b>", {{"<<", kBase}, {"x", Bold()}}},
      // U+0000 (deciphered answers end in it) and '\r' draw nothing.
      {"Đáp án\0\0"s, {{"Đáp án", kBase}}},
      {"\0"s, {}},
      {"a\r\nb", {{"a", kBase}, {"\n", kBase}, {"b", kBase}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RichText::Parse(c.text, kBase), c.runs) << c.text;
  }
}

TEST(RichText, PlainModeKeepsTagsAsText) {
  const std::vector<TextRun> runs = RichText::Parse("<b>x</b>\ny\0"s, kBase, false);
  EXPECT_EQ(runs, (std::vector<TextRun>{{"<b>x</b>", kBase}, {"\n", kBase}, {"y", kBase}}));
}

TEST(Color, ParsesNamesAndHexForms) {
  EXPECT_EQ(Color::Parse("RED"), kRed);
  EXPECT_EQ(Color::Parse("#f7b32d"), kGold);
  EXPECT_EQ(Color::FromHex("F7B32D80"), kGold.WithAlpha(128 / 255.0f));
  EXPECT_FALSE(Color::Parse("#F7B32"));
  EXPECT_FALSE(Color::Parse("#GGGGGG"));
  EXPECT_FALSE(Color::Parse(""));
}

}  // namespace
}  // namespace engine
