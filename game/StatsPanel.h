#pragma once

#include <any>
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/BasePanel.h"
#include "game/GameStats.h"

namespace engine {
class GameObject;
class Image;
class Label;
class RectTransform;
}  // namespace engine

// The player's statistics over the menu: the figures of every finished game (played,
// won, best score, average question reached, the help used most), a line chart of the
// last games' scores with the best of them marked, and a bar chart of the question at
// which the games ended. Without games a friendly line stands in for the charts. The
// history is read each time the panel opens. Its close button, or Escape, closes it.
// Main thread only.
class StatsPanel : public BasePanel {
 public:
  static constexpr std::size_t kGridLines = GameStats::kMaximumSteps + 1;

  // The widgets the scene's setup gives it. The chart's marks (points, lines, gridlines
  // and their labels, the best mark) are anchored at the lower-left corner of their
  // chart, and the bars stand on the lower edge of theirs.
  struct Setup {
    engine::Label* lblPlayed = nullptr;
    engine::Label* lblWon = nullptr;
    engine::Label* lblBest = nullptr;
    engine::Label* lblAverage = nullptr;
    engine::Label* lblHelp = nullptr;
    engine::Label* lblEmpty = nullptr;       // stands in for the charts
    engine::GameObject* pCharts = nullptr;   // both charts
    engine::RectTransform* pScoreChart = nullptr;  // the line chart's plot area
    std::array<engine::Image*, GameStats::kChartGames> imgPoints{};
    std::array<engine::Image*, GameStats::kChartGames - 1> imgLines{};
    std::array<engine::Image*, kGridLines> imgGrid{};
    std::array<engine::Label*, kGridLines> lblGrid{};
    engine::Image* imgBestMark = nullptr;
    engine::Image* imgBestPlate = nullptr;  // the best score label's parent
    engine::Label* lblBestMark = nullptr;
    engine::RectTransform* pLevelChart = nullptr;  // the bar chart's plot area
    std::array<engine::Image*, GameStats::kLevels> imgBars{};
    std::array<engine::Label*, GameStats::kLevels> lblBarCounts{};
  };

  explicit StatsPanel(Setup setup);

  // Reads the history and shows its figures and charts; `data` is ignored.
  void Show(const std::any& data) override;
  // Closes the panel.
  void Hide() override;
  // Click, then Hide.
  void OnCloseButton();

  // The figures shown now.
  const GameStats& Stats() const { return stats; }

  // What the empty and the unreadable history show instead of the charts.
  static constexpr std::string_view kEmptyText = "Chưa có ván nào. Chơi ngay!";
  static constexpr std::string_view kUnreadableText = "Không đọc được lịch sử ván chơi.";

 private:
  void ShowFigures();
  void ShowScoreChart();
  void ShowLevelChart();

  engine::Ref<engine::Label> lblPlayed, lblWon, lblBest, lblAverage, lblHelp, lblEmpty;
  engine::Ref<engine::GameObject> pCharts;
  engine::Ref<engine::RectTransform> pScoreChart, pLevelChart;
  std::array<engine::Ref<engine::Image>, GameStats::kChartGames> imgPoints;
  std::array<engine::Ref<engine::Image>, GameStats::kChartGames - 1> imgLines;
  std::array<engine::Ref<engine::Image>, kGridLines> imgGrid;
  std::array<engine::Ref<engine::Label>, kGridLines> lblGrid;
  engine::Ref<engine::Image> imgBestMark;
  engine::Ref<engine::Image> imgBestPlate;
  engine::Ref<engine::Label> lblBestMark;
  std::array<engine::Ref<engine::Image>, GameStats::kLevels> imgBars;
  std::array<engine::Ref<engine::Label>, GameStats::kLevels> lblBarCounts;

  GameStats stats;
};
