/*
 * Turns labels into positioned text textures and caches them by label instance id. Prepare is the
 * way in: it compares the label with its entry, runs Build when the layout is out of date, and
 * Paint when the layout, colour or renderer changed. Build feeds the label's runs to a LineFiller
 * and places the finished lines in the box; Paint renders the resulting fragments. Measuring is
 * done in window pixels, and results are divided by the pixel scale into canvas units. EndDraw
 * advances the draw counter that decides when unused entries go.
 */
#include "engine/ui/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {

// Labels not drawn for this many draws lose their layout and textures.
constexpr std::uint64_t kKeepDraws = 120;

// Rounds to the nearest pixel and stays at 1 or more: size 40 at scale 1.5 gives 60, size 0.4 at
// scale 1 gives 1.
int PixelSize(float size, float pixelScale) { return std::max(1, static_cast<int>(std::lround(size * pixelScale))); }

// True for empty text too; only the space character counts as blank.
bool IsBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// Clamped before the cast so that values outside 0 to 1 cannot wrap around; 0.5 gives 128.
Uint8 Byte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// The smallest rectangle of a rendered text surface (ARGB8888) holding every pixel with ink.
SDL_Rect InkOf(const SDL_Surface& surface) {
  // Starts as an inside-out rectangle, so the first inked pixel sets all four edges and x1 stays
  // -1 when there is no ink.
  int x0 = surface.w, y0 = surface.h, x1 = -1, y1 = -1;
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; x < surface.w; ++x) {
      if ((row[x] & surface.format->Amask) == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) return {0, 0, 0, 0};
  // Both edges are inclusive, hence the + 1: ink in columns 3 to 7 is 5 wide.
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace

namespace {

// One fragment while lines are being filled, in pixels.
struct Piece {
  std::string text;
  FontCache::Font font;
  std::optional<Color> color;
  int pixelSize = 0;
  bool bold = false;
  int width = 0;
};

struct Line {
  std::vector<Piece> pieces;
  int width = 0;  // estimate while filling, exact once finished
  int ascent = 0;
  int height = 0;
};

// A missing font or empty text measures 0.
int Measure(const FontCache::Font& font, const std::string& text) {
  int w = 0, h = 0;
  if (font && !text.empty()) TTF_SizeUTF8(font.get(), text.c_str(), &w, &h);
  return w;
}

// Fills lines from the label's runs, breaking at spaces to stay within `maxWidth` pixels.
class LineFiller {
 public:
  // Opens one line at once, so lines.back() is valid from the start and empty text still yields a
  // line.
  LineFiller(bool wrap, int maxWidth) : wrap(wrap), maxWidth(maxWidth) { lines.emplace_back(); }

  // Finish works on the last line, so it has to run before the next one is opened.
  void Break(const FontCache::Font& font) {
    Finish(font);
    lines.emplace_back();
  }

  // Cuts the text into tokens of a word plus the spaces after it: "a bb  c" becomes "a ", "bb  "
  // and "c". Leading spaces make a token with an empty word, which does not cause a break.
  void Add(std::string_view text, const FontCache::Font& font, const std::optional<Color>& color, int pixelSize, bool bold) {
    std::size_t at = 0;
    while (at < text.size()) {
      std::size_t wordEnd = text.find(' ', at);
      if (wordEnd == std::string_view::npos) wordEnd = text.size();
      std::size_t tokenEnd = text.find_first_not_of(' ', wordEnd);
      if (tokenEnd == std::string_view::npos) tokenEnd = text.size();
      const std::string word(text.substr(at, wordEnd - at));
      const int wordWidth = Measure(font, word);
      Line& line = lines.back();
      // Only the word is tested, not its trailing spaces, so these may hang over the edge. With
      // maxWidth 100 and 80 used, a word of 20 stays and one of 25 wraps. A word too wide for an
      // empty line is left whole and overflows. Break may move the lines in memory, so `line` must
      // not be used after it.
      if (wrap && !word.empty() && !line.pieces.empty() && line.width + wordWidth > maxWidth) {
        Break(font);
      }
      Place(text.substr(at, tokenEnd - at), font, color, pixelSize, bold);
      at = tokenEnd;
    }
  }

  std::vector<Line>& Finish(const FontCache::Font& font) {
    Line& line = lines.back();
    if (!line.pieces.empty()) {
      std::string& last = line.pieces.back().text;
      // Trailing spaces would push right-aligned and centred text off its place. A piece of
      // nothing but spaces becomes empty: npos + 1 is 0.
      last.erase(last.find_last_not_of(' ') + 1);
    }
    // The running width added up separate tokens and the spaces just trimmed; measuring the joined
    // text of each piece gives the real width, kerning included.
    line.width = 0;
    for (Piece& piece : line.pieces) {
      piece.width = Measure(piece.font, piece.text);
      line.width += piece.width;
      if (piece.font) {
        line.ascent = std::max(line.ascent, TTF_FontAscent(piece.font.get()));
        line.height = std::max(line.height, TTF_FontLineSkip(piece.font.get()));
      }
    }
    // An empty line has no piece to take a height from, so the given font supplies it.
    if (line.pieces.empty() && font) {
      line.ascent = TTF_FontAscent(font.get());
      line.height = TTF_FontLineSkip(font.get());
    }
    return lines;
  }

 private:
  void Place(std::string_view token, const FontCache::Font& font, const std::optional<Color>& color, int pixelSize, bool bold) {
    Line& line = lines.back();
    // Tokens of the same font and colour join one piece, and so end up in one texture.
    if (line.pieces.empty() || line.pieces.back().font != font || line.pieces.back().color != color) {
      line.pieces.push_back({"", font, color, pixelSize, bold, 0});
    }
    line.pieces.back().text.append(token);
    line.width += Measure(font, std::string(token));
  }

  bool wrap;
  int maxWidth;
  std::vector<Line> lines;
};

float AlignX(TextAlign align, float room) {
  switch (align) {
    case TextAlign::UpperLeft: case TextAlign::MiddleLeft: case TextAlign::LowerLeft: return 0.0f;
    case TextAlign::UpperRight: case TextAlign::MiddleRight: case TextAlign::LowerRight: return room;
    default: return room * 0.5f;
  }
}

float AlignY(TextAlign align, float room) {
  switch (align) {
    case TextAlign::UpperLeft: case TextAlign::UpperCenter: case TextAlign::UpperRight: return 0.0f;
    case TextAlign::LowerLeft: case TextAlign::LowerCenter: case TextAlign::LowerRight: return room;
    default: return room * 0.5f;
  }
}

}  // namespace

TextRenderer::TextRenderer(std::filesystem::path fontFolder) : fonts(std::move(fontFolder)) {}

TextRenderer::~TextRenderer() { Clear(); }

// The returned reference points into the map entry: other labels' entries do not move it, but
// EndDraw and Clear can remove it.
const TextRenderer::Layout& TextRenderer::Prepare(SDL_Renderer& renderer, const Label& label, Vector2 size,
                                                  float pixelScale) {
  Entry& entry = entries[label.InstanceId()];
  entry.lastDraw = draws;
  const bool sameLayout = entry.label.Get() == &label && entry.revision == label.Revision() && entry.size == size &&
                          entry.pixelScale == pixelScale;
  // Alpha is forced to 1 in both keys, so a fade alone does not render the text again.
  const Color painted = (label.GetColor() * label.Tint()).WithAlpha(1.0f);
  // Compared separately because fragments with their own colour follow the tint alone: a black
  // label stays black under a new tint while its coloured fragments change.
  const Color tint = label.Tint().WithAlpha(1.0f);
  if (sameLayout && entry.renderer == &renderer && entry.painted == painted && entry.tint == tint) return entry.layout;
  if (sameLayout) {
    ReleaseTextures(entry.layout);
  } else {
    // Build appends to the layout, so the old fragments must go first, textures included.
    Release(entry.layout);
    entry.label = &label;
    entry.revision = label.Revision();
    entry.size = size;
    entry.pixelScale = pixelScale;
    Build(label, size, pixelScale, entry.layout);
  }
  entry.renderer = &renderer;
  entry.painted = painted;
  entry.tint = tint;
  Paint(renderer, label, pixelScale, entry.layout);
  return entry.layout;
}

Color TextRenderer::ColorOf(const Label& label, const Fragment& fragment) {
  Color color = fragment.color ? *fragment.color * label.Tint() : label.GetColor() * label.Tint();
  // A run's own colour replaces the label's, but the label's opacity still applies, so coloured
  // runs fade along with the rest.
  if (fragment.color) color.a *= label.GetColor().a;
  return color;
}

void TextRenderer::Build(const Label& label, Vector2 size, float pixelScale, Layout& out) {
  const int basePixels = PixelSize(label.FontSize(), pixelScale);
  // The label's own font stands in until a run sets another, so a label without runs still gets a
  // line height for lineY and lineHeight.
  FontCache::Font lastFont = fonts.Get(basePixels, label.Bold());
  LineFiller filler(label.Wrap(), static_cast<int>(size.x * pixelScale));
  for (const TextRun& run : label.Runs()) {
    lastFont = fonts.Get(PixelSize(run.style.size, pixelScale), run.style.bold);
    if (run.IsLineBreak()) filler.Break(lastFont);
    else filler.Add(run.text, lastFont, run.style.color, PixelSize(run.style.size, pixelScale), run.style.bold);
  }
  std::vector<Line>& lines = filler.Finish(lastFont);

  float total = 0.0f;
  for (const Line& line : lines) total += static_cast<float>(line.height);
  const float boxWidth = size.x * pixelScale, boxHeight = size.y * pixelScale;
  // The room is negative when the text is taller than the box: 60 pixels in a box of 40 start at
  // -10 when centred and at -20 when aligned low.
  float top = AlignY(label.Alignment(), boxHeight - total);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    float x = AlignX(label.Alignment(), boxWidth - static_cast<float>(line.width));
    if (i == 0) {
      out.lineX = x / pixelScale;
      out.lineY = top / pixelScale;
      out.lineHeight = static_cast<float>(line.height) / pixelScale;
    }
    for (const Piece& piece : line.pieces) {
      const float penX = x;
      // Advanced before the skip below, so blank pieces still take up their space.
      x += static_cast<float>(piece.width);
      if (!piece.font || IsBlank(piece.text)) continue;
      Fragment fragment;
      fragment.penX = penX / pixelScale;
      // Puts mixed sizes on one baseline: in a line with ascent 30, a piece with ascent 20 starts
      // 10 pixels lower.
      fragment.penY = (top + static_cast<float>(line.ascent - TTF_FontAscent(piece.font.get()))) / pixelScale;
      fragment.color = piece.color;
      fragment.text = piece.text;
      fragment.pixelSize = piece.pixelSize;
      fragment.bold = piece.bold;
      out.fragments.push_back(std::move(fragment));
    }
    top += static_cast<float>(line.height);
  }
}

