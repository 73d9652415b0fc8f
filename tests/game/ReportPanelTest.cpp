// The question report, headless, against a loopback form endpoint: the panel's texts, the
// form's fields in order, one report per sending, the outcome toasts, a post dropped by
// closing the panel, and which report addresses are taken at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "PlayTestSupport.h"
#include "support/HeldLoopbackServer.h"
#include "engine/io/Settings.h"
#include "engine/io/WebClient.h"
#include "game/ReportAddress.h"
#include "game/ReportPanel.h"
#include "kit/manager/SManager.h"
#include "platform/DeviceIdentifier.h"

namespace {

namespace fs = std::filesystem;
using namespace gametest;

constexpr const char* kToast = "SDK_TOAST_MESSAGE/pContainer/lblMess";
constexpr const char* kSending = "Đang gửi báo cáo...";
constexpr const char* kThanks = "Cảm ơn bạn đã góp ý.";
constexpr const char* kFailed = "Báo cáo lỗi thất bại !!!";

// The report form's loopback endpoint: keeps each body with its content type and answers
// with the status set; while held, an answer waits for Hold(false).
class FormServer : public testing_support::HeldLoopbackServer {
 public:
  FormServer() : HeldLoopbackServer(Method::Post, "/form") {}
};

// The shipped settings with the report section replaced, for `run`.
void UseReportSettings(GameRun& run, const nlohmann::json& report) {
  // Only "report" is replaced, so the rest of the game runs on its shipped values. The new path
  // goes into the run's options, which is why callers do this before run.Play.
  std::ifstream in(fs::path(TRITHUC_ASSETS_DIR) / "settings.json");
  nlohmann::json settings = nlohmann::json::parse(in);
  settings["report"] = report;
  // The unnamed stream closes at the end of the statement, so the file is complete before the game
  // opens it.
  std::ofstream(run.Folder() / "settings.json") << settings.dump();
  run.options.settingsFile = (run.Folder() / "settings.json").string();
}

void UseServer(GameRun& run, const FormServer& server) {
  // The server is reached over plain http, which ReportAddress takes for a loopback host only with
  // allowLoopbackHttp set.
  UseReportSettings(run, {{"url", server.Url()}, {"allowLoopbackHttp", 1}});
}

// A lost game, the revive declined: the over panel shows.
void ToOverPanel(GameRun& run) {
  // Muted, the wrong answer reaches the revive panel after 120 frames instead of 660.
  StartFromMenu(run, true);
  run.Click(WrongButton(run));
  FramesUntil(run, [&run] { return run.IsActive("btnCancel"); });
  run.Click("btnCancel");
  FramesUntil(run, [&run] { return run.IsActive("pOver"); });
}

void OpenReport(GameRun& run) {
  ToOverPanel(run);
  // A first lost game asks for a rating; the prompt goes first.
  Pelikit::SManager::Instance()->HideAllPopup();
  run.Click("btnReport");
  ASSERT_TRUE(run.IsActive("pReport"));
}

// The button of the first answer other than the right one, and its value (1 = A … 4 = D).
int FirstWrong(GameRun& run) { return Play(run).CurrentQuestion()->TrueCase == 1 ? 2 : 1; }
// Buttons count from 0 and answer values from 1: value 3 is btnAnswers2.
std::string AnswerButton(int value) { return "pReport/imgCard/btnAnswers" + std::to_string(value - 1); }

TEST(QuestionReport, ShowsTheQuestionWithoutItsRightAnswerAndPostsTheFiveFieldsOnce) {
  FormServer server;
  // Holding the answer keeps the first report under way while a second button is tapped.
  server.Hold(true);
  GameRun run;
  UseServer(run, server);
  run.Play([&server](GameRun& run) {
    OpenReport(run);
    const questions::question shown = *Play(run).CurrentQuestion();
    const char letter = static_cast<char>('A' + shown.TrueCase - 1);
    EXPECT_EQ(run.Text("pReport/imgCard/lblAnswer"), std::string("Đáp án đúng hiện tại là: ") + letter);
    EXPECT_EQ(run.Text("pReport/imgCard/lblQues"), shown.Question);
    EXPECT_EQ(run.Text("lblTexts1"), "<color='#2470a0'>B: </color>" + shown.CaseB);
    for (int value = 1; value <= 4; ++value) {
      EXPECT_EQ(run.IsActive(AnswerButton(value)), value != shown.TrueCase) << "answer " << value;
    }

    const int chosen = FirstWrong(run);
    run.Click(AnswerButton(chosen));
    EXPECT_EQ(run.Text(kToast), kSending);
    ASSERT_TRUE(server.WaitForRequests(1));
    // A second tap while the first report is under way sends nothing.
    const int other = chosen == 4 || shown.TrueCase == 4 ? 3 : 4;
    // `other` is neither the first choice nor the right answer: FirstWrong gives 1 or 2, so 4 is
    // free unless it is the right answer, and then 3 is.
    run.Click(AnswerButton(other));
    server.Hold(false);
    // The answer comes from another thread, so the wait is bounded by real time and not by a
    // number of frames.
    EXPECT_TRUE(StepUntilReal(run, [&run] { return run.Text(kToast) == kThanks; }));
    EXPECT_FALSE(run.IsActive("pReport"));
    EXPECT_TRUE(run.IsActive("pOver"));
    EXPECT_FALSE(run.IsActive("btnReport")) << "one report per opening of the over panel";

    const std::string device = run.World().GetService<platform::DeviceIdentifier>()->Value();
    // The body is compared as one string, which fixes the order of its fields as well: question
    // id, right answer, chosen answer, question file, device. Both answers count from 1, so a
    // question whose right answer is A sends 1 and then 2.
    const std::string expected = "entry.496658541=" + std::to_string(shown.id) +
                                 "&entry.1989195156=" + std::to_string(shown.TrueCase) +
                                 "&entry.337761197=" + std::to_string(chosen) +
                                 "&entry.1448648553=questions_new_1.sqlite&entry.792080486=" + device;
    // A single body in the list also shows that the second tap sent nothing.
    EXPECT_EQ(server.Bodies(), std::vector<std::string>{expected});
    EXPECT_EQ(server.ContentTypes(), std::vector<std::string>{"application/x-www-form-urlencoded"});
    EXPECT_EQ(device.size(), 32u);
  });
}

struct Failure {
  const char* name;
  // The server is set to answer 200 in the case with the network off, so that case can fail only
  // through the network.
  bool networkOn;
  int status;
};

class ReportFailure : public testing::TestWithParam<Failure> {};

TEST_P(ReportFailure, ShowsSendingThenTheFailureAndCloses) {
  const Failure failure = GetParam();
  FormServer server;
  server.Answer(failure.status);
  GameRun run;
  UseServer(run, server);
  run.Play([&failure](GameRun& run) {
    OpenReport(run);
    run.World().GetService<engine::WebClient>()->SetNetworkReachable(failure.networkOn);
    run.Click(AnswerButton(FirstWrong(run)));
    // The sending toast is expected even with the network off; the failure replaces it in a later
    // frame.
    EXPECT_EQ(run.Text(kToast), kSending);
    EXPECT_TRUE(StepUntilReal(run, [&run] { return run.Text(kToast) == kFailed; }));
    EXPECT_FALSE(run.IsActive("pReport"));
    // The panel is closed by now, so the lookup has to include inactive objects.
    EXPECT_FALSE(run.World().FindObjectOfType<ReportPanel>(true)->InProcessing());
  });
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ReportFailure,
                         testing::Values(Failure{"NoNetwork", false, 200}, Failure{"ErrorStatus", true, 500}),
                         [](const auto& info) { return info.param.name; });

TEST(QuestionReport, ClosingThePanelDropsThePostsOutcome) {
  FormServer server;
  server.Hold(true);
  GameRun run;
  UseServer(run, server);
  run.Play([&server](GameRun& run) {
    OpenReport(run);
    run.Click(AnswerButton(FirstWrong(run)));
    ASSERT_TRUE(server.WaitForRequests(1));
    // Closed while the server still holds its answer, so the outcome comes only after the panel
    // has gone.
    run.Click("pReport/imgCard/btnClose");
    EXPECT_FALSE(run.IsActive("pReport"));
    server.Hold(false);
    auto* web = run.World().GetService<engine::WebClient>();
    // With nothing pending the post has ended; without this wait, a missing toast could merely
    // mean that the answer was still on its way. The five frames after it leave room for a late
    // toast.
    EXPECT_TRUE(StepUntilReal(run, [web] { return web->PendingCount() == 0; }));
    run.Step(5);
    EXPECT_NE(run.Text(kToast), kThanks);
    EXPECT_NE(run.Text(kToast), kFailed);
  });
}

TEST(QuestionReport, AnOverPanelWithoutAReportAddressOffersNoReport) {
  GameRun run;
  UseReportSettings(run, {{"url", ""}});
  run.Play([](GameRun& run) {
    ToOverPanel(run);
    Pelikit::SManager::Instance()->HideAllPopup();
    // Shows that the over panel is up, so that a missing btnReport means the report was not
    // offered.
    EXPECT_TRUE(run.IsActive("btnRetry"));
    EXPECT_FALSE(run.IsActive("btnReport"));
  });
}

TEST(ReportAddress, TakesHttpsAndLoopbackHttpOnlyWhenAllowed) {
  struct Case {
    const char* url;
    int allowLoopback;
    bool taken;
  };
  const Case cases[] = {
      {"https://forms.example.org/r/response", 0, true},
      {"HTTPS://forms.example.org/r", 0, true},
      {"", 1, false},
      {"https://", 0, false},
      {"http://forms.example.org/r", 1, false},
      {"http://127.0.0.1:8080/form", 0, false},
      {"http://127.0.0.1:8080/form", 1, true},
      {"http://localhost/form", 1, true},
      {"http://[::1]:9/form", 1, true},
      {"http://127.0.0.1.example.org/form", 1, false},
      {"http://localhost@example.org/form", 1, false},
      {"ftp://127.0.0.1/form", 1, false},
  };
  for (const Case& c : cases) {
    const engine::Settings settings(
        nlohmann::json{{"report", {{"url", c.url}, {"allowLoopbackHttp", c.allowLoopback}}}});
    // A taken address comes back unchanged, the capital HTTPS included; a refused one comes back
    // as an empty string.
    EXPECT_EQ(ReportAddress::From(&settings), c.taken ? c.url : "") << c.url << " " << c.allowLoopback;
  }
  EXPECT_EQ(ReportAddress::From(nullptr), "");
}

}  // namespace
