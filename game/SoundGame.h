#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The catalogue of game sounds, played with AudioManager::PlaySound(entry, index).
// The values are fixed; entries marked "indexed" take an index into their versions,
// the others ignore it (callers pass 0).
enum class SoundGame : std::int32_t {
  Sound_Button = 0,
  Sound_GetReward = 1,
  Sound_Unbox_Reward = 2,  // has no clip: playing it only reloads the catalogue
  Sound_Rule = 3,
  Sound_HelpGuest = 4,
  Sound_Help_Audience = 5,
  Sound_HelpFilter = 6,
  Sound_Play = 7,
  Sound_Over = 8,
  Sound_GiveAnswer = 9,   // three versions, one drawn at random; the index is ignored
  Sound_EndAnwser = 10,   // indexed: 0 to 3 = the chosen letter A to D
  Sound_LoseAnwser = 11,  // indexed: 0 to 3 = the right answer's letter
  Sound_TrueAnwser = 12,  // indexed: 0 to 3 = the right answer's letter
  Sound_Ques = 13,        // indexed: 0 to 14 = question 1 to 15
  Sound_OutOfTime = 14,
  Sound_Important = 15,
  Sound_Call = 16,
  Sound_Help_Call = 17,
  Sound_Win = 18,
  Sound_Phone_Beep = 19,
  Sound_Reset = 20,
  Sound_Menu = 21,
  Sound_TuVan = 22,
  Sound_TuVan_Start = 23,
  Sound_TuVan_DapAn = 24,  // indexed: 0 to 3 = the advisor's answer A to D
  Sound_Failed_Reward = 25,
  Sound_Success_Reward = 26,
  Sound_Ready = 27,
};

// The number of entries; their values run from 0 to one below it.
inline constexpr std::int32_t kSoundGameCount = 28;

// Whether `sound` is an entry of the catalogue (a value cast from elsewhere may not be).
inline constexpr bool IsSoundGame(SoundGame sound) {
  const auto value = static_cast<std::int32_t>(sound);
  return value >= 0 && value < kSoundGameCount;
}

// The entry's name ("Sound_Unbox_Reward"), or its value in decimal when it is no entry.
inline std::string SoundGameName(SoundGame sound) {
  static constexpr std::array<std::string_view, kSoundGameCount> kNames = {
      "Sound_Button",        "Sound_GetReward",      "Sound_Unbox_Reward", "Sound_Rule",        "Sound_HelpGuest",
      "Sound_Help_Audience", "Sound_HelpFilter",     "Sound_Play",         "Sound_Over",        "Sound_GiveAnswer",
      "Sound_EndAnwser",     "Sound_LoseAnwser",     "Sound_TrueAnwser",   "Sound_Ques",        "Sound_OutOfTime",
      "Sound_Important",     "Sound_Call",           "Sound_Help_Call",    "Sound_Win",         "Sound_Phone_Beep",
      "Sound_Reset",         "Sound_Menu",           "Sound_TuVan",        "Sound_TuVan_Start", "Sound_TuVan_DapAn",
      "Sound_Failed_Reward", "Sound_Success_Reward", "Sound_Ready",
  };
  if (!IsSoundGame(sound)) return std::to_string(static_cast<std::int32_t>(sound));
  return std::string(kNames[static_cast<std::size_t>(sound)]);
}
