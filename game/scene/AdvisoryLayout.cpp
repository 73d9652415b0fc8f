/*
 * Builds the advisory panel in code: a stretched root with a veil, a sheet on it, and one card per
 * advisor placed by index. Children are created before the components that use them, because
 * AdvisoryItem takes its answer label and AdvisoryPanel its cards when they are added. Positions
 * are offsets from the parent's centre, in the parent's units.
 */
#include "game/scene/AdvisoryLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/AdvisoryItem.h"
#include "game/AdvisoryPanel.h"
#include "game/scene/Theme.h"

namespace {

using engine::Color;
using engine::Vector2;

constexpr Vector2 kCardSize{900.0f, 300.0f};
// The cards stand at 380, 50 and -280; with a height of 300 and a step of 330, a gap of 30 lies
// between neighbours.
constexpr float kFirstCardY = 380.0f;
constexpr float kCardStep = 330.0f;
constexpr float kAvatarSize = 190.0f;

// The team: their initials are their portraits, each on a colour of its own.
struct Advisor {
  const char* initials;
  const char* name;
  const char* field;
  Color colour;
};
// The order here is the order of the cards from top to bottom.
constexpr Advisor kAdvisors[] = {
    {"MK", "GS. Trần Minh Khoa", "Nhà sử học", Color::FromBytes(46, 134, 171)},
    {"TH", "TS. Nguyễn Thu Hà", "Nhà báo khoa học", Color::FromBytes(196, 69, 105)},
    {"QB", "KS. Lê Quốc Bảo", "Kỹ sư phần mềm", Color::FromBytes(52, 140, 90)},
};

// Builds card `index`, which must be a valid position in kAdvisors, and returns its item with the
// card hidden.
AdvisoryItem& Card(engine::GameObject& parent, std::size_t index) {
  const Advisor& advisor = kAdvisors[index];
  const float y = kFirstCardY - kCardStep * static_cast<float>(index);
  engine::Image& card = Theme::Card(parent, "items" + std::to_string(index), kCardSize, {0.0f, y});
  engine::GameObject& object = card.GetGameObject();

  // Leaves 40 between the card's left edge and the portrait: -450 + 40 + 95 = -315.
  const float avatarX = -kCardSize.x * 0.5f + 40.0f + kAvatarSize * 0.5f;
  // The corner radius is half the side, which makes the square a circle. The ring is 12 wider than
  // the portrait centred on it, so a rim of 6 shows all round.
  engine::Image& ring = engine::UiFactory::CreateImage(object, "imgAvatarRing", Theme::kGold,
                                                       {kAvatarSize + 12.0f, kAvatarSize + 12.0f}, {avatarX, 0.0f},
                                                       (kAvatarSize + 12.0f) * 0.5f);
  // The portrait is decoration, so neither the ring nor the picture on it takes part in hit tests.
  ring.SetRaycastTarget(false);
  engine::Image& avatar = engine::UiFactory::CreateImage(ring.GetGameObject(), "imgAvatar", advisor.colour,
                                                         {kAvatarSize, kAvatarSize}, {}, kAvatarSize * 0.5f);
  avatar.SetRaycastTarget(false);
  engine::Label& initials =
      Theme::Text(avatar.GetGameObject(), "lblInitials", advisor.initials, 76.0f, {kAvatarSize, kAvatarSize});
  initials.SetBold(true);
  initials.SetWrap(false);

  // The centre of the text column: 30 past the portrait plus half of the 620 width, so -315 + 95 +
  // 30 + 310 = 120. The text runs from -190 to 430, ending 20 short of the card's right edge.
  const float textX = avatarX + kAvatarSize * 0.5f + 30.0f + 310.0f;
  engine::Label& name = Theme::Text(object, "lblName", advisor.name, Theme::kBodySize, {620.0f, 70.0f}, {textX, 85.0f});
  name.SetAlignment(engine::TextAlign::MiddleLeft);
  name.SetBold(true);
  engine::Label& field =
      Theme::Text(object, "lblField", advisor.field, Theme::kCaptionSize, {620.0f, 56.0f}, {textX, 25.0f});
  field.SetAlignment(engine::TextAlign::MiddleLeft);
  field.SetColor(Theme::kTextDim);
  // Created empty and handed to the AdvisoryItem below, unlike the name and field, which are fixed
  // here.
  engine::Label& answer = Theme::Title(object, "lblTitle", "", Theme::kHeadingSize, {620.0f, 100.0f}, {textX, -75.0f});
  answer.SetAlignment(engine::TextAlign::MiddleLeft);
  answer.SetWrap(false);

  object.SetActive(false);
  return *object.AddComponent<AdvisoryItem>(&answer);
}

}  // namespace

engine::GameObject& AdvisoryLayout::Build(engine::GameObject& parent) {
  engine::RectTransform& rect = engine::UiFactory::CreateElement(parent, "pAdvisory", {});
  rect.Stretch();
  engine::GameObject& panel = rect.GetGameObject();
  Theme::Veil(panel);
  engine::GameObject& sheet =
      Theme::Card(panel, "imgCard", {980.0f, 1560.0f}, {0.0f, 40.0f}, Theme::kIndigo).GetGameObject();
  Theme::Title(sheet, "lblHeading", "TỔ TƯ VẤN", Theme::kHeadingSize, {900.0f, 110.0f}, {0.0f, 670.0f});
  Theme::Text(sheet, "lblIntro", "Ba cố vấn lần lượt cho ý kiến.", Theme::kCaptionSize, {900.0f, 50.0f},
              {0.0f, 585.0f})
      .SetColor(Theme::kTextDim);

  AdvisoryPanel::Setup setup;
  // The same index selects the slot and the advisor, so `items` must not be longer than kAdvisors.
  for (std::size_t i = 0; i < setup.items.size(); ++i) setup.items[i] = &Card(sheet, i);
  engine::Button& play = Theme::PrimaryButton(sheet, "btnPlay", "TIẾP TỤC", {0.0f, -640.0f});

  auto& advisory = *panel.AddComponent<AdvisoryPanel>(setup);
  // The button is bound here because its handler belongs to the component just added.
  play.onClick.Add(&advisory, &AdvisoryPanel::OnPlayButton);
  panel.SetActive(false);
  return panel;
}
