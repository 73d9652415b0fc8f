/*
 * Drives one quiz game from StartGame to a win, a loss or a return to the menu. ShowLevel draws a
 * question and starts the countdown; a pressed answer goes through OnAnswer to CheckResult, whose
 * timed sequence ends either in OnRightAnswer, which raises the level and calls ShowLevel again,
 * or in OnWrongAnswer, which joins the time-out in OnOverGame. From there the revive offer leads
 * to OnReviveGame, on the same question, or to ShowOverPanel. The steps share isCheck as the gate
 * on presses, myQues as the current question, and the level and score in GameManager, which must
 * be up to date before ShowLevel reads them.
 */
#include "game/PlayPanel.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerInput.h"
#include "game/AudioManager.h"
#include "game/CallPanel.h"
#include "game/ChartPanel.h"
#include "game/Constant.h"
#include "game/Countdown.h"
#include "game/EventManager.h"
#include "game/GameHistory.h"
#include "game/GameManager.h"
#include "game/MainScene.h"
#include "game/OverPanel.h"
#include "game/RevivePanel.h"
#include "game/SearchButton.h"
#include "game/StateButton.h"
#include "kit/ads/SAdsManager.h"
#include "kit/core/SListenerManager.h"
#include "kit/manager/SManager.h"
#include "questions/CipherError.h"
#include "questions/DataManager.h"
#include "questions/DatabaseError.h"

