// The game's start-up under the app shell, as the game runs it: a question drawn after it
// is deciphered with the keys of the settings file the app loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "game/AudioManager.h"
#include "game/GameStartup.h"
#include "GameTestSupport.h"
#include "questions/CipherError.h"
#include "questions/DataManager.h"

namespace {

namespace fs = std::filesystem;

// Every answer A of the authored content, as a draw gives it back (zero padded to the
// cipher's 32-byte blocks).
std::set<std::string> AuthoredAnswers() {
  std::set<std::string> answers;
  for (const char* file : {"question_category_1.json", "question_category_2.json"}) {
    std::ifstream in(fs::path(TRITHUC_ASSETS_DIR) / "content" / file);
    const nlohmann::json content = nlohmann::json::parse(in);
    for (const nlohmann::json& record : content.at("list_question")) {
      std::string answer = record.at("answer_a").get<std::string>();
      answer.resize((answer.size() + 31) / 32 * 32, '\0');
      answers.insert(answer);
    }
  }
  return answers;
}

class GameStart : public ::testing::Test {
 protected:

  // A headless run of the game's start-up, from a process start, with `settings` as its
  // --settings file; the answer A of a level-1 question drawn once it is done, or the
  // draw's failure.
  std::string DrawAfterStartUp(const nlohmann::json& settings) {
    gametest::ResetGame();
    std::ofstream(folder / "settings.json") << settings.dump();
    engine::AppOptions options;
    options.headless = true;
    options.dataDir = (folder / "data").string();
    options.cacheDir = (folder / "cache").string();
    options.settingsFile = (folder / "settings.json").string();
    engine::AppInfo info = engine::AppInfo::Named("trithuc", "The game's start-up.", TRITHUC_ASSETS_DIR);
    info.package = fs::path(TRITHUC_SHIPPED_DATABASE).parent_path().parent_path();
    engine::App app(info, options);
    std::string drawn;
    const int status = app.Run([&drawn](engine::App& running) {
      GameStartup::Start(running);
      try {
        DataManager* data = DataManager::Instance();
        const auto question = data ? data->GetQuestionByOrder(1) : std::nullopt;
        drawn = question ? question->CaseA : "no question";
      } catch (const questions::CipherError& error) {
        drawn = std::string("cipher error: ") + error.what();
      }
      running.RequestQuit();
    });
    EXPECT_EQ(status, 0);
    return drawn;
  }

  static nlohmann::json ShippedSettings() {
    std::ifstream in(fs::path(TRITHUC_ASSETS_DIR) / "settings.json");
    return nlohmann::json::parse(in);
  }

  gametest::GameReset reset;
  kittest::TempDir folder;
};

TEST_F(GameStart, AQuestionDrawnAfterStartUpIsDecipheredWithTheShippedKeys) {
  const std::string answer = DrawAfterStartUp(ShippedSettings());
  EXPECT_TRUE(AuthoredAnswers().contains(answer)) << answer;
}

TEST_F(GameStart, TheKeysComeFromTheSettingsFileTheAppLoaded) {
  nlohmann::json otherKeys = ShippedSettings();
  otherKeys["cipher"]["AES_KEY"] = std::string(32, 'k');
  const std::string noise = DrawAfterStartUp(otherKeys);
  EXPECT_EQ(noise.find("cipher error"), std::string::npos) << noise;
  EXPECT_FALSE(AuthoredAnswers().contains(noise)) << "another key deciphers to noise";

  nlohmann::json noKeys = ShippedSettings();
  noKeys.erase("cipher");
  EXPECT_EQ(DrawAfterStartUp(noKeys), "cipher error: key must be 32 bytes, got 0");
}

}  // namespace
