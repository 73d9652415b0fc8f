#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/app/AppOptions.h"
#include "engine/core/Ref.h"

namespace engine {
class App;
class GameObject;
class World;
}  // namespace engine
class PlayPanel;

// A headless player for soak runs: plays a number of games through the screens a player
// sees, pressing buttons only through the pointer input, as the driver's `click` does.
// It answers right with a set chance, uses helps at random, takes or declines the
// revive, finishes or closes adverts at random (the driver's `ad finish` / `ad close`),
// and after each game retries or goes back to the menu; after the last one it goes back
// to the menu and is done. It waits out the splash and the tutorial and dismisses the
// kit's popups. Every draw comes from the World's random source, so a seed repeats a run.
//
// The run is offline: the network is unreachable from the start (local reads still
// work), and each web request is let finish before the next frame, so that its answer
// lands on the same frame in every run.
//
// One line per finished game goes to the output stream. A screen that makes no
// progress for `stuckAfter` seconds of game time stops the player: Stuck() names it.
// Main thread only.
class Autoplayer {
 public:
  struct Options {
    int games = 1;
    double rightChance = 0.9;  // chance that an answer is the right one
    bool memory = false;       // each game's line ends with the resident memory
    double stuckAfter = 120.0; // game seconds without progress that count as stuck
  };

  // One finished game.
  struct GameResult {
    int number = 0;
    int level = 0;  // the question the game ended on (15 for a won game)
    std::int32_t score = 0;
    std::string reason;  // "won", "wrong answer", "time out", "video not watched", "left"
    bool revived = false;  // a revive's video gave the game a second countdown
    std::optional<long> residentKiB;
  };

  // Plays in `world` from its next frame on (see Attach); lines go to `out`, which must
  // outlive the player.
  Autoplayer(engine::World& world, Options options, std::ostream& out);

  // Makes a player owned by `world`, run once a frame in the input phase; the reference
  // lives as long as the world.
  static Autoplayer& Attach(engine::World& world, Options options, std::ostream& out);
  // Attaches a player to `app`'s World writing to standard output, which ends the run
  // when the player is done (status 0, after a summary) or stuck (status 1, with a
  // message on standard error naming the screen).
  static void Install(engine::App& app, Options options);

  // The options with a value: --autoplay N (implies --headless) and --autoplay-right P.
  static std::vector<engine::AppOptions::ProgramOption> ProgramOptions();
  // The on/off option that adds the resident memory to each game's line.
  static constexpr const char* kMemorySwitch = "--autoplay-memory";
  // The --help lines of the three options.
  static std::string Usage();
  // The options the command line asks for; none without --autoplay.
  static std::optional<Options> FromCommandLine(const engine::AppOptions& options);

  // The player's part of one frame: looks at the screen and may press something.
  void OnFrame();
  // The end of a frame: lets the web requests started in it finish.
  void AfterFrame();

  bool IsDone() const { return done; }
  // The screen the player got stuck on; none while it makes progress.
  const std::optional<std::string>& Stuck() const { return stuck; }
  const std::vector<GameResult>& Results() const { return results; }
  // "N games: …", a summary of the results.
  std::string Summary() const;

 private:
  enum class Screen { Splash, Advert, Popup, Menu, Tutorial, Question, Waiting, Revive, Over, Win, Call, Chart,
                      Advisory, Setting, Report, Unknown };

  // What the player means to do with the question on screen.
  struct Turn {
    std::string key;  // the question and its countdown's start: a new key is a new turn
    int helps = 0;    // helps still to use before answering
    bool runOut = false;  // let the countdown end
    std::optional<int> chosen;  // the answer drawn, 1 = A … 4 = D
  };

  static const char* ScreenName(Screen screen);
  Screen Look();
  // The screen and the state of the game, as the stuck check compares them.
  std::string Signature(Screen screen) const;
  void Act(Screen screen);
  void OnScreenChanged(Screen screen);

  void OnMenu();
  void OnQuestion();
  void OnRevive();
  void OnGameEnd(Screen screen);
  void OnCall();
  void OnPopup();
  void OnAdvert();
  void Record(std::string reason);

  // The first active, pressable button named `name` under `root` (anywhere when none).
  engine::GameObject* Pressable(std::string_view name, engine::GameObject* root = nullptr) const;
  // Presses the object at its centre through the pointer input; true when there was one.
  bool Press(engine::GameObject* object);
  bool Press(std::string_view name, engine::GameObject* root = nullptr) { return Press(Pressable(name, root)); }
  engine::GameObject* Active(std::string_view name) const;
  PlayPanel* Play() const;

  // One of `objects` (not empty), drawn at random.
  engine::GameObject* OneOf(const std::vector<engine::GameObject*>& objects);
  bool Chance(double p);
  double Between(double lo, double hi);
  // Waits a player's reaction time before the next press.
  void Pause(double lo = 0.15, double hi = 0.6);

  engine::World& world;
  Options options;
  std::ostream& out;

  std::vector<GameResult> results;
  bool gameOpen = false;
  int gamesStarted = 0;
  bool done = false;
  std::optional<std::string> stuck;

  Screen screen = Screen::Unknown;
  std::string signature;
  double progressAt = 0.0;  // game time of the last change of signature
  double actAt = 0.0;       // no press before this game time
  Turn turn;
  int revivals = 0;          // countdown restarts after a revive, this game
  bool reviveTried = false;  // the watch button was pressed on this offer
  bool wantsRevive = false;
  bool friendCalled = false;
  engine::Ref<engine::GameObject> popup;
};
