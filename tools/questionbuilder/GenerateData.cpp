#include "tools/questionbuilder/GenerateData.h"

#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "tools/questionbuilder/BuilderRecordList.h"

namespace questionbuilder {
namespace {

std::string ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw std::runtime_error("cannot read " + file.string());
  return std::move(text).str();
}

questions::question MakeRecord(const BuilderRecord& item, std::size_t index, int level,
                               const questions::AES& cipher) {
  questions::question record;
  record.id = static_cast<std::int32_t>(index + 1);
  record.Question = item.question;
  record.CaseA = cipher.encrypt(item.answer_a);
  record.CaseB = item.answer_b;
  record.CaseC = item.answer_c;
  record.CaseD = item.answer_d;
  record.TrueCase = item.correct_answer;
  record.q = level;
  return record;
}

}  // namespace

GenerateData::GenerateData(questions::RandomRange random, questions::AES cipher)
    : random(std::move(random)), cipher(std::move(cipher)) {}

std::pair<int, int> GenerateData::LevelRange(std::size_t index, std::size_t count) {
  if (index < count / 3) return {1, 6};
  if (index < 2 * count / 3) return {6, 11};
  return {11, 16};
}

GenerateData::Report GenerateData::BuildData(const std::vector<std::filesystem::path>& inputs,
                                             const std::filesystem::path& output, std::ostream& log,
                                             Strictness strictness) {
  if (inputs.empty()) throw std::runtime_error("no input files");
  log << inputs.front().parent_path().string() << '\n';

  Report report;
  std::vector<BuilderRecord> items;
  for (std::size_t f = 0; f < inputs.size(); ++f) {
    const std::string text = ReadWholeFile(inputs[f]);
    if (f == 0) log << text << '\n';
    BuilderRecordList list = BuilderRecordList::FromJson(text, inputs[f].string(), report.warnings);
    items.insert(items.end(), std::make_move_iterator(list.list_question.begin()),
                 std::make_move_iterator(list.list_question.end()));
  }
  for (const std::string& warning : report.warnings) engine::Log::Warning(warning);
  if (strictness == Strictness::Strict && !report.warnings.empty()) {
    throw std::runtime_error(std::to_string(report.warnings.size()) + " faulty input keys; nothing built");
  }

  if (output.has_parent_path()) std::filesystem::create_directories(output.parent_path());
  connector.emplace(questions::DataService::OpenFile(output));
  std::vector<questions::question> records;
  records.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto [lo, hiExclusive] = LevelRange(i, items.size());
    records.push_back(MakeRecord(items[i], i, random(lo, hiExclusive), cipher));
  }
  log << " ==================== listNew: " << records.size() << '\n';
  connector->CreateDB(records);
  report.records = records.size();
  return report;
}

std::optional<std::vector<questions::question>> GenerateData::GetAllQuestions_1() {
  if (!connector) return std::nullopt;
  std::vector<questions::question> rows = connector->GetAllQuestions();
  if (rows.empty()) return std::nullopt;
  return rows;
}

std::optional<std::vector<questions::orvosql>> GenerateData::GetAllQuestions_2() {
  if (!connector) return std::nullopt;
  std::vector<questions::orvosql> rows = connector->GetAllQuestions_2();
  if (rows.empty()) return std::nullopt;
  return rows;
}

}  // namespace questionbuilder
