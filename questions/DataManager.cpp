#include "questions/DataManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "questions/AES.h"

namespace questions {

void DataManager::SetStorage(DataService::Storage storage) { this->storage = std::move(storage); }

void DataManager::SetRandom(RandomRange random) { this->random = std::move(random); }

void DataManager::ChooseQuestionDataSource() {
  dataName = std::string(DATA_FILE_PATH);
  connector.emplace(DATA_FILE_PATH, storage);
}

std::optional<std::vector<question>> DataManager::GetAllQuestions() {
  if (!connector) return std::nullopt;
  std::vector<question> all = connector->GetAllQuestions();
  if (all.empty()) return std::nullopt;
  return all;
}

std::optional<std::vector<question>> DataManager::GetAllQuestionsByOrder(int order) {
  if (!connector) return std::nullopt;
  std::vector<question> level = connector->GetQuestionByOrder(order);
  if (level.empty()) return std::nullopt;
  return level;
}

std::optional<question> DataManager::GetQuestionByOrder(int order) {
  std::optional<std::vector<question>> level = GetAllQuestionsByOrder(order);
  if (!level) return std::nullopt;
  if (!random) {
    engine::Log::Error("DataManager: no random source set up for the question draw");
    return std::nullopt;
  }
  const int count = static_cast<int>(level->size());
  int index = random(0, count);
  while (index < 0 || index >= count) index = random(0, count);  // draw again until a record is hit
  question drawn = std::move((*level)[static_cast<std::size_t>(index)]);
  drawn.CaseA = AES::decrypt(drawn.CaseA);
  return drawn;
}

}  // namespace questions
