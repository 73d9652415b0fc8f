#pragma once

#include <optional>
#include <string_view>

#include "game/OverType.h"

// The title of the over and revive panels for the reason a game ends; none for a reason
// that leaves the title as it was.
inline std::optional<std::string_view> OverTitle(OverType reason) {
  switch (reason) {
    case OverType::Out_Time:
      return "ĐÃ HẾT THỜI GIAN";
    case OverType::Wrong_Answer:
      return "BẠN ĐÃ TRẢ LỜI SAI";
    case OverType::Ads_Failed:
      return "DỪNG CUỘC CHƠI";
    case OverType::None:
      break;
  }
  return std::nullopt;
}
