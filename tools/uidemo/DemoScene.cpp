/*
 * Fills a world with a sample screen: a camera and a computed gradient sprite first, then a canvas
 * holding a title and three groups of widgets. The helpers run once, at build time, and each hangs
 * its elements under the parent it is given. After that two things drive changes: a per-frame
 * component that turns one gauge, and callbacks that copy a widget's new state into a nearby
 * label. Both reach their targets through Ref handles, which they test before use.
 */
#include "tools/uidemo/DemoScene.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"

namespace uidemo {

using namespace engine;

namespace {

using namespace std::string_literals;

// Turns a gauge round and round, a full sweep every four seconds of game time.
class GaugeSpinner : public Component {
 public:
  // The gauge is required and the readout optional: Update stops without the first, but still
  // turns the gauge without the second. BuildGauges sets both right after adding the component.
  Ref<Image> gauge;
  Ref<Label> readout;

 protected:
  void Update() override {
    Image* image = gauge.Get();
    if (!image) return;
    // The remainder is taken in double and narrowed only afterwards, so a long-running clock does
    // not lose its fraction. At 5 seconds, 5 / 4 = 1.25 leaves 0.25, shown as "25 %".
    const float fill = static_cast<float>(std::fmod(GetWorld().GetTime().time / 4.0, 1.0));
    image->SetFillAmount(fill);
    if (Label* label = readout.Get()) label->SetText(std::to_string(static_cast<int>(fill * 100.0f)) + " %");
  }
};

// A vertical gradient from deep blue to violet with a soft glow, as the world
// backdrop: one pixel per window pixel of the 540 × 960 headless screen.
std::shared_ptr<Sprite> Backdrop() {
  // Pixels are appended row by row, four bytes each in red, green, blue, alpha order, so the loops
  // must keep y outside x.
  constexpr int kWidth = 540, kHeight = 960;
  std::vector<std::uint8_t> pixels;
  pixels.reserve(kWidth * kHeight * 4);
  for (int y = 0; y < kHeight; ++y) {
    // Dividing by kHeight - 1 makes t exactly 1 on the last row.
    const float t = static_cast<float>(y) / (kHeight - 1);
    for (int x = 0; x < kWidth; ++x) {
      // One full cosine period spans the width, so the glow is 1 at the left edge, 0 in the middle
      // and nearly 1 again at the right.
      const float glow = 0.5f + 0.5f * std::cos(static_cast<float>(x) / kWidth * 6.2831853f);
      // The sums must stay within 0 to 255 to fit a byte. Red peaks at 20 + 60 + 10 = 90, and blue
      // falls from 120 to 70.
      pixels.push_back(static_cast<std::uint8_t>(20 + 60 * t + 10 * glow));
      pixels.push_back(static_cast<std::uint8_t>(24 + 10 * t));
      pixels.push_back(static_cast<std::uint8_t>(70 + 50 * (1.0f - t)));
      pixels.push_back(255);
    }
  }
  auto sprite = Sprite::FromPixels(kWidth, kHeight, pixels);
  // 960 / 10 gives 96 pixels per unit, so the sprite is 10 units high and 540 / 96 = 5.625 wide.
  // With camera clearing off, a smaller sprite would leave part of the view undrawn.
  sprite->SetPixelsPerUnit(kHeight / 10.0f);  // the camera's view is 10 units high
  return sprite;
}

void BuildWorld(World& world) {
  GameObject& camera = *world.CreateObject("MainCamera");
  // The backdrop fills the view, so the camera need not clear it first.
  camera.AddComponent<Camera>()->SetClear(CameraClear::Nothing);
  GameObject& backdrop = *world.CreateObject("Backdrop");
  backdrop.AddComponent<SpriteRenderer>()->SetSprite(Backdrop());
}

// The labels are children of the panel, so their offsets are relative to it and moving the panel
// moves them all.
void BuildTags(GameObject& canvas) {
  Image& panel = UiFactory::CreateImage(canvas, "pTags", UiFactory::kPalette.panel, {1020, 560},
                                        {0, 520}, 36);
  GameObject& p = panel.GetGameObject();
  const float width = 960;
  UiFactory::CreateLabel(p, "lblColors",
                         "<color=red>Đỏ</color>, <color=yellow>vàng</color>, <color=#00FF7FFF>xanh lá</color>, "
                         "<color='#F7B32D'>A: </color>Hà Nội",
                         42, {width, 100}, {0, 210});
  UiFactory::CreateLabel(p, "lblSizes", "<size=64>Chữ lớn</size>, <size='30'>chữ nhỏ</size> và <b>chữ đậm</b>", 42,
                         {width, 110}, {0, 100});
  UiFactory::CreateLabel(p, "lblLines", "Dòng thứ nhất\nDòng hai: <b><color=lightblue>Câu hỏi số 15</color></b>", 40,
                         {width, 120}, {0, -20});
  // Feeds the markup parser bad input on purpose: an unknown tag, a bold tag left open and a size
  // that is not a number. The s suffix keeps the two trailing null characters in the string, where
  // a plain literal would end at the first.
  Label& broken = UiFactory::CreateLabel(
      p, "lblBroken", "Thẻ lạ <colour=red>vẫn hiện</colour>, <b>thẻ mở không đóng, <size=abc>cỡ sai\0\0"s, 34,
      {width, 120}, {0, -170});
  broken.SetColor(Color::FromBytes(200, 204, 220));
}

void BuildGauges(GameObject& canvas) {
  GameObject& row = UiFactory::CreateElement(canvas, "pGauges", {1020, 300}, {0, 70}).GetGameObject();
  const float fills[3] = {0.25f, 0.6f, 0.9f};
  for (int i = 0; i < 4; ++i) {
    // Gives -390, -130, 130 and 390, a row symmetric about 0 with gaps of 60 between the 200-wide
    // tracks.
    const float x = -390.0f + 260.0f * static_cast<float>(i);
    Image& track = UiFactory::CreateImage(row, "imgTrack" + std::to_string(i), Color::FromBytes(58, 62, 112),
                                          {200, 200}, {x, 30}, 100);
    Image& gauge = UiFactory::CreateImage(track.GetGameObject(), "imgRadial" + std::to_string(i),
                                          i == 3 ? UiFactory::kPalette.accent : Color::FromBytes(80, 200, 255),
                                          {200, 200}, {}, 100);
    gauge.SetFillMethod(FillMethod::Radial360);
    Label& readout = UiFactory::CreateLabel(track.GetGameObject(), "lblRadial" + std::to_string(i), "", 38,
                                            {200, 60});
    // The first three gauges are static. The fourth has no entry in fills and must stay out of
    // this branch; its spinner supplies both fill and text.
    if (i < 3) {
      gauge.SetFillAmount(fills[i]);
      // Rounding to nearest keeps a float product just under a whole number from showing one
      // percent too low.
      readout.SetText(std::to_string(static_cast<int>(std::lround(fills[i] * 100))) + " %");
    } else {
      auto* spinner = row.AddComponent<GaugeSpinner>();
      spinner->gauge = &gauge;
      spinner->readout = &readout;
    }
  }
  Image& bar = UiFactory::CreateImage(row, "imgBarTrack", Color::FromBytes(58, 62, 112), {900, 36}, {0, -100}, 18);
  Image& fill = UiFactory::CreateImage(bar.GetGameObject(), "imgBar", Color::FromBytes(120, 220, 120), {900, 36}, {}, 18);
  fill.SetFillMethod(FillMethod::Horizontal);
  fill.SetFillAmount(0.7f);
}

void BuildControls(GameObject& canvas) {
  // The widgets stand on the backdrop itself.
  GameObject& p = UiFactory::CreateElement(canvas, "pControls", {1020, 840}, {0, -500}).GetGameObject();

  // Two columns: controls 440 wide around -250 and the labels reporting on them 460 wide around
  // 245. A label shares its control's y.
  Label& clicks = UiFactory::CreateLabel(p, "lblClicks", "Số lần bấm: 0", 40, {460, 80}, {245, 340});
  Button& button = UiFactory::CreateButton(p, "btnDemo", "Bấm vào đây", {440, 110}, {-250, 340});
  Ref<Label> clicksRef(&clicks);
  // The count lives inside the callback, hence mutable. It rises only while the label exists, and
  // the first click shows 1.
  button.onClick.Add(&clicks, [clicksRef, count = 0]() mutable {
    if (Label* label = clicksRef.Get()) label->SetText("Số lần bấm: " + std::to_string(++count));
  });
  Button& disabled = UiFactory::CreateButton(p, "btnDisabled", "Không bấm được", {440, 110}, {-250, 215});
  disabled.SetInteractable(false);
  UiFactory::CreateLabel(p, "lblDisabled", "(nút đã tắt)", 36, {460, 80}, {245, 215})
      .SetColor(UiFactory::kPalette.placeholder);

  Toggle& toggle = UiFactory::CreateToggle(p, "tgDemo", "Âm thanh", {440, 90}, {-250, 95});
  // Set before the listener is added, so the label's starting text has to say "bật" by itself to
  // match.
  toggle.SetIsOnWithoutNotify(true);
  Label& toggleState = UiFactory::CreateLabel(p, "lblToggle", "Âm thanh: bật", 40, {460, 80}, {245, 95});
  Ref<Label> toggleRef(&toggleState);
  toggle.onValueChanged.Add(&toggleState, [toggleRef](bool on) {
    if (Label* label = toggleRef.Get()) label->SetText(on ? "Âm thanh: bật" : "Âm thanh: tắt");
  });

  // The starting text names the first option by hand; change it along with the list below.
  Label& choice = UiFactory::CreateLabel(p, "lblChoice", "Mức độ: Dễ", 40, {460, 80}, {245, -30});
  Dropdown& dropdown =
      UiFactory::CreateDropdown(p, "ddDemo", {"Dễ", "Trung bình", "Khó", "Rất khó"}, {440, 100}, {-250, -30});
  Ref<Dropdown> dropdownRef(&dropdown);
  Ref<Label> choiceRef(&choice);
  dropdown.onValueChanged.Add(&choice, [dropdownRef, choiceRef](int index) {
    // The index picks the text from the dropdown's own options, so 2 gives "Mức độ: Khó".
    if (Label* label = choiceRef.Get(); label && dropdownRef) label->SetText("Mức độ: " + dropdownRef->Options()[index]);
  });

  InputField& name = UiFactory::CreateInputField(p, "ifName", "Tên người chơi…", {900, 100}, {0, -160});
  InputField& number = UiFactory::CreateInputField(p, "ifNumber", "Chỉ nhập số", {440, 100}, {-230, -285});
  number.SetContentType(ContentType::IntegerNumber);
  Label& echo = UiFactory::CreateLabel(p, "lblEcho", "Bạn nhập: …", 36, {440, 100}, {240, -285});
  Ref<Label> echoRef(&echo);
  // Both input fields use this one callback and one label, so the label shows whichever field
  // changed last. Empty text leaves just the prefix.
  const auto show = [echoRef](const std::string& text) {
    if (Label* label = echoRef.Get()) label->SetText("Bạn nhập: " + text);
  };
  name.onValueChanged.Add(&echo, show);
  number.onValueChanged.Add(&echo, show);

  // A group dims the hint as a whole.
  Label& hint = UiFactory::CreateLabel(p, "lblHint", "Ấn vào ô chữ rồi gõ phím; Enter để kết thúc.", 32, {960, 80},
                                       {0, -375});
  hint.GetGameObject().AddComponent<CanvasGroup>()->SetAlpha(0.6f);
}

}  // namespace

// Taking positions as box centres, the groups stack without overlap: title 815 to 945, tags 240 to
// 800, gauges -80 to 220, controls -920 to -80. Resizing one means shifting its neighbours.
void DemoScene::Build(World& world) {
  BuildWorld(world);
  GameObject& canvas = UiFactory::CreateCanvas(world, "DemoCanvas");
  Label& title = UiFactory::CreateLabel(canvas, "lblTitle", "<b>Đỉnh Tri Thức</b>", 88, {1000, 130}, {0, 880});
  title.SetColor(UiFactory::kPalette.accent);
  BuildTags(canvas);
  BuildGauges(canvas);
  BuildControls(canvas);
}

}  // namespace uidemo
