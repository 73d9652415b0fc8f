#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "questions/DataService.h"
#include "questions/RandomRange.h"
#include "questions/question.h"

namespace questions {

// The game's data singleton: its question source. (The player progress store and the
// start-up order join this class with the kit's singleton base.)
class DataManager {
 public:
  // File name of the question database (the game's Constant DATA_FILE_PATH).
  static constexpr std::string_view DATA_FILE_PATH = "questions_new_1.sqlite";

  // "" until the question source is chosen, then DATA_FILE_PATH. The question report
  // sends it as the name of the database in use.
  std::string dataName;

  // Wiring, done by the bootstrap before ChooseQuestionDataSource: where the database
  // lives, and the engine's random generator for the draw.
  void SetStorage(DataService::Storage storage);
  void SetRandom(RandomRange random);

  // Opens the question database (copying it on the first start). Raises DatabaseError
  // when it cannot be opened; the source then stays unset.
  void ChooseQuestionDataSource();

  // Every question, or none when there is no source or the table is empty.
  std::optional<std::vector<question>> GetAllQuestions();
  // The questions of level `order`, or none when there is no source or no such row.
  std::optional<std::vector<question>> GetAllQuestionsByOrder(int order);
  // One question of level `order` drawn at random, with CaseA deciphered; none when
  // GetAllQuestionsByOrder gives none. Cipher and database errors reach the caller.
  std::optional<question> GetQuestionByOrder(int order);

 private:
  DataService::Storage storage;
  RandomRange random;
  std::optional<DataService> connector;
};

}  // namespace questions
