// The helps on the play screen as a player uses them, headless, with game time stepped
// frame by frame: the 50:50's draw and wait, the audience's poll and its shares, the
// phone call, and what stays spent across questions and a revive.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "PlayTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "game/CallPanel.h"
#include "game/ChartPanel.h"
#include "kit/ads/SAdsManager.h"
#include "kit/core/SListenerManager.h"

namespace {

using namespace gametest;

bool InputOn(GameRun& run) { return run.World().FindObjectOfType<engine::PointerInput>(true)->IsEnabled(); }

bool Pressable(GameRun& run, std::string_view name) {
  return run.Find(name)->GetComponent<engine::Button>()->IsInteractable();
}

// The answers on screen, 0 = A.
std::vector<int> AnswersShown(GameRun& run) {
  std::vector<int> shown;
  for (int i = 0; i < 4; ++i) {
    if (run.IsActive(kAnswerButtons[static_cast<std::size_t>(i)])) shown.push_back(i);
  }
  return shown;
}

// The poll's labels: the share each answer shows, -1 where it has none.
std::array<int, 4> SharesShown(GameRun& run) {
  std::array<int, 4> shares{-1, -1, -1, -1};
  for (std::size_t i = 0; i < 4; ++i) {
    const std::optional<std::string> text = run.Text("items" + std::to_string(i) + "/imgBar/lblPercent");
    if (text) shares[i] = std::stoi(*text);
  }
  return shares;
}

float BarHeight(GameRun& run, std::size_t item) {
  return run.Find("items" + std::to_string(item) + "/imgBar")->GetComponent<engine::RectTransform>()->SizeDelta().y;
}

int RightIndex(GameRun& run) { return Play(run).CurrentQuestion()->TrueCase - 1; }

// The four answer buttons, taken while all are on screen.
std::array<engine::Button*, 4> AnswerButtons(GameRun& run) {
  std::array<engine::Button*, 4> buttons{};
  for (std::size_t i = 0; i < 4; ++i) buttons[i] = run.Find(kAnswerButtons[i])->GetComponent<engine::Button>();
  return buttons;
}

// The 50:50 leaves the right answer and one wrong one, each wrong one a third of the
// time; the removed two are noted in ascending order.
TEST(Helps, FiftyFiftyKeepsTheRightAnswerAndOneWrongDrawnEvenly) {
  GameRun run;
  run.Play([](GameRun& run) {
    StartFromMenu(run, true);
    const int right = RightIndex(run);
    const std::array<engine::Button*, 4> buttons = AnswerButtons(run);
    std::array<int, 4> kept{};
    constexpr int kDraws = 600;
    for (int draw = 0; draw < kDraws; ++draw) {
      Play(run).FilterAnswer();
      FramesUntil(run, [&run] { return InputOn(run); });
      const std::vector<int> shown = AnswersShown(run);
      ASSERT_EQ(shown.size(), 2u);
      ASSERT_TRUE(std::ranges::find(shown, right) != shown.end());
      const int other = shown[0] == right ? shown[1] : shown[0];
      ++kept[static_cast<std::size_t>(other)];
      const std::vector<std::int32_t>& helped = Play(run).ListHelped();
      ASSERT_EQ(helped.size(), static_cast<std::size_t>(2 * (draw + 1)));
      const std::int32_t first = helped[helped.size() - 2], second = helped.back();
      EXPECT_LT(first, second);
      for (const std::int32_t removed : {first, second}) {
        EXPECT_TRUE(removed != right && removed != other) << removed;
      }
      for (engine::Button* button : buttons) Play(run).ResetAnwserButton(*button);
    }
    for (int i = 0; i < 4; ++i) {
      if (i == right) {
        EXPECT_EQ(kept[static_cast<std::size_t>(i)], 0);
      } else {
        EXPECT_NEAR(kept[static_cast<std::size_t>(i)], kDraws / 3, 60) << "wrong answer " << i;
      }
    }
  });
}

// The 50:50 takes 3 s (1 s muted) from the press: the countdown holds its number, answers
// are ignored, and then the two answers go; the help stays spent on the next question.
struct PaceCase {
  const char* name;
  bool muted;
  int frames;
};

class FiftyFiftyPace : public ::testing::TestWithParam<PaceCase> {};

TEST_P(FiftyFiftyPace, HoldsTheCountdownAndTheAnswersThenRemovesTwo) {
  const PaceCase& c = GetParam();
  GameRun run;
  run.Play([&c](GameRun& run) {
    StartFromMenu(run, c.muted);
    WaitUntilShown(run, 27);
    run.Click("btnFilter");
    const int waited = FramesUntil(run, [&run] {
      if (InputOn(run)) return true;
      EXPECT_EQ(run.Text("lblTime"), "27");
      EXPECT_EQ(AnswersShown(run).size(), 4u);
      return false;
    });
    EXPECT_EQ(waited, c.frames) << "frames from the press";
    EXPECT_EQ(AnswersShown(run).size(), 2u);
    EXPECT_FALSE(Play(run).IsCheck()) << "no answer was taken meanwhile";
    EXPECT_FALSE(Pressable(run, "btnFilter"));
    run.Click("btnFilter");
    run.Step(90);
    EXPECT_EQ(Play(run).ListHelped().size(), 2u) << "a spent help cannot be used again";

    const std::vector<std::int32_t> helped = Play(run).ListHelped();
    AnswerRight(run);
    EXPECT_EQ(AnswersShown(run).size(), 4u) << "the next question shows all four";
    EXPECT_EQ(Play(run).ListHelped(), helped) << "kept for the rest of the game";
    EXPECT_FALSE(Pressable(run, "btnFilter"));
  });
}

INSTANTIATE_TEST_SUITE_P(Paces, FiftyFiftyPace,
                         ::testing::Values(PaceCase{"Muted", true, 60}, PaceCase{"SoundOn", false, 180}),
                         [](const auto& info) { return std::string(info.param.name); });

// Helps pressed while an answer is played out do nothing and stay available.
TEST(Helps, PressedDuringTheRevealAreIgnored) {
  GameRun run;
  run.Play([](GameRun& run) {
    StartFromMenu(run, true);
    run.Click(RightButton(run));
    run.Step(10);
    // Called directly: the reveal switches the pointer off, which alone would stop a click.
    const std::array<std::pair<std::string_view, void (PlayPanel::*)()>, 3> helps{
        {{"btnFilter", &PlayPanel::OnFilterButton}, {"btnCall", &PlayPanel::OnCallButton},
         {"btnAsk", &PlayPanel::OnGuestButton}}};
    for (const auto& [button, handler] : helps) {
      (Play(run).*handler)();
      EXPECT_TRUE(Pressable(run, button)) << button;
    }
    EXPECT_FALSE(run.IsActive("pCall"));
    EXPECT_FALSE(run.IsActive("pChart"));
    EXPECT_FALSE(run.IsActive("btnReset")) << "the change-question help is never offered";
    FramesUntil(run, [&run] { return !Play(run).IsCheck(); });
    EXPECT_EQ(AnswersShown(run).size(), 4u);
  });
}

// The shares of many polls: they sum to 100, the first (the right answer's) is 51 to 99
// and so the largest, and a wrong answer can get 0 %.
TEST(Helps, AudienceSharesFavourTheRightAnswer) {
  GameRun run;
  run.Play([](GameRun& run) {
    ChartPanel& chart = *run.World().FindObjectOfType<ChartPanel>(true);
    bool zeroSeen = false;
    std::set<int> firsts;
    for (int poll = 0; poll < 2000; ++poll) {
      const std::array<std::int32_t, 4> shares = chart.GetListPercent();
      ASSERT_EQ(std::accumulate(shares.begin(), shares.end(), 0), 100);
      ASSERT_GE(shares[0], 51);
      ASSERT_LE(shares[0], 99);
      for (std::size_t i = 1; i < 4; ++i) {
        ASSERT_GE(shares[i], 0);
        ASSERT_LT(shares[i], shares[0]);
      }
      EXPECT_GE(shares[3], 1);
      zeroSeen = zeroSeen || std::ranges::find(shares, 0) != shares.end();
      firsts.insert(shares[0]);
    }
    EXPECT_TRUE(zeroSeen);
    EXPECT_EQ(firsts.size(), 49u) << "every share from 51 to 99 comes up";
  });
}

// The poll as the player sees it: input blocked until every bar has ended at 1.5 + 5 s
// (0.3 + 2.5 s muted), bars at 8 + 4 × share, labels summing to 100, the right answer's
// the largest; OK resumes the countdown from the number shown at the press.
class AudiencePace : public ::testing::TestWithParam<PaceCase> {};

TEST_P(AudiencePace, DrawsTheWholeChartBeforeTakingTouches) {
  const PaceCase& c = GetParam();
  GameRun run;
  run.Play([&c](GameRun& run) {
    StartFromMenu(run, c.muted);
    WaitUntilShown(run, 26);
    const int right = RightIndex(run);
    run.Click("btnAsk");
    EXPECT_FALSE(Pressable(run, "btnAsk"));
    const int waited = FramesUntil(run, [&run] {
      if (InputOn(run)) return true;
      EXPECT_EQ(SharesShown(run), (std::array<int, 4>{-1, -1, -1, -1}));
      return false;
    });
    EXPECT_EQ(waited, c.frames) << "frames from the press";
    const std::array<int, 4> shares = SharesShown(run);
    EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), 0), 100);
    EXPECT_EQ(*std::ranges::max_element(shares), shares[static_cast<std::size_t>(right)]);
    EXPECT_GE(shares[static_cast<std::size_t>(right)], 51);
    for (std::size_t i = 0; i < 4; ++i) {
      ASSERT_GE(shares[i], 0);
      EXPECT_FLOAT_EQ(BarHeight(run, i), ChartPanel::BarHeight(static_cast<float>(shares[i])));
    }
    run.Step(120);
    EXPECT_EQ(run.Text("lblTime"), "26") << "paused while the panel is open";
    run.Click("btnOke");
    EXPECT_FALSE(run.IsActive("pChart"));
    FramesUntil(run, [&run] { return run.Text("lblTime") == "25"; });
    EXPECT_FALSE(Play(run).IsCheck());
  });
}

