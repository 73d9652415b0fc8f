#include "game/scene/TutorialLayout.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/KeyBinding.h"
#include "game/RuleImage.h"
#include "game/TutorialPanel.h"
#include "game/scene/Theme.h"

namespace {

using engine::Vector2;

constexpr int kQuestions = 15;
// The ladder card on the right half, the rules beside it on the left; the buttons stay
// clear of the banner advert along the bottom edge.
constexpr Vector2 kLadderSize{540.0f, 990.0f};
constexpr Vector2 kLadderPosition{245.0f, 255.0f};
constexpr Vector2 kRowSize{500.0f, 56.0f};
constexpr float kRowPitch = 62.0f;
constexpr float kIconsY = -325.0f;
constexpr float kIconsSpacing = 330.0f;

constexpr const char* kRules =
    "<b><color='#F7B32D'>15 câu hỏi</color></b>, mỗi câu 4 phương án, chỉ 1 đáp án đúng.\n\n"
    "<b><color='#F7B32D'>30 giây</color></b> cho mỗi câu hỏi.\n\n"
    "Điểm = <b>số giây còn lại × số câu × 10</b>.\n\n"
    "<b><color='#F7B32D'>4 quyền trợ giúp</color></b>, mỗi quyền dùng 1 lần trong ván. "
    "Tổ tư vấn mở từ câu 6.\n\n"
    "Sai hoặc hết giờ: <b><color='#F7B32D'>1 lần hồi sinh</color></b> bằng một đoạn video.\n\n"
    "Câu 5, 10 và 15 là các mốc.";

bool IsMilestone(int question) { return question % 5 == 0; }

// Points a second left earn on `question`: the score rule, read off the ladder.
std::string Caption(int question) { return std::to_string(question * 10) + " điểm/giây"; }

// One rung: 0 the highlight of the row being lit, 1 the question number, 2 the mark that
// stays lit once the row has been climbed, 3 the caption. Milestones sit on a gold band.
engine::GameObject& Row(engine::GameObject& ladder, int row) {
  const int question = kQuestions - row;
  const bool milestone = IsMilestone(question);
  const Vector2 position{0.0f, kLadderSize.y * 0.5f - 58.0f - kRowPitch * static_cast<float>(row)};
  const engine::Color band = milestone ? Theme::kGoldDark.WithAlpha(0.55f) : engine::colors::kClear;
  engine::Image& rung = engine::UiFactory::CreateImage(ladder, "items" + std::to_string(row), band, kRowSize,
                                                       position, kRowSize.y * 0.5f);
  rung.SetRaycastTarget(false);
  engine::GameObject& object = rung.GetGameObject();

  engine::Image& highlight = engine::UiFactory::CreateImage(object, "Highlight", Theme::kGold.WithAlpha(0.5f),
                                                            kRowSize, {}, kRowSize.y * 0.5f);
  highlight.SetRaycastTarget(false);

  const engine::Color textColor = milestone ? Theme::kGold : Theme::kText;
  engine::Label& number = Theme::Text(object, "Number", std::to_string(question), 42.0f, {96.0f, kRowSize.y},
                                      {-190.0f, 0.0f});
  number.SetBold(true);
  number.SetColor(textColor);

  engine::Image& mark = engine::UiFactory::CreateImage(object, "Mark", Theme::kGold, {20.0f, 20.0f}, {-122.0f, 0.0f});
  mark.SetRaycastTarget(false);
  mark.GetGameObject().GetTransform().localEulerAngles.z = 45.0f;

  engine::Label& caption = Theme::Text(object, "Caption", Caption(question), 36.0f, {300.0f, kRowSize.y},
                                       {82.0f, 0.0f});
  caption.SetAlignment(engine::TextAlign::MiddleLeft);
  caption.SetWrap(false);
  caption.SetColor(milestone ? Theme::kGold : Theme::kTextDim);
  caption.SetBold(milestone);
  return object;
}

// The ladder card with its fifteen rows, question 15 at the top.
engine::GameObject& Ladder(engine::GameObject& panel) {
  engine::Image& card = Theme::Card(panel, "imgRule", kLadderSize, kLadderPosition);
  engine::GameObject& object = card.GetGameObject();
  std::vector<engine::GameObject*> rows;
  for (int row = 0; row < kQuestions; ++row) rows.push_back(&Row(object, row));
  object.AddComponent<RuleImage>(std::move(rows));
  return object;
}

// A round help badge as the play screen shows it, with the help's name under it; only a
// picture here, never a button.
engine::GameObject& HelpBadge(engine::GameObject& panel, std::string name, std::string caption, float x) {
  constexpr float kDiameter = Theme::kIconButtonSize;
  engine::Image& face = engine::UiFactory::CreateImage(panel, std::move(name), Theme::kCard, {kDiameter, kDiameter},
                                                       {x, kIconsY}, kDiameter * 0.5f);
  face.SetRaycastTarget(false);
  engine::GameObject& object = face.GetGameObject();
  engine::Label& label = Theme::Text(object, "Caption", std::move(caption), Theme::kCaptionSize,
                                     {kDiameter * 1.8f, 50.0f}, {0.0f, -kDiameter * 0.5f - 36.0f});
  label.SetColor(Theme::kTextDim);
  label.SetWrap(false);
  return object;
}

// A badge showing the drawn icon at `icon`.
engine::GameObject& HelpIcon(engine::GameObject& panel, std::string name, std::string_view icon, std::string caption,
                             float x) {
  engine::GameObject& badge = HelpBadge(panel, std::move(name), std::move(caption), x);
  constexpr float kIconSize = Theme::kIconButtonSize * 0.6f;
  engine::Image& picture = engine::UiFactory::CreateImage(badge, "Icon", Theme::kText, {kIconSize, kIconSize});
  picture.SetRaycastTarget(false);
  picture.SetSprite(icon);
  return badge;
}

// The badge of the help that removes two answers: its name is its picture.
engine::GameObject& FilterIcon(engine::GameObject& panel, float x) {
  engine::GameObject& badge = HelpBadge(panel, "imgFilter", "Loại 2 đáp án", x);
  engine::Label& mark = Theme::Text(badge, "Icon", "50:50", 44.0f, {Theme::kIconButtonSize, 60.0f});
  mark.SetBold(true);
  mark.SetWrap(false);
  return badge;
}

}  // namespace

