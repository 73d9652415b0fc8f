#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/PointerEvent.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerData.h"

struct SDL_Renderer;

namespace engine {

class GameObject;
class Graphic;
class InputField;
class PointerInput;
class Sprite;
class UiRenderer;
class World;

// What the last drawn frame cost, for tests and benchmarks.
struct UiDrawStats {
  int elements = 0;     // graphics and world sprites drawn
  int textRenders = 0;  // text textures made (0 when no text changed)
};

// The UI as a service of the World. In the input phase it hands the pointer's
// events to the front-most element under the pointer that accepts input, while
// the scene's PointerInput component is on, and typing to the focused input
// field; it installs the pointer locator (the centre of an element's
// rectangle) for the driver; it loads pictures by resource path; and its Draw
// is the display layer that draws the world sprites and then every canvas.
class UiSystem {
 public:
  // Hooks into `world` (input phase, pointer locator); fonts are found in
  // resourcesRoot/Fonts and pictures under resourcesRoot.
  UiSystem(World& world, std::filesystem::path resourcesRoot);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // Makes a UiSystem a service of `world` and returns it.
  static UiSystem& Install(World& world, std::filesystem::path resourcesRoot);

  // Draws the world sprites seen by the main camera, then each canvas in
  // order, clipped to the canvas area of the window.
  void Draw(SDL_Renderer& renderer);
  // What the last Draw did (zeros before the first).
  const UiDrawStats& LastDrawStats() const;

  // Text typed in the window (UTF-8), handed to the focused field in the next input phase.
  void QueueTextInput(std::string text) { typed.push_back(std::move(text)); }

  // The PNG picture at `resourcePath` (without ".png"), decoded once and kept;
  // none, with a logged warning, when there is no such picture.
  std::shared_ptr<Sprite> LoadSprite(std::string_view resourcePath);
  // LoadSprite through the world's UI system; none, with a warning, when there is none.
  static std::shared_ptr<Sprite> LoadSprite(World& world, std::string_view resourcePath);
  // Where pictures and fonts are looked up.
  const std::filesystem::path& ResourcesRoot() const { return resourcesRoot; }

  // The front-most graphic under a canvas point that the pointer can hit; none.
  Graphic* Raycast(Vector2 canvasPoint) const;
  // Whether the scene's pointer-input component is live.
  bool PointerInputOn();

  // The field that takes typing; none.
  InputField* FocusedField() const { return focused.Get(); }
  // Moves the focus (none: no field); the field that loses it ends its edit.
  void Focus(InputField* field);

  // Canvas units the pointer moves, pressed, before a drag begins.
  static constexpr float kDragThreshold = 10.0f;

 private:
  // A press in progress: where its events go, found from the element first hit.
  struct Press {
    Ref<GameObject> down, up, click, drag;
    Vector2 pressPosition, lastPosition;
    bool dragging = false;
    bool clickable = true;
  };

  void ProcessInput();
  void HandleEvent(const PointerEvent& event);
  void Release(Vector2 position, bool mayClick);
  void ProcessTyping();
  PointerData DataAt(Vector2 position) const;
  static GameObject* Receiver(GameObject* hit, PointerEventType type);
  static void Deliver(GameObject* target, PointerEventType type, const PointerData& data);

  World& world;
  std::filesystem::path resourcesRoot;
  std::unique_ptr<UiRenderer> renderer;
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
  Ref<PointerInput> pointerInput;
  std::optional<Press> press;
  std::vector<PointerEvent> events;
  std::vector<std::string> typed;
  Ref<InputField> focused;
};

}  // namespace engine