void TextRenderer::Paint(SDL_Renderer& renderer, const Label& label, float pixelScale, Layout& layout) {
  for (Fragment& fragment : layout.fragments) {
    const FontCache::Font font = fonts.Get(fragment.pixelSize, fragment.bold);
    if (!font) continue;
    const SDL_Color c = ToSdl(ColorOf(label, fragment).WithAlpha(1.0f));
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font.get(), fragment.text.c_str(), c);
    if (!surface) continue;
    ++renders;
    // Only the rows and columns with ink: the rest would be blended for nothing.
    const SDL_Rect ink = InkOf(*surface);
    // Text without ink still gets a 1 × 1 texture, as a surface of size 0 is no use.
    SDL_Surface* cropped = SDL_CreateRGBSurfaceWithFormat(0, std::max(ink.w, 1), std::max(ink.h, 1), 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    if (cropped) {
      // Without blending, the blit copies alpha as it is instead of mixing the glyphs into the
      // empty target.
      SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
      SDL_Rect from = ink;
      SDL_BlitSurface(surface, &from, cropped, nullptr);
      fragment.texture = SDL_CreateTextureFromSurface(&renderer, cropped);
      SDL_FreeSurface(cropped);
    }
    SDL_FreeSurface(surface);
    if (fragment.texture) SDL_SetTextureBlendMode(fragment.texture, SDL_BLENDMODE_BLEND);
    // Moves the texture by the margin cropped away: pen 10, ink at pixel 3 and scale 1.5 give 12.
    fragment.x = fragment.penX + ink.x / pixelScale;
    fragment.y = fragment.penY + ink.y / pixelScale;
    fragment.width = std::max(ink.w, 1) / pixelScale;
    fragment.height = std::max(ink.h, 1) / pixelScale;
  }
}

