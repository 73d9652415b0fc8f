#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

class Screen;

// Where frames are drawn: an SDL window, or in headless runs an off-screen
// software surface of the same size. Draw layers (the world sprites, the UI)
// are called in order of registration. Headless runs draw only the frames a
// screenshot asks for.
class Display {
 public:
  enum class Mode { Window, OffScreen };
  using Layer = std::function<void(SDL_Renderer&)>;

  // Opens the window (titled `title`) or the off-screen target at the screen's size;
  // throws std::runtime_error when SDL cannot provide it.
  Display(Mode mode, Screen& screen, bool vSync, const std::string& title);
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  ~Display();

  Mode GetMode() const { return mode; }
  SDL_Window* Window() const { return window; }

  void AddLayer(Layer layer) { layers.push_back(std::move(layer)); }
  // The next drawn frame is also written as a PNG to `file`.
  void RequestScreenshot(std::string file) { screenshot = std::move(file); }
  bool HasPendingScreenshot() const { return screenshot.has_value(); }

  // The draw phase: clears, draws every layer, presents, writes a pending screenshot.
  void DrawFrame();
  // The window was resized (window mode).
  void OnResized(int width, int height);
  // Gives the window the PNG picture at `file` as its icon; a picture that cannot be
  // read is logged and the window keeps the desktop's default. Nothing off-screen.
  void SetIcon(const std::string& file);
  // Switches the window between full screen (on the desktop's resolution) and its
  // window; nothing off-screen.
  void ToggleFullscreen();

 private:
  void WriteScreenshot();

  Mode mode;
  Screen& screen;
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::vector<Layer> layers;
  std::optional<std::string> screenshot;
};

}  // namespace engine
