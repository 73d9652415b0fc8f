#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/ui/Affine2D.h"
#include "engine/ui/Color.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ShapeBuilder.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/UiSystem.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Image;
class InputField;
class Label;
class Sprite;
class World;

// The SDL2 renderer back end of the UI: the world sprites through the main
// camera, then each canvas in walking order with inherited opacity, clipped
// to the canvas area. Plain upright rectangles are filled or copied; other
// plain-coloured shapes are filled as pixel spans, textured ones through
// SDL_RenderGeometry.
class UiRenderer {
 public:
  explicit UiRenderer(std::filesystem::path fontFolder);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Draws one frame of `world` on `renderer`; the focused field shows its caret.
  void Draw(const World& world, SDL_Renderer& renderer, const InputField* focused);
  const UiDrawStats& Stats() const { return stats; }

 private:
  struct ShapeSpans {
    ShapeBuilder::Shape shape;
    Affine2D toWindow;
    Rect clip;
    std::vector<SDL_Rect> rects;
    std::uint64_t lastDraw = 0;
  };
  struct SpriteTexture {
    std::weak_ptr<const Sprite> sprite;
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;  // the sprite's Version the texture holds
  };

  void UseRenderer(SDL_Renderer& renderer);
  void DrawWorld(const World& world, int width, int height);
  void DrawCanvases(const World& world, int width, int height, const InputField* focused);
  void DrawImage(const Image& image, const Affine2D& toWindow, const Rect& rect, float alpha);
  void DrawLabel(const Label& label, const Affine2D& toWindow, const Rect& rect, float alpha, float pixelScale);
  // The blinking caret of the focused field, in its text label's rectangle.
  void DrawCaret(const InputField& field, const Affine2D& toWindow, const Rect& rect, float alpha, float pixelScale,
                 double seconds);
  // A rectangle of own space, filled with `color` or showing `texture` tinted by it.
  void DrawRect(SDL_Texture* texture, const Affine2D& toWindow, const Rect& rect, Color color);
  void DrawTriangles(SDL_Texture* texture, const Affine2D& toWindow, Color color);
  // What shows of `what`: spans of plain colour, or textured triangles.
  // `owner` keys the cache of plain shapes' spans (0: no caching).
  void DrawShape(SDL_Texture* texture, const Affine2D& toWindow, const ShapeBuilder::Shape& what, Color color,
                 std::int64_t owner = 0);
  // The pixel spans of a plain shape, made again only when it or its placement changed.
  const std::vector<SDL_Rect>& SpansOf(const Affine2D& toWindow, const ShapeBuilder::Shape& what, std::int64_t owner);
  SDL_Texture* TextureOf(const std::shared_ptr<Sprite>& sprite);
  // Uploads a sprite's changed pixels into its texture.
  void Refresh(SpriteTexture& entry, const Sprite& sprite);
  void ForgetTextures();

  SDL_Renderer* target = nullptr;
  TextRenderer text;
  std::unordered_map<std::uint64_t, SpriteTexture> spriteTextures;
  std::vector<std::uint8_t> uploadPixels;  // scratch of Refresh, kept between frames
  std::unordered_map<std::int64_t, ShapeSpans> shapeSpans;
  // Scratch buffers, kept so that a steady frame allocates nothing.
  std::vector<Vector2> outline;
  std::vector<ShapeVertex> shape;
  std::vector<Rect> spans;
  std::vector<SDL_Rect> rects;
  std::vector<SDL_Vertex> vertices;
  Rect clipArea;
  UiDrawStats stats;
  std::uint64_t draws = 0;
};

}  // namespace engine