INSTANTIATE_TEST_SUITE_P(Paces, AudiencePace,
                         ::testing::Values(PaceCase{"Muted", true, 18 + 150}, PaceCase{"SoundOn", false, 90 + 300}),
                         [](const auto& info) { return std::string(info.param.name); });

// A 50:50 on an earlier question still shapes the poll: only the right answer and one
// answer the 50:50 left get a bar, p0 and 100 − p0.
TEST(Helps, AudienceAfterAnEarlierFiftyFiftyShowsTwoBars) {
  GameRun run;
  run.Play([](GameRun& run) {
    StartFromMenu(run, true);
    run.Click("btnFilter");
    FramesUntil(run, [&run] { return InputOn(run); });
    const std::vector<std::int32_t> helped = Play(run).ListHelped();
    AnswerRight(run);
    AnswerRight(run);
    const int right = RightIndex(run);
    run.Click("btnAsk");
    FramesUntil(run, [&run] { return InputOn(run) && run.IsActive("lblPercent"); });
    const std::array<int, 4> shares = SharesShown(run);
    EXPECT_GE(shares[static_cast<std::size_t>(right)], 51);
    int bars = 0, total = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      if (shares[i] < 0) {
        EXPECT_FLOAT_EQ(BarHeight(run, i), 0.0f);
        continue;
      }
      ++bars;
      total += shares[i];
      const bool removed = std::ranges::find(helped, static_cast<std::int32_t>(i)) != helped.end();
      EXPECT_TRUE(static_cast<int>(i) == right || !removed) << "answer " << i << " was removed on question 1";
    }
    EXPECT_EQ(bars, 2);
    EXPECT_EQ(total, 100);
  });
}

