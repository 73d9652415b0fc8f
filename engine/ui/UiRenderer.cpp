/*
 * Paints a frame with SDL calls and keeps costly results between frames. Draw stores the renderer
 * in target and the window area in clipArea before the world pass and the canvas pass; the helpers
 * draw to the one and cut spans to the other, so they work within a Draw. Images, labels and the
 * caret become rectangles or shapes, and DrawRect and DrawShape choose the SDL call. Sprite
 * textures are kept by sprite id and tied to one SDL_Renderer, while pixel spans are kept by image
 * id and survive a change of renderer.
 */
#include "engine/ui/UiRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpanRasterizer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteRenderer.h"

namespace engine {
namespace {

// Serves as both the interval between prunings and the age, in draws, past which cached spans go.
// At draw 240 an entry last used at count 119 is 121 old and is erased; one from 120 stays.
constexpr std::uint64_t kPruneEvery = 120;
constexpr float kCaretWidth = 4.0f;

Uint8 Byte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// Walks the world objects (outside canvases) in scene order with their placements in world space.
template <class Visit>
void WalkWorld(GameObject& object, const Affine2D& parentToWorld, Visit& visit) {
  if (!object.ActiveSelf() || object.IsDestroyQueued()) return;
  const Affine2D toWorld = parentToWorld.Then(Affine2D::Of(object.GetTransform()));
  visit(object, toWorld);
  for (std::size_t i = 0; i < object.ChildCount(); ++i) WalkWorld(*object.Child(i), toWorld, visit);
}

}  // namespace

UiRenderer::UiRenderer(std::filesystem::path fontFolder) : text(std::move(fontFolder)) {}

// SDL_DestroyRenderer frees a renderer's textures too, so the last renderer drawn to must still
// exist here.
UiRenderer::~UiRenderer() { ForgetTextures(); }

void UiRenderer::Draw(const World& world, SDL_Renderer& renderer, const InputField* focused) {
  UseRenderer(renderer);
  int width = 0, height = 0;
  // Without a usable output size the frame ends before stats and draws change, so Stats still
  // shows the previous frame.
  if (SDL_GetRendererOutputSize(&renderer, &width, &height) != 0 || width <= 0 || height <= 0) return;
  stats = {};
  clipArea = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
  DrawWorld(world, width, height);
  DrawCanvases(world, width, height, focused);
  SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
  stats.textRenders = text.TakeRenderCount();
  text.EndDraw();
  if (++draws % kPruneEvery == 0) {
    std::erase_if(shapeSpans, [this](const auto& item) { return draws - item.second.lastDraw > kPruneEvery; });
    // Textures go by the life of their sprite, not by age: the weak reference tells when its last
    // owner let go. The map holds raw pointers, so the texture is destroyed by hand before its
    // entry is erased.
    for (auto it = spriteTextures.begin(); it != spriteTextures.end();) {
      if (!it->second.sprite.expired()) {
        ++it;
        continue;
      }
      SDL_DestroyTexture(it->second.texture);
      it = spriteTextures.erase(it);
    }
  }
}

// Textures cannot move between SDL renderers, so a change drops them and TextureOf makes them
// anew. shapeSpans may stay, as they hold plain pixel rectangles.
void UiRenderer::UseRenderer(SDL_Renderer& renderer) {
  if (target == &renderer) return;
  ForgetTextures();
  target = &renderer;
}

void UiRenderer::ForgetTextures() {
  for (auto& [id, entry] : spriteTextures) SDL_DestroyTexture(entry.texture);
  spriteTextures.clear();
  text.Clear();
}

void UiRenderer::DrawWorld(const World& world, int width, int height) {
  const Camera* camera = Camera::Main(world);
  // With no main camera not even a background is painted; the canvas pass still runs.
  if (!camera) return;
  if (camera->Clear() == CameraClear::SolidColor) {
    const SDL_Color background = ToSdl(camera->BackgroundColor());
    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target, background.r, background.g, background.b, background.a);
    SDL_RenderFillRect(target, nullptr);
  }
  const Affine2D worldToWindow = camera->WorldToWindow(width, height);
  auto visit = [&](GameObject& object, const Affine2D& toWorld) {
    const auto* sprite = object.GetComponent<SpriteRenderer>();
    if (!sprite || !sprite->IsEnabled() || !sprite->GetSprite()) return;
    SDL_Texture* texture = TextureOf(sprite->GetSprite());
    // Blending can be skipped when neither the picture nor the tint lets anything through. The
    // mode is set again for each draw because elements with the same sprite share one texture.
    const bool opaque = sprite->GetSprite()->IsOpaque() && sprite->GetColor().a >= 1.0f;
    if (texture) SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    DrawRect(texture, worldToWindow.Then(toWorld), sprite->LocalBounds(), sprite->GetColor());
    ++stats.elements;
  };
  for (std::size_t i = 0; i < world.RootCount(); ++i) {
    GameObject& root = *world.Root(i);
    if (!root.GetComponent<Canvas>()) WalkWorld(root, Affine2D{}, visit);
  }
}

