/*
 * Builds the share sheet inside an Overlay by stacking its parts from the top down. Share works
 * out the panel's height from the parts it will hold, closes the sheet before it, opens the new
 * one, and then places text, optional picture with its path, and copy button, moving a running top
 * edge down after each. The copy button's handler works later, from its own copy of the text.
 */
#include "platform/ShareSheet.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiFactory.h"
#include "platform/Clipboard.h"
#include "platform/Overlay.h"

namespace platform {
namespace {

constexpr float kWidth = 960.0f;
constexpr float kTextHeight = 320.0f;
constexpr engine::Vector2 kPictureBox{560.0f, 560.0f};
constexpr float kPathHeight = 90.0f;
constexpr engine::Vector2 kCopySize{420.0f, 120.0f};
constexpr engine::Color kPathColor = engine::Color::FromBytes(170, 176, 200);

// The picture scaled into the box, its shape kept; a plain frame when it cannot be read.
void AddPicture(engine::GameObject& panel, const std::filesystem::path& file, float y) {
  std::shared_ptr<engine::Sprite> sprite = engine::Sprite::LoadPng(file);
  engine::Vector2 size = kPictureBox;
  if (sprite && sprite->Width() > 0 && sprite->Height() > 0) {
    // The smaller ratio fits both sides: 1120 by 560 gets min(0.5, 1.0) and becomes 560 by 280.
    // Smaller pictures are enlarged the same way.
    const float scale = std::min(kPictureBox.x / static_cast<float>(sprite->Width()),
                                 kPictureBox.y / static_cast<float>(sprite->Height()));
    size = {static_cast<float>(sprite->Width()) * scale, static_cast<float>(sprite->Height()) * scale};
  }
  engine::Image& picture =
      engine::UiFactory::CreateImage(panel, "imgPicture", engine::UiFactory::kPalette.control, size, {0.0f, y});
  picture.SetRaycastTarget(false);
  if (sprite) {
    picture.SetColor(engine::colors::kWhite);
    // The sprite is moved away here, so its size has to be read before this.
    picture.SetSprite(std::move(sprite));
  }
}

}  // namespace

void ShareSheet::Share(ShareRequest request) {
  const bool hasPicture = !request.picture.empty();
  // Must agree with the steps `top` takes below. Without a picture the content is 320 + 120 + 40 =
  // 480 and the panel 840 high; a picture adds 560 + 90 + 40 = 690, making 1530.
  const float content = kTextHeight + kCopySize.y + 40.0f + (hasPicture ? kPictureBox.y + kPathHeight + 40.0f : 0.0f);
  const float height = Overlay::kTitleBand + Overlay::kButtonBand + content;
  // Close destroys at the end of the frame, so the old overlay still exists while the new one is
  // built; `current` moves on to the new one.
  if (Overlay* old = current.Get()) old->Close();
  Overlay& overlay = Overlay::Open(world, "SHARE_SHEET", request.title, {kWidth, height});
  current = &overlay;
  engine::GameObject& panel = overlay.Panel();

  // The panel's origin is its centre and y grows upwards: at height 840 this starts at 420 - 170 =
  // 250, putting the text's centre at 90 and the copy button's at -150.
  float top = height * 0.5f - Overlay::kTitleBand;
  engine::Label& text = engine::UiFactory::CreateLabel(panel, "lblText", request.text, 42.0f,
                                                       {kWidth - 100.0f, kTextHeight}, {0.0f, top - kTextHeight * 0.5f});
  // Shared text is shown literally, with markup-like parts left as they are.
  text.SetRichTextEnabled(false);
  top -= kTextHeight + 20.0f;
  if (hasPicture) {
    AddPicture(panel, request.picture, top - kPictureBox.y * 0.5f);
    top -= kPictureBox.y + 20.0f;
    engine::Label& path = engine::UiFactory::CreateLabel(panel, "lblPicture", request.picture.string(), 28.0f,
                                                         {kWidth - 100.0f, kPathHeight}, {0.0f, top - kPathHeight * 0.5f});
    path.SetColor(kPathColor);
    path.SetRichTextEnabled(false);
    top -= kPathHeight + 20.0f;
  }
  engine::Button& copy = engine::UiFactory::CreateButton(panel, "btnCopy", std::string(kCopyText), kCopySize,
                                                         {0.0f, top - kCopySize.y * 0.5f});
  engine::Ref<engine::Label> copyLabel = copy.GetGameObject().FindChild("Text")->GetComponent<engine::Label>();
  // The handler holds its own copy of the text, since `request` is moved into `last` below. It
  // also uses this sheet's clipboard, so the sheet must still exist when the button is pressed.
  copy.onClick.Add(&overlay, [this, copyLabel, copied = request.text] {
    if (clipboard.SetText(copied) && copyLabel) copyLabel->SetText(std::string(kCopiedText));
  });
  last = std::move(request);
}

}  // namespace platform