// The call: three friends offered, the dots cycling every 0.5 s, the friend naming the
// right letter 1.5 s after the choice, and continue resuming the countdown.
TEST(Helps, TheFriendNamesTheRightLetterAfterTheCall) {
  GameRun run;
  run.Play([](GameRun& run) {
    StartFromMenu(run, true);
    WaitUntilShown(run, 28);
    const char* letter = CallPanel::Letter(Play(run).CurrentQuestion()->TrueCase);
    run.Click("btnCall");
    EXPECT_FALSE(Pressable(run, "btnCall"));
    int offered = 0;
    for (int i = 0; i < 6; ++i) offered += run.IsActive("helperObjs" + std::to_string(i)) ? 1 : 0;
    EXPECT_EQ(offered, 3);
    EXPECT_TRUE(run.IsActive("lblGuide"));
    EXPECT_FALSE(run.IsActive("btnPlay"));

    run.Key("2");
    EXPECT_FALSE(Play(run).IsCheck()) << "the key chose a friend, not answer B";
    EXPECT_FALSE(run.IsActive("pItems"));
    const std::vector<std::string> dots{" Đang Gọi.", " Đang Gọi..", " Đang Gọi..."};
    for (int step = 0; step < 3; ++step) {
      EXPECT_EQ(run.Text("lblCalling"), dots[static_cast<std::size_t>(step)]) << "at " << step * 0.5 << " s";
      run.Step(step < 2 ? 30 : 29);
    }
    EXPECT_FALSE(run.IsActive("lblAnswer")) << "not before 1.5 s";
    run.Step();
    EXPECT_EQ(run.Text("lblAnswer"), std::string("Đáp án là\n <size=120> ") + letter + "</size>");
    EXPECT_FALSE(run.IsActive("pCalling"));
    EXPECT_FALSE(run.IsActive("lblGuide"));
    run.Step(60);
    EXPECT_EQ(run.Text("lblTime"), "28");
    run.Key("return");
    EXPECT_FALSE(run.IsActive("pCall"));
    FramesUntil(run, [&run] { return run.Text("lblTime") == "27"; });
  });
}

