/*
 * Plays the game unattended: it reads the world's state frame by frame, queues pointer presses,
 * and ends when enough games are recorded or nothing has changed for too long. In the input phase
 * OnFrame classifies the view with Look, handles a change of screen, compares a progress signature
 * and, once the current pause is over, lets Act call the handler for that screen. Handlers rely on
 * Look having run earlier in the same frame, since it finds the popup and vouches for the question
 * they use. The open-game flag, the revival count and the current turn carry a game across frames
 * until Record turns it into a printed result. Random choices draw from the world's own generator.
 */
#include "game/Autoplayer.h"

#include <unistd.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/PointerEvent.h"
#include "engine/core/World.h"
#include "engine/io/WebClient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerInput.h"
#include "game/AudioManager.h"
#include "game/GameManager.h"
#include "game/MainScene.h"
#include "game/OverTitle.h"
#include "game/PlayPanel.h"
#include "kit/popups/SDKBasePopup.h"
#include "platform/ads/HouseAds.h"

namespace {

constexpr const char* kGamesOption = "--autoplay";
constexpr const char* kRightOption = "--autoplay-right";
constexpr int kLastLevel = 15;
// A web request of an offline run is a local read or an instant refusal: this is plenty.
constexpr std::chrono::milliseconds kRequestWait{2000};
// How long the player waits for an advert after pressing the revive's watch button.
constexpr double kReviveAnswerWait = 3.0;
// The friends the call panel may list.
constexpr int kFriendsAtMost = 8;

// The texts the player makes of a whole number and a chance.
std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing characters: "12x" parses as 12 but stops at the x, so it gives
  // none. Empty and overflowing texts fail through the error code. A negative number passes, so
  // callers check the range themselves.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> Fraction(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The range test is written as a negation so that NaN is refused too: from_chars accepts "nan",
  // and a comparison with NaN is false.
  if (error != std::errc() || end != text.data() + text.size() || !(value >= 0.0 && value <= 1.0)) return std::nullopt;
  return value;
}

// The resident set of this process in KiB, from /proc/self/statm; none where unreadable.
std::optional<long> ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  if (!(statm >> size >> resident)) return std::nullopt;
  // statm counts in pages, so the page size is first turned into KiB: with 4096-byte pages, 2000
  // resident pages give 2000 * 4 = 8000 KiB.
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The reason a game ended, read from the title of the over panel.
std::string OverReason(const engine::GameObject* over) {
  const engine::GameObject* title = over ? over->FindChild("imgCard/lblTitle") : nullptr;
  const engine::Label* label = title ? title->GetComponent<engine::Label>() : nullptr;
  if (!label) return "over";
  const std::array<std::pair<OverType, const char*>, 3> reasons{{{OverType::Wrong_Answer, "wrong answer"},
                                                                 {OverType::Out_Time, "time out"},
                                                                 {OverType::Ads_Failed, "video not watched"}}};
  // The reason is recovered by comparing the label with the title text made for each type, so it
  // depends on the panel showing exactly what OverTitle returns. A missing label or an unmatched
  // text gives the plain "over".
  for (const auto& [type, name] : reasons) {
    if (OverTitle(type) == label->Text()) return name;
  }
  return "over";
}

// Depth-first search that includes the root itself. An inactive object ends the search of its
// whole branch, so a match is active right up the hierarchy; among equal names the first in child
// order wins.
engine::GameObject* FindActiveBelow(engine::GameObject& root, std::string_view name) {
  if (!root.ActiveInHierarchy()) return nullptr;
  if (root.Name() == name) return &root;
  for (std::size_t i = 0; i < root.ChildCount(); ++i) {
    if (engine::GameObject* found = FindActiveBelow(*root.Child(i), name)) return found;
  }
  return nullptr;
}

}  // namespace

Autoplayer::Autoplayer(engine::World& world, Options options, std::ostream& out)
    : world(world), options(options), out(out) {
  if (auto* web = world.GetService<engine::WebClient>()) web->SetNetworkReachable(false);
  // The stuck clock starts at the moment of attaching, so game time that passed before it does not
  // count as lack of progress.
  progressAt = world.GetTime().time;
}

