/*
 * Shows a promotion either as its picture or as coloured initials, on one image with one label
 * over it. Build creates both and hands them to the component; Present then picks the look and can
 * be called again for another promotion. Whether a picture exists is remembered per tile, so
 * repeated presenting does not search the disk again.
 */
#include "platform/ads/PromotionTile.h"

#include <array>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace platform {
namespace {

constexpr std::array<engine::Color, 5> kTileColours{
    engine::Color::FromBytes(229, 93, 76), engine::Color::FromBytes(62, 146, 204), engine::Color::FromBytes(86, 171, 105),
    engine::Color::FromBytes(155, 99, 201), engine::Color::FromBytes(236, 153, 48)};

// The length in bytes of the UTF-8 sequence that starts with `lead`.
std::size_t SequenceLength(unsigned char lead) {
  // Tested from the highest range down: 0xC3, the lead byte of "é", fails the first two tests and
  // gives 2. ASCII gives 1.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

PromotionTile& PromotionTile::Build(engine::GameObject& parent, std::string name, float side,
                                    engine::Vector2 position) {
  engine::Image& image = engine::UiFactory::CreateImage(parent, std::move(name), kTileColours[0], {side, side},
                                                        position, side * 0.18f);
  image.SetRaycastTarget(false);
  engine::Label& label = engine::UiFactory::CreateLabel(image.GetGameObject(), "lblInitials", "", side * 0.42f, {});
  engine::UiFactory::Fill(label.GetRect());
  label.SetBold(true);
  label.SetRaycastTarget(false);
  auto* tile = image.GetGameObject().AddComponent<PromotionTile>();
  tile->picture = &image;
  tile->initials = &label;
  tile->side = side;
  return *tile;
}

bool PromotionTile::HasPicture(const std::string& path) {
  if (path.empty()) return false;
  if (const auto known = shipped.find(path); known != shipped.end()) return known->second;
  const engine::UiSystem* ui = GetWorld().GetService<engine::UiSystem>();
  // An absent picture is remembered too, so a promotion without one costs a single search.
  const bool found = ui && engine::Resources(ui->ResourcesRoot()).Find(path, {".png"}).has_value();
  shipped.emplace(path, found);
  return found;
}

void PromotionTile::Present(const Promotion& promotion) {
  engine::Image* image = picture.Get();
  engine::Label* label = initials.Get();
  if (!image || !label) return;
  // A picture that is found but that SetSprite does not accept also falls through to the initials.
  // Both outcomes set colour, corners and text, so nothing of the previous promotion remains.
  if (HasPicture(promotion.picture) && image->SetSprite(promotion.picture)) {
    image->SetColor(engine::colors::kWhite);
    image->SetCornerRadius(0.0f);
    label->SetText("");
    return;
  }
  image->SetSprite(std::shared_ptr<engine::Sprite>());
  // The hash of the name picks the colour, so a name keeps its colour for the whole run; two names
  // can share one.
  image->SetColor(kTileColours[std::hash<std::string>{}(promotion.name) % kTileColours.size()]);
  image->SetCornerRadius(side * 0.18f);
  label->SetText(Initials(promotion.name));
}

std::string PromotionTile::Initials(std::string_view name) {
  std::string letters;
  int words = 0;
  bool atWordStart = true;
  // Steps by whole UTF-8 sequences, so an accented letter is never cut. In "Ghép Chữ Vui", "G" is
  // taken, the space marks a new word, "C" is taken, and the count of 2 ends the loop before
  // "Vui". Repeated spaces add nothing, and an empty name gives an empty text.
  for (std::size_t i = 0; i < name.size() && words < 2;) {
    const std::size_t length = SequenceLength(static_cast<unsigned char>(name[i]));
    if (name[i] == ' ') {
      atWordStart = true;
    } else if (atWordStart) {
      letters.append(name.substr(i, length));
      atWordStart = false;
      ++words;
    }
    i += length;
  }
  return letters;
}

}  // namespace platform
