/*
 * Turns queued pointer events and typed text into calls on scene components, and starts the
 * drawing. In the input phase ProcessInput feeds the events to HandleEvent, which finds targets
 * with Raycast and Receiver and calls them through Deliver; after that, text and keys go to the
 * focused field. The press member links a Down with the Moves and the Up that follow, also across
 * frames. Handlers may change the scene while they run, so targets are held as Ref and read again
 * when needed.
 */
#include "engine/ui/UiSystem.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRenderer.h"

namespace engine {
namespace {

// The keys an input field edits with, by the keyboard's names.
constexpr std::array<std::string_view, 10> kEditKeys{"backspace", "delete", "left",   "right",        "home",
                                                     "end",       "return", "enter",  "keypad enter", "escape"};

std::string_view EventName(PointerEventType type) {
  switch (type) {
    case PointerEventType::Down: return "pointer down";
    case PointerEventType::Up: return "pointer up";
    case PointerEventType::Click: return "pointer click";
    case PointerEventType::BeginDrag: return "begin drag";
    case PointerEventType::Drag: return "drag";
    case PointerEventType::EndDrag: return "end drag";
  }
  return "pointer event";
}

bool TakesEvent(const Component* component, PointerEventType type) {
  const auto* handler = dynamic_cast<const PointerHandler*>(component);
  return handler && handler->IsActiveAndEnabled() && handler->Handles(type);
}

float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

UiSystem::UiSystem(World& world, std::filesystem::path resourcesRoot)
    : world(world), resourcesRoot(std::move(resourcesRoot)) {
  // The hook keeps `this`, so the system must live as long as the world runs frames; Install hands
  // the world its ownership.
  world.AddFrameHook(FramePhase::Input, [this] { ProcessInput(); });
  world.GetPointer().SetLocator([](const GameObject& object) -> std::optional<Vector2> {
    const auto* rect = object.GetComponent<RectTransform>();
    if (!rect || !rect->RootCanvas()) return std::nullopt;
    return rect->CanvasCentre();
  });
}

UiSystem::~UiSystem() { world.GetPointer().SetLocator({}); }

UiSystem& UiSystem::Install(World& world, std::filesystem::path resourcesRoot) {
  return world.AddService(std::make_unique<UiSystem>(world, std::move(resourcesRoot)));
}

void UiSystem::Draw(SDL_Renderer& sdlRenderer) {
  if (!renderer) renderer = std::make_unique<UiRenderer>(resourcesRoot / "Fonts");
  renderer->Draw(world, sdlRenderer, focused.Get());
}

const UiDrawStats& UiSystem::LastDrawStats() const {
  static const UiDrawStats none;
  return renderer ? renderer->Stats() : none;
}

std::shared_ptr<Sprite> UiSystem::LoadSprite(World& world, std::string_view resourcePath) {
  UiSystem* ui = world.GetService<UiSystem>();
  if (!ui) {
    Log::Warning("no UI system to load the picture " + std::string(resourcePath));
    return nullptr;
  }
  return ui->LoadSprite(resourcePath);
}

std::shared_ptr<Sprite> UiSystem::LoadSprite(std::string_view resourcePath) {
  if (auto it = sprites.find(resourcePath); it != sprites.end()) return it->second;
  const std::optional<std::filesystem::path> file = Resources(resourcesRoot).Find(resourcePath, {".png"});
  // Failures are not kept, so the next request looks for the file and warns again.
  if (!file) {
    Log::Warning("no picture at the resource path " + std::string(resourcePath));
    return nullptr;
  }
  std::shared_ptr<Sprite> sprite = Sprite::LoadPng(*file);
  if (sprite) sprites.emplace(std::string(resourcePath), sprite);
  return sprite;
}

Graphic* UiSystem::Raycast(Vector2 canvasPoint) const {
  Graphic* found = nullptr;
  CanvasTree::Walk(world, [&](const CanvasTree::Node& node) {
    if (!node.raycastable) return false;
    Affine2D toLocal;
    // Returns true on a miss because children may reach outside their parent's rectangle. A matrix
    // without an inverse, such as a zero scale, cannot be hit.
    if (!node.toCanvas.Invert(toLocal) || !node.rect.Contains(toLocal.Apply(canvasPoint))) return true;
    for (std::size_t i = 0; i < node.object.ComponentCount(); ++i) {
      auto* graphic = dynamic_cast<Graphic*>(node.object.ComponentAt(i));
      // Later nodes lie in front, as the renderer draws in the same walk, so the last match wins.
      if (graphic && graphic->IsActiveAndEnabled() && graphic->RaycastTarget()) found = graphic;
    }
    return true;
  });
  return found;
}

bool UiSystem::PointerInputOn() {
  if (!pointerInput) pointerInput = world.FindObjectOfType<PointerInput>(true);
  return pointerInput && pointerInput->IsActiveAndEnabled();
}

void UiSystem::Focus(InputField* field) {
  InputField* old = focused.Get();
  if (old == field) return;
  // Set before EndEdit, so code run by it already sees the new focus.
  focused = field;
  if (old) old->EndEdit();
}

void UiSystem::ProcessInput() {
  world.GetPointer().TakeEvents(events);
  if (!events.empty() || press) {
    for (const PointerEvent& event : events) {
      // Asked before each event, since a handler may have just switched the input off. The press
      // then ends without a click, and the events left over are dropped.
      if (PointerInputOn()) {
        HandleEvent(event);
      } else if (press) {
        Release(press->lastPosition, false);
      }
    }
    if (press && !PointerInputOn()) Release(press->lastPosition, false);
  }
  ProcessTyping();
}

void UiSystem::HandleEvent(const PointerEvent& event) {
  const Vector2 at = event.position;
  switch (event.kind) {
    case PointerEvent::Kind::Down: {
      if (press) Release(press->lastPosition, false);
      Graphic* hit = Raycast(at);
      GameObject* object = hit ? &hit->GetGameObject() : nullptr;
      // Targets are settled at the press, so a drag stays with its object wherever the pointer
      // goes. An object that takes just BeginDrag serves when none takes Drag.
      GameObject* drag = Receiver(object, PointerEventType::Drag);
      Press next{Receiver(object, PointerEventType::Down), Receiver(object, PointerEventType::Up),
                 Receiver(object, PointerEventType::Click), drag ? drag : Receiver(object, PointerEventType::BeginDrag),
                 at, at};
      // Compares the click's receiver, so a press on a child that passes clicks up to the field
      // keeps the focus.
      if (InputField* field = focused.Get(); field && next.click.Get() != &field->GetGameObject()) Focus(nullptr);
      press = next;
      Deliver(next.down.Get(), PointerEventType::Down, DataAt(at));
      break;
    }
    case PointerEvent::Kind::Move: {
      if (!press) break;
      PointerData data = DataAt(at);
      data.delta = at - press->lastPosition;
      press->lastPosition = at;
      // Measured from the press point, not the last move: 6 across and 8 up make 10, enough to
      // begin. From then on the release gives no click, even back at the start. The move that
      // begins a drag also sends its first Drag.
      if (!press->dragging && press->drag && Distance(at, press->pressPosition) >= kDragThreshold) {
        press->dragging = true;
        press->clickable = false;
        data.dragging = true;
        Deliver(press->drag.Get(), PointerEventType::BeginDrag, data);
      }
      if (press && press->dragging) {
        data.dragging = true;
        Deliver(press->drag.Get(), PointerEventType::Drag, data);
      }
      break;
    }
    case PointerEvent::Kind::Up:
      if (press) Release(at, true);
      break;
  }
}

void UiSystem::Release(Vector2 position, bool mayClick) {
  // Needs a press in progress. It is cleared before handlers run, so DataAt no longer knows the
  // press and the fields below are set from the copy.
  const Press ended = *press;
  press.reset();
  PointerData data = DataAt(position);
  data.pressPosition = ended.pressPosition;
  data.delta = position - ended.lastPosition;
  data.dragging = ended.dragging;
  Deliver(ended.up.Get(), PointerEventType::Up, data);
  if (mayClick && ended.clickable && ended.click) {
    // Looks again after the Up handlers, which may have changed the scene. Receivers are compared,
    // not graphics, so pressing a button's icon and letting go on its label still clicks.
    Graphic* hit = Raycast(position);
    GameObject* under = Receiver(hit ? &hit->GetGameObject() : nullptr, PointerEventType::Click);
    if (under && under == ended.click.Get()) Deliver(under, PointerEventType::Click, data);
  }
  if (ended.dragging) Deliver(ended.drag.Get(), PointerEventType::EndDrag, data);
}

void UiSystem::ProcessTyping() {
  InputField* field = focused.Get();
  if (field && !field->IsInteractable()) {
    Focus(nullptr);
    field = nullptr;
  }
  if (!field) {
    // Text typed without a focus is thrown away, or it would land in the next field to gain it.
    typed.clear();
    return;
  }
  std::vector<std::string> text;
  // Taken into a local, so text queued while a piece is handled waits for the next frame.
  text.swap(typed);
  for (const std::string& piece : text) {
    // Compared before each use, as a piece may move the focus or destroy the field; the rest is
    // then dropped.
    if (focused.Get() == field) field->Type(piece);
  }
  const Keyboard& keyboard = world.GetKeyboard();
  for (const std::string_view key : kEditKeys) {
    if (focused.Get() == field && keyboard.IsKeyDown(key)) field->PressKey(key);
  }
}

PointerData UiSystem::DataAt(Vector2 position) const {
  PointerData data;
  data.position = position;
  data.pressPosition = press ? press->pressPosition : position;
  data.windowPosition = world.GetScreen().CanvasToWindow(position);
  return data;
}

GameObject* UiSystem::Receiver(GameObject* hit, PointerEventType type) {
  for (GameObject* node = hit; node; node = node->Parent()) {
    for (std::size_t i = 0; i < node->ComponentCount(); ++i) {
      if (TakesEvent(node->ComponentAt(i), type)) return node;
    }
  }
  return nullptr;
}

void UiSystem::Deliver(GameObject* target, PointerEventType type, const PointerData& data) {
  if (!target) return;
  // Collected first, so a handler that adds or removes components cannot upset the loop; each is
  // checked again before its call.
  std::vector<Ref<PointerHandler>> handlers;
  for (std::size_t i = 0; i < target->ComponentCount(); ++i) {
    if (TakesEvent(target->ComponentAt(i), type)) handlers.emplace_back(static_cast<PointerHandler*>(target->ComponentAt(i)));
  }
  for (const Ref<PointerHandler>& ref : handlers) {
    PointerHandler* handler = ref.Get();
    if (!handler || !handler->IsActiveAndEnabled()) continue;
    Guarded(EventName(type), handler, [&] {
      switch (type) {
        case PointerEventType::Down: handler->OnPointerDown(data); break;
        case PointerEventType::Up: handler->OnPointerUp(data); break;
        case PointerEventType::Click: handler->OnPointerClick(data); break;
        case PointerEventType::BeginDrag: handler->OnBeginDrag(data); break;
        case PointerEventType::Drag: handler->OnDrag(data); break;
        case PointerEventType::EndDrag: handler->OnEndDrag(data); break;
      }
    });
  }
}

}  // namespace engine