void UiRenderer::DrawCanvases(const World& world, int width, int height, const InputField* focused) {
  // The smaller ratio keeps the whole reference area inside the window. Were the reference 1000 by
  // 500, a 2000 by 2000 window would give ratios 2 and 4, so scale 2 and an area of 2000 by 1000
  // with 500 pixels free above and below.
  const float scale = std::min(width / Canvas::kReferenceResolution.x, height / Canvas::kReferenceResolution.y);
  // Canvas space has its origin in the centre and y pointing up, hence the negative scale: at
  // scale 2 in a window 800 high, y = 100 lands on 400 - 200 = 200.
  const Affine2D canvasToWindow{scale, 0.0f, 0.0f, -scale, width * 0.5f, height * 0.5f};
  const Rect area = canvasToWindow.Bounds({-Canvas::kReferenceResolution.x * 0.5f, -Canvas::kReferenceResolution.y * 0.5f,
                                           Canvas::kReferenceResolution.x, Canvas::kReferenceResolution.y});
  const SDL_Rect clip{static_cast<int>(std::lround(area.x)), static_cast<int>(std::lround(area.y)),
                      static_cast<int>(std::lround(area.width)), static_cast<int>(std::lround(area.height))};
  SDL_RenderSetClipRect(target, &clip);
  // Taken from the rounded clip, not from area, so that spans end on the same pixels as SDL's own
  // clipping.
  clipArea = {static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.w),
              static_cast<float>(clip.h)};
  CanvasTree::Walk(world, [&](const CanvasTree::Node& node) {
    if (node.alpha <= 0.0f) return false;
    const Affine2D toWindow = canvasToWindow.Then(node.toCanvas);
    for (std::size_t i = 0; i < node.object.ComponentCount(); ++i) {
      const Component* component = node.object.ComponentAt(i);
      if (!component->IsEnabled()) continue;
      if (const auto* image = dynamic_cast<const Image*>(component)) {
        DrawImage(*image, toWindow, node.rect, node.alpha);
      } else if (const auto* label = dynamic_cast<const Label*>(component)) {
        DrawLabel(*label, toWindow, node.rect, node.alpha, scale);
        // The caret goes with its text, under whatever lies in front of the field.
        if (focused && focused->TextLabel() == label && focused->IsActiveAndEnabled()) {
          DrawCaret(*focused, toWindow, node.rect, node.alpha, scale, world.GetTime().unscaledTime);
        }
      }
    }
    return true;
  });
  // Lifts the clip, or the next frame's background and world sprites would be cut to the canvas
  // area.
  SDL_RenderSetClipRect(target, nullptr);
}