Autoplayer& Autoplayer::Attach(engine::World& world, Options options, std::ostream& out) {
  Autoplayer& player = world.AddService(std::make_unique<Autoplayer>(world, options, out));
  // The world takes ownership of the player, while the hooks hold only a reference to it, so the
  // service must stay in place for as long as the hooks can run.
  world.AddFrameHook(engine::FramePhase::Input, [&player] { player.OnFrame(); });
  world.AddFrameHook(engine::FramePhase::Flush, [&player] { player.AfterFrame(); });
  return player;
}

void Autoplayer::Install(engine::App& app, Options options) {
  Autoplayer& player = Attach(app.GetWorld(), options, std::cout);
  // This hook is added after the one from Attach in the same phase. It turns the player's two
  // final states into exit codes: 0 with the summary on standard output, 1 with the reason on
  // standard error.
  app.GetWorld().AddFrameHook(engine::FramePhase::Flush, [&app, &player] {
    if (player.IsDone()) {
      std::cout << player.Summary() << std::endl;
      app.RequestQuit(0);
    } else if (player.Stuck()) {
      // Flushed first so that the lines of the finished games are out before the error appears on
      // the other stream.
      std::cout.flush();
      std::cerr << app.Info().name << ": autoplay: " << *player.Stuck() << std::endl;
      app.RequestQuit(1);
    }
  });
}

std::vector<engine::AppOptions::ProgramOption> Autoplayer::ProgramOptions() {
  // A validator returns nothing when it accepts the text, and otherwise a description of what the
  // option expects.
  auto games = [](std::string_view text) -> std::optional<std::string> {
    const std::optional<int> n = WholeNumber(text);
    if (n && *n >= 1) return std::nullopt;
    return "a number of games (1 or more)";
  };
  auto chance = [](std::string_view text) -> std::optional<std::string> {
    if (Fraction(text)) return std::nullopt;
    return "a chance from 0 to 1";
  };
  return {{kGamesOption, games, true}, {kRightOption, chance, false}};
}

std::string Autoplayer::Usage() {
  return "  --autoplay N        play N games headless (answers, helps, revives and adverts at random)\n"
         "  --autoplay-right P  the chance that an autoplayed answer is right (default 0.9)\n"
         "  --autoplay-memory   end each autoplayed game's line with the resident memory\n";
}

std::optional<Autoplayer::Options> Autoplayer::FromCommandLine(const engine::AppOptions& given) {
  const std::optional<std::string> games = given.Value(kGamesOption);
  // The games option is what turns autoplay on: without it the chance and memory switches have no
  // effect.
  if (!games) return std::nullopt;
  Options options;
  options.games = WholeNumber(*games).value_or(1);
  if (const std::optional<std::string> right = given.Value(kRightOption)) {
    options.rightChance = Fraction(*right).value_or(options.rightChance);
  }
  options.memory = given.Has(kMemorySwitch);
  return options;
}

// The frame -------------------------------------------------------------------------------

void Autoplayer::OnFrame() {
  if (done || stuck) return;
  const double now = world.GetTime().time;
  const Screen seen = Look();
  if (seen != screen) OnScreenChanged(seen);
  // Progress means that the signature text differs from the last one, not that something was
  // pressed. A press without effect therefore leaves the clock running.
  if (std::string now_signature = Signature(seen); now_signature != signature) {
    signature = std::move(now_signature);
    progressAt = now;
  } else if (now - progressAt > options.stuckAfter) {
    std::ostringstream message;
    // An open game is named by its start number, otherwise the count of recorded games is used:
    // with three recorded and none open the message says "after game 3".
    message << "stuck on the " << ScreenName(seen) << (gameOpen ? " in game " : " after game ")
            << (gameOpen ? gamesStarted : static_cast<int>(results.size())) << " (no progress for "
            << options.stuckAfter << " s of game time)";
    stuck = message.str();
    return;
  }
  // The tolerance lets a frame that lands a rounding error short of the due time act now instead
  // of one frame later.
  if (now + engine::kTimeEpsilon < actAt) return;
  Act(seen);
}

void Autoplayer::AfterFrame() {
  auto* web = world.GetService<engine::WebClient>();
  // Requests still pending are waited for here, within the limit, instead of being left to finish
  // some frames later.
  if (web && web->PendingCount() > 0) web->WaitForCompletion(kRequestWait);
}

