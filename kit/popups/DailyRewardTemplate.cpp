/*
 * Builds the daily reward popup's object tree in code, once per language. Register hands over two
 * builder callbacks, and each runs Build with its own set of texts, so both languages share one
 * layout. Build creates the root and card, then the two panels and the reveal, gathering pointers
 * to the parts on the way. The DailyReward component goes on the root last, because its
 * constructor takes those parts.
 */
#include "kit/popups/DailyRewardTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "kit/popups/DailyReward.h"
#include "kit/popups/GetRewardPopup.h"
#include "kit/popups/KitTemplates.h"
#include "kit/popups/PopupLayout.h"

namespace Pelikit {
namespace {

// Filled by position in the two constants below, so a change in the order of these members must be
// matched in both. The views point at string literals, which live as long as the program.
struct DailyTexts {
  std::string_view title, daily, claim, video, watch, congrats, take;
};

constexpr DailyTexts kEnglish{"DAILY GIFT",          "Your gift is ready!", "CLAIM",  "Watch a video for a bonus gift!",
                              "WATCH VIDEO",         "CONGRATULATIONS!",     "TAKE IT"};
constexpr DailyTexts kVietnamese{"QUÀ HẰNG NGÀY",   "Quà của bạn đã sẵn sàng!", "NHẬN QUÀ", "Xem video để nhận thêm quà!",
                                 "XEM VIDEO",       "CHÚC MỪNG!",               "NHẬN"};

// Shared by the claim and watch buttons on the panels and the claim button of the reveal.
constexpr engine::Vector2 kPanelButton{560.0f, 150.0f};
constexpr engine::Color kGold = engine::Color::FromBytes(255, 206, 84);
// The fourth value is the opacity: 225 of 255 is about 88%, so the card still shows faintly behind
// the reveal.
constexpr engine::Color kRevealCover = engine::Color::FromBytes(6, 10, 30, 225);

// A panel of the card: its text above its button.
engine::GameObject& Panel(engine::GameObject& card, const std::string& name) {
  // Both panels get the same size and place, so they lie on top of each other and are meant to be
  // shown one at a time.
  return engine::UiFactory::CreateElement(card, name, {820.0f, 420.0f}, {0.0f, -300.0f}).GetGameObject();
}

// Builds the full-screen reveal under the popup's root and gives it its own GetRewardPopup, which
// drives the parts made here.
engine::GameObject& BuildReveal(engine::World& world, engine::GameObject& root, const DailyTexts& texts) {
  engine::Image& cover = engine::UiFactory::CreateImage(root, "pReward", kRevealCover, {});
  // The cover is created with an empty size and gets its extent from its parent here.
  cover.GetRect().Stretch();
  engine::GameObject& reveal = cover.GetGameObject();
  engine::Image& rays = engine::UiFactory::CreateImage(reveal, "sunburst", engine::colors::kWhite, {1000.0f, 1000.0f},
                                                       {0.0f, 150.0f});
  rays.SetSprite(engine::UiSystem::LoadSprite(world, DailyRewardTemplate::kSunburst));
  // The rays and the box are decoration, so neither takes touches.
  rays.SetRaycastTarget(false);
  engine::Image& box = engine::UiFactory::CreateImage(reveal, "animatedGiftBox", engine::colors::kWhite,
                                                      {420.0f, 420.0f}, {0.0f, 150.0f});
  box.SetRaycastTarget(false);
  // The number sits in a holder of its own because GetRewardPopup switches and scales the holder,
  // and the stretched label inside follows it.
  engine::RectTransform& amount = engine::UiFactory::CreateElement(reveal, "reward", {700.0f, 320.0f}, {0.0f, 150.0f});
  engine::Label& number = PopupLayout::Text(amount.GetGameObject(), "rewardText", "", 200.0f, {}, {});
  number.GetRect().Stretch();
  number.SetBold(true);
  number.SetColor(kGold);
  engine::Label& congrats =
      PopupLayout::Text(reveal, "congratsText", std::string(texts.congrats), 84.0f, {1000.0f, 160.0f}, {0.0f, 620.0f});
  congrats.SetBold(true);
  congrats.SetColor(kGold);
  engine::Button& claim =
      PopupLayout::Action(reveal, "btnClaim", std::string(texts.take), PopupLayout::kPrimary, kPanelButton, {0.0f, -420.0f});
  GetRewardPopup::Parts parts;
  parts.animatedGiftBox = &box.GetGameObject();
  parts.congratsText = &congrats.GetGameObject();
  parts.sunburst = &rays.GetGameObject();
  parts.reward = &amount.GetGameObject();
  parts.rewardText = &number;
  parts.btnClaim = &claim;
  reveal.AddComponent<GetRewardPopup>(parts);
  return reveal;
}

engine::GameObject* Build(engine::World& world, engine::GameObject* parent, const DailyTexts& texts) {
  engine::GameObject& root = PopupLayout::Root(world, parent, "pDailyReward");
  engine::GameObject& card = PopupLayout::Card(root, {900.0f, 1240.0f}, std::string(texts.title));
  DailyReward::Parts parts;
  parts.btnClose = &PopupLayout::Action(card, "btnClose", "✕", PopupLayout::kSecondary, {110.0f, 110.0f}, {375.0f, 550.0f});
  parts.imgBox = &engine::UiFactory::CreateImage(card, "imgBox", engine::colors::kWhite, {420.0f, 420.0f}, {0.0f, 190.0f});
  for (std::string_view path : DailyRewardTemplate::kGiftBoxes) {
    // A picture that fails to load is left out, so sprBoxes ends up with zero to three entries and
    // holds no null ones.
    if (auto sprite = engine::UiSystem::LoadSprite(world, path)) parts.sprBoxes.push_back(std::move(sprite));
  }
  engine::GameObject& daily = Panel(card, "pDaily");
  parts.pDaily = &daily;
  parts.lblDaily = &PopupLayout::Text(daily, "lblDaily", std::string(texts.daily), 54.0f, {820.0f, 140.0f}, {0.0f, 110.0f});
  parts.btnDaily = &PopupLayout::Action(daily, "btnDaily", std::string(texts.claim), PopupLayout::kPrimary, kPanelButton,
                                        {0.0f, -90.0f});
  engine::GameObject& video = Panel(card, "pVideoAds");
  parts.pVideoAds = &video;
  parts.lblVideo = &PopupLayout::Text(video, "lblVideo", std::string(texts.video), 50.0f, {820.0f, 140.0f}, {0.0f, 110.0f});
  parts.btnVideo = &PopupLayout::Action(video, "btnVideo", std::string(texts.watch), PopupLayout::kPrimary, kPanelButton,
                                        {0.0f, -90.0f});
  // Starts inactive so that the daily panel is the one seen before DailyReward first chooses
  // between them.
  video.SetActive(false);
  // Built after the card, so it comes later among the root's children and covers the card when
  // active.
  parts.pReward = &BuildReveal(world, root, texts);
  // pContainer is assigned only once AddComponent has returned, so the DailyReward constructor
  // can't use it.
  root.AddComponent<DailyReward>(std::move(parts))->pContainer = &card;
  return &root;
}

}  // namespace

void DailyRewardTemplate::Register(engine::World& world) {
  // The callbacks capture nothing and refer to namespace constants, so they stay valid however
  // late a popup is built.
  KitTemplates::RegisterMissing(world, "Pelikit/Prefabs/pDailyReward-en",
                                [](engine::World& w, engine::GameObject* parent) { return Build(w, parent, kEnglish); });
  KitTemplates::RegisterMissing(world, "Pelikit/Prefabs/pDailyReward-vn", [](engine::World& w, engine::GameObject* parent) {
    return Build(w, parent, kVietnamese);
  });
}

}  // namespace Pelikit
