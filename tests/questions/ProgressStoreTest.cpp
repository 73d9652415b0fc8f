// DataManager's player progress: the start-up order and the store operations.

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "QuestionsTestSupport.h"
#include "engine/io/WebClient.h"
#include "kit/KitCoreSupport.h"
#include "kit/core/SDataManager.h"
#include "questions/AES.h"
#include "questions/DataManager.h"
#include "questions/DataService.h"
#include "questions/LocalMoment.h"

namespace {

namespace fs = std::filesystem;
using kittest::KitCoreWorld;
using kittest::TempDir;
using kittest::WriteFile;

// One application start on the folders of `root`: a package holding a one-question
// database, the engine's web request, and the kit's local configuration `config`.
class Start {
 public:
  // The files under `root` outlive this object, so a second Start on the same root is the next
  // launch, with the progress and the database the first one left.
  Start(const TempDir& root, const std::string& config = "{}") : kit(root / "data", root / "resources") {
    WriteFile(root / "resources/Pelikit/Files/config_app_local-android.json", config);
    const fs::path packaged = root / "data/package/assets/questions_new_1.sqlite";
    if (!fs::exists(packaged)) {
      fs::create_directories(packaged.parent_path());
      questions::question only;
      only.Question = "Thủ đô của Việt Nam là thành phố nào?";
      only.CaseA = questions::testing::ShippedCipher().encrypt("Hà Nội");
      only.q = 1;
      std::vector<questions::question> rows{only};
      questions::DataService::OpenFile(packaged).CreateDB(rows);
    }
    // Has to be in place before Manager() runs Init, which copies the packaged database through
    // it.
    kit.World().AddService(std::make_unique<engine::WebClient>(root / "data/package"));
    // The manager is reached through a static Instance(), so one left by an earlier start is
    // dropped before this start asks for its own.
    DataManager::ResetForTests();
  }
  // The destructor body runs before `kit` is destroyed, so the manager goes while the kit's
  // services still exist.
  ~Start() { DataManager::ResetForTests(); }

  // Loads the kit's configuration without applying its switches, as if the kit had not.
  void LoadConfigOnly() { Pelikit::SDataManager::Instance()->LoadConfig(); }
  // The cipher is set before Init. Each call runs Init again on the current instance, so calling
  // this twice in one start also repeats the start-up steps.
  DataManager& Manager() {
    DataManager* manager = DataManager::Instance();
    manager->SetCipher(questions::testing::ShippedCipher());
    manager->Init(false);
    return *manager;
  }
  engine::PreferenceStore& Store() { return kit.Preferences(); }