void Autoplayer::OnScreenChanged(Screen seen) {
  // Must run before `screen` is overwritten below, as it needs the old value. A revival is
  // inferred from the panel giving way to an answerable question; the count then marks the turn
  // and the result.
  if (screen == Screen::Revive && seen == Screen::Question) ++revivals;
  if (seen == Screen::Revive) {
    reviveTried = false;
    // Decided once per appearance of the panel, not per action, so the player does not waver while
    // it is open. Coming back to the panel from another screen, such as an advert, decides anew.
    wantsRevive = Chance(0.5);
  }
  if (seen == Screen::Call) friendCalled = false;
  screen = seen;
  // A new screen is looked at before anything on it is pressed.
  switch (seen) {
    case Screen::Advert: Pause(0.5, 7.0); break;
    case Screen::Over:
    case Screen::Win: Pause(0.4, 2.0); break;
    default: Pause(); break;
  }
}

const char* Autoplayer::ScreenName(Screen screen) {
  switch (screen) {
    case Screen::Splash: return "splash screen";
    case Screen::Advert: return "advert";
    case Screen::Popup: return "kit popup";
    case Screen::Menu: return "menu";
    case Screen::Tutorial: return "tutorial";
    case Screen::Question: return "question";
    case Screen::Waiting: return "play screen (answers blocked)";
    case Screen::Revive: return "revive panel";
    case Screen::Over: return "over panel";
    case Screen::Win: return "win panel";
    case Screen::Call: return "phone-a-friend panel";
    case Screen::Chart: return "audience panel";
    case Screen::Advisory: return "advisory panel";
    case Screen::Setting: return "settings panel";
    case Screen::Report: return "report panel";
    case Screen::Unknown: break;
  }
  return "unknown screen";
}

// The order of the tests is the order of precedence: splash, advert and popup are tested before
// the game's screens because those can still be active underneath. A popup over the menu is thus
// reported as the popup.
Autoplayer::Screen Autoplayer::Look() {
  if (Active("SplashScreen")) return Screen::Splash;
  if (platform::HouseAds* ads = platform::HouseAds::Of(world); ads && ads->Stage().IsShowing()) return Screen::Advert;
  popup = nullptr;
  if (engine::GameObject* container = Active("SDK_CONTAINER")) {
    for (std::size_t i = 0; i < container->ChildCount(); ++i) {
      engine::GameObject* child = container->Child(i);
      const auto* element = child->GetComponent<Pelikit::SDKBasePopup>();
      // The loop does not stop at the first match, so with several popups showing the last one in
      // child order is kept for OnPopup.
      if (element && child->ActiveInHierarchy() && !element->IsHide()) popup = child;
    }
  }
  if (popup) return Screen::Popup;
  const MainScene* scene = world.FindObjectOfType<MainScene>();
  if (!scene) return Screen::Unknown;
  if (const engine::GameObject* menu = scene->MenuObject(); menu && menu->ActiveInHierarchy()) return Screen::Menu;
  if (const engine::GameObject* tut = scene->TutorialObject(); tut && tut->ActiveInHierarchy()) return Screen::Tutorial;
  const engine::GameObject* play = scene->PlayObject();
  if (!play || !play->ActiveInHierarchy()) return Screen::Unknown;
  // Order matters here as well: the first active panel is reported, so with both pOver and
  // pSetting active the result is the over panel.
  static constexpr std::array<std::pair<const char*, Screen>, 8> panels{{{"pOver", Screen::Over},
                                                                         {"pWin", Screen::Win},
                                                                         {"pRevive", Screen::Revive},
                                                                         {"pCall", Screen::Call},
                                                                         {"pChart", Screen::Chart},
                                                                         {"pAdvisory", Screen::Advisory},
                                                                         {"pSetting", Screen::Setting},
                                                                         {"pReport", Screen::Report}}};
  for (const auto& [name, panel] : panels) {
    if (Active(name)) return panel;
  }
  const PlayPanel* panel = Play();
  const auto* input = world.FindObjectOfType<engine::PointerInput>(true);
  // A question counts as answerable only when no answer is being checked and pointer input is
  // enabled. Otherwise the screen is Waiting, on which Act presses nothing while the stuck clock
  // goes on.
  const bool answerable = panel && panel->CurrentQuestion() && !panel->IsCheck() && input && input->IsEnabled();
  return answerable ? Screen::Question : Screen::Waiting;
}

