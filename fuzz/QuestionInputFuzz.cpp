// An input file of the question database builder through its JSON record reader and the
// duplicate check: any JSON gives records and warnings, and only text that is not JSON is
// refused, with the builder's own error.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "fuzz/FuzzCheck.h"
#include "tools/questionbuilder/BuilderRecordList.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using questionbuilder::BuilderRecordList;
  const std::string_view text = fuzz::Text(data, size);
  const bool isJson = nlohmann::json::accept(text);
  std::vector<std::string> warnings;
  BuilderRecordList list;
  try {
    list = BuilderRecordList::FromJson(text, "fuzz.json", warnings);
  } catch (const std::runtime_error& error) {
    fuzz::Expect(!isJson, "only text that is not JSON is refused");
    fuzz::Expect(std::string_view(error.what()).starts_with("fuzz.json: "), "the refusal names its file");
    return 0;
  }
  fuzz::Expect(isJson, "text that is not JSON is refused");
  for (std::size_t i = 0; i < list.list_question.size(); ++i) {
    fuzz::Expect(list.list_question[i].where == "fuzz.json: record " + std::to_string(i),
                 "each record names its place");
  }
  BuilderRecordList::FindDuplicates(list.list_question, warnings);
  return 0;
}
