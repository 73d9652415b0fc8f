/*
 * Builds the object tree for calling a friend and hands CallPanel the pieces it works with. Build
 * makes the card, then the friend cards, the calling view and the answer text, gathering pointers
 * to them in a CallPanel::Setup. The component is added once that setup is full, and the click
 * handlers are bound after it because they need its address. The tree is switched off last, so it
 * is returned inactive.
 */
#include "game/scene/CallLayout.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/CallPanel.h"
#include "game/scene/Theme.h"

namespace {

// The friends the player can call: a portrait of initials in a coloured circle, a name
// and what they do.
struct Friend {
  // The first letters of the last two words of the name. The length is in bytes, not letters: "ĐT"
  // takes three in UTF-8, so code must not assume two. The views point at string literals, which
  // live as long as the program.
  std::string_view initials;
  std::string_view name;
  std::string_view occupation;
  engine::Color colour;
};
// The count is written in the type, so a new friend needs it raised; the loop in Build follows
// kFriends.size().
constexpr std::array<Friend, 6> kFriends{{
    {"MK", "Nguyễn Minh Khoa", "Kỹ sư cầu đường", engine::Color::FromBytes(38, 120, 178)},
    {"TH", "Trần Thu Hà", "Giáo viên Ngữ văn", engine::Color::FromBytes(192, 57, 98)},
    {"QB", "Lê Quốc Bảo", "Bác sĩ nhi khoa", engine::Color::FromBytes(30, 140, 110)},
    {"NL", "Phạm Ngọc Lan", "Thủ thư", engine::Color::FromBytes(142, 84, 186)},
    {"ĐT", "Võ Đức Thịnh", "Nhà báo", engine::Color::FromBytes(196, 110, 28)},
    {"MA", "Đặng Mai Anh", "Dược sĩ", engine::Color::FromBytes(60, 150, 60)},
}};

constexpr engine::Vector2 kFriendSize{820.0f, 190.0f};
constexpr float kAvatarSize = 140.0f;
// Three positions, though six cards are built. The step of 210 is the card height of 190 plus a
// gap of 20.
constexpr std::array<engine::Vector2, 3> kSlots{{{0.0f, 140.0f}, {0.0f, -70.0f}, {0.0f, -280.0f}}};

// A friend's card, inactive until offered; its button is bound once the panel exists.
engine::GameObject& FriendCard(engine::GameObject& parent, std::size_t index, std::vector<engine::Button*>& buttons) {
  // The index must be below kFriends.size(). It also goes into the object's name, so the first
  // card is helperObjs0.
  const Friend& person = kFriends[index];
  engine::Image& card = Theme::Card(parent, "helperObjs" + std::to_string(index), kFriendSize);
  engine::GameObject& object = card.GetGameObject();
  engine::Button& button = *object.AddComponent<engine::Button>();
  button.SetTargetGraphic(&card);
  buttons.push_back(&button);

  // From the card's left edge at -410, a margin of 40 and half the avatar, 70, put the centre at
  // -300. A corner radius of half the size turns the square into a circle.
  const float avatarX = -kFriendSize.x * 0.5f + 40.0f + kAvatarSize * 0.5f;
  engine::Image& avatar = engine::UiFactory::CreateImage(object, "imgAvatar", person.colour,
                                                         {kAvatarSize, kAvatarSize}, {avatarX, 0.0f}, kAvatarSize * 0.5f);
  // Pointer hits pass through the portrait to the card, which is the button.
  avatar.SetRaycastTarget(false);
  engine::Label& initials =
      Theme::Text(avatar.GetGameObject(), "lblInitials", std::string(person.initials), 56.0f, {kAvatarSize, kAvatarSize});
  initials.SetBold(true);
  initials.SetWrap(false);

  // From the avatar's right edge at -230, a gap of 30 and half the text width give a centre of 60,
  // so the text starts at -200. The 260 is half of the 520 in the two labels below and must change
  // with it.
  const float textX = avatarX + kAvatarSize * 0.5f + 30.0f + 260.0f;
  engine::Label& name =
      Theme::Text(object, "lblName", std::string(person.name), Theme::kBodySize, {520.0f, 64.0f}, {textX, 30.0f});
  name.SetAlignment(engine::TextAlign::MiddleLeft);
  name.SetBold(true);
  engine::Label& job = Theme::Text(object, "lblJob", std::string(person.occupation), Theme::kCaptionSize,
                                   {520.0f, 50.0f}, {textX, -36.0f});
  job.SetAlignment(engine::TextAlign::MiddleLeft);
  job.SetColor(Theme::kTextDim);
  object.SetActive(false);
  return object;
}

}  // namespace