void UiRenderer::DrawImage(const Image& image, const Affine2D& toWindow, const Rect& rect, float alpha) {
  Color color = image.GetColor() * image.Tint();
  color.a *= alpha;
  if (color.a <= 0.0f) return;
  SDL_Texture* texture = image.GetSprite() ? TextureOf(image.GetSprite()) : nullptr;
  ++stats.elements;
  const bool whole = image.GetFillMethod() == FillMethod::None || image.FillAmount() >= 1.0f;
  if (whole && image.CornerRadius() <= 0.0f) {
    const bool opaque = !texture || image.GetSprite()->IsOpaque();
    if (texture) SDL_SetTextureBlendMode(texture, opaque && color.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    DrawRect(texture, toWindow, rect, color);
    return;
  }
  DrawShape(texture, toWindow, ShapeBuilder::ShapeOf(image, rect), color, image.InstanceId());
}

void UiRenderer::DrawLabel(const Label& label, const Affine2D& toWindow, const Rect& rect, float alpha,
                           float pixelScale) {
  if (label.GetColor().a * label.Tint().a * alpha <= 0.0f) return;
  const TextRenderer::Layout& layout = text.Prepare(*target, label, rect.Size(), pixelScale);
  ++stats.elements;
  for (const TextRenderer::Fragment& fragment : layout.fragments) {
    // DrawRect takes a null texture as a plain fill, so such a fragment would show as a solid
    // block.
    if (!fragment.texture) continue;
    // The texture has the colour already: only the opacity remains to apply.
    const Color color = colors::kWhite.WithAlpha(TextRenderer::ColorOf(label, fragment).a * alpha);
    // Fragments count y down from the top of the rectangle, while own space counts up: with YMax
    // 50, y 10 and height 20 the fragment spans 20 to 40.
    const Rect local{rect.x + fragment.x, rect.YMax() - fragment.y - fragment.height, fragment.width, fragment.height};
    DrawRect(fragment.texture, toWindow, local, color);
  }
}

void UiRenderer::DrawCaret(const InputField& field, const Affine2D& toWindow, const Rect& rect, float alpha,
                           float pixelScale, double seconds) {
  const Label& label = *field.TextLabel();
  if (std::fmod(seconds, 1.0) >= 0.5) return;
  const TextRenderer::Layout& layout = text.Prepare(*target, label, rect.Size(), pixelScale);
  // CaretIndex counts bytes from the start of the text and must not exceed its length, as substr
  // throws beyond it.
  const std::string_view before = std::string_view(label.Text()).substr(0, field.CaretIndex());
  const float caretX = rect.x + layout.lineX + text.Width(label, before, pixelScale);
  const Rect caret{caretX, rect.YMax() - layout.lineY - layout.lineHeight, kCaretWidth, layout.lineHeight};
  Color color = label.GetColor();
  color.a *= alpha;
  DrawRect(nullptr, toWindow, caret, color);
}

void UiRenderer::DrawRect(SDL_Texture* texture, const Affine2D& toWindow, const Rect& rect, Color color) {
  // Upright means not turned and not mirrored; d is negative because own space points up and the
  // window down.
  const bool upright = toWindow.IsAxisAligned() && toWindow.a > 0.0f && toWindow.d < 0.0f;
  if (!upright) {
    DrawShape(texture, toWindow, {rect}, color);
    return;
  }
  const Rect box = toWindow.Bounds(rect);
  const SDL_FRect destination{box.x, box.y, box.width, box.height};
  const SDL_Color c = ToSdl(color);
  if (texture) {
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // Whole pixels; a texture drawn at its own size (text) is copied, not stretched.
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    SDL_Rect pixels{static_cast<int>(std::lround(box.x)), static_cast<int>(std::lround(box.y)), 0, 0};
    // Text 41 pixels wide in a box of 40.6 is copied at 41; squeezing it by a fraction would blur
    // it.
    const bool ownSize = std::abs(box.width - width) < 1.0f && std::abs(box.height - height) < 1.0f;
    // Rounds both edges rather than the size, so neighbours that share an edge meet without a gap:
    // 10.4 plus 20.3 covers 10 to 31, 21 pixels, where rounding the width gives 20.
    pixels.w = ownSize ? width : static_cast<int>(std::lround(box.XMax())) - pixels.x;
    pixels.h = ownSize ? height : static_cast<int>(std::lround(box.YMax())) - pixels.y;
    SDL_RenderCopy(target, texture, nullptr, &pixels);
    return;
  }
  SDL_SetRenderDrawBlendMode(target, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(target, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(target, &destination);
}

void UiRenderer::DrawShape(SDL_Texture* texture, const Affine2D& toWindow, const ShapeBuilder::Shape& what,
                           Color color, std::int64_t owner) {
  // The scratch members pass the work along: Outline fills outline, Triangulate reads it to fill
  // shape, and DrawTriangles draws from shape, so the order matters.
  if (texture) {
    ShapeBuilder::Outline(what, outline);
    ShapeBuilder::Triangulate(what, outline, shape);
    DrawTriangles(texture, toWindow, color);
    return;
  }
  const std::vector<SDL_Rect>& pixels = SpansOf(toWindow, what, owner);
  if (pixels.empty()) return;
  const SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawBlendMode(target, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(target, c.r, c.g, c.b, c.a);
  SDL_RenderFillRects(target, pixels.data(), static_cast<int>(pixels.size()));
}

const std::vector<SDL_Rect>& UiRenderer::SpansOf(const Affine2D& toWindow, const ShapeBuilder::Shape& what,
                                                 std::int64_t owner) {
  ShapeSpans* cached = nullptr;
  if (owner != 0) {
    cached = &shapeSpans[owner];
    cached->lastDraw = draws;
    // The colour is no part of the key, since spans hold coverage alone, so a fading image reuses
    // them. An empty list counts as a miss, which covers the entry just made for a new owner; a
    // shape fully outside the clip is worked out again.
    if (cached->shape == what && cached->toWindow == toWindow && cached->clip == clipArea && !cached->rects.empty()) {
      return cached->rects;
    }
  }
  ShapeBuilder::Outline(what, outline);
  for (Vector2& point : outline) point = toWindow.Apply(point);
  SpanRasterizer::Fill(outline, clipArea, spans);
  // Without an owner the result lies in the shared rects and lasts until the next such call, so
  // the caller must draw it at once.
  std::vector<SDL_Rect>& out = cached ? cached->rects : rects;
  out.resize(spans.size());
  for (std::size_t i = 0; i < spans.size(); ++i) {
    out[i] = SDL_Rect{static_cast<int>(spans[i].x), static_cast<int>(spans[i].y), static_cast<int>(spans[i].width),
                      static_cast<int>(spans[i].height)};
  }
  if (cached) {
    cached->shape = what;
    cached->toWindow = toWindow;
    cached->clip = clipArea;
  }
  return out;
}

void UiRenderer::DrawTriangles(SDL_Texture* texture, const Affine2D& toWindow, Color color) {
  if (shape.empty()) return;
  const SDL_Color c = ToSdl(color);
  vertices.resize(shape.size());
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const Vector2 p = toWindow.Apply(shape[i].position);
    // The tint travels on the vertices, where SDL_RenderGeometry looks for it instead of in the
    // texture's mods.
    vertices[i] = SDL_Vertex{{p.x, p.y}, c, {shape[i].uv.x, shape[i].uv.y}};
  }
  if (texture) {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(target, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

SDL_Texture* UiRenderer::TextureOf(const std::shared_ptr<Sprite>& sprite) {
  auto it = spriteTextures.find(sprite->Id());
  if (it != spriteTextures.end()) {
    if (it->second.version != sprite->Version()) Refresh(it->second, *sprite);
    return it->second.texture;
  }
  // In the renderer's own pixel order, so that blits take SDL's fast paths.
  SDL_Surface* native = SDL_ConvertSurfaceFormat(sprite->Surface(), SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_Texture* texture = native ? SDL_CreateTextureFromSurface(target, native) : nullptr;
  SDL_FreeSurface(native);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // A failed texture is stored as null too, so the conversion is not tried again on the next
  // frame; DrawRect and DrawShape then fill with plain colour. The weak reference lets the sprite
  // die and the pruning notice it.
  spriteTextures.emplace(sprite->Id(), SpriteTexture{sprite, texture, sprite->Version()});
  return texture;
}

void UiRenderer::Refresh(SpriteTexture& entry, const Sprite& sprite) {
  // Noted before the upload, so a failure is not repeated until the sprite's version changes
  // again.
  entry.version = sprite.Version();
  if (!entry.texture) return;
  Uint32 format = 0;
  int width = 0;
  int height = 0;
  SDL_QueryTexture(entry.texture, &format, nullptr, &width, &height);
  const SDL_Surface* pixels = sprite.Surface();
  if (width != pixels->w || height != pixels->h) return;
  const int pitch = width * 4;
  uploadPixels.resize(static_cast<std::size_t>(pitch) * height);
  if (SDL_ConvertPixels(width, height, pixels->format->format, pixels->pixels, pixels->pitch, format,
                        uploadPixels.data(), pitch) != 0)
    return;
  SDL_UpdateTexture(entry.texture, nullptr, uploadPixels.data(), pitch);
}

}  // namespace engine