 private:
  KitCoreWorld kit;
};

class ProgressStore : public ::testing::Test {
 protected:
  TempDir root;
};

TEST_F(ProgressStore, FirstStartWritesDefaultsOnceAndCopiesTheDatabaseThroughTheWebRequest) {
  {
    // The block ends this start before the next one opens the same folders.
    Start start(root);
    DataManager& manager = start.Manager();
    EXPECT_EQ(start.Store().GetInt("PLAY_PREF_FIRST_PLAY"), 1);
    EXPECT_EQ(start.Store().GetInt("PLAY_PREF_SOUND"), 1);
    EXPECT_EQ(start.Store().GetInt("PLAY_PREF_MUSIC"), 1);
    EXPECT_EQ(start.Store().GetFloat("PLAY_PREF_SOUND"), 1.0f) << "the audio manager reads a float volume";
    EXPECT_EQ(manager.GetNumHint(), 5);
    EXPECT_TRUE(fs::exists(root / "data/questions_new_1.sqlite"));
    ASSERT_TRUE(manager.GetQuestionByOrder(1));
    EXPECT_EQ(manager.GetQuestionByOrder(1)->CaseA, questions::testing::ZeroPadded("Hà Nội"));
    start.Store().SetFloat("PLAY_PREF_SOUND", 0.0f);  // the player turns sound off
    // Sound and hints now differ from their defaults of 1 and 5, so writing the defaults again
    // would show in the checks below.
    manager.SetNumHint(2);
  }
  Start again(root);
  DataManager& manager = again.Manager();
  EXPECT_EQ(again.Store().GetFloat("PLAY_PREF_SOUND"), 0.0f) << "defaults are written on the first start only";
  EXPECT_EQ(manager.GetNumHint(), 2);
  EXPECT_TRUE(manager.GetQuestionByOrder(1));
}

TEST_F(ProgressStore, CountersScoresAndFlags) {
  Start start(root);
  DataManager& m = start.Manager();
  // The hint count is held at zero or above: -3 reads back as 0, and 4 less 10 gives 0, not -6.
  m.SetNumHint(-3);
  EXPECT_EQ(m.GetNumHint(), 0);
  m.SetNumHint(4);
  m.DecreaseNumHint(10);
  EXPECT_EQ(m.GetNumHint(), 0);
  m.IncreaseNumHint(3);
  EXPECT_EQ(m.GetNumHint(), 3);

  m.SetHighScore(120);
  m.SetHighScore(90);
  EXPECT_EQ(m.GetHighScore(), 120) << "a lower score leaves the best one";
  m.SetHighScore(121);
  EXPECT_EQ(m.GetHighScore(), 121);

  m.IncreaseNumPlay();
  m.IncreaseNumPlay();
  EXPECT_EQ(m.GetNumPlay(), 2);

  EXPECT_FALSE(m.IsDoneTutorial());
  m.SetDoneTutorial();
  EXPECT_TRUE(m.IsDoneTutorial());
  EXPECT_FALSE(m.IsDoneSuggestApp("toan_nhanh"));
  m.DoneSuggestApp("toan_nhanh");
  EXPECT_TRUE(m.IsDoneSuggestApp("toan_nhanh"));
  EXPECT_EQ(start.Store().GetInt("PLAY_PREF_SUGGEST_toan_nhanh"), 1);
  start.Store().SetInt("PLAY_PREF_RATE_APP", 2);
  EXPECT_FALSE(m.IsRatedApp()) << "a flag is done only when it is 1";
}

TEST_F(ProgressStore, AnEqualHighScoreWritesNothing) {
  Start start(root);
  DataManager& m = start.Manager();
  m.SetHighScore(50);
  // Saving clears the dirty mark left by the first score, so the check below sees only the effect
  // of the second call.
  EXPECT_TRUE(start.Store().Save());
  m.SetHighScore(50);
  EXPECT_FALSE(start.Store().IsDirty());
}

TEST_F(ProgressStore, MomentsUseTheLocalDateTimeBinaryForm) {
  using namespace std::chrono;
  struct Case {
    system_clock::time_point moment;
    std::int64_t binary;
  };
  // The value counts 100 ns ticks since year 1, with the top bit set for local time. The 1970
  // epoch is 621355968000000000 ticks, and adding -9223372036854775808 gives -8602016068854775808.
  // The second case lies 17979840005000000 ticks further on.
  const Case cases[] = {
      {system_clock::time_point{}, -8602016068854775808LL},
      // 2026-12-23 00:00:00.5 UTC: seconds 1797984000, plus 5,000,000 ticks.
      {system_clock::time_point{seconds(1797984000) + milliseconds(500)}, -8584036228849775808LL},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(questions::LocalMoment::Binary(c.moment), c.binary);
    EXPECT_EQ(questions::LocalMoment::Text(c.moment), std::to_string(c.binary));
  }

  Start start(root);
  DataManager& m = start.Manager();
  // -1 means that no moment has been stored yet.
  EXPECT_EQ(m.GetTimeShare(), -1);
  EXPECT_EQ(m.GetTimeVideo(), -1);
  // Taken before the call, so the stored moment is equal or later. The ticks sit in the low bits,
  // so these negative values still compare in time order.
  const std::int64_t before = questions::LocalMoment::Binary(system_clock::now());
  m.SetTimeVideo();
  EXPECT_GE(m.GetTimeVideo(), before);
  EXPECT_LT(m.GetTimeVideo(), 0) << "the kind bits make it negative";
  // A stored text that is not a number raises an exception; it is not reported as -1, which would
  // mean "not stored".
  start.Store().SetText("SHARE_TIME", "yesterday");
  EXPECT_THROW(m.GetTimeShare(), std::invalid_argument);
}

TEST_F(ProgressStore, ClearRateForgetsTheRatingOnce) {
  const std::string config = R"({"App": {"IsClearRate": 1}})";
  {
    Start start(root, config);
    start.Store().SetInt("PLAY_PREF_RATE_APP", 1);
    // The switch must be loaded before Init looks at it.
    start.LoadConfigOnly();
    start.Manager();
    EXPECT_EQ(start.Store().GetInt("PLAY_PREF_RATE_APP"), 0);
    // This mark records that the reset was done. It is stored with the progress, so the next start
    // leaves the new rating alone although the switch is still on.
    EXPECT_EQ(start.Store().GetInt("PLAY_PREF_CLEAR_RATE"), 1);
    start.Manager().DoneRatedApp();  // a rating made afterwards
  }
  Start again(root, config);
  again.LoadConfigOnly();
  EXPECT_TRUE(again.Manager().IsRatedApp()) << "the rating made after the reset stays";
}

TEST_F(ProgressStore, ClearDataOfItsOwnWipesTheFreshDefaultsWhichTheNextStartWritesAgain) {
  const std::string config = R"({"App": {"IsClearData": 1}})";
  {
    Start start(root, config);
    start.Store().SetInt("HIGH_SCORE", 900);
    start.LoadConfigOnly();
    start.Manager();
    EXPECT_FALSE(start.Store().HasKey("HIGH_SCORE"));
    EXPECT_FALSE(start.Store().HasKey("PLAY_PREF_FIRST_PLAY")) << "the wipe takes this start's defaults too";
    // The mark is still there after the wipe, so it has to be written after the preferences are
    // cleared; written earlier, it would be lost with them.
    EXPECT_EQ(start.Store().GetInt("PLAY_PREF_CLEAR_DATA"), 1);
  }
  Start again(root, config);
  again.LoadConfigOnly();
  DataManager& m = again.Manager();
  // The first-play key was wiped, so this start writes the defaults again, and the clear-data mark
  // keeps it from wiping them a second time.
  EXPECT_EQ(again.Store().GetInt("PLAY_PREF_FIRST_PLAY"), 1);
  EXPECT_EQ(m.GetNumHint(), 5);
  m.SetHighScore(10);
  EXPECT_EQ(again.Store().GetInt("PLAY_PREF_CLEAR_DATA"), 1);
}

}  // namespace