std::string Autoplayer::Signature(Screen seen) const {
  const GameManager* game = GameManager::Instance();
  // For example, the second game at level 5 with score 400 and one help used gives
  // "question/2/1/5/400/", then the question's text, then "/1". Using a help therefore counts as
  // progress even on the same question.
  std::string text = ScreenName(seen);
  text += '/' + std::to_string(gamesStarted) + '/' + std::to_string(results.size());
  if (game) text += '/' + std::to_string(game->CurLevel) + '/' + std::to_string(game->CurScore);
  if (const PlayPanel* panel = Play(); panel && panel->CurrentQuestion()) {
    text += '/' + panel->CurrentQuestion()->Question + '/' + std::to_string(panel->ListHelped().size());
  }
  return text;
}

void Autoplayer::Act(Screen seen) {
  switch (seen) {
    case Screen::Advert: OnAdvert(); break;
    case Screen::Popup: OnPopup(); break;
    case Screen::Menu: OnMenu(); break;
    case Screen::Tutorial:
      // btnBack is tried only when btnPlay could not be pressed.
      if (!Press("btnPlay", Active("pTut"))) Press("btnBack", Active("pTut"));
      Pause();
      break;
    case Screen::Question: OnQuestion(); break;
    case Screen::Revive: OnRevive(); break;
    case Screen::Over:
    case Screen::Win: OnGameEnd(seen); break;
    case Screen::Call: OnCall(); break;
    case Screen::Chart:
      Press("btnOke", Active("pChart"));
      Pause();
      break;
    case Screen::Advisory:
      Press("btnPlay", Active("pAdvisory"));
      Pause();
      break;
    case Screen::Setting:
      Press("btnContinue", Active("pSetting"));
      Pause();
      break;
    case Screen::Report:
      Press("btnClose", Active("pReport"));
      Pause();
      break;
    // These screens set no pause, so they are looked at again on the next frame.
    case Screen::Splash:
    case Screen::Waiting:
    case Screen::Unknown: break;
  }
}

// The screens ---------------------------------------------------------------------------------

void Autoplayer::OnMenu() {
  // Arriving at the menu with a game still open means that no end panel recorded it. It is
  // recorded before the count below, so that it counts towards the wanted number.
  if (gameOpen) Record("left");
  if (static_cast<int>(results.size()) >= options.games) {
    done = true;
    return;
  }
  const AudioManager* audio = AudioManager::Instance();
  // Mostly muted: the reveal's waits are shorter, so soak runs go further in the same time.
  const bool muted = audio && audio->IsSoundMuted();
  // After a toggle the menu is handled again and the roll repeated: from unmuted, a roll presses
  // the toggle four times in five; from muted, one time in twenty. Without an audio manager the
  // sound counts as on.
  if (Chance(muted ? 0.05 : 0.8) && Press("tgSound")) {
    Pause();
    return;
  }
  if (Active("imgGiftDot") && Chance(0.3) && Press("btnGift")) {
    Pause();
    return;
  }
  Press("btnPlay", Active("pMenu"));
  Pause(0.3, 1.0);
}

