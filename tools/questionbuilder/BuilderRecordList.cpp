/*
 * Turns the JSON text of one input file into records and collects every fault it finds as a
 * warning text. FromJson walks the array and hands each element to ReadRecord, which fills the
 * fields one by one and then checks the record as a whole. Faulty records are kept, so a record's
 * place in the list equals the index in its messages. Only text that does not parse as JSON raises
 * an exception. FindDuplicates runs separately, over records that may come from several files.
 */
#include "tools/questionbuilder/BuilderRecordList.h"

#include "tools/questionbuilder/BuilderText.h"

#include <array>
#include <cstdio>
#include <limits>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

namespace questionbuilder {
namespace {

using Json = nlohmann::json;

// The index counts from 0, so the first element of a.json is "a.json: record 0".
std::string Where(const std::string& source, std::size_t index) {
  return source + ": record " + std::to_string(index);
}

// Strips plain spaces only, not tabs or line breaks. The result is a view into the caller's text
// and must not outlive it. For "  ab " first is 2 and the last non-blank is 3, which gives length
// 2.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The first control character of UTF-8 `text` (C0, DEL or C1) as "U+XXXX"; none if none.
std::optional<std::string> ControlCharacter(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // One past the highest Unicode code point, so it stands for "no control character at this
    // byte".
    unsigned code = 0x110000;
    // Bytes of a multi-byte UTF-8 sequence are all 0x80 or above, so this test cannot match inside
    // another character.
    if (byte < 0x20 || byte == 0x7F) code = byte;
    // C1 controls U+0080 to U+009F are encoded C2 80 to C2 9F.
    if (byte == 0xC2 && i + 1 < text.size()) {
      // After the lead byte C2 the second byte equals the code point: C2 85 is U+0085.
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0x80 && next <= 0x9F) code = next;
    }
    if (code > 0x10FFFF) continue;
    char spelled[16];
    std::snprintf(spelled, sizeof spelled, "U+%04X", code);
    return std::string(spelled);
  }
  return std::nullopt;
}

// One typography for the whole set: curly quotes and the ellipsis character.
void CheckTypography(std::string_view text, const char* key, const std::string& where,
                     std::vector<std::string>& warnings) {
  if (text.find_first_of("\"'") != std::string_view::npos) {
    warnings.push_back(where + ": \"" + key + "\" holds a straight quote; write “…” or ’");
  }
  if (text.find("...") != std::string_view::npos) {
    warnings.push_back(where + ": \"" + key + "\" writes an ellipsis as three full stops; write …");
  }
}

// Stores the text even when it earns a warning; the field stays empty only if the key is missing
// or not a string. A control character is reported in place of emptiness, so a text of one tab
// gets the first warning and not both.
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
  if (std::optional<std::string> control = ControlCharacter(field)) {
    warnings.push_back(where + ": \"" + key + "\" holds the control character " + *control);
  } else if (Trimmed(field).empty()) {
    warnings.push_back(where + ": \"" + key + "\" is empty");
  }
  CheckTypography(field, key, where, warnings);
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
  // The parser holds non-negative integers as unsigned. Such a value is compared as unsigned,
  // because 18446744073709551615 read as a signed 64-bit number would turn into -1 and seem to
  // fit.
  const bool fits = found->is_number_unsigned()
                        ? found->get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()
                        : std::in_range<std::int32_t>(found->get<std::int64_t>());
  // Without the range test the cast would cut 4294967297 down to 1, a valid answer. As it is, that
  // value leaves the field at 0, while a 5 is stored, and both are warned about.
  if (fits) field = static_cast<std::int32_t>(found->get<std::int64_t>());
  if (!fits || field < 1 || field > 4) {
    warnings.push_back(where + ": \"correct_answer\" is " + found->dump() + ", outside 1 to 4");
  }
}

// Two answers of one record that read the same, whatever their case and spacing, give the
// player no real choice.
void CheckAnswersDiffer(const BuilderRecord& item, std::vector<std::string>& warnings) {
  const std::array<std::pair<char, const std::string*>, 4> answers = {
      {{'A', &item.answer_a}, {'B', &item.answer_b}, {'C', &item.answer_c}, {'D', &item.answer_d}}};
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const std::string_view first = Trimmed(*answers[i].second);
    // Blank answers are skipped: ReadText has already reported them, and two blanks would
    // otherwise count as equal.
    if (first.empty()) continue;
    const std::u32string folded = BuilderText::Folded(first);
    // Starting after i compares each pair once. If A, B and C are all the same, this gives three
    // warnings: A and B, A and C, B and C.
    for (std::size_t j = i + 1; j < answers.size(); ++j) {
      if (BuilderText::Folded(*answers[j].second) != folded) continue;
      warnings.push_back(item.where + ": answers " + answers[i].first + " and " + answers[j].first +
                         " are the same, \"" + std::string(first) + "\"");
    }
  }
}

BuilderRecord ReadRecord(const Json& record, std::string where, std::vector<std::string>& warnings) {
  BuilderRecord item;
  item.where = std::move(where);
  // The record comes back with its source but empty fields, and none of the checks below add
  // further warnings for it.
  if (!record.is_object()) {
    warnings.push_back(item.where + ": not an object");
    return item;
  }
  ReadText(record, "question", item.question, item.where, warnings);
  ReadText(record, "answer_a", item.answer_a, item.where, warnings);
  ReadText(record, "answer_b", item.answer_b, item.where, warnings);
  ReadText(record, "answer_c", item.answer_c, item.where, warnings);
  ReadText(record, "answer_d", item.answer_d, item.where, warnings);
  ReadAnswer(record, item.correct_answer, item.where, warnings);
  CheckAnswersDiffer(item, warnings);
  // An empty question has its own warning already. Trailing spaces are ignored, so "Ai? " passes.
  if (!Trimmed(item.question).empty() && !Trimmed(item.question).ends_with('?')) {
    warnings.push_back(item.where + ": \"question\" does not end in \"?\"");
  }
  return item;
}

}  // namespace

BuilderRecordList BuilderRecordList::FromJson(std::string_view text, const std::string& source,
                                              std::vector<std::string>& warnings) {
  Json root;
  try {
    root = Json::parse(text);
  } catch (const Json::exception& error) {  // a syntax error, or a number too large to hold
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

void BuilderRecordList::FindDuplicates(const std::vector<BuilderRecord>& records, std::vector<std::string>& warnings) {
  // The keys are views into the questions of `records`, which must stay unchanged while the map
  // lives. The comparison is exact apart from outer spaces, so a difference in case makes two
  // questions distinct.
  std::unordered_map<std::string_view, const BuilderRecord*> first;
  for (const BuilderRecord& record : records) {
    const std::string_view text = Trimmed(record.question);
    if (text.empty()) continue;
    // emplace keeps the entry already there, so later copies all point to the first: with the same
    // text in records 0, 2 and 5, both 2 and 5 name 0.
    const auto [found, added] = first.emplace(text, &record);
    if (!added) warnings.push_back(record.where + ": the same question as " + found->second->where);
  }
}

}  // namespace questionbuilder