engine::GameObject& TutorialLayout::Build(engine::GameObject& parent) {
  engine::RectTransform& rect = engine::UiFactory::CreateElement(parent, "pTut", {});
  rect.Stretch();
  engine::GameObject& panel = rect.GetGameObject();

  Theme::Title(panel, "lblTitle", "LUẬT CHƠI", Theme::kTitleSize, {1000.0f, 130.0f}, {0.0f, 860.0f});
  engine::Label& rules = Theme::Text(panel, "lblRules", kRules, 38.0f, {450.0f, 990.0f}, {-295.0f, 255.0f});
  rules.SetAlignment(engine::TextAlign::MiddleLeft);

  TutorialPanel::Widgets widgets;
  widgets.imgRule = &Ladder(panel);
  widgets.imgFilter = &FilterIcon(panel, -kIconsSpacing);
  widgets.imgCall = &HelpIcon(panel, "imgCall", Theme::kIconCall, "Gọi người thân", 0.0f);
  widgets.imgAsk = &HelpIcon(panel, "imgAsk", Theme::kIconAudience, "Hỏi khán giả", kIconsSpacing);
  widgets.imgReset = &HelpIcon(panel, "imgReset", Theme::kIconChange, "", 0.0f);
  engine::Button& play = Theme::PrimaryButton(panel, "btnPlay", "BẮT ĐẦU", {0.0f, -555.0f});
  engine::Button& back = Theme::SecondaryButton(panel, "btnBack", "QUAY LẠI", {0.0f, -725.0f});
  KeyBinding::Bind(back, {"escape"});
  widgets.btnPlay = &play;
  widgets.btnBack = &back;

  auto& tutorial = *panel.AddComponent<TutorialPanel>(widgets);
  play.onClick.Add(&tutorial, &TutorialPanel::OnPlayButton);
  back.onClick.Add(&tutorial, &TutorialPanel::OnBackButton);
  return panel;
}