void Autoplayer::OnQuestion() {
  PlayPanel* panel = Play();
  // Neither the panel nor the question is checked here: Look reports this screen only when both
  // exist, and Act follows in the same frame.
  const questions::question& question = *panel->CurrentQuestion();
  const GameManager& game = *GameManager::Instance();
  // A game opens at its first level 1 question. The flag stays set after a revival, so being
  // revived at level 1 does not count as a second game.
  if (!gameOpen && game.CurLevel == 1) {
    gameOpen = true;
    ++gamesStarted;
    revivals = 0;
  }
  // The revival count is part of the key so that a question met again after a revival starts a new
  // turn with fresh rolls.
  const std::string key = std::to_string(game.CurLevel) + '/' + std::to_string(revivals) + '/' + question.Question;
  if (turn.key != key) {
    // Helps come out as none in 70% of turns, one in 21% (0.3 * 0.7) and two in 9% (0.3 * 0.3). In
    // 3% of turns the player will not answer at all. Returning after the roll makes the pause
    // serve as reading time.
    turn = Turn{key, Chance(0.3) ? 1 + (Chance(0.3) ? 1 : 0) : 0, Chance(0.03), std::nullopt};
    Pause(0.3, 6.0);
    return;
  }
  // Nothing is pressed until the screen changes by itself. The signature stands still meanwhile,
  // so `stuckAfter` must be longer than the time a question allows.
  if (turn.runOut) return;
  if (turn.helps > 0) {
    std::vector<engine::GameObject*> helps;
    for (const char* name : {"btnFilter", "btnCall", "btnAsk", "btnAdvisory"}) {
      if (engine::GameObject* help = Pressable(name)) helps.push_back(help);
    }
    // Spent even when no help can be pressed; the code then falls through and answers in the same
    // call, so used-up helps cannot hold the turn.
    --turn.helps;
    if (!helps.empty()) {
      Press(OneOf(helps));
      Pause(0.5, 2.0);
      return;
    }
  }
  // The choice is kept for the turn, so a press that had no effect is repeated with the same
  // letter and the chance is not rolled again.
  if (!turn.chosen) {
    std::vector<int> wrong;
    for (int letter = 1; letter <= 4; ++letter) {
      // Letters count from 1, so 3 is "btnC". Only pressable buttons qualify as wrong answers,
      // which leaves out those that are hidden or disabled.
      if (letter != question.TrueCase && Pressable(std::string("btn") + "ABCD"[letter - 1])) wrong.push_back(letter);
    }
    // With no wrong button left the right one is taken whatever the chance, which also keeps the
    // pick below from indexing an empty list.
    const bool right = wrong.empty() || Chance(options.rightChance);
    turn.chosen = right ? question.TrueCase
                        : wrong[static_cast<std::size_t>(world.GetRandom().Range(0, static_cast<int>(wrong.size())))];
  }
  Press(std::string("btn") + "ABCD"[*turn.chosen - 1]);
  Pause();
}

void Autoplayer::OnRevive() {
  engine::GameObject* panel = Active("pRevive");
  // The press comes last in the condition because it has an effect. If btnWatch cannot be pressed,
  // the panel is declined at once; if it was pressed and the panel is still there after the wait,
  // the next call declines.
  if (wantsRevive && !reviveTried && Press("btnWatch", panel)) {
    reviveTried = true;
    // The probe answers and the video starts, or a toast says why not: then decline.
    Pause(kReviveAnswerWait, kReviveAnswerWait + 0.5);
    return;
  }
  Press("btnCancel", panel);
  Pause();
}

void Autoplayer::OnGameEnd(Screen seen) {
  engine::GameObject* panel = Active(seen == Screen::Win ? "pWin" : "pOver");
  // The panel may be handled several times before it closes; Record clears the flag, so only the
  // first call makes a result.
  if (gameOpen) Record(seen == Screen::Win ? "won" : OverReason(panel));
  const bool last = static_cast<int>(results.size()) >= options.games;
  if (seen == Screen::Win) {
    Press("btnQuit", panel);
  } else if (!last && Chance(0.5)) {
    Press("btnRetry", panel);
  } else {
    Press("btnMenu", panel);
  }
  Pause();
}

void Autoplayer::OnCall() {
  engine::GameObject* panel = Active("pCall");
  std::vector<engine::GameObject*> friends;
  // Once a friend has been called the loop is skipped and the list stays empty, so the next call
  // goes on to btnPlay. The flag is cleared when the panel next comes into view.
  for (int i = 0; !friendCalled && i < kFriendsAtMost; ++i) {
    if (engine::GameObject* card = Pressable("helperObjs" + std::to_string(i), panel)) friends.push_back(card);
  }
  if (!friends.empty()) {
    Press(OneOf(friends));
    friendCalled = true;
    Pause(0.5, 1.5);
    return;
  }
  Press("btnPlay", panel);
  Pause();
}

void Autoplayer::OnPopup() {
  static constexpr std::array<const char*, 6> dismissals{"btnClose", "btnNo", "btnYes", "btnOke", "btnClaim",
                                                         "btnVideo"};
  std::vector<engine::GameObject*> choices;
  for (const char* name : dismissals) {
    if (engine::GameObject* button = Pressable(name, popup.Get())) choices.push_back(button);
  }
  // A popup may have no pressable button yet; then the pause below simply leads to another look.
  if (!choices.empty()) {
    Press(OneOf(choices));
  }
  Pause(0.3, 1.2);
}

void Autoplayer::OnAdvert() {
  platform::HouseAds* ads = platform::HouseAds::Of(world);
  if (!ads) return;
  // Adverts are ended on the stage itself, not by a pointer press, half through Finish and half
  // through Close, so that a run goes through both endings.
  if (Chance(0.5)) {
    ads->Stage().Finish();
  } else {
    ads->Stage().Close();
  }
  Pause();
}

