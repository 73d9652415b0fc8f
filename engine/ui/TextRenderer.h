#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/Rect.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Label;

// The SDL2_ttf back end of labels: fonts by pixel size and weight (FontCache),
// each label laid out into lines of same-style fragments, and each fragment
// rendered once into a texture in its colour, cropped to its ink. A label's layout is
// kept while its text, font settings, rectangle size and the window scale stay
// the same, and its textures while its colour does too (opacity is applied
// when drawing), so a screen whose texts do not change renders no text again.
class TextRenderer {
 public:
  // One stretch of a line, placed from the top-left corner of the label's
  // rectangle (x right, y down, canvas units).
  struct Fragment {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;  // the texture's place (its ink)
    float penX = 0.0f, penY = 0.0f;                          // where the text itself starts
    std::optional<Color> color;                              // none: the label's colour
    std::string text;
    int pixelSize = 0;
    bool bold = false;
    SDL_Texture* texture = nullptr;
  };
  // A laid-out label.
  struct Layout {
    std::vector<Fragment> fragments;
    float lineX = 0.0f, lineY = 0.0f, lineHeight = 0.0f;  // the first line's start, from the top left
  };

  // Fonts are DejaVuSans.ttf and DejaVuSans-Bold.ttf in `fontFolder`.
  explicit TextRenderer(std::filesystem::path fontFolder);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // The layout of `label` in a rectangle of `size` canvas units at
  // `pixelScale` window pixels per unit, its textures made for `renderer` in
  // the label's colour and tint.
  const Layout& Prepare(SDL_Renderer& renderer, const Label& label, Vector2 size, float pixelScale);
  // The colour a fragment of `label` is drawn in, opacity included (not the group's).
  static Color ColorOf(const Label& label, const Fragment& fragment);
  // The width in canvas units of `text` in the label's own font and size.
  float Width(const Label& label, std::string_view text, float pixelScale);
  // Ends a draw: forgets the labels not drawn for a while.
  void EndDraw();
  // Text textures made since the last call.
  int TakeRenderCount();
  // Destroys every texture (before their renderer goes).
  void Clear();

 private:
  struct Entry {
    Ref<const Label> label;
    std::uint64_t revision = 0;
    Vector2 size;
    float pixelScale = 0.0f;
    SDL_Renderer* renderer = nullptr;
    Color painted;  // the label's colour × tint the textures were made in
    Color tint;
    std::uint64_t lastDraw = 0;
    Layout layout;
  };
  void Build(const Label& label, Vector2 size, float pixelScale, Layout& out);
  void Paint(SDL_Renderer& renderer, const Label& label, float pixelScale, Layout& layout);
  static void Release(Layout& layout);
  static void ReleaseTextures(Layout& layout);

  FontCache fonts;
  std::unordered_map<std::int64_t, Entry> entries;
  std::uint64_t draws = 0;
  int renders = 0;
};

}  // namespace engine