namespace {

using Pelikit::SListenType;

// A right answer to question 15 raises CurLevel to 16, and ShowLevel takes a level above this one
// as a win.
constexpr int kLastLevel = 15;
constexpr int kAdvisoryLevel = 6;
constexpr double kImportantDelay = 1.5;
constexpr double kToastSeconds = 2.0;
constexpr float kToastRise = 350.0f;
constexpr const char* kLetters[] = {"A", "B", "C", "D"};

constexpr std::string_view kReviveToast = "    Mời bạn tiếp tục trả lời câu hỏi.    ";
constexpr std::string_view kReviveFailedToast = "   Bạn chưa thể nhận được sự trợ giúp.   ";
constexpr std::string_view kNoQuestionToast = "Không tải được câu hỏi.";

// The reveal's waits, sound on and muted.
struct RevealTimes {
  // Seconds, in the order they are played; CheckResult uses one of the last two, depending on the
  // verdict.
  double beforeGiveAnswer, beforeVerdict, afterRight, afterWrong;
};
// With sound a right answer takes 4 + 3 + 2.5 = 9.5 s and a wrong one 4 + 3 + 4 = 11 s; muted,
// both take 2 s.
constexpr RevealTimes kRevealSound{4.0, 3.0, 2.5, 4.0};
constexpr RevealTimes kRevealMuted{1.0, 0.5, 0.5, 0.5};
constexpr double kAdvisoryWaitSound = 4.5;
constexpr double kAdvisoryWaitMuted = 1.0;
constexpr double kFilterWaitSound = 3.0;
constexpr double kFilterWaitMuted = 1.0;
constexpr double kCallRingDelay = 1.7;

// The right answer's blink: three passes of the right colour, then the colour it had.
constexpr double kBlinkOn = 0.5;
constexpr double kBlinkOff = 0.2;
// Three passes take 3 × (0.5 + 0.2) = 2.1 s. That fits the 2.5 s after a right answer with sound,
// but not the 0.5 s when muted, where KillAll in the closing step cuts the blink short.
constexpr int kBlinkPasses = 3;

AudioManager* Audio() { return AudioManager::Instance(); }

// Without an audio manager the sound is dropped and the game goes on; the same holds for
// StopSounds.
void Play(SoundGame sound, std::int32_t index = 0) {
  if (AudioManager* audio = Audio()) audio->PlaySound(sound, index);
}

void StopSounds() {
  if (AudioManager* audio = Audio()) audio->StopAllSounds();
}

void Toast(std::string_view text) {
  if (Pelikit::SManager* kit = Pelikit::SManager::Instance()) kit->ShowMessage(text, kToastSeconds, kToastRise);
}

// Dereferenced without a check, so the GameManager must exist before a game starts.
GameManager& Game() { return *GameManager::Instance(); }

// How a game that stops for `reason` ended; none for no reason.
std::optional<GameEnding> EndingOf(OverType reason) {
  // There is no default case, so a compiler that warns about unhandled enumerators points here
  // when OverType grows.
  switch (reason) {
    case OverType::Out_Time:
      return GameEnding::TimeOut;
    case OverType::Wrong_Answer:
      return GameEnding::WrongAnswer;
    case OverType::Ads_Failed:
      return GameEnding::VideoNotRewarded;
    case OverType::None:
      break;
  }
  return std::nullopt;
}

// The deciphered answer A keeps the cipher's zero padding; labels show the text alone.
std::string WithoutPadding(const std::string& text) {
  // "abc" followed by two zero bytes gives end = 2 and keeps the first 3 characters; a text of
  // zero bytes alone, or an empty one, gives npos and becomes empty.
  const std::size_t end = text.find_last_not_of('\0');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

BasePanel* PanelOf(engine::GameObject* object) { return object ? object->GetComponent<BasePanel>() : nullptr; }

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

// For references to components, whose game object is switched. A reference to a GameObject goes
// through Get() to the overload above.
template <class T>
void SetActive(const engine::Ref<T>& widget, bool active) {
  if (T* target = widget.Get()) target->GetGameObject().SetActive(active);
}

void SetText(const engine::Ref<engine::Label>& label, std::string text) {
  if (engine::Label* target = label.Get()) target->SetText(std::move(text));
}

// Undoes SpendHelp: the same StateButton is set to true here and to false there. A button without
// that component is left alone.
void EnableHelp(const engine::Ref<engine::Button>& button) {
  engine::Button* target = button.Get();
  if (StateButton* state = target ? target->GetGameObject().GetComponent<StateButton>() : nullptr) state->Init(true);
}

}  // namespace

PlayPanel::PlayPanel(Setup setup)
    : pChart(setup.pChart),
      pCall(setup.pCall),
      pAdvisory(setup.pAdvisory),
      pSetting(setup.pSetting),
      pOver(setup.pOver),
      pWin(setup.pWin),
      pRevive(setup.pRevive),
      pReport(setup.pReport),
      pContainer(setup.pContainer),
      btnCall(setup.btnCall),
      btnAsk(setup.btnAsk),
      btnFilter(setup.btnFilter),
      btnReset(setup.btnReset),
      btnAdvisory(setup.btnAdvisory),
      lblQues(setup.lblQues),
      lblLevel(setup.lblLevel),
      lblScore(setup.lblScore),
      timer(setup.timer),
      clChoose(setup.clChoose),
      clRight(setup.clRight),
      clDefault(setup.clDefault),
      searchBtn(setup.searchBtn) {
  // The four arrays run in parallel: index 0 is answer A and index 3 is D in each, which lets
  // PaintAnswer and ShowTexts address a whole answer by one index.
  for (std::size_t i = 0; i < 4; ++i) {
    btnAnswers[i] = setup.btnAnswers[i];
    imgAnswers[i] = setup.imgAnswers[i];
    imgOutlines[i] = setup.imgOutlines[i];
    imgChecks[i] = setup.imgChecks[i];
    lblAnswers[i] = setup.lblAnswers[i];
  }
}

// Lifecycle --------------------------------------------------------------------------------

void PlayPanel::OnCreate() {
  SetActive(btnReset, false);
  SetActive(btnAdvisory, false);
  if (SearchButton* search = searchBtn.Get()) search->Init(false);
}

void PlayPanel::OnEnable() {
  // OnDisable must name the same object and method for the subscription to be found and removed.
  // Either manager may be absent, in which case its half is skipped.
  if (EventManager::HasInstance()) EventManager::Instance()->OnOutOfTime.Subscribe({this, &PlayPanel::OnOutOfTime});
  if (Pelikit::SListenerManager::HasInstance()) {
    Pelikit::SListenerManager::Instance()->Register(SListenType::ADS_VIDEO_REWARDED,
                                                    {this, &PlayPanel::OnListenFinishedVideoAds});
  }
}

void PlayPanel::OnDisable() {
  if (EventManager::HasInstance()) EventManager::Instance()->OnOutOfTime.Unsubscribe({this, &PlayPanel::OnOutOfTime});
  if (Pelikit::SListenerManager::HasInstance()) {
    Pelikit::SListenerManager::Instance()->Unregister(SListenType::ADS_VIDEO_REWARDED,
                                                      {this, &PlayPanel::OnListenFinishedVideoAds});
  }
}

void PlayPanel::Update() {
  const engine::Keyboard& keys = GetWorld().GetKeyboard();
  const bool a = keys.IsKeyDown("a"), b = keys.IsKeyDown("b"), c = keys.IsKeyDown("c");
  if (!(a || b || c) || !Pelikit::SListenerManager::HasInstance()) return;
  Pelikit::SListenerManager& bus = *Pelikit::SListenerManager::Instance();
  // None of the three is ADS_VIDEO_REWARDED, the event this panel registers for, so these keys do
  // not call OnListenFinishedVideoAds directly.
  if (a) bus.Broadcast(SListenType::ADS_VIDEO_SHOWING);
  if (b) bus.Broadcast(SListenType::ADS_VIDEO_SKIPED);
  if (c) bus.Broadcast(SListenType::ADS_VIDEO_FINISHED);
}

// Panel protocol -----------------------------------------------------------------------------

void PlayPanel::Init() {
  for (engine::GameObject* object : {pCall.Get(), pChart.Get(), pSetting.Get(), pOver.Get(), pWin.Get(),
                                     pAdvisory.Get(), pReport.Get(), pRevive.Get()}) {
    if (BasePanel* panel = PanelOf(object)) panel->Init();
  }
  HideAllPanel();
}

void PlayPanel::Show(const std::any& /*data*/) {
  // StartGame restarts the countdown only once a question has been drawn. Without this stop, a
  // count left from before could run on when the draw fails.
  if (Countdown* countdown = timer.Get()) countdown->Stop();
  StartGame();
}

void PlayPanel::Hide() { Clear(); }

void PlayPanel::Clear() {
  if (AudioManager* audio = Audio()) audio->StopAllMusics();
  HideAllPanel();
  // The helps spent during a game are given back here and not in StartGame.
  for (const auto* help : {&btnCall, &btnAsk, &btnFilter, &btnReset, &btnAdvisory}) EnableHelp(*help);
  for (const engine::Ref<engine::Button>& answer : btnAnswers) {
    if (engine::Button* button = answer.Get()) ResetAnwserButton(*button);
  }
  isWatchVideoAds = false;
  myQues.reset();
  // Hiding the button also re-arms the unlock: ShowLevel runs ActiveAdvisory at question 6 only
  // while this button is inactive.
  SetActive(btnAdvisory, false);
  if (SearchButton* search = searchBtn.Get()) search->Init(false);
  listHelped.clear();
}

// Game flow ----------------------------------------------------------------------------------

void PlayPanel::StartGame() {
  HideAllPanel();
  SetActive(pContainer.Get(), true);
  if (AudioManager* audio = Audio()) audio->PlayMusicSequence();
  // Level, score and tally are reset before ShowLevel, which draws by CurLevel and prints both
  // values.
  Game().CurLevel = 1;
  Game().CurScore = 0;
  isWatchVideoAds = false;
  timeToPlay = static_cast<float>(Constant::TIME_TO_PLAY);
  tally.Start();
  ShowLevel(false, false);
}

void PlayPanel::ShowLevel(bool offSound, bool stopAudio) {
  if (stopAudio) StopSounds();
  const std::int32_t level = Game().CurLevel;
  engine::Button* advisory = btnAdvisory.Get();
  // Question 6 is reached twice. The first pass finds the button inactive and hands over to
  // ActiveAdvisory, which shows it and calls back; the second pass finds it active and goes on to
  // the question. Without an advisory button the question is shown straight away.
  if (level == kAdvisoryLevel && advisory && !advisory->GetGameObject().ActiveSelf()) {
    ActiveAdvisory();
    return;
  }
  if (level > kLastLevel) {
    ShowWinPanel();
    return;
  }
  // Drawn before the announcement, so that a level without a question is never announced.
  std::optional<questions::question> drawn = DrawQuestion(level);
  // The old question and its labels are still in place at this point; myQues is replaced only
  // after a successful draw.
  if (!drawn) {
    OnQuestionMissing();
    return;
  }
  if (!offSound) {
    Play(SoundGame::Sound_Ques, level - 1);
    // True for questions 5, 10 and 15, whose announcement is followed by a second sound 1.5 s
    // later.
    if (level % 5 == 0) DelayToHandle(kImportantDelay, [] { Play(SoundGame::Sound_Important); });
  }
  // Answers and helps are accepted again from here. During the advisory wait before question 6 the
  // flag is still true from the previous answer.
  isCheck = false;
  myQues = std::move(drawn);
  ShowTexts();
  if (Countdown* countdown = timer.Get()) countdown->StartCount(timeToPlay);
  for (std::size_t i = 0; i < btnAnswers.size(); ++i) {
    // Brings back the answers the 50:50 hid on an earlier question; the repaint clears the chosen
    // and right marks.
    SetActive(btnAnswers[i], true);
    PaintAnswer(i, clDefault);
  }
}

std::optional<questions::question> PlayPanel::DrawQuestion(std::int32_t level) {
  DataManager* data = DataManager::Instance();
  if (!data) {
    engine::Log::Error("play screen: no data manager to draw question " + std::to_string(level) + " from");
    return std::nullopt;
  }
  // Only the two error types below are turned into a missing question; another exception would
  // pass on to the caller.
  try {
    std::optional<questions::question> drawn = data->GetQuestionByOrder(level);
    if (!drawn) engine::Log::Error("play screen: the question database has no question " + std::to_string(level));
    return drawn;
  } catch (const questions::DatabaseError& error) {
    engine::Log::Error("play screen: question " + std::to_string(level) + " could not be read: " + error.what());
  } catch (const questions::CipherError& error) {
    engine::Log::Error("play screen: question " + std::to_string(level) + " could not be deciphered: " + error.what());
  }
  return std::nullopt;
}

void PlayPanel::OnQuestionMissing() {
  isCheck = true;
  // The leading :: is needed because MainScene alone names the function called on the right, which
  // hides the class of the same name.
  if (::MainScene* scene = MainScene()) scene->ShowMenuPanel();
  Toast(kNoQuestionToast);
}

void PlayPanel::ShowTexts() {
  // Needs a question: ShowLevel sets myQues just before the call, and dereferencing an empty
  // optional is undefined.
  const questions::question& q = *myQues;
  const std::array<const std::string*, 4> cases{&q.CaseA, &q.CaseB, &q.CaseC, &q.CaseD};
  for (std::size_t i = 0; i < lblAnswers.size(); ++i) {
    SetText(lblAnswers[i], std::string("<color='#F7B32D'>") + kLetters[i] + ": </color>" + WithoutPadding(*cases[i]));
  }
  SetText(lblQues, q.Question);
  SetText(lblLevel, "CÂU: " + std::to_string(Game().CurLevel));
  SetText(lblScore, "ĐIỂM: " + std::to_string(Game().CurScore));
}

void PlayPanel::ActiveAdvisory() {
  engine::Button* advisory = btnAdvisory.Get();
  if (!advisory || advisory->GetGameObject().ActiveSelf()) return;
  Play(SoundGame::Sound_TuVan);
  // Blocks pointer input for the length of the wait; the delayed step turns it back on.
  SetInput(false);
  DelayToHandle(IsSoundMuted() ? kAdvisoryWaitMuted : kAdvisoryWaitSound, [this] {
    Play(SoundGame::Sound_Success_Reward);
    SetInput(true);
    // Must come before ShowLevel, which would otherwise find the button inactive and start the
    // unlock again, without end.
    SetActive(btnAdvisory, true);
    ShowLevel(false, true);
  });
}

void PlayPanel::OnAButton() { OnAnswer(1); }
void PlayPanel::OnBButton() { OnAnswer(2); }
void PlayPanel::OnCButton() { OnAnswer(3); }
void PlayPanel::OnDButton() { OnAnswer(4); }

void PlayPanel::OnAnswer(std::int32_t value) {
  if (isCheck) return;
  // Painted before CheckResult so that the blink, which remembers the colour it finds, returns to
  // the chosen look when the right answer was picked.
  PaintAnswer(static_cast<std::size_t>(value - 1), clChoose);
  CheckResult(value);
}

void PlayPanel::CheckResult(std::int32_t value) {
  // Set before anything else, so a second press or a late time-out during the reveal returns early
  // in its handler.
  isCheck = true;
  tally.Answer(CountedSeconds());
  if (Countdown* countdown = timer.Get()) countdown->Stop();
  SetInput(false);
  StopSounds();
  Play(SoundGame::Sound_EndAnwser, value - 1);
  if (!myQues) return;

  const std::int32_t trueCase = myQues->TrueCase;
  const bool check = value == trueCase;
  engine::Button* right = AnswerButton(trueCase);
  // Mute is read once here, so switching the sound during the reveal does not change its waits.
  const RevealTimes& times = IsSoundMuted() ? kRevealMuted : kRevealSound;
  engine::Label* question = lblQues.Get();
  if (!question) return;

  engine::AnimationSystem& anim = engine::AnimationSystem::Of(GetWorld());
  const std::string tag = engine::AnimationSystem::TagOf(*question);
  // The tag is derived from the question label, so at most one reveal runs at a time.
  anim.KillByTag(tag);
  // The verdict step starts the blink on the right answer even after a wrong choice, so the player
  // sees it. Input is given back in the kill handler and not in the last step, so it also returns
  // when the sequence is cut short, as KillAll does in both closing steps.
  anim.CreateSequence()
      .SetId(tag)
      .AppendInterval(times.beforeGiveAnswer)
      .AppendCallback(this,
                      [] {
                        StopSounds();
                        Play(SoundGame::Sound_GiveAnswer);
                      })
      .AppendInterval(times.beforeVerdict)
      .AppendCallback(this,
                      [this, check, trueCase, right] {
                        StopSounds();
                        Play(check ? SoundGame::Sound_TrueAnwser : SoundGame::Sound_LoseAnwser, trueCase - 1);
                        if (right) AnimationRightButton(*right);
                      })
      .AppendInterval(check ? times.afterRight : times.afterWrong)
      .AppendCallback(this, check ? &PlayPanel::OnRightAnswer : &PlayPanel::OnWrongAnswer)
      .OnKill(this, [this] { SetInput(true); });
}

void PlayPanel::OnRightAnswer() {
  tally.NextQuestion();
  // The level goes up first because GetScore multiplies by the raised value. The countdown is
  // still the one stopped in CheckResult; ShowLevel restarts it, so the score has to be taken
  // before that call.
  Game().CurLevel += 1;
  Game().CurScore = GetScore();
  // Killing the blink paints its answer in the right colour, so this must precede ShowLevel, which
  // repaints the answers for the next question. It also turns input on, which ActiveAdvisory then
  // turns off for its wait.
  engine::AnimationSystem::Of(GetWorld()).KillAll();
  ShowLevel(false, true);
}

void PlayPanel::OnWrongAnswer() {
  engine::AnimationSystem::Of(GetWorld()).KillAll();
  OnOverGame(OverType::Wrong_Answer);
}

std::int32_t PlayPanel::GetScore() const {
  const std::int32_t level = GameManager::Instance()->CurLevel;
  if (level < 2) return 0;
  const Countdown* countdown = timer.Get();
  const std::int32_t seconds = countdown ? countdown->GetTime() : 0;
  // Question 1 answered with 20 s showing: CurLevel is already 2, so the score is 0 + 20 × 2 × 10
  // = 400. For question 15 the factor is 16.
  return GameManager::Instance()->CurScore + seconds * level * 10;
}

engine::Sequence PlayPanel::AnimationRightButton(engine::Button& btn) {
  const std::size_t index = static_cast<std::size_t>(GetIndexByButton(&btn));
  // The chosen colour if the player picked this answer, otherwise the default. It is read once,
  // before the first pass changes it.
  const engine::Color remembered = AnswerColour(index);
  engine::AnimationSystem& anim = engine::AnimationSystem::Of(GetWorld());
  const std::string tag = engine::AnimationSystem::TagOf(btn);
  anim.KillByTag(tag);
  engine::Sequence blink = anim.CreateSequence();
  blink.SetId(tag)
      .SetTarget(&btn)
      .AppendCallback(this, [this, index] { PaintAnswer(index, clRight); })
      .AppendInterval(kBlinkOn)
      .AppendCallback(this, [this, index, remembered] { PaintAnswer(index, remembered); })
      .AppendInterval(kBlinkOff)
      .SetLoops(kBlinkPasses)
      .OnKill(this, [this, index] { PaintAnswer(index, clRight); });
  return blink;
}

void PlayPanel::OnOutOfTime() {
  // A count that runs out while an answer is being played out must not end the game a second time.
  if (isCheck) return;
  tally.TimeOut(CountedSeconds());
  Play(SoundGame::Sound_OutOfTime);
  OnOverGame(OverType::Out_Time);
}

void PlayPanel::OnOverGame(OverType reason) {
  isCheck = true;
  // Set by an earlier revive video of this game, rewarded or not, so the offer is made at most
  // once per game.
  if (isWatchVideoAds) {
    ShowOverPanel(reason);
    return;
  }
  HideAllPanel();
  if (auto* revive = dynamic_cast<RevivePanel*>(Bring(pRevive.Get()))) {
    revive->Show(reason);
    // The reason is captured so that a declined offer still ends the game as a time-out or a wrong
    // answer.
    revive->OnListenCancel = engine::Delegate<>(this, [this, reason] { ShowOverPanel(reason); });
  }
}

void PlayPanel::OnListenFinishedVideoAds(const Pelikit::SPayload& val) {
  // Comes before the filter below, so audio resumes after a rewarded video that was shown for
  // another purpose too.
  if (AudioManager* audio = Audio()) audio->PauseAll(false);
  Pelikit::SAdsManager* ads = Pelikit::SAdsManager::Instance();
  // The reward code tells whether the video was the revive's; a payload that is not a bool is
  // ignored as well.
  if (!val.IsBool() || !ads || ads->RewardCode != Constant::ADS_CODE_REVIVE) return;
  // Set for both outcomes: a video that fails to grant its reward uses up the revive too.
  isWatchVideoAds = true;
  if (val.Bool()) {
    Play(SoundGame::Sound_Success_Reward);
    Toast(kReviveToast);
    tally.Revive();
    // OnOverGame had closed the gate. Without this the resumed question would take no answers, and
    // its time-out would be ignored.
    isCheck = false;
    HideAllPanel();
    OnReviveGame();
    return;
  }
  Play(SoundGame::Sound_Failed_Reward);
  Toast(kReviveFailedToast);
  ShowOverPanel(OverType::Ads_Failed);
}

void PlayPanel::OnReviveGame() {
  for (std::size_t i = 0; i < btnAnswers.size(); ++i) {
    engine::Button* button = btnAnswers[i].Get();
    // Answers hidden by the 50:50 are inactive and stay hidden, since the same question continues.
    // The others lose the marks of the reveal.
    if (button && button->GetGameObject().ActiveSelf()) PaintAnswer(i, clDefault);
  }
  if (Countdown* countdown = timer.Get()) countdown->StartCount(timeToPlay);
}

void PlayPanel::ShowOverPanel(OverType reason) {
  HideAllPanel();
  // Kept first: whatever the panel does, the finished game is not lost.
  if (const std::optional<GameEnding> ending = EndingOf(reason)) KeepGame(*ending, Game().CurLevel);
  if (auto* over = dynamic_cast<OverPanel*>(Bring(pOver.Get()))) over->Show(reason);
}

void PlayPanel::ShowWinPanel() {
  HideAllPanel();
  // CurLevel is 16 here after the last right answer, so the last real question is recorded
  // instead.
  KeepGame(GameEnding::Won, kLastLevel);
  if (BasePanel* win = Bring(pWin.Get())) win->Show({});
}

void PlayPanel::KeepGame(GameEnding ending, std::int32_t level) {
  // Whole seconds since the wall clock's epoch; the fraction is cut off.
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(GetWorld().GetWallClock().Now().time_since_epoch());
  const std::optional<GameRecord> record =
      tally.Finish(ending, std::min(level, kLastLevel), Game().CurScore, now.count());
  GameHistory* history = GameHistory::Of(GetWorld());
  // Finish can return no record, and then nothing is added to the history.
  if (record && history) history->Add(*record);
}

void PlayPanel::HideAllPanel() {
  for (engine::GameObject* object :
       {pChart.Get(), pCall.Get(), pOver.Get(), pSetting.Get(), pWin.Get(), pReport.Get(), pRevive.Get()}) {
    SetActive(object, false);
  }
  for (engine::GameObject* object : {pCall.Get(), pChart.Get(), pSetting.Get(), pOver.Get(), pWin.Get(),
                                     pAdvisory.Get(), pReport.Get(), pRevive.Get()}) {
    if (BasePanel* panel = PanelOf(object)) panel->Hide();
  }
}

void PlayPanel::ShowReportPanel() {
  // The std::any holds the whole std::optional, even when it is empty, so the receiving panel has
  // to cast to that type and not to the question itself.
  if (BasePanel* report = Bring(pReport.Get())) report->Show(myQues);
}

BasePanel* PlayPanel::Bring(engine::GameObject* panel) {
  if (!panel) return nullptr;
  // Activated before the caller runs Show on the panel. Null comes back both for a missing object
  // and for one without a panel component, so callers test the result.
  panel->SetActive(true);
  panel->SetAsLastSibling();
  return PanelOf(panel);
}

std::int32_t PlayPanel::GetIndexByButton(const engine::Button* btn) const {
  // Starts at 1 because index 0 is also the fallback: btnA, null and an unknown button all give 0.
  for (std::size_t i = 1; i < btnAnswers.size(); ++i) {
    if (btn && btnAnswers[i] == btn) return static_cast<std::int32_t>(i);
  }
  return 0;
}

void PlayPanel::ResetAnwserButton(engine::Button& btn) {
  PaintAnswer(btn, clDefault);
  btn.GetGameObject().SetActive(true);
}

engine::Button* PlayPanel::AnswerButton(std::int32_t value) const {
  // TrueCase 2 gives index 1; 4, and any value outside 1 to 3, gives index 3. FilterAnswer uses
  // the same mapping, so both agree on which answer is right.
  const std::size_t index = value >= 1 && value <= 3 ? static_cast<std::size_t>(value - 1) : 3;
  return btnAnswers[index].Get();
}

// Looks ---------------------------------------------------------------------------------------

void PlayPanel::PaintAnswer(std::size_t index, engine::Color colour) {
  if (index >= imgAnswers.size()) return;
  if (engine::Image* image = imgAnswers[index].Get()) image->SetColor(colour);
  // The marks are derived by comparing colours, so clChoose, clRight and clDefault must differ
  // from each other for the marks to tell the states apart.
  SetActive(imgOutlines[index].Get(), colour == clChoose);
  SetActive(imgChecks[index].Get(), colour == clRight);
}

void PlayPanel::PaintAnswer(const engine::Button& btn, engine::Color colour) {
  PaintAnswer(static_cast<std::size_t>(GetIndexByButton(&btn)), colour);
}

engine::Color PlayPanel::AnswerColour(std::size_t index) const {
  const engine::Image* image = index < imgAnswers.size() ? imgAnswers[index].Get() : nullptr;
  return image ? image->GetColor() : clDefault;
}

// Other buttons -------------------------------------------------------------------------------

void PlayPanel::OnMenuButton() {
  if (isCheck) return;
  Play(SoundGame::Sound_Button);
  HideAllPanel();
  if (BasePanel* setting = Bring(pSetting.Get())) setting->Show({});
}

void PlayPanel::OnTimeButton() { Play(SoundGame::Sound_Button); }

void PlayPanel::OnLearnButton() {
  if (isCheck) return;
  Play(SoundGame::Sound_Button);
  if (SearchButton* search = searchBtn.Get()) search->Switch();
}

// Helps ---------------------------------------------------------------------------------------

void PlayPanel::OnFilterButton() {
  if (isCheck) return;
  Play(SoundGame::Sound_HelpFilter);
  SpendHelp(btnFilter);
  tally.UseHelp(Help::FiftyFifty);
  FilterAnswer();
}

void PlayPanel::FilterAnswer() {
  engine::Button* filter = btnFilter.Get();
  if (!myQues || !filter) return;
  SetInput(false);
  StopSounds();
  Play(SoundGame::Sound_HelpFilter);
  // Starts with the four indices and strikes out those that stay. With TrueCase 2, index 1 goes,
  // leaving {0, 2, 3}; a draw of 0 then strikes A, so C and D are hidden while A and B remain.
  std::vector<std::int32_t> removed{0, 1, 2, 3};
  // The player loses no time to the wait; the kill handler below resumes the count.
  PauseCount();
  const std::int32_t trueCase = myQues->TrueCase;
  removed.erase(removed.begin() + (trueCase >= 1 && trueCase <= 3 ? trueCase - 1 : 3));
  // The wrong answer that stays, each with a chance of one in three.
  removed.erase(removed.begin() + GetWorld().GetRandom().Range(0, static_cast<int>(removed.size())));

  engine::AnimationSystem& anim = engine::AnimationSystem::Of(GetWorld());
  const std::string tag = engine::AnimationSystem::TagOf(*filter);
  anim.KillByTag(tag);
  // The sequence is only a wait: the answers are hidden in its kill handler, which runs when the
  // wait is over or is cut short. The count and the input therefore come back together with the
  // removal.
  anim.CreateSequence()
      .SetId(tag)
      .AppendInterval(IsSoundMuted() ? kFilterWaitMuted : kFilterWaitSound)
      .OnKill(this, [this, removed] {
        if (Countdown* countdown = timer.Get()) countdown->UnpauseCount();
        SetInput(true);
        for (const std::int32_t index : removed) {
          SetActive(btnAnswers[static_cast<std::size_t>(index)], false);
          // Kept for the audience help, which receives the list in ShowChartPanel.
          listHelped.push_back(index);
        }
      });
}

void PlayPanel::OnCallButton() {
  if (isCheck) return;
  Play(SoundGame::Sound_Help_Call);
  // The ring follows the help's voice line; the call panel opens at once, without waiting for it.
  DelayToHandle(kCallRingDelay, [] { Play(SoundGame::Sound_Call); });
  SpendHelp(btnCall);
  tally.UseHelp(Help::Call);
  ShowCallAnyOne();
}

void PlayPanel::ShowCallAnyOne() {
  PauseCount();
  HideAllPanel();
  // The call panel is given TrueCase as it stands, 1 to 4, while the chart and advisory panels
  // receive it lowered by one, with 0 for A.
  if (auto* call = dynamic_cast<CallPanel*>(Bring(pCall.Get())); call && myQues) call->Show(myQues->TrueCase);
}

void PlayPanel::OnGuestButton() {
  if (isCheck) return;
  ShowChartPanel();
  SpendHelp(btnAsk);
  tally.UseHelp(Help::Audience);
}

void PlayPanel::ShowChartPanel() {
  PauseCount();
  HideAllPanel();
  if (auto* chart = dynamic_cast<ChartPanel*>(Bring(pChart.Get())); chart && myQues) {
    chart->Show(myQues->TrueCase - 1, listHelped);
  }
}

void PlayPanel::OnAdvisoryButton() {
  if (isCheck) return;
  Play(SoundGame::Sound_Reset);
  SpendHelp(btnAdvisory);
  tally.UseHelp(Help::Advisory);
  ShowAdvisoryPanel();
}

void PlayPanel::ShowAdvisoryPanel() {
  PauseCount();
  HideAllPanel();
  if (BasePanel* advisory = Bring(pAdvisory.Get()); advisory && myQues) {
    // The braces fix the type stored in the std::any, because a cast out of it succeeds only for
    // exactly that type.
    advisory->Show(std::int32_t{myQues->TrueCase - 1});
  }
}

void PlayPanel::SpendHelp(const engine::Ref<engine::Button>& button) {
  engine::Button* target = button.Get();
  if (StateButton* state = target ? target->GetGameObject().GetComponent<StateButton>() : nullptr) state->Init(false);
}

void PlayPanel::PauseCount() {
  if (Countdown* countdown = timer.Get()) countdown->PauseCount();
}

double PlayPanel::CountedSeconds() const {
  const Countdown* countdown = timer.Get();
  // Delta is the time left: with timeToPlay at 30 and 12.5 s left, 17.5 s have been counted. The
  // lower bound of 0 keeps a negative time out of the tally.
  return countdown ? std::max(0.0, timeToPlay - countdown->Delta()) : 0.0;
}

// Helpers -------------------------------------------------------------------------------------

void PlayPanel::SetInput(bool on) {
  if (engine::PointerInput* input = RayCaster()) input->SetEnabled(on);
}

bool PlayPanel::IsSoundMuted() const {
  const AudioManager* audio = Audio();
  // A missing audio manager counts as muted, so the short waits are used when there is no voice
  // line to wait for.
  return !audio || audio->IsSoundMuted();
}
