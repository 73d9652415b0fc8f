#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/core/Ref.h"
#include "engine/ui/Color.h"
#include "game/BasePanel.h"
#include "game/GameTally.h"
#include "game/OverType.h"
#include "kit/core/SPayload.h"
#include "questions/question.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine
class Countdown;
class SearchButton;

// The play screen: one game from question 1 to a win or a loss. It shows each question
// with its four answers against the countdown, plays out the chosen answer in a timed
// reveal of voice lines and a blinking right answer, adds the points, moves on or ends
// the game, and runs the end of a game: the revive offer, the over panel and the win
// panel. It owns the sub-panels that open over it and the help buttons. A game that ends
// on the over or the win panel is kept in the game history as the panel opens; a game
// left for the menu is not.
//
// `isCheck` is true while answers and helps must be ignored: from the moment an answer is
// chosen, or the game ends, until the next question is shown. Every wait that depends on
// sound is read from the audio manager when its step is built. Main thread only.
class PlayPanel : public BasePanel {
 public:
  // The scene's setup: the objects, widgets and colours of the screen. Every field must be
  // set; a sub-panel object without its panel component is only activated or deactivated.
  struct Setup {
    engine::GameObject* pChart = nullptr;
    engine::GameObject* pCall = nullptr;
    engine::GameObject* pAdvisory = nullptr;
    engine::GameObject* pSetting = nullptr;
    engine::GameObject* pOver = nullptr;
    engine::GameObject* pWin = nullptr;
    engine::GameObject* pRevive = nullptr;
    engine::GameObject* pReport = nullptr;
    engine::GameObject* pContainer = nullptr;
    engine::Button* btnCall = nullptr;
    engine::Button* btnAsk = nullptr;
    engine::Button* btnFilter = nullptr;
    engine::Button* btnReset = nullptr;
    engine::Button* btnAdvisory = nullptr;
    // The answer buttons A to D, the images whose colour shows their state, and the marks
    // that tell the states apart without colour: an outline on the chosen answer and a
    // check mark on the right one.
    std::array<engine::Button*, 4> btnAnswers{};
    std::array<engine::Image*, 4> imgAnswers{};
    std::array<engine::GameObject*, 4> imgOutlines{};
    std::array<engine::GameObject*, 4> imgChecks{};
    std::array<engine::Label*, 4> lblAnswers{};
    engine::Label* lblQues = nullptr;
    engine::Label* lblLevel = nullptr;
    engine::Label* lblScore = nullptr;
    Countdown* timer = nullptr;
    engine::Color clChoose;
    engine::Color clRight;
    engine::Color clDefault;
    SearchButton* searchBtn = nullptr;
  };

  explicit PlayPanel(Setup setup);

  // Panel protocol -------------------------------------------------------------------
  // Initialises the sub-panels, then hides them.
  void Init() override;
  // Starts a new game; `data` is ignored.
  void Show(const std::any& data) override;
  // Clears the screen.
  void Hide() override;
  // Stops the music, hides the sub-panels, makes every help available again, resets the
  // answers and forgets the question, the revive and the 50:50 of the game.
  void Clear() override;

  // Game flow ---------------------------------------------------------------------------
  // A new game at question 1 with score 0.
  void StartGame();
  // Shows question CurLevel (or unlocks the advisory help before question 6, or the win
  // panel after question 15). Without `offSound` it announces the question; with
  // `stopAudio` it cuts the sounds first. A level the database has no question for sends
  // the player back to the menu with a toast.
  void ShowLevel(bool offSound, bool stopAudio);
  // Plays out answer `value` (1 = A to 4 = D): the reveal, then the next question or
  // the end of the game.
  void CheckResult(std::int32_t value);
  // The score after a right answer, CurLevel already raised: CurScore plus the seconds
  // shown × CurLevel × 10; 0 below level 2.
  std::int32_t GetScore() const;
  // Blinks `btn` in the right colour three times; it ends, or is killed, marked right.
  engine::Sequence AnimationRightButton(engine::Button& btn);
  // The countdown ran out: the game ends, unless an answer is being played out.
  void OnOutOfTime();
  // The game ends for `reason`: the revive offer when the game has not used it, else the
  // over panel.
  void OnOverGame(OverType reason);
  // The same question again with a full countdown, after a rewarded revive.
  void OnReviveGame();
  void ShowOverPanel(OverType reason);
  void ShowWinPanel();
  // Shows the advisory help's button, with its sound and wait, before question 6.
  void ActiveAdvisory();
  // Deactivates and hides every sub-panel.
  void HideAllPanel();
  // Opens the question report over whatever is shown, with the question on screen.
  void ShowReportPanel();
  // 1 for btnB, 2 for btnC, 3 for btnD, 0 for anything else.
  std::int32_t GetIndexByButton(const engine::Button* btn) const;
  // The button's idle colour, and the button shown.
  void ResetAnwserButton(engine::Button& btn);

