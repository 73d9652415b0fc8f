/*
 * Builds the object trees of three popups in code and registers each tree's builder under an
 * English and a Vietnamese path. Each builder makes a root, a card and the card's texts and
 * buttons, then adds the popup component to the root and gives it the card as pContainer. The
 * words come from constant tables, so one builder serves both languages and the layout stays the
 * same. Nothing is built while registering: the stored closures run when a template is asked for,
 * with the world and parent they are given.
 */
#include "kit/popups/ServicePopupTemplates.h"

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "kit/popups/ForceDialog.h"
#include "kit/popups/InfoPopup.h"
#include "kit/popups/KitTemplates.h"
#include "kit/popups/PopupLayout.h"
#include "kit/popups/RatePopUp.h"

namespace Pelikit {
namespace {

// The words of one language's templates.
struct RateTexts {
  // Tables are filled by position and the fields share one type, so two swapped strings still
  // compile and show up only on screen.
  std::string_view title, message, yes, no;
};
struct ForceTexts {
  std::string_view title, message, download;
};
// This order is not the order on the card, where feedback stands above donate. Keep the tables
// below in step with this line, not with BuildInfo.
struct InfoTexts {
  std::string_view title, about, facebook, more, donate, feedback, play;
};

// The English message is what the popup writes itself; the template holds it too.
constexpr RateTexts kRateEn{"RATE US",
                            "If you love our game, \nplease take a moment in the Play Store.\nThank your support ^^",
                            "Rate now", "Later"};
constexpr RateTexts kRateVn{"ĐÁNH GIÁ",
                            "Nếu bạn thấy trò chơi hay,\nhãy dành chút thời gian đánh giá trên cửa hàng nhé.\n"
                            "Cảm ơn bạn đã ủng hộ ^^",
                            "Đánh giá", "Để sau"};
constexpr ForceTexts kForceEn{"UPDATE",
                              "There is a newer version available \nfor download!\nPlease update the app \n by "
                              "visiting the Google Store.",
                              "Update"};
constexpr ForceTexts kForceVn{"CẬP NHẬT",
                              "Đã có phiên bản mới!\nHãy cập nhật ứng dụng\nđể tiếp tục chơi nhé.",
                              "Cập nhật"};
constexpr InfoTexts kInfoEn{"ABOUT", "Peak of Knowledge\nFifteen questions, one summit.", "Fan page",
                            "More games", "Donate", "Feedback", "Back to the game"};
constexpr InfoTexts kInfoVn{"THÔNG TIN", "Đỉnh Tri Thức\nMười lăm câu hỏi, một đỉnh cao.", "Trang cộng đồng",
                            "Thêm trò chơi", "Ủng hộ", "Góp ý", "Chơi tiếp"};

// Width for a button that has a row to itself; kHalfButton is for two side by side.
constexpr engine::Vector2 kWideButton{640.0f, 130.0f};
constexpr engine::Vector2 kHalfButton{360.0f, 130.0f};

// Makes the parts first and the component last, because RatePopUp takes the message label in its
// constructor and the click bindings need the finished component.
engine::GameObject* BuildRate(engine::World& world, engine::GameObject* parent, const RateTexts& texts) {
  engine::GameObject& root = PopupLayout::Root(world, parent, "pRate");
  engine::GameObject& card = PopupLayout::Card(root, {900.0f, 760.0f}, std::string(texts.title));
  engine::Label& message = PopupLayout::Text(card, "lblRate", std::string(texts.message), 46.0f, {800.0f, 360.0f},
                                             {0.0f, 70.0f});
  // The two buttons sit 400 apart (200 and -200) and are 360 wide, which leaves a gap of 40
  // between them.
  engine::Button& yes =
      PopupLayout::Action(card, "btnYes", std::string(texts.yes), PopupLayout::kPrimary, kHalfButton, {200.0f, -260.0f});
  engine::Button& no = PopupLayout::Action(card, "btnNo", std::string(texts.no), PopupLayout::kSecondary, kHalfButton,
                                           {-200.0f, -260.0f});
  auto* popup = root.AddComponent<RatePopUp>(message);
  // Set after AddComponent has returned, so the constructor of RatePopUp cannot use it yet.
  popup->pContainer = &card;
  yes.onClick.Add(popup, &RatePopUp::OnClickedYesButton);
  no.onClick.Add(popup, &RatePopUp::OnClickedNoButton);
  return &root;
}

// Unlike BuildRate, binds no click here: ForceDialog is handed the button together with the label.
engine::GameObject* BuildForce(engine::World& world, engine::GameObject* parent, const ForceTexts& texts) {
  engine::GameObject& root = PopupLayout::Root(world, parent, "pForce");
  engine::GameObject& card = PopupLayout::Card(root, {900.0f, 760.0f}, std::string(texts.title));
  engine::Label& message = PopupLayout::Text(card, "lblContent", std::string(texts.message), 46.0f, {800.0f, 360.0f},
                                             {0.0f, 70.0f});
  engine::Button& download = PopupLayout::Action(card, "btnDownload", std::string(texts.download),
                                                 PopupLayout::kPrimary, kWideButton, {0.0f, -260.0f});
  root.AddComponent<ForceDialog>(download, message)->pContainer = &card;
  return &root;
}

// Collects the buttons in one struct for InfoPopup's constructor, so each has to be stored before
// AddComponent is called.
engine::GameObject* BuildInfo(engine::World& world, engine::GameObject* parent, const InfoTexts& texts) {
  engine::GameObject& root = PopupLayout::Root(world, parent, "pInfo");
  engine::GameObject& card = PopupLayout::Card(root, {900.0f, 1280.0f}, std::string(texts.title));
  PopupLayout::Text(card, "lblAbout", std::string(texts.about), 44.0f, {800.0f, 200.0f}, {0.0f, 380.0f});
  InfoPopup::Buttons buttons;
  // The first four buttons step down by 160, from 180 to -300; at a height of 130 that leaves 30
  // between them. The play button is 180 lower still, at -480, for a wider gap of 50.
  buttons.btnFacebook = &PopupLayout::Action(card, "btnFacebook", std::string(texts.facebook), PopupLayout::kSecondary,
                                             kWideButton, {0.0f, 180.0f});
  buttons.btnMore = &PopupLayout::Action(card, "btnMore", std::string(texts.more), PopupLayout::kSecondary,
                                         kWideButton, {0.0f, 20.0f});
  buttons.btnFeedback = &PopupLayout::Action(card, "btnFeedback", std::string(texts.feedback),
                                             PopupLayout::kSecondary, kWideButton, {0.0f, -140.0f});
  buttons.btnDonate = &PopupLayout::Action(card, "btnDonate", std::string(texts.donate), PopupLayout::kSecondary,
                                           kWideButton, {0.0f, -300.0f});
  buttons.btnPlay = &PopupLayout::Action(card, "btnPlay", std::string(texts.play), PopupLayout::kPrimary, kWideButton,
                                         {0.0f, -480.0f});
  root.AddComponent<InfoPopup>(buttons)->pContainer = &card;
  return &root;
}

// Registers one builder twice, once per language. Texts is deduced from the builder and from both
// tables, so passing the tables of another popup does not compile. The closures keep references to
// the tables and run later, so both must have static lifetime, as the constants above do; a local
// table would dangle.
template <class Texts>
void RegisterPair(engine::World& world, std::string_view name, engine::GameObject* (*build)(engine::World&, engine::GameObject*, const Texts&),
                  const Texts& english, const Texts& vietnamese) {
  // For "pRate" the two paths become "Pelikit/Prefabs/pRate-en" and "Pelikit/Prefabs/pRate-vn".
  const std::string base = "Pelikit/Prefabs/" + std::string(name);
  KitTemplates::RegisterMissing(world, base + "-en", [build, &english](engine::World& w, engine::GameObject* parent) {
    return build(w, parent, english);
  });
  KitTemplates::RegisterMissing(world, base + "-vn", [build, &vietnamese](engine::World& w, engine::GameObject* parent) {
    return build(w, parent, vietnamese);
  });
}

}  // namespace

// A further popup needs a text struct, two constant tables, a builder of the same signature and
// one line here.
void ServicePopupTemplates::Register(engine::World& world) {
  RegisterPair(world, "pRate", &BuildRate, kRateEn, kRateVn);
  RegisterPair(world, "pForce", &BuildForce, kForceEn, kForceVn);
  RegisterPair(world, "pInfo", &BuildInfo, kInfoEn, kInfoVn);
}

}  // namespace Pelikit