engine::GameObject& CallLayout::Build(engine::GameObject& parent) {
  engine::RectTransform& rect = engine::UiFactory::CreateElement(parent, "pCall", {});
  rect.Stretch();
  engine::GameObject& panel = rect.GetGameObject();
  Theme::Veil(panel);
  engine::GameObject& card = Theme::Card(panel, "imgCard", {920.0f, 1100.0f}, {}, Theme::kIndigo).GetGameObject();
  engine::Image& icon = engine::UiFactory::CreateImage(card, "imgCall", Theme::kGold, {120.0f, 120.0f}, {0.0f, 440.0f});
  icon.SetSprite(Theme::kIconCall);
  icon.SetRaycastTarget(false);
  Theme::Title(card, "lblTitle", "GỌI ĐIỆN THOẠI", Theme::kHeadingSize, {840.0f, 100.0f}, {0.0f, 320.0f});

  CallPanel::Setup setup;
  setup.lblGuide = &Theme::Text(card, "lblGuide", "Chọn một người để gọi (phím 1, 2, 3).",
                                Theme::kCaptionSize, {820.0f, 60.0f}, {0.0f, -450.0f});
  setup.lblGuide->SetColor(Theme::kTextDim);

  // pItems, pCalling and lblAnswer share the middle of the card and none of them is hidden here;
  // CallPanel gets a pointer to each.
  engine::RectTransform& items = engine::UiFactory::CreateElement(card, "pItems", {920.0f, 700.0f});
  setup.pItems = &items.GetGameObject();
  std::vector<engine::Button*> buttons;
  for (std::size_t i = 0; i < kFriends.size(); ++i) {
    setup.helperObjs.push_back(&FriendCard(items.GetGameObject(), i, buttons));
  }
  setup.slots.assign(kSlots.begin(), kSlots.end());

  engine::RectTransform& calling = engine::UiFactory::CreateElement(card, "pCalling", {920.0f, 600.0f});
  setup.pCalling = &calling.GetGameObject();
  setup.imgPhone = &engine::UiFactory::CreateImage(calling.GetGameObject(), "imgPhone", Theme::kGold,
                                                   {240.0f, 240.0f}, {0.0f, 80.0f});
  setup.imgPhone->SetSprite(Theme::kIconCall);
  setup.imgPhone->SetRaycastTarget(false);
  setup.lblCalling = &Theme::Text(calling.GetGameObject(), "lblCalling", " Đang Gọi.", Theme::kHeadingSize,
                                  {700.0f, 100.0f}, {0.0f, -140.0f});
  setup.lblCalling->SetWrap(false);

  setup.lblAnswer = &Theme::Text(card, "lblAnswer", "", Theme::kHeadingSize, {820.0f, 400.0f}, {0.0f, 20.0f});
  setup.lblAnswer->SetColor(Theme::kGold);
  setup.btnPlay = &Theme::PrimaryButton(card, "btnPlay", "TIẾP TỤC", {0.0f, -420.0f});

  auto& call = *panel.AddComponent<CallPanel>(setup);
  // The friends' buttons share one handler, and the binding adds no index to say which friend was
  // pressed.
  for (engine::Button* button : buttons) button->onClick.Add(&call, &CallPanel::OnCallingButton);
  setup.btnPlay->onClick.Add(&call, &CallPanel::OnContinueButton);
  panel.SetActive(false);
  return panel;
}