  // Button handlers --------------------------------------------------------------------
  void OnAButton();
  void OnBButton();
  void OnCButton();
  void OnDButton();
  // Opens the settings panel (the countdown keeps running).
  void OnMenuButton();
  void OnTimeButton();
  void OnLearnButton();

  // The helps, each once a game; ignored while isCheck. The 50:50 removes two wrong
  // answers after 3 s (1 s muted) with the countdown paused and the UI untouchable; the
  // others pause the countdown and open their panel, whose closing resumes it.
  void OnFilterButton();
  void OnCallButton();
  void OnGuestButton();
  void OnAdvisoryButton();
  // The 50:50's draw and wait; the removed answers are appended to listHelped.
  void FilterAnswer();
  // Open the phone-a-friend, audience and advisory panels over the screen.
  void ShowCallAnyOne();
  void ShowChartPanel();
  void ShowAdvisoryPanel();

  // The result of a rewarded video: resumes the game or ends it, when the video was the
  // revive's.
  void OnListenFinishedVideoAds(const Pelikit::SPayload& val);

  // Reading, for the end-of-game panels and tests ----------------------------------------
  // The question on screen; none before the first and after a clear.
  const std::optional<questions::question>& CurrentQuestion() const { return myQues; }
  bool IsCheck() const { return isCheck; }
  bool IsWatchVideoAds() const { return isWatchVideoAds; }
  // The answers the 50:50 removed in this game, 0 = A … 3 = D.
  const std::vector<std::int32_t>& ListHelped() const { return listHelped; }

 protected:
  // Hides the change-question and advisory helps, and sets the search button off.
  void OnCreate() override;
  // Subscribes to the time-out and the revive video's result while enabled.
  void OnEnable() override;
  void OnDisable() override;
  // The test keys: A, B and C broadcast an advert's showing, skip and finish.
  void Update() override;

 private:
  // The answer button of letter `value` (1 = A … 4 = D; anything else is D).
  engine::Button* AnswerButton(std::int32_t value) const;
  // Paints answer `index` (0 = A) in `colour`, with its outline or check mark to match.
  void PaintAnswer(std::size_t index, engine::Color colour);
  void PaintAnswer(const engine::Button& btn, engine::Color colour);
  // The colour answer `index` shows now.
  engine::Color AnswerColour(std::size_t index) const;
  // The answer button pressed: marked chosen and played out, unless answers are ignored.
  void OnAnswer(std::int32_t value);
  // Fills the labels from myQues and the game's state.
  void ShowTexts();
  // The steps that end the reveal.
  void OnRightAnswer();
  void OnWrongAnswer();
  // Activates `panel` in front of its siblings and returns its panel component (none).
  BasePanel* Bring(engine::GameObject* panel);
  // The question for `level`, or none when the database has none (the failure logged).
  std::optional<questions::question> DrawQuestion(std::int32_t level);
  // No question could be drawn: back to the menu with a toast.
  void OnQuestionMissing();
  void SetInput(bool on);
  bool IsSoundMuted() const;
  // Marks the help of `button` used: not pressable, greyed.
  static void SpendHelp(const engine::Ref<engine::Button>& button);
  void PauseCount();
  // The countdown time the current count has run, in seconds.
  double CountedSeconds() const;
  // Keeps the game that ended with `ending` at question `level` in the history, once.
  void KeepGame(GameEnding ending, std::int32_t level);

  engine::Ref<engine::GameObject> pChart, pCall, pAdvisory, pSetting, pOver, pWin, pRevive, pReport, pContainer;
  engine::Ref<engine::Button> btnCall, btnAsk, btnFilter, btnReset, btnAdvisory;
  std::array<engine::Ref<engine::Button>, 4> btnAnswers;
  std::array<engine::Ref<engine::Image>, 4> imgAnswers;
  std::array<engine::Ref<engine::GameObject>, 4> imgOutlines;
  std::array<engine::Ref<engine::GameObject>, 4> imgChecks;
  std::array<engine::Ref<engine::Label>, 4> lblAnswers;
  engine::Ref<engine::Label> lblQues, lblLevel, lblScore;
  engine::Ref<Countdown> timer;
  engine::Color clChoose, clRight, clDefault;
  engine::Ref<SearchButton> searchBtn;

  std::optional<questions::question> myQues;
  bool isCheck = false;
  std::vector<std::int32_t> listHelped;
  bool isWatchVideoAds = false;
  float timeToPlay = 30.0f;
  bool listening = false;
  GameTally tally;
};
