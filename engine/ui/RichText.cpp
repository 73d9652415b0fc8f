#include "engine/ui/RichText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <string>

namespace engine {
namespace {

enum class TagKind { Color, Size, Bold };
constexpr std::size_t kTagKinds = 3;

struct Token {
  enum class Type { Text, Open, Close };
  Type type = Type::Text;
  TagKind kind = TagKind::Bold;
  std::string_view raw;  // the source characters, shown when the tag does not count
  std::optional<Color> color;
  float size = 0.0f;
  bool matched = false;
};

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '\'' || value.front() == '"') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

std::optional<float> PositiveNumber(std::string_view text) {
  float value = 0.0f;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || ptr != end || !(value > 0.0f) || value > 1000.0f) return std::nullopt;
  return value;
}

// Reads the inside of "<…>" as a tag; none when it is not one.
std::optional<Token> ReadTag(std::string_view inside, std::string_view raw) {
  Token token;
  token.raw = raw;
  if (!inside.empty() && inside.front() == '/') {
    token.type = Token::Type::Close;
    const std::string_view name = inside.substr(1);
    if (EqualsNoCase(name, "color")) token.kind = TagKind::Color;
    else if (EqualsNoCase(name, "size")) token.kind = TagKind::Size;
    else if (EqualsNoCase(name, "b")) token.kind = TagKind::Bold;
    else return std::nullopt;
    return token;
  }
  token.type = Token::Type::Open;
  if (EqualsNoCase(inside, "b")) {
    token.kind = TagKind::Bold;
    return token;
  }
  const std::size_t equals = inside.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const std::string_view name = inside.substr(0, equals);
  const std::string_view value = Unquote(inside.substr(equals + 1));
  if (EqualsNoCase(name, "color")) {
    token.kind = TagKind::Color;
    token.color = Color::Parse(value);
    if (!token.color) return std::nullopt;
    return token;
  }
  if (EqualsNoCase(name, "size")) {
    token.kind = TagKind::Size;
    const auto size = PositiveNumber(value);
    if (!size) return std::nullopt;
    token.size = *size;
    return token;
  }
  return std::nullopt;
}

std::vector<Token> Tokenize(std::string_view text) {
  std::vector<Token> tokens;
  std::size_t textStart = 0;
  const auto flushText = [&](std::size_t end) {
    if (end <= textStart) return;
    Token plain;
    plain.raw = text.substr(textStart, end - textStart);
    tokens.push_back(plain);
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '<') continue;
    const std::size_t close = text.find('>', i + 1);
    if (close == std::string_view::npos) break;
    // Of the '<' before this '>', only the last can open a tag: go straight to it, so
    // that no stretch of text is searched twice.
    i = text.rfind('<', close);
    const std::string_view inside = text.substr(i + 1, close - i - 1);
    auto tag = ReadTag(inside, text.substr(i, close - i + 1));
    if (!tag) continue;
    flushText(i);
    tokens.push_back(*tag);
    textStart = close + 1;
    i = close;
  }
  flushText(text.size());
  return tokens;
}

// Pairs each closing tag with the nearest open tag of its kind; the tags opened after
// that one and still open are left unpaired, and what stays unpaired is text. Each kind
// keeps the depths of its open tags, so a closing finds its partner without a search.
void MatchTags(std::vector<Token>& tokens) {
  std::vector<std::size_t> open;  // token indices of the open tags, innermost last
  std::array<std::vector<std::size_t>, kTagKinds> depths;  // per kind: depths in `open`
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    Token& token = tokens[i];
    if (token.type == Token::Type::Text) continue;
    std::vector<std::size_t>& ofKind = depths[static_cast<std::size_t>(token.kind)];
    if (token.type == Token::Type::Open) {
      ofKind.push_back(open.size());
      open.push_back(i);
      continue;
    }
    if (ofKind.empty()) continue;
    const std::size_t depth = ofKind.back();
    tokens[open[depth]].matched = true;
    token.matched = true;
    open.resize(depth);
    for (std::vector<std::size_t>& kind : depths) {
      while (!kind.empty() && kind.back() >= depth) kind.pop_back();
    }
  }
}

class RunBuilder {
 public:
  explicit RunBuilder(std::vector<TextRun>& runs) : runs(runs) {}

  // Adds text in `style`, breaking lines and dropping U+0000 and '\r'.
  void Add(std::string_view text, const TextStyle& style) {
    for (const char c : text) {
      if (c == '\0' || c == '\r') continue;
      if (c == '\n') {
        runs.push_back({"\n", style});
        continue;
      }
      if (runs.empty() || runs.back().IsLineBreak() || !(runs.back().style == style)) runs.push_back({"", style});
      runs.back().text.push_back(c);
    }
  }

 private:
  std::vector<TextRun>& runs;
};

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, const TextStyle& base, bool rich) {
  std::vector<TextRun> runs;
  RunBuilder builder(runs);
  if (!rich) {
    builder.Add(text, base);
    return runs;
  }
  std::vector<Token> tokens = Tokenize(text);
  MatchTags(tokens);
  std::vector<TextStyle> styles{base};
  for (const Token& token : tokens) {
    if (token.type == Token::Type::Text || !token.matched) {
      builder.Add(token.raw, styles.back());
      continue;
    }
    if (token.type == Token::Type::Close) {
      styles.pop_back();
      continue;
    }
    TextStyle next = styles.back();
    if (token.kind == TagKind::Color) next.color = token.color;
    if (token.kind == TagKind::Size) next.size = token.size;
    if (token.kind == TagKind::Bold) next.bold = true;
    styles.push_back(next);
  }
  return runs;
}

}  // namespace engine
