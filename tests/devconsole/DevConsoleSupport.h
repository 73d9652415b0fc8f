#pragma once

// A start of the kit with the desktop services and the developer console placed in it:
// the cheat tool (its button made, hidden), the hold area on the game's canvas, and the
// console's objects found by name.

#include <string>
#include <string_view>

#include "devconsole/CheatInputParaItem.h"
#include "devconsole/CheatTemplates.h"
#include "devconsole/DevConsole.h"
#include "devconsole/PopupCheatTool.h"
#include "devconsole/SCheatTool.h"
#include "engine/core/PointerEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "kit/ServicesTestSupport.h"
#include "kit/services/SPushNotification.h"

namespace devconsoletest {

using devconsole::SCheatTool;

// Forgets the cheat tool's singleton around a test, as at process start.
class CheatReset {
 public:
  CheatReset() { SCheatTool::ResetForTests(); }
  ~CheatReset() { SCheatTool::ResetForTests(); }
  CheatReset(const CheatReset&) = delete;
  CheatReset& operator=(const CheatReset&) = delete;
};

class ConsoleScene {
 public:
  ConsoleScene() : scene(kittest::ShippedConfig()) {
    scene.Kit();
    engine::GameObject* canvas = scene.World().Root(0);
    for (std::size_t i = 0; i < scene.World().RootCount(); ++i) {
      if (scene.World().Root(i)->GetComponent<engine::Canvas>()) {
        canvas = scene.World().Root(i);
        break;
      }
    }
    devconsole::DevConsole::Install(scene.World(), canvas);
    scene.Step();
  }

  engine::World& World() { return scene.World(); }
  kittest::ServicesScene& Services() { return scene; }
  SCheatTool& Tool() { return *SCheatTool::Instance(); }
  void Step(int frames = 1) { scene.Step(frames); }

  // The object at `path` ("CHEAT_BUTTON/pCheatPopup"), from a root, active or not.
  engine::GameObject* Object(std::string_view path) {
    const std::string_view rootName = path.substr(0, path.find('/'));
    for (std::size_t i = 0; i < World().RootCount(); ++i) {
      engine::GameObject* root = World().Root(i);
      if (root->Name() != rootName) continue;
      if (rootName.size() == path.size()) return root;
      if (engine::GameObject* found = root->FindChild(path.substr(rootName.size() + 1))) return found;
    }
    return nullptr;
  }
  engine::GameObject& CheatButton() { return *Object("CHEAT_BUTTON/btnCheatTool"); }
  engine::GameObject& Popup() { return *Object("CHEAT_BUTTON/pCheatPopup"); }
  devconsole::PopupCheatTool& PopupTool() { return *Popup().GetComponent<devconsole::PopupCheatTool>(); }
  engine::GameObject& Card() { return *Object("CHEAT_BUTTON/pCheatPopup/pContainer"); }
  engine::GameObject& Part(std::string_view path) { return *Card().FindChild(path); }
  std::string Text(std::string_view path) { return Part(path).GetComponent<engine::Label>()->Text(); }

  // Pointer events, handled in the next frame.
  void Press(engine::Vector2 at) { World().GetPointer().Queue({engine::PointerEvent::Kind::Down, at}); }
  void MoveTo(engine::Vector2 at) { World().GetPointer().Queue({engine::PointerEvent::Kind::Move, at}); }
  void Release(engine::Vector2 at) { World().GetPointer().Queue({engine::PointerEvent::Kind::Up, at}); }
  void Tap(engine::Vector2 at) {
    Press(at);
    Release(at);
    Step();
  }
  engine::Vector2 CentreOf(engine::GameObject& object) { return World().GetPointer().CentreOf(object); }
  void Tap(engine::GameObject& object) { Tap(CentreOf(object)); }
  // Clicks the button at `path` on the popup's card, as a player would.
  void Click(std::string_view path) { Tap(Part(path)); }

  // Shows the cheat button and opens the popup with a tap, as a tester does.
  void OpenPopup() {
    Tool().ShowCheatButton();
    Step(2);
    Tap(CheatButton());
    Step();
  }
  // Types `text` into the search field.
  void Search(std::string_view text) {
    Part("pInputMethod/ifMethod").GetComponent<engine::InputField>()->SetText(std::string(text));
    Step();
  }
  // The names of the active entries of the operation list, in order.
  std::vector<std::string> Listed() {
    std::vector<std::string> names;
    engine::GameObject& list = Part("pInputMethod/pMethodContain");
    for (std::size_t i = 0; i < list.ChildCount(); ++i) {
      if (list.Child(i)->ActiveSelf()) names.push_back(list.Child(i)->Name());
    }
    return names;
  }
  // Taps the operation's entry in the list, then fills the shown rows in order.
  void Choose(std::string_view name, const std::vector<std::string>& inputs = {}) {
    Search(name);
    Click("pInputMethod/pMethodContain/" + std::string(name));
    engine::GameObject& rows = Part("pDetail/pInputContain");
    std::size_t next = 0;
    for (std::size_t i = 0; i < rows.ChildCount() && next < inputs.size(); ++i) {
      if (!rows.Child(i)->ActiveSelf()) continue;
      rows.Child(i)->GetComponent<devconsole::CheatInputParaItem>()->ifPara->SetText(inputs[next++]);
    }
    Step();
  }
  void Run() { Click("pDetail/buttonRun"); }

 private:
  CheatReset reset;
  kittest::ServicesScene scene;
};

}  // namespace devconsoletest
