#pragma once

#include <string>
#include <vector>

namespace engine {
class World;
}

namespace platform {

class Overlay;

// The game service's screens: an overlay listing sections of rows (a board's top scores,
// the achievements). Each section "pSection<i>" has a heading "lblHeading" and rows
// "pRow<j>" with the labels "lblRank", "lblName", "lblValue" and "lblDetail"; a marked row
// also carries the highlight "imgMark". A section without rows shows "lblEmpty". Sections
// that do not fit on the screen are left out.
class ListScreen {
 public:
  struct Row {
    std::string rank;
    std::string name;
    std::string value;
    std::string detail;
    bool marked = false;
  };
  struct Section {
    std::string heading;
    std::vector<Row> rows;
    std::string emptyText;
  };

  // Opens the overlay named `name` with `title` over `sections`.
  static Overlay& Open(engine::World& world, std::string name, std::string title, const std::vector<Section>& sections);
};

}  // namespace platform
