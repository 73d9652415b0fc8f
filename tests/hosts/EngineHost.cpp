// The engine alone under its app shell, for the driver's tests: a canvas with a button
// that counts its clicks on a label, and a button whose handler throws.
#include <stdexcept>
#include <string>

#include "engine/app/App.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"

namespace {

void BuildScene(engine::App& app) {
  engine::GameObject& canvas = engine::UiFactory::CreateCanvas(app.GetWorld());
  engine::Label& clicks = engine::UiFactory::CreateLabel(canvas, "lblClicks", "0", 48, {400, 80}, {0, 300});
  engine::Button& count = engine::UiFactory::CreateButton(canvas, "btnCount", "+1", {300, 120}, {0, 100});
  count.onClick.Add(&clicks, [label = engine::Ref<engine::Label>(&clicks), n = 0]() mutable {
    if (engine::Label* shown = label.Get()) shown->SetText(std::to_string(++n));
  });
  engine::Button& fail = engine::UiFactory::CreateButton(canvas, "btnFail", "!", {300, 120}, {0, -100});
  fail.onClick.Add(&fail, [] { throw std::runtime_error("the failing button's handler"); });
}

}  // namespace

int main(int argc, char** argv) {
  return engine::App::Main(
      argc, argv, engine::AppInfo::Named("engine_host", "The engine's app shell on a test scene.", TRITHUC_ASSETS_DIR),
      BuildScene);
}