void Autoplayer::Record(std::string reason) {
  gameOpen = false;
  const GameManager& game = *GameManager::Instance();
  GameResult result;
  result.number = static_cast<int>(results.size()) + 1;
  // The level is capped for the report: a current level of 16 is recorded as 15.
  result.level = std::min(game.CurLevel, kLastLevel);
  result.score = game.CurScore;
  result.reason = std::move(reason);
  result.revived = revivals > 0;
  if (options.memory) result.residentKiB = ResidentKiB();
  out << "game " << result.number << ": level " << result.level << ", score " << result.score << ", "
      << result.reason;
  if (result.revived) out << " (revived)";
  if (result.residentKiB) out << ", resident " << *result.residentKiB << " KiB";
  // endl flushes, so a long run can be followed game by game and the line is already out if a
  // later game fails. The result is moved away only after it has been printed.
  out << std::endl;
  results.push_back(std::move(result));
}

// The map lists reasons alphabetically. A "won" at level 8 with score 900 and a "time out" at
// level 5 with score 500 give "2 games: 1 time out, 1 won; mean level 6.5, best score 900".
std::string Autoplayer::Summary() const {
  std::map<std::string, int> reasons;
  long levels = 0;
  std::int32_t best = 0;
  for (const GameResult& result : results) {
    ++reasons[result.reason];
    levels += result.level;
    best = std::max(best, result.score);
  }
  std::ostringstream text;
  text << results.size() << " games:";
  const char* separator = " ";
  for (const auto& [reason, count] : reasons) {
    text << separator << count << ' ' << reason;
    separator = ", ";
  }
  // Without results the mean would divide by zero, so the text then ends after the count.
  if (!results.empty()) {
    text.setf(std::ios::fixed);
    text.precision(1);
    text << "; mean level " << static_cast<double>(levels) / static_cast<double>(results.size()) << ", best score "
         << best;
  }
  return text.str();
}

// Looking and pressing ----------------------------------------------------------------------------

engine::GameObject* Autoplayer::Active(std::string_view name) const { return world.Find(name); }

engine::GameObject* Autoplayer::Pressable(std::string_view name, engine::GameObject* root) const {
  // Names such as btnPlay occur under several panels, so a root narrows the search to one of them.
  // A null root means the whole world, not an empty result, which matters when a caller passes a
  // panel that was not found.
  engine::GameObject* object = root ? FindActiveBelow(*root, name) : Active(name);
  const engine::Selectable* widget = object ? object->GetComponent<engine::Selectable>() : nullptr;
  return widget && widget->IsInteractable() ? object : nullptr;
}

bool Autoplayer::Press(engine::GameObject* object) {
  if (!object) return false;
  engine::Pointer& pointer = world.GetPointer();
  // Down and Up go to the same point, the object's centre, through the world's pointer queue. True
  // means only that the events were queued, not that the widget reacted.
  const engine::Vector2 at = pointer.CentreOf(*object);
  pointer.Queue({engine::PointerEvent::Kind::Down, at});
  pointer.Queue({engine::PointerEvent::Kind::Up, at});
  return true;
}

PlayPanel* Autoplayer::Play() const {
  const MainScene* scene = world.FindObjectOfType<MainScene>(true);
  engine::GameObject* play = scene ? scene->PlayObject() : nullptr;
  return play ? play->GetComponent<PlayPanel>() : nullptr;
}

engine::GameObject* Autoplayer::OneOf(const std::vector<engine::GameObject*>& objects) {
  // The list must not be empty; callers check that first. The index relies on Range leaving out
  // its upper bound, so two objects give 0 or 1.
  return objects[static_cast<std::size_t>(world.GetRandom().Range(0, static_cast<int>(objects.size())))];
}

bool Autoplayer::Chance(double p) { return world.GetRandom().Value() < p; }

double Autoplayer::Between(double lo, double hi) { return lo + (hi - lo) * world.GetRandom().Value(); }

// Sets the due time afresh instead of adding to it, so the latest pause counts. At 10 s of game
// time, bounds of 0.3 and 1.0 with a draw of 0.5 give 10.65 s.
void Autoplayer::Pause(double lo, double hi) { actAt = world.GetTime().time + Between(lo, hi); }
