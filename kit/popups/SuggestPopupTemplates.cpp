/*
 * Builds the suggestion popup from a table of sizes and positions, one table for each orientation.
 * Build makes the card, the picture, the video screen and the buttons, collects pointers to them
 * in SuggestPopup::Parts and adds the popup component last, when the parts are complete. Picture
 * and screen share one place and start inactive; the popup activates the one it needs. Register
 * stores a small closure per layout, and the tree is made when that closure runs.
 */
#include "kit/popups/SuggestPopupTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "kit/popups/KitTemplates.h"
#include "kit/popups/PopupLayout.h"
#include "kit/popups/SVideoPlayer.h"
#include "kit/popups/SuggestPopup.h"

namespace Pelikit {
namespace {

// Where the parts sit on the card of one layout.
struct SuggestLayout {
  engine::Vector2 card;
  engine::Vector2 media;
  engine::Vector2 mediaAt;
  // From here on each position comes before its size, the reverse of the media pair above. The
  // tables are filled by position and these fields share one type, so a swap compiles.
  engine::Vector2 nameAt;
  engine::Vector2 name;
  engine::Vector2 playAt;
  engine::Vector2 play;
  const char* playButton;  // the store button's object name
};

constexpr SuggestLayout kVerticalLayout{{920.0f, 1500.0f}, {780.0f, 780.0f}, {0.0f, 150.0f}, {0.0f, -360.0f},
                                        {820.0f, 110.0f},   {0.0f, -560.0f}, {600.0f, 150.0f}, "btnPlayNow"};
constexpr SuggestLayout kHorizontalLayout{{1040.0f, 820.0f}, {560.0f, 560.0f}, {-210.0f, -60.0f}, {270.0f, 40.0f},
                                          {420.0f, 200.0f},  {270.0f, -220.0f}, {400.0f, 140.0f}, "btnOke"};

engine::GameObject* Build(engine::World& world, engine::GameObject* parent, const SuggestLayout& layout) {
  engine::GameObject& root = PopupLayout::Root(world, parent, "pSuggest");
  engine::GameObject& card = PopupLayout::Card(root, layout.card, "GAME HOT");
  SuggestPopup::Parts parts;
  // Relies on Card having made this child; a change of names there has to be followed here.
  parts.lblTitle = card.FindChild("pTitle/lblTitle")->GetComponent<engine::Label>();
  // Placed from the card's top right corner: on the 920 × 1500 card it lands at (375, 680), on the
  // 1040 × 820 one at (435, 340).
  parts.btnClose = &PopupLayout::Action(card, "btnClose", "✕", PopupLayout::kSecondary, {110.0f, 110.0f},
                                        {layout.card.x * 0.5f - 85.0f, layout.card.y * 0.5f - 70.0f});

  engine::Image& picture = engine::UiFactory::CreateImage(card, "imgGame", engine::colors::kWhite, layout.media, layout.mediaAt);
  // SuggestPopup::OnCreate looks for this button on the picture and binds it to the store action.
  picture.GetGameObject().AddComponent<engine::Button>();
  picture.GetGameObject().SetActive(false);
  parts.imgGame = &picture;
  engine::Image& screen = engine::UiFactory::CreateImage(card, "videoGame", engine::colors::kWhite, layout.media, layout.mediaAt);
  // The screen has no button of its own, so it does not take the pointer.
  screen.SetRaycastTarget(false);
  parts.videoGame = screen.GetGameObject().AddComponent<SVideoPlayer>();
  screen.GetGameObject().SetActive(false);

  engine::Button& name = engine::UiFactory::CreateButton(card, "btnGame", "", layout.name, layout.nameAt);
  // The button keeps its image but draws it fully clear, so only the name is seen.
  name.GetGameObject().GetComponent<engine::Image>()->SetColor(engine::colors::kClear);
  parts.btnGame = &name;
  parts.lblNameGame = &PopupLayout::Text(name.GetGameObject(), "lblNameGame", "", 64.0f, {}, {});
  parts.lblNameGame->GetRect().Stretch();
  parts.lblNameGame->SetBold(true);

  // Made without text, as the popup writes into the separate lblPlay below. The layout's object
  // name also picks the slot: "btnOke" fills parts.btnOke, any other name parts.btnPlayNow. The
  // slot left null is skipped when the popup binds its buttons.
  engine::Button& play = PopupLayout::Action(card, layout.playButton, "", PopupLayout::kPrimary, layout.play, layout.playAt);
  parts.lblPlay = &PopupLayout::Text(play.GetGameObject(), "lblPlay", "", 60.0f, {}, {});
  parts.lblPlay->GetRect().Stretch();
  parts.lblPlay->SetBold(true);
  (std::string(layout.playButton) == "btnOke" ? parts.btnOke : parts.btnPlayNow) = &play;

  root.AddComponent<SuggestPopup>(parts)->pContainer = &card;
  return &root;
}

}  // namespace

// The closures name the constant layouts directly and capture nothing, so they hold no pointer
// that could go stale.
void SuggestPopupTemplates::Register(engine::World& world) {
  KitTemplates::RegisterMissing(world, kVertical, [](engine::World& w, engine::GameObject* parent) {
    return Build(w, parent, kVerticalLayout);
  });
  KitTemplates::RegisterMissing(world, kHorizontal, [](engine::World& w, engine::GameObject* parent) {
    return Build(w, parent, kHorizontalLayout);
  });
}

}  // namespace Pelikit
