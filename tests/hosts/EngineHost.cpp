// The engine alone under its app shell, for the driver's tests: a canvas with a button
// that counts its clicks on a label, a button whose handler throws, and a label of two
// lines with quotes in them.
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
  engine::UiFactory::CreateLabel(canvas, "lblNote", "Hai dòng\n\"trích\"", 40, {600, 120}, {0, -300});
}

}  // namespace

int main(int argc, char** argv) {
  return engine::App::Main(
      argc, argv, engine::AppInfo::Named("engine_host", "The engine's app shell on a test scene.", TRITHUC_ASSETS_DIR),
      BuildScene);
}
