#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/core/SSingleton.h"
#include "questions/AES.h"
#include "questions/DataService.h"
#include "questions/RandomRange.h"
#include "questions/question.h"

namespace engine {
class PreferenceStore;
}

// The game's data singleton: the question source and the player's progress. The
// progress lives in the preference store alone; every operation reads or writes
// it at once and none saves it (the store writes itself by the end of the frame).
// Like every game manager it sits outside any namespace, so that its scene object
// is named "DataManager".
class DataManager : public Pelikit::SSingleton<DataManager> {
 public:
  using question = questions::question;

  // File name of the question database (the game's Constant DATA_FILE_PATH).
  static constexpr std::string_view DATA_FILE_PATH = "questions_new_1.sqlite";

  // "" until the question source is chosen, then DATA_FILE_PATH. The question report
  // sends it as the name of the database in use.
  std::string dataName;

  // Where the database lives, the random source of the draw and the cipher of the
  // stored answers. Start-up takes what is not set yet from the engine (data folder,
  // package, web request, random source, and the cipher keys of the deployment
  // settings); tests set them.
  void SetStorage(questions::DataService::Storage storage);
  void SetRandom(questions::RandomRange random);
  void SetCipher(questions::AES cipher);

  // Opens the question database (copying it on the first start) and gives it the index
  // on levels the draw reads by. Raises DatabaseError when it cannot be opened; the
  // source then stays unset.
  void ChooseQuestionDataSource();
  // Every question, or none when there is no source or the table is empty.
  std::optional<std::vector<question>> GetAllQuestions();
  // The questions of level `order`, or none when there is no source or no such row.
  std::optional<std::vector<question>> GetAllQuestionsByOrder(int order);
  // One question of level `order` drawn at random, with CaseA deciphered; none when
  // GetAllQuestionsByOrder gives none. Cipher and database errors reach the caller (a
  // CipherError when no cipher has been set up).
  std::optional<question> GetQuestionByOrder(int order);

  // Progress: a flag reads as done only when its stored integer is 1.
  bool IsDoneFirstPlay() const;
  void SetEndFirstPlay();
  int GetNumHint() const;
  // Stores `value`, or 0 when it is negative.
  void SetNumHint(int value);
  void DecreaseNumHint(int value);
  void IncreaseNumHint(int value);
  bool IsDoneClearRate() const;
  // Marks the clear-rate switch applied, then forgets the rating.
  void DoneClearRate();
  bool IsDoneClearData() const;
  // Deletes every key of the store, then marks the clear-data switch applied.
  void DoneClearData();
  bool IsDoneTutorial() const;
  void SetDoneTutorial();
  bool IsRatedApp() const;
  void DoneRatedApp();
  bool IsDoneSuggestApp(std::string_view name) const;
  void DoneSuggestApp(std::string_view name);
  int GetHighScore() const;
  // Stores `value` only when it beats the stored high score.
  void SetHighScore(int value);
  // The coins the player has claimed from daily rewards; nothing spends them yet.
  int GetCoins() const;
  // Adds `amount` (ignored when not positive), saturating at the largest int.
  void AddCoins(int amount);
  int GetNumPlay() const;
  void SetNumPlay(int value);
  void IncreaseNumPlay();
  // Store the moment of now in the 64-bit local date-time text form.
  void SetTimeShare();
  void SetTimeVideo();
  // -1 when absent or ""; otherwise the stored text as a 64-bit integer. A text that
  // is not a decimal 64-bit number raises std::invalid_argument or std::out_of_range.
  std::int64_t GetTimeShare() const;
  std::int64_t GetTimeVideo() const;

 protected:
  // First-start defaults, the configuration's one-time switches, then the question source.
  void OnInited() override;

 private:
  engine::PreferenceStore* Store() const;
  int ReadInt(std::string_view key) const;
  void WriteInt(std::string_view key, int value);
  bool IsFlag(std::string_view key) const { return ReadInt(key) == 1; }
  std::int64_t ReadMoment(std::string_view key) const;
  void WireEngine();

  questions::DataService::Storage storage;
  questions::RandomRange random;
  std::optional<questions::AES> cipher;
  std::optional<questions::DataService> connector;
};
