// The reference the game's launch is measured against: a bare SDL2 program that opens a
// window (or, with --headless, an off-screen surface written as a PNG), draws one line of
// text, shows it, and prints "drawn" on standard output.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Returns true once the line became a texture; a font that won't open or a failed render gives
// false, and the surface and font are still released.
bool DrawText(SDL_Renderer* renderer, const std::string& font) {
  TTF_Font* face = TTF_OpenFont(font.c_str(), 40);
  if (!face) return false;
  SDL_Surface* text = TTF_RenderUTF8_Blended(face, "Đỉnh Tri Thức", SDL_Color{247, 179, 45, 255});
  SDL_Texture* texture = text ? SDL_CreateTextureFromSurface(renderer, text) : nullptr;
  if (texture) {
    const SDL_Rect where{(kWidth - text->w) / 2, (kHeight - text->h) / 2, text->w, text->h};
    SDL_RenderCopy(renderer, texture, nullptr, &where);
    SDL_DestroyTexture(texture);
  }
  if (text) SDL_FreeSurface(text);
  TTF_CloseFont(face);
  // The texture is already destroyed here; the pointer is only compared with null, to tell whether
  // it was ever made.
  return texture != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  const bool headless = argc > 1 && std::strcmp(argv[1], "--headless") == 0;
  const std::string font = std::string(TRITHUC_ASSETS_DIR) + "/resources/Fonts/DejaVuSans.ttf";
  // Headless asks SDL for no subsystem, so it needs no display; the software renderer draws into
  // plain memory.
  if (SDL_Init(headless ? 0 : SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  if (headless) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  } else {
    window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
    renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  }
  if (!renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 22, 16, 62, 255);
  SDL_RenderClear(renderer);
  const bool drawn = DrawText(renderer, font);
  if (headless) {
    // The PNG is encoded but its bytes are discarded, so no file is left behind.
    IMG_SavePNG(surface, "/dev/null");
  } else {
    SDL_RenderPresent(renderer);
  }
  std::puts(drawn ? "drawn" : "no text");
  // Piped output is buffered, so the flush lets a waiting reader see the line before the teardown
  // below.
  std::fflush(stdout);
  // The renderer goes first because it draws into the surface or window freed next.
  SDL_DestroyRenderer(renderer);
  if (surface) SDL_FreeSurface(surface);
  if (window) SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  return drawn ? 0 : 1;
}
