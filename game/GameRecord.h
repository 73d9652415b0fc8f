#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

// How a finished game ended.
enum class GameEnding : std::int32_t {
  TimeOut,           // the countdown of the last question ran out
  WrongAnswer,       // the player chose a wrong answer
  VideoNotRewarded,  // the revive video did not grant its reward
  Won,               // the fifteenth question was answered right
};

// The four helps of the play screen, in the order of their buttons.
enum class Help : std::int32_t { FiftyFifty, Call, Audience, Advisory };
inline constexpr std::size_t kHelpCount = 4;

// The help's name as the play screen captions it.
constexpr std::string_view HelpName(Help help) {
  constexpr std::array<std::string_view, kHelpCount> names{"50:50", "Gọi điện", "Khán giả", "Tư vấn"};
  return names[static_cast<std::size_t>(help)];
}

// One finished game, as the game history keeps it.
struct GameRecord {
  std::int64_t endTime = 0;  // seconds since 1970 (UTC) on the wall clock the game sees
  std::int32_t level = 1;    // the question reached, 1 to 15
  std::int32_t score = 0;
  GameEnding ending = GameEnding::WrongAnswer;
  std::array<bool, kHelpCount> helpsUsed{};  // by Help
  bool revived = false;  // the revive video was rewarded and the game went on
  // The countdown time spent on each answered question, question 1 first, in
  // milliseconds; a question closed by a time-out is not answered.
  std::vector<std::int32_t> answerMilliseconds;

  bool UsedHelp(Help help) const { return helpsUsed[static_cast<std::size_t>(help)]; }
  friend bool operator==(const GameRecord&, const GameRecord&) = default;
};
