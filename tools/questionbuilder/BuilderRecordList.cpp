#include "tools/questionbuilder/BuilderRecordList.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace questionbuilder {
namespace {

using Json = nlohmann::json;

std::string Where(const std::string& source, std::size_t index) {
  return source + ": record " + std::to_string(index);
}

void ReadText(const Json& record, const char* key, std::string& field, const std::string& where,
              std::vector<std::string>& warnings) {
  const auto found = record.find(key);
  if (found == record.end()) {
    warnings.push_back(where + ": missing key \"" + key + "\"");
    return;
  }
  if (!found->is_string()) {
    warnings.push_back(where + ": key \"" + key + "\" is not a text");
    return;
  }
  field = found->get<std::string>();
}

void ReadAnswer(const Json& record, std::int32_t& field, const std::string& where, std::vector<std::string>& warnings) {
  const auto found = record.find("correct_answer");
  if (found == record.end()) {
    warnings.push_back(where + ": missing key \"correct_answer\"");
    return;
  }
  if (!found->is_number_integer()) {
    warnings.push_back(where + ": key \"correct_answer\" is not an integer");
    return;
  }
  const auto value = found->get<std::int64_t>();
  if (value < 1 || value > 4) {
    warnings.push_back(where + ": \"correct_answer\" is " + std::to_string(value) + ", outside 1 to 4");
  }
  field = static_cast<std::int32_t>(value);
}

BuilderRecord ReadRecord(const Json& record, const std::string& where, std::vector<std::string>& warnings) {
  BuilderRecord item;
  if (!record.is_object()) {
    warnings.push_back(where + ": not an object");
    return item;
  }
  ReadText(record, "question", item.question, where, warnings);
  ReadText(record, "answer_a", item.answer_a, where, warnings);
  ReadText(record, "answer_b", item.answer_b, where, warnings);
  ReadText(record, "answer_c", item.answer_c, where, warnings);
  ReadText(record, "answer_d", item.answer_d, where, warnings);
  ReadAnswer(record, item.correct_answer, where, warnings);
  return item;
}

}  // namespace

BuilderRecordList BuilderRecordList::FromJson(std::string_view text, const std::string& source,
                                              std::vector<std::string>& warnings) {
  Json root;
  try {
    root = Json::parse(text);
  } catch (const Json::parse_error& error) {
    throw std::runtime_error(source + ": not valid JSON: " + error.what());
  }
  BuilderRecordList list;
  const auto found = root.is_object() ? root.find("list_question") : root.end();
  if (!root.is_object() || found == root.end() || !found->is_array()) {
    warnings.push_back(source + ": no \"list_question\" array");
    return list;
  }
  list.list_question.reserve(found->size());
  for (std::size_t i = 0; i < found->size(); ++i) {
    list.list_question.push_back(ReadRecord((*found)[i], Where(source, i), warnings));
  }
  return list;
}

}  // namespace questionbuilder
