/*
 * Builds the end-of-game card and passes its changing parts to OverPanel. The title and the result
 * lines are created empty, and pointers to them go into OverPanel::Setup before the component is
 * added; the four buttons are then bound to it. OverPanel also needs the play screen, which
 * PlayLayout supplies through SetPlayPanel once this tree is built. The panel is switched off
 * last.
 */
#include "game/scene/OverLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/OverPanel.h"
#include "game/scene/Theme.h"

namespace {

constexpr float kLineSize = 44.0f;

// One line of the panel's results, in the body face.
engine::Label& Line(engine::GameObject& card, std::string name, float y) {
  return Theme::Text(card, std::move(name), "", kLineSize, {800.0f, 90.0f}, {0.0f, y});
}

}  // namespace

engine::GameObject& OverLayout::Build(engine::GameObject& parent) {
  engine::RectTransform& rect = engine::UiFactory::CreateElement(parent, "pOver", {});
  rect.Stretch();
  engine::GameObject& panel = rect.GetGameObject();
  Theme::Veil(panel);
  engine::GameObject& card = Theme::Card(panel, "imgCard", {940.0f, 1460.0f}, {}, Theme::kIndigo).GetGameObject();

  OverPanel::Setup setup;
  setup.lblTitle = &Theme::Title(card, "lblTitle", "", Theme::kHeadingSize, {860.0f, 110.0f}, {0.0f, 610.0f});
  // A radius of 40, half the height of 80, rounds the ends fully. The text is a child of the
  // badge, so switching the badge's object shows or hides both.
  engine::Image& badge =
      engine::UiFactory::CreateImage(card, "imgHighlight", Theme::kGold, {460.0f, 80.0f}, {0.0f, 480.0f}, 40.0f);
  badge.SetRaycastTarget(false);
  Theme::Text(badge.GetGameObject(), "lblHighlight", "KỶ LỤC MỚI!", Theme::kCaptionSize, {440.0f, 70.0f})
      .SetColor(Theme::kTextOnGold);
  setup.imgHighlight = &badge.GetGameObject();
  setup.lblLevel = &Line(card, "lblLevel", 360.0f);
  setup.lblScore = &Line(card, "lblScore", 250.0f);
  setup.lblHighScore = &Line(card, "lblHighScore", 130.0f);
  setup.lblHighScore->SetColor(Theme::kGold);

  engine::Button& retry = Theme::PrimaryButton(card, "btnRetry", "CHƠI LẠI", {0.0f, -60.0f});
  engine::Button& menu = Theme::SecondaryButton(card, "btnMenu", "VỀ MENU", {0.0f, -230.0f});
  engine::Button& leader = Theme::SecondaryButton(card, "btnLeader", "BẢNG XẾP HẠNG", {0.0f, -380.0f});
  engine::Button& report =
      Theme::SecondaryButton(card, "btnReport", "BÁO LỖI CÂU HỎI", {0.0f, -560.0f}, {480.0f, 90.0f});
  // The report button goes into the setup as well as getting a handler; the other three are just
  // bound.
  setup.btnReport = &report;

  auto& over = *panel.AddComponent<OverPanel>(setup);
  retry.onClick.Add(&over, &OverPanel::OnRetryButton);
  menu.onClick.Add(&over, &OverPanel::OnMenuButton);
  leader.onClick.Add(&over, &OverPanel::OnLeaderButton);
  report.onClick.Add(&over, &OverPanel::OnReportButton);
  panel.SetActive(false);
  return panel;
}
