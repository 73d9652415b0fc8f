#pragma once

#include <cstdint>
#include <string_view>

// The game's fixed constants: preference keys, object names and rules of play.
struct Constant {
  // File name of the question database.
  static constexpr std::string_view DATA_FILE_PATH = "questions_new_1.sqlite";
  // Name of the scene's root object, searched for by the panels.
  static constexpr std::string_view NAME_MAIN_SCENE = "MAIN_SCENE";
  // Preference keys of the player's progress.
  static constexpr std::string_view PLAY_PREF_NUM_HINT = "NUM_HINT";
  static constexpr std::string_view PLAY_PREF_HIGH_SCORE = "HIGH_SCORE";
  static constexpr std::string_view PLAY_PREF_SHARE_TIME = "SHARE_TIME";
  static constexpr std::string_view PLAY_PREF_VIDEO_TIME = "VIDEO_TIME";
  static constexpr std::string_view PLAY_PREF_NUM_PLAY = "NUM_PLAY";
  // The help counter on the first start.
  static constexpr std::int32_t FREE_HINT_NUM = 5;
  // Seconds of countdown per question.
  static constexpr std::int32_t TIME_TO_PLAY = 30;
  // Reward code of the revive video.
  static constexpr std::string_view ADS_CODE_REVIVE = "ADS_CODE_REVIVE";
};
