#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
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
  // throws std::runtime_error when SDL cannot provide it. The window's first size is
  // the screen's fitted to the display (FitWindow), and the screen takes it.
  Display(Mode mode, Screen& screen, bool vSync, const std::string& title);
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  ~Display();

  // The first window size: `wanted` (width, height) shrunk, its ratio kept, to fit a
  // display whose usable area is `usable`, taking at most 90 % of its height. An
  // unknown area (not positive) keeps `wanted`.
  static std::pair<int, int> FitWindow(std::pair<int, int> wanted, std::pair<int, int> usable);

  Mode GetMode() const { return mode; }
  SDL_Window* Window() const { return window; }

  void AddLayer(Layer layer) { layers.push_back(std::move(layer)); }
  // The next drawn frame is also written as a PNG to `file`.
  void RequestScreenshot(std::string file) { screenshot = std::move(file); }
  bool HasPendingScreenshot() const { return screenshot.has_value(); }
  // Why the last requested screenshot could not be written, once; none when it was.
  std::optional<std::string> TakeScreenshotFailure() { return std::exchange(screenshotFailure, std::nullopt); }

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
  std::optional<std::string> screenshotFailure;
};

}  // namespace engine
