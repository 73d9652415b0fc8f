/*
 * Builds a list overlay from plain data, measuring before it creates anything. Open adds up
 * section heights to learn how many fit, opens an Overlay of that size, then has AddSection and
 * AddRow fill its panel from the top down. Positions are offsets of an element's centre from its
 * parent's centre, with y growing upwards, so each step turns edges into centres. SectionHeight
 * serves both the measuring and the placing, which keeps the two in agreement.
 */
#include "platform/ListScreen.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "platform/Overlay.h"

namespace platform {
namespace {

constexpr float kPanelWidth = 960.0f;
constexpr float kMaxPanelHeight = 1800.0f;
constexpr float kHeadingHeight = 76.0f;
constexpr float kRowHeight = 84.0f;
constexpr float kGap = 24.0f;
// Leaves a margin of 40 on each side of the panel: 960 - 80 = 880.
constexpr float kRowWidth = kPanelWidth - 80.0f;
constexpr engine::Color kMarkColor = engine::Color::FromBytes(247, 179, 45, 70);
constexpr engine::Color kDetailColor = engine::Color::FromBytes(170, 176, 200);

// An empty section still reserves one row, for its empty text. No rows give 76 + 84 + 24 = 184,
// the same as one row; three rows give 76 + 252 + 24 = 352.
float SectionHeight(const ListScreen::Section& section) {
  return kHeadingHeight + kRowHeight * static_cast<float>(std::max<std::size_t>(section.rows.size(), 1)) + kGap;
}

// `left` is measured from the row's left edge and converted to a centre offset: left 10 and width
// 80 in a row of 880 give 10 + 40 - 440 = -390.
engine::Label& Cell(engine::GameObject& row, std::string name, const std::string& text, float left, float width,
                    engine::TextAlign align, float fontSize = 40.0f) {
  engine::Label& label = engine::UiFactory::CreateLabel(row, std::move(name), text, fontSize, {width, kRowHeight},
                                                        {left + width * 0.5f - kRowWidth * 0.5f, 0.0f});
  label.SetAlignment(align);
  label.SetWrap(false);
  label.SetRaycastTarget(false);
  return label;
}

void AddRow(engine::GameObject& section, std::size_t index, const ListScreen::Row& row, float y) {
  engine::RectTransform& rect =
      engine::UiFactory::CreateElement(section, "pRow" + std::to_string(index), {kRowWidth, kRowHeight}, {0.0f, y});
  engine::GameObject& object = rect.GetGameObject();
  if (row.marked) {
    // The highlight is 8 shorter than the row, so neighbouring marked rows stay 8 apart.
    engine::Image& mark = engine::UiFactory::CreateImage(object, "imgMark", kMarkColor, {kRowWidth, kRowHeight - 8.0f},
                                                         {}, 14.0f);
    mark.SetRaycastTarget(false);
  }
  const engine::Color text = row.marked ? engine::UiFactory::kPalette.accent : engine::UiFactory::kPalette.text;
  // The columns span 10 to 90, 120 to 500, 500 to 670 and 690 to 870 of the row's 880; widening
  // one means moving those after it.
  Cell(object, "lblRank", row.rank, 10.0f, 80.0f, engine::TextAlign::MiddleRight).SetColor(text);
  Cell(object, "lblName", row.name, 120.0f, 380.0f, engine::TextAlign::MiddleLeft).SetColor(text);
  engine::Label& value = Cell(object, "lblValue", row.value, 500.0f, 170.0f, engine::TextAlign::MiddleRight);
  value.SetColor(text);
  value.SetBold(true);
  Cell(object, "lblDetail", row.detail, 690.0f, 180.0f, engine::TextAlign::MiddleRight, 30.0f).SetColor(kDetailColor);
}

// `top` is the section's upper edge in panel coordinates, while the rows inside are placed from
// the section's own centre.
void AddSection(engine::GameObject& panel, std::size_t index, const ListScreen::Section& section, float top) {
  const float height = SectionHeight(section);
  engine::RectTransform& rect = engine::UiFactory::CreateElement(panel, "pSection" + std::to_string(index),
                                                                 {kRowWidth, height}, {0.0f, top - height * 0.5f});
  engine::GameObject& object = rect.GetGameObject();
  // With three rows the height is 352, so the heading's centre is at 176 - 38 = 138 and the rows
  // follow at 58, -26 and -110. The last row ends at -152, leaving the gap of 24 above the lower
  // edge at -176.
  float y = height * 0.5f - kHeadingHeight * 0.5f;
  engine::Label& heading =
      engine::UiFactory::CreateLabel(object, "lblHeading", section.heading, 36.0f, {kRowWidth, kHeadingHeight}, {0.0f, y});
  heading.SetColor(kDetailColor);
  heading.SetAlignment(engine::TextAlign::MiddleLeft);
  // Half a heading plus half a row, 80, is the distance between their centres.
  y -= (kHeadingHeight + kRowHeight) * 0.5f;
  if (section.rows.empty()) {
    engine::UiFactory::CreateLabel(object, "lblEmpty", section.emptyText, 40.0f, {kRowWidth, kRowHeight}, {0.0f, y})
        .SetColor(kDetailColor);
    return;
  }
  for (std::size_t i = 0; i < section.rows.size(); ++i) {
    AddRow(object, i, section.rows[i], y);
    y -= kRowHeight;
  }
}

}  // namespace

Overlay& ListScreen::Open(engine::World& world, std::string name, std::string title, const std::vector<Section>& sections) {
  const float frame = Overlay::kTitleBand + Overlay::kButtonBand;
  float content = 0.0f;
  std::size_t shown = 0;
  for (const Section& section : sections) {
    // Stops at the first section that does not fit, even if a later one is smaller, so what is
    // shown is an unbroken run from the start and `shown` alone describes it.
    if (frame + content + SectionHeight(section) > kMaxPanelHeight) break;
    content += SectionHeight(section);
    ++shown;
  }
  // With no section to show, the panel still keeps 84 + 24 = 108 of space between title and
  // button.
  const float height = frame + std::max(content, kRowHeight + kGap);
  Overlay& overlay = Overlay::Open(world, std::move(name), std::move(title), {kPanelWidth, height});
  // Starts at the panel's upper edge less the title band; each section then moves the edge down by
  // its own height.
  float top = height * 0.5f - Overlay::kTitleBand;
  for (std::size_t i = 0; i < shown; ++i) {
    AddSection(overlay.Panel(), i, sections[i], top);
    top -= SectionHeight(sections[i]);
  }
  return overlay;
}

}  // namespace platform