float TextRenderer::Width(const Label& label, std::string_view text, float pixelScale) {
  const FontCache::Font font = fonts.Get(PixelSize(label.FontSize(), pixelScale), label.Bold());
  return static_cast<float>(Measure(font, std::string(text))) / pixelScale;
}

void TextRenderer::EndDraw() {
  ++draws;
  // Sweeps once every 120 draws, so an unused label goes after 120 to 239 draws, depending on
  // where its last draw fell. An entry whose label reference is empty goes at the next sweep,
  // whatever its age.
  if (draws % kKeepDraws != 0) return;
  for (auto it = entries.begin(); it != entries.end();) {
    Entry& entry = it->second;
    if (entry.label && draws - entry.lastDraw < kKeepDraws) {
      ++it;
      continue;
    }
    Release(entry.layout);
    it = entries.erase(it);
  }
}

int TextRenderer::TakeRenderCount() { return std::exchange(renders, 0); }

void TextRenderer::Clear() {
  for (auto& [id, entry] : entries) Release(entry.layout);
  entries.clear();
}

void TextRenderer::Release(Layout& layout) {
  ReleaseTextures(layout);
  // Fragments hold plain texture pointers, so resetting the layout before destroying the textures
  // would leak them.
  layout = {};
}

void TextRenderer::ReleaseTextures(Layout& layout) {
  for (Fragment& fragment : layout.fragments) {
    if (fragment.texture) SDL_DestroyTexture(fragment.texture);
    fragment.texture = nullptr;
  }
}

}  // namespace engine
