#pragma once

#include <string_view>

namespace Pelikit {

// The kit's constants: preference keys, scene-object names, toast defaults, file names
// and reward codes.
struct SConstant {
  // Preference keys (values are 32-bit integers, 1 = done).
  static constexpr std::string_view PLAY_PREF_FIRST_PLAY = "PLAY_PREF_FIRST_PLAY";
  static constexpr std::string_view PLAY_PREF_SOUND = "PLAY_PREF_SOUND";
  static constexpr std::string_view PLAY_PREF_MUSIC = "PLAY_PREF_MUSIC";
  static constexpr std::string_view PLAY_PREF_DONE_TUTORIAL = "PLAY_PREF_DONE_TUTORIAL";
  static constexpr std::string_view PLAY_PREF_RATE_APP = "PLAY_PREF_RATE_APP";
  // Prefix of the per-game key; the suggested game's GameID follows.
  static constexpr std::string_view PLAY_PREF_SUGGEST = "PLAY_PREF_SUGGEST_";
  static constexpr std::string_view PLAY_PREF_CLEAR_DATA = "PLAY_PREF_CLEAR_DATA";
  static constexpr std::string_view PLAY_PREF_CLEAR_RATE = "PLAY_PREF_CLEAR_RATE";
  // The daily reward's keys begin with a space, as stores already written hold them.
  static constexpr std::string_view PLAY_PREF_DAILY_TIME = " PLAY_PREF_DAILY_TIME";
  static constexpr std::string_view PLAY_PREF_DAILY_TIME_VIDEO_ADS = " PLAY_PREF_DAILY_TIME_VIDEO_ADS";
  static constexpr std::string_view PLAY_PREF_OPEN_APP_COUNT = "PLAY_PREF_OPEN_APP_COUNT";
  static constexpr std::string_view PLAY_PREF_AVAILABLE_LEADERBOARD = "PP_AVAILABLE_LEADERBOARD";

  // Scene-object names of the kit's elements.
  static constexpr std::string_view NAME_SDK_CONTAINER = "SDK_CONTAINER";
  static constexpr std::string_view NAME_SDK_SUGGEST_POPUP = "SDK_SUGGEST_POPUP";
  static constexpr std::string_view NAME_SDK_RATE_POPUP = "SDK_RATE_POPUP";
  static constexpr std::string_view NAME_SDK_TOAST_MESSAGE = "SDK_TOAST_MESSAGE";
  static constexpr std::string_view NAME_SDK_REWARD_POPUP = "SDK_REWARD_POPUP";
  static constexpr std::string_view NAME_SDK_INFO_POPUP = "SDK_INFO_POPUP";
  static constexpr std::string_view NAME_SDK_FOCRE_POPUP = "SDK_FOCRE_POPUP";
  static constexpr std::string_view NAME_SDK_DAILY_REWARD = "SDK_DAILY_REWARD";

  // The toast's default rise: distance in canvas units, duration in seconds.
  static constexpr float MOVE_DELTA_TOAST = 30.0f;
  static constexpr double TIME_DELTA_TOAST = 1.5;

  // Configuration names, before the platform suffix (and ".json" for the files).
  static constexpr std::string_view NAME_LOCAL_FILE_CONFIG = "config_app_local";
  static constexpr std::string_view NAME_REMOTE_FILE_CONFIG = "/data/config/config_app_remote";
  static constexpr std::string_view NAME_REMOTE_FILE_SUGGEST = "/data/config/config_suggest_remote";

  // Suggestion media downloads started per application start.
  static constexpr int SUGGEST_LIMIT_DOWNLOAD_RES = 2;

  // Reward codes of rewarded videos.
  static constexpr std::string_view VIDEO_REWARDED_CODE_DAILY = "VIDEO_REWARDED_CODE_DAILY";
  static constexpr std::string_view VIDEO_REWARDED_CODE_ANY = "VIDEO_REWARDED_CODE_ANY";
};

}  // namespace Pelikit