// Each use offers three friends of the six, the order shuffled between uses; a panel
// opened in a new game starts at the choice, without an answer.
TEST(Helps, TheFriendsOfferedChangeFromGameToGame) {
  GameRun run;
  run.Play([](GameRun& run) {
    StartFromMenu(run, true);
    std::set<std::string> offers;
    for (int game = 0; game < 6; ++game) {
      Play(run).OnCallButton();
      EXPECT_TRUE(run.IsActive("lblGuide"));
      EXPECT_FALSE(run.IsActive("lblAnswer"));
      std::string offer;
      for (int i = 0; i < 6; ++i) offer += run.IsActive("helperObjs" + std::to_string(i)) ? '1' : '0';
      EXPECT_EQ(std::ranges::count(offer, '1'), 3);
      offers.insert(offer);
      run.Click("helperObjs" + std::to_string(offer.find('1')));
      run.Wait(1.6);
      EXPECT_TRUE(run.IsActive("lblAnswer"));
      Play(run).Show({});
      run.Step();
    }
    EXPECT_GT(offers.size(), 1u);
  });
}

// Helps used before a revive stay spent after it.
TEST(Helps, StaySpentAfterARevive) {
  GameRun run;
  run.Play([](GameRun& run) {
    StartFromMenu(run, true);
    run.Click("btnAsk");
    FramesUntil(run, [&run] { return InputOn(run) && run.IsActive("btnOke"); });
    run.Click("btnOke");
    run.Click(WrongButton(run));
    FramesUntil(run, [&run] { return run.IsActive("pRevive"); });
    Pelikit::SAdsManager::Instance()->RewardCode = "ADS_CODE_REVIVE";
    Pelikit::SListenerManager::Instance()->Broadcast(Pelikit::SListenType::ADS_VIDEO_REWARDED, true);
    run.Step();
    EXPECT_FALSE(Play(run).IsCheck());
    EXPECT_FALSE(Pressable(run, "btnAsk"));
    EXPECT_TRUE(Pressable(run, "btnCall"));
    EXPECT_TRUE(Pressable(run, "btnFilter"));
  });
}

}  // namespace
